// The zoom page: the picture in its window beside the thumbnail with the
// region, its stylesheet with every size written in, and its script.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "zoom_editor.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pages::zoom {

namespace {

using pagekit::FieldText;
using pagekit::SpinValue;

const common::FrameTraits &traits()
{
    return common::TraitsOf("MZOOM");
}

QString pictureName(const formkit::Form &form)
{
    // The page, the stylesheet and copyPicture all add their prefix to this name, so they refer to
    // the same files.
    return shell::FileNamePart(FieldText(form, QStringLiteral("LGrafico")));
}

// The alternative text on one line, as the page and the project keep it.
QString cleanAlt(formkit::Form &form)
{
    auto *alt = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    if (!alt)
        return {};
    QString text = alt->toPlainText();
    // The pair is replaced before the single characters, so a Windows line break becomes one space
    // and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text = text.trimmed();
    // Written back only when it differs, so text that is already in order raises no change in the
    // editor.
    if (text != alt->toPlainText())
        alt->setPlainText(text);
    return text;
}

QSize pictureSize(const formkit::Form &form)
{
    const auto *holder = form.find<formkit::ImageView>(QStringLiteral("Image2"));
    // Without the holder this is an invalid size, which counts as empty, so GeneratePages refuses
    // it.
    return holder ? holder->image().size() : QSize();
}

// The thumbnail width as the generation makes it: at least the factor, then
// a multiple of it, within its range.
void prepareThumbnail(formkit::Form &form)
{
    auto *thumb = form.find<QSpinBox>(QStringLiteral("anchoMini"));
    const int k = SpinValue(form, "proporcion");
    if (!thumb || k <= 0)
        return;
    // The region is the thumbnail width divided by k, so a width below k would make it 0 pixels
    // wide. With k = 5, a width of 3 becomes 5.
    if (thumb->value() < k)
        thumb->setValue(k);
    // Makes that division exact: 62 with k = 4 becomes 60, and the region is 15 wide.
    thumb->setValue(MultipleWithin(thumb->value(), k, thumb->minimum(), thumb->maximum()));
}

void writePage(formkit::Form &form, const common::PageBuild &page)
{
    const QString alt = cleanAlt(form);
    // Ends inside the open src attribute, so each use has to close the quote and the tag.
    const QString script = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"");
    // The order matters: jQuery UI needs jQuery, the touch script extends jQuery UI, and the
    // page's own script comes last, after the libraries.
    const QStringList head{
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"") + page.pageName +
            QStringLiteral("_resources/css/plexonMZoom.css\" rel=\"stylesheet\" />"),
        script + QStringLiteral("plexonFiles/js/jquery.js\"></script>"),
        script + QStringLiteral("plexonFiles/js/jquery-ui-1.10.4.min.js\"></script>"),
        QStringLiteral("<script src=\"plexonFiles/js/jquery.ui.touch-punch.min.js\"></script>"),
        script + page.pageName + QStringLiteral("_resources/js/plexonMZoom.js\"></script>"),
    };
    QStringList lines = common::PageOpening(form, traits(), page.pageName, head);
    // The alternative text and the address stand inside quoted attributes, hence XmlText for both.
    // The region is nested in the thumbnail, so its position is measured from the thumbnail's
    // corner.
    lines << QStringLiteral("<div id=\"plexon_zoom\"><div id=\"zoomer\"><img alt=\"") + pagekit::XmlText(alt) +
                 QStringLiteral("\" src=\"") +
                 pagekit::XmlText(pagekit::MediaAddress(page.pageName, QStringLiteral("i_") + pictureName(form))) +
                 QStringLiteral("\"/></div><div id=\"zoomer_thumb\"><div id=\"zoomer_region\"></div></div></div>");
    lines << common::PageClosing(form);
    pagekit::WriteLines(page.folder + page.pageName + QStringLiteral(".htm"), lines);
}

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    const Sizes s = SizesOf(form);
    const QString text = pagekit::ButtonColor(form, QStringLiteral("FonteMostra"));
    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    // The ids must match those in writePage. The window is positioned absolutely and takes no room
    // in the flow, so the thumbnail is moved right by the window width plus 15, such as 265 for a
    // window of 250. Each arg call fills only the literal it is attached to, which is why the
    // numbering restarts at %1 and why file names and colours joined with + are never searched for
    // markers.
    lines << common::StatementFontFace(form)
          << QStringLiteral(".ui-corner-all{ -webkit-border-radius: 0px; border-radius: 0px;}")
          << QStringLiteral("body{background-color:black;}")
          << QStringLiteral("#plexonMain{ font-family:") + common::StatementFamily(form) + QStringLiteral("; color: ") +
                 text + QStringLiteral("; padding: 5px; position: relative;}")
          << common::StatementRule(form, text)
          << QStringLiteral("#plexon_zoom {display:table-row;position:relative;width:100%;margin:0px auto 0px;padding:10px;}")
          << QStringLiteral("#zoomer{width:%1px;height:%2px;display:block;position:absolute;overflow:hidden;margin:10px;"
                            "border:1px #000000 solid;border-color:#000000;cursor:move;}")
                 .arg(s.areaWidth)
                 .arg(s.areaHeight)
          << QStringLiteral("#zoomer_thumb {display:block;left:%1px;position:relative;overflow:hidden;margin:10px;"
                            "border:1px #000000 solid;border-color:#000000;background-color: #FF8000;")
                 .arg(s.areaWidth + 15)
          << QStringLiteral("width:%1px;height:%2px;background-image: ").arg(s.thumbWidth).arg(s.thumbHeight) +
                 pagekit::MediaUrl(QStringLiteral("../media/"), QStringLiteral("t_") + pictureName(form)) +
                 QStringLiteral(";}")
          << QStringLiteral("#zoomer_region {background-color:") + pagekit::ButtonColor(form, QStringLiteral("corRegion")) +
                 QStringLiteral(";border:none;position:absolute;top:0px;left:0px;cursor:move;opacity: .7;width:%1px;"
                                "height:%2px;}")
                     .arg(s.regionWidth)
                     .arg(s.regionHeight);
    // Only the thumbnail takes up height in the flow, so the margin adds what the window has
    // beyond it: with a window 187 high and a thumbnail 44 high, the author line moves down by
    // 143.
    if (pagekit::HasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: %1px; margin-top:%2px;color:")
                         .arg(SpinValue(form, "tamaFonteAutor"))
                         .arg(s.areaHeight - s.thumbHeight) +
                     text + QLatin1Char(';') +
                     (pagekit::FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                          ? QStringLiteral("border-top:thin; border-top-style:solid;border-color:") + text +
                                QLatin1Char(';')
                          : QString()) +
                     QStringLiteral("}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonMZoom.css"), lines);
}

void writeScript(const formkit::Form &form, const common::PageBuild &page)
{
    // Stays empty without a statement sound, and the template's marker is then filled with
    // nothing.
    QString sound;
    if (pagekit::HasStatementSound(form))
        sound = QStringLiteral("    var isPlayEnu = false;\n"
                               "    $(\"#plexonEnu\").click(function () {\n"
                               "        var audioEnu = document.getElementById(\"audioEnu\");\n"
                               "        if (isPlayEnu == false) { audioEnu.play(); isPlayEnu = true; }\n"
                               "        else { audioEnu.pause(); isPlayEnu = false; }\n"
                               "    });\n");
    // The colour from FondoMostra reaches the page through this script; the stylesheet's body rule
    // is a fixed black.
    const QString text = pagekit::FillTemplate(
        QStringLiteral(":/zoom/plexonMZoom.js"),
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("BACKGROUND"), pagekit::ButtonColor(form, QStringLiteral("FondoMostra"))},
         {QStringLiteral("STATEMENT_SOUND"), sound}});
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonMZoom.js"), pagekit::TextLines(text));
}

// A copy of the picture fitting width x height, into the media folder as prefix + its name.
void copyPicture(const formkit::Form &form, const common::PageBuild &page, const QString &prefix, int width,
                 int height)
{
    const QString source = FieldText(form, QStringLiteral("LGrafico"));
    // If the staged file is no longer on disk, nothing is copied and the generation carries on.
    if (!QFileInfo::exists(source))
        return;
    const QString scaled = shell::ScaleImageToTemp(source, width, height);
    // ScaleImageToTemp's result is used as a name inside the Temp folder, so the folder is put in
    // front of it here.
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                             page.resources + QStringLiteral("media/") + prefix + pictureName(form));
}

} // namespace

Sizes SizesOf(const formkit::Form &form)
{
    // Worked through for a picture of 1003 x 752, k = 4, width 1000 and thumbnail 60: the height
    // is 749, the window 250 x 187, the thumbnail 60 x 44 and the region 15 x 11. Each division
    // rounds down. The thumbnail width is read from the field as it stands, so prepareThumbnail
    // must have run before.
    Sizes s{};
    const QSize picture = pictureSize(form);
    const int k = std::max(1, SpinValue(form, "proporcion"));
    s.fullWidth = SpinValue(form, "anchoIma");
    s.fullHeight = picture.width() > 0 ? int(qint64(s.fullWidth) * picture.height() / picture.width()) : 0;
    // At least 1, because this width and the thumbnail's are divisors below.
    s.areaWidth = std::max(1, SpinValue(form, "anchoArea"));
    s.areaHeight = s.fullHeight / k;
    s.thumbWidth = std::max(1, SpinValue(form, "anchoMini"));
    s.thumbHeight = int(qint64(s.thumbWidth) * s.areaHeight / s.areaWidth);
    // The region is to the thumbnail what the window is to the picture, one part in k: 15 of 60 as
    // 250 of 1000.
    s.regionWidth = s.thumbWidth / k;
    s.regionHeight = int(qint64(s.thumbHeight) * s.regionWidth / s.thumbWidth);
    return s;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // Done before saving, so the project stores the text on one line.
    cleanAlt(form);
    project::MediaArchiveNames pictures(QStringLiteral("#zoomImg#"));
    auto *picture = form.find<QLineEdit>(QStringLiteral("LGrafico"));
    // The callback puts the path it is given into LGrafico, so the field follows the copy. An
    // empty field adds no picture.
    if (picture && !picture->text().isEmpty())
        pictures.add(picture->text(), QString(), [picture](const QString &copy) { picture->setText(copy); });
    common::SaveFrameProject(form, traits(), saveAs, pictures.sources, pictures.names);
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // Without a picture every size would be divided by nothing.
    generation.check = [](formkit::Form &editor) {
        // Both tests are needed: a project whose picture could not be read opens with a path in
        // LGrafico but no image in the holder.
        if (!FieldText(editor, QStringLiteral("LGrafico")).isEmpty() && !pictureSize(editor).isEmpty())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscollaImaxe")), QStringLiteral("LGrafico"),
                             QStringLiteral("Contido"));
        return false;
    };
    generation.write = [&form](const common::PageBuild &page) {
        // Comes first, because the t_ copy and the stylesheet both read anchoMini and must see the
        // same final width.
        prepareThumbnail(form);
        // The height limit is so large that the width decides the scale: at 60 wide, a picture
        // would have to be over 100 times as tall as it is wide to reach 6000.
        copyPicture(form, page, QStringLiteral("t_"), SpinValue(form, "anchoMini"), 6000);
        copyPicture(form, page, QStringLiteral("i_"), SpinValue(form, "anchoIma"), 60000);
        writePage(form, page);
        writeStyleSheet(form, page);
        writeScript(form, page);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::zoom
