// The gallery page: the thumbnails, the stylesheet with every setting written
// in, the settings script that hands each picture's data to the viewer, the
// canvas helpers and the viewer script, and the generation that copies the
// three sizes of every picture and the rows' sounds and contents.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "mgaleria_editor.h"
#include "pagekit/arrow_font.h"
#include "pagekit/canvas_draw.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pages/common/multimedia_frame.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>

namespace pages::galeria {

namespace {

using pagekit::ButtonColor;
using pagekit::ButtonDown;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;
using pagekit::SpinValue;
using pagekit::XmlText;

// The frame traits registered under "MGALERIA"; the page opening and the generation both take them
// from here, so they work from the same entry.
const common::FrameTraits &traits()
{
    return common::TraitsOf("MGALERIA");
}

// One picture of the page: a row of the list that holds a picture.
struct Picture
{
    int row = 0;
    QString file; // the working copy
    QString title, text;
    QString mp3, ogg;
    QString kind, content;
    QString alt;
};

// Walks the rows from 1 to 50 and skips those without a picture, so the result has no gaps:
// pictures in rows 2, 5 and 9 come back at places 0, 1 and 2. The page, the settings and the
// copies all work from this list, which keeps their numbering in step. The form must be a
// TMGaleriaW, because the result of the cast is dereferenced at once.
QList<Picture> picturesOf(const formkit::Form &form)
{
    const auto &editor = *qobject_cast<const TMGaleriaW *>(&form);
    const auto &list = editor.pictures();
    const auto &more = editor.extras();
    QList<Picture> found;
    for (int row = 1; row <= LastRow; ++row) {
        // Trimming serves the test alone: a cell of spaces counts as no picture, while the path
        // stored below keeps the cell's text as it stands.
        if (list.cell(0, row).trimmed().isEmpty())
            continue;
        Picture p;
        p.row = row;
        p.file = list.cell(0, row);
        p.title = list.cell(1, row);
        p.text = list.cell(2, row);
        // The companion grid holds, by column, the MP3 file, the Ogg file, the content kind as a
        // digit, the content and the alternative text.
        p.mp3 = more.cell(0, row);
        p.ogg = more.cell(1, row);
        p.kind = more.cell(2, row);
        p.content = more.cell(3, row);
        p.alt = more.cell(4, row);
        // A kind without content counts as none.
        if (p.content.isEmpty())
            p.kind.clear();
        found << p;
    }
    return found;
}

// The file name at the end of a path written with either separator. Backslashes are turned first,
// on a copy, since a path saved on Windows may be read where only the slash divides folders:
// "C:\fotos\mar.jpg" gives "mar.jpg".
QString name(const QString &path)
{
    return shell::FileNamePart(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// The last folder of a path ("…/tmpFolderC/My_site/index.htm" gives "My_site").
QString holdingFolder(const QString &path)
{
    return QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).dir().dirName();
}

// One source for the activity font: the font-face rule, the font families and the copied font
// files must all follow the same field, or the page would name a font that was not published with
// it.
QString activityFont(const formkit::Form &form)
{
    return FieldText(form, QStringLiteral("FonteActividade"));
}

// Turns a group of buttons into the number the viewer script receives: 0 when the plain button is
// down, 1 when the linear one is, 2 when neither is. The plain button is asked first and wins.
int gradientChoice(const formkit::Form &form, const char *plain, const char *linear)
{
    if (ButtonDown(form, plain))
        return 0;
    return ButtonDown(form, linear) ? 1 : 2;
}

// Writes one JavaScript array in a single line. Numbers pass through Quoted like the texts, so the
// script gets strings. Both values go in with one arg call, so a "%1" typed in a title is not
// taken for a placeholder. An empty list gives "var name=[];".
QString list(const char *variable, const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << Quoted(value);
    return QStringLiteral("var %1=[%2];").arg(QLatin1String(variable), quoted.join(QLatin1Char(',')));
}

// ---- The page.

void writePage(const formkit::Form &form, const common::PageBuild &page, const QList<Picture> &all)
{
    // Relative address of the page's resource folder, escaped because it goes into HTML
    // attributes. A page called "fotos" gets "fotos_resources/".
    const QString res = XmlText(page.pageName + QStringLiteral("_resources/"));
    QStringList head{
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"%1css/plexonGaleria.css\" rel=\"stylesheet\" />").arg(res),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery.js\"></script>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"plexonFiles/js/jquery-ui.min.js\"></script>"),
    };
    // The order matters: the widget part builds on the core, the mouse part on the widget, and
    // dragging on the mouse. The touch part comes last because it patches the mouse part, which
    // must be loaded by then.
    QStringList parts{QStringLiteral("jquery.ui.core.min.js"), QStringLiteral("jquery.ui.widget.min.js"),
                      QStringLiteral("jquery.ui.mouse.min.js")};
    // The same checkbox decides in copyMedia whether this script is copied, so the page asks for
    // it just when it is published.
    if (FieldChecked(form, QStringLiteral("Desplazar")))
        parts << QStringLiteral("jquery.ui.draggable.min.js");
    parts << QStringLiteral("jquery.ui.touch-punch.min.js");
    for (const QString &part : parts)
        head << QStringLiteral("<script src=\"plexonFiles/js/%1\"></script>").arg(part);
    // The settings script declares its arrays as globals and goes before the viewer, so that they
    // exist when the viewer starts.
    for (const char *script : {"plexonCanvasDraw.js", "plexonGaleriaCFG.js", "plexonGaleria.js"})
        head << QStringLiteral("<script src=\"%1js/%2\"></script>").arg(res, QLatin1String(script));
    QStringList lines = common::PageOpening(form, traits(), page.pageName, head);
    lines << QStringLiteral("<div id=\"plexonAct\">");
    // Item numbers follow the place in the list, not the grid row. Pictures in rows 2 and 5 become
    // item1 and item2, and their data sit at indexes 0 and 1 of the settings arrays.
    int k = 0;
    for (const Picture &p : all)
        lines << QStringLiteral("<div id=\"item%1\" class=\"photoContainer\"><img alt=\"%2\" src=\"%3\"></div>")
                     .arg(++k)
                     .arg(XmlText(p.alt),
                          XmlText(pagekit::MediaFolderAddress(page.pageName) + QStringLiteral("thumbs/") +
                                  pagekit::MediaName(QStringLiteral("t_") + name(p.file))));
    // The helper canvas takes no room in the page, as the stylesheet hides it and positions it
    // absolutely. The next line closes the block that holds the thumbnails.
    lines << QStringLiteral("<canvas id=\"plexonHelpCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("</div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    lines << common::PageClosing(form);
    pagekit::WriteLines(page.folder + page.pageName + QStringLiteral(".htm"), lines);
}

// ---- The stylesheet.

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    // Corner radius in pixels for the interface corners, the SCORM box and the picture window. The
    // thumbnails have a fixed radius of 9 and do not follow it.
    const QString r = ButtonDown(form, "esquinaCurva") ? QStringLiteral("4") : QStringLiteral("0");
    const bool shadow = FieldChecked(form, QStringLiteral("Sombra"));
    // Without a shadow this is empty text, which leaves the rules it is inserted into valid.
    const QString shadowRule =
        shadow ? QStringLiteral("box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75); -moz-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75); "
                                "-webkit-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);")
               : QString();
    // The buttons lie over the right edge of the picture window, so its padding follows the
    // largest button size and leaves them a strip beside the picture. Sizes 20, 24 and 18 give 24
    // + 9 = 33 pixels.
    const int padding = std::max({SpinValue(form, "t_close"), SpinValue(form, "t_prev"), SpinValue(form, "t_rest")}) + 9;
    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    // The name "fontActi" declared here must be the one passed to FontFamily below and in the
    // settings script, or the activity font would not be found.
    lines << common::StatementFontFace(form)
          << pagekit::FontFaceRule(activityFont(form), QStringLiteral("fontActi"))
          << pagekit::ArrowFontFace();
    lines << QStringLiteral("html{height: 100%}")
          << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(r)
          << QStringLiteral("#plexonMain{font-family: %1; color: %2; padding: 5px; position: relative;}")
                 .arg(common::StatementFamily(form), ButtonColor(form, QStringLiteral("FonteMostra")));
    lines << common::StatementRule(form);
    // RgbText supplies the colour as the leading components of rgba, to which the rule adds its
    // own opacity of one half.
    lines << QStringLiteral("#plexonAlumSCORM{display: none; padding: 0; margin: 0; position: absolute; height: 15px; width: 250px; "
                            "bottom: 0; right: 0; cursor: pointer; border: 1px dotted; border-radius: %1px; "
                            "box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); background: rgba(%2, 0.5); font-size: 10px;}")
                 .arg(r, pagekit::RgbText(ButtonColor(form, QStringLiteral("SeleccionMostra"))))
          << QStringLiteral("#plexonAlumSCORM p{padding: 0; margin: 0; padding-left: 2px;}")
          << QStringLiteral("#plexonAct{position: relative;}")
          << QStringLiteral("#plexonActCanvas, #plexonHelpCanvas{z-index: 0; position: absolute; display: none; top: 0px; left: 10px;}");
    // Each arg call fills the lowest placeholders still open, so the calls must keep the order of
    // the numbers: width, height, then colour and shadow together, then the title size. Swapping
    // two calls would swap their values in the rule without any error.
    lines << QStringLiteral(".photoContainer{float: left; width: %1px; height: %2px; margin: 5px; padding: 5px; background-color: %3; "
                            "border: 1px solid; border-right: 1px solid #a5a7aa; border-bottom: 1px solid #a5a7aa; text-align: center; "
                            "border-radius: 9px; %4 font-size: %5px; cursor: pointer;}")
                 .arg(SpinValue(form, "Ancho"))
                 .arg(SpinValue(form, "Alto"))
                 .arg(ButtonColor(form, QStringLiteral("SeleccionMostra")), shadowRule)
                 .arg(SpinValue(form, "tamaTitulo"))
          << QStringLiteral(".photoMG{font-family: %1; width: 200px; height: 200px; position: fixed; border-radius: %2px; border: 1px solid; "
                            "%3 font-size: %4px; padding: %5px; overflow: hidden;}")
                 .arg(pagekit::FontFamily(activityFont(form), QStringLiteral("fontActi")), r, shadowRule)
                 .arg(SpinValue(form, "tamaTitulo"))
                 .arg(padding)
          << QStringLiteral(".photoMG img{display: block;}");
    // The thumbnails float, so the author line needs "clear: both" to start below them instead of
    // beside them. The rule is written just for a page that has such a line.
    if (pagekit::HasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left: 5px; clear: both; font-size: %1px;%2}")
                     .arg(SpinValue(form, "tamaFonteAutor"))
                     .arg(FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                              ? QStringLiteral(" border-top: thin; border-top-style: solid;")
                              : QString());
    lines << QStringLiteral(".titleIma{position: absolute; top: 0px; margin: 2px 0 0 0;}");
    const QString normal = ButtonColor(form, QStringLiteral("corBNormal"));
    // One row per window button: its CSS class, its position and the field that holds its font
    // size. The position is inserted after the common "right: 5px", so the "right: 25px" of bUp
    // overrides it, as the later declaration wins.
    const struct
    {
        const char *kind, *place, *size;
    } buttons[] = {
        {"bClose", "top: 5px;", "t_close"}, {"bNext", "top: 40px;", "t_prev"}, {"bPrev", "top: 80px;", "t_prev"},
        {"bMus", "top: 160px;", "t_rest"},  {"bTxt", "top: 200px;", "t_rest"}, {"bPic", "top: 240px;", "t_rest"},
        {"bFull", "top: 280px;", "t_rest"}, {"bUp", "bottom: 5px; right: 25px;", "t_rest"},
    };
    // The hover selectors are gathered while the button rules are written and then joined into one
    // rule, so that a button added to the table gets its hover colour too.
    QStringList hovers;
    for (const auto &b : buttons) {
        lines << QStringLiteral(".%1{position: absolute; height: 20px; right: 5px; %2 font-family: \"Plexon_arrows\", Sans-Serif; "
                                "cursor: pointer; color: %3; border-radius: 4px; font-size: %4px;}")
                     .arg(QLatin1String(b.kind), QLatin1String(b.place), normal)
                     .arg(SpinValue(form, b.size));
        hovers << QLatin1Char('.') + QLatin1String(b.kind) + QStringLiteral(":hover");
    }
    lines << hovers.join(QStringLiteral(", ")) + QStringLiteral("{color: ") + ButtonColor(form, QStringLiteral("corBOver")) +
                 QStringLiteral(";}");
    // The text panel stops 25 pixels above the bottom, where the bUp button lies, and its right
    // margin keeps it off the column of the other buttons.
    lines << QStringLiteral(".bUpTxt{position: absolute; padding: 5px; margin-right: 25px; bottom: 25px; font-size: %1px; "
                            "background-color: white; opacity: 0.8; color: black; text-align: justify;}")
                 .arg(SpinValue(form, "tamaTexto"))
          << QStringLiteral(".playerAudio{position: absolute; top: 25px; left: 5px;}")
          << QStringLiteral(".obj{width: 100%; height: 100%;}")
          << QStringLiteral("#imaFull{position: fixed; z-index: 1000;}")
          << QStringLiteral("#imaFull img {position: absolute;top: 50%;left: 50%;transform: translate(-50%, -50%);}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonGaleria.css"), lines);
}

// ---- The scripts.

QString contentLink(const QString &pageName, const Picture &p)
{
    // Kinds 2 and 3 are the File and Folder values of Content. A file is addressed by its name
    // under "contents/"; a folder page keeps its holding folder too, so ".../My_site/index.htm"
    // ends in "contents/My_site/index.htm". For the other kinds the cell's text is itself the link
    // or the embed code and is returned unchanged.
    if (p.kind == QLatin1String("2"))
        return pagekit::MediaFolderAddress(pageName) + QStringLiteral("contents/") + pagekit::MediaName(name(p.content));
    if (p.kind == QLatin1String("3"))
        return pagekit::MediaFolderAddress(pageName) + QStringLiteral("contents/") +
               pagekit::MediaName(holdingFolder(p.content)) + QLatin1Char('/') + pagekit::MediaName(name(p.content));
    return p.content;
}

// Writes parallel arrays: each picture adds exactly one entry to every list, an empty string where
// it has no sound or content. Leaving an entry out would shift the data of the pictures after it.
// It must run after copyMedia, since it measures the window copies made there.
void writeSettings(const formkit::Form &form, const common::PageBuild &page, const QList<Picture> &all)
{
    QStringList titles, files, alts, widths, heights, texts, mp3, ogg, kinds, links;
    for (const Picture &p : all) {
        titles << p.title;
        // The prefix "i_" and the folder imaMG must match those copyMedia writes to, or the size
        // could not be read.
        const QString windowCopy = QStringLiteral("i_") + name(p.file);
        files << pagekit::MediaName(windowCopy);
        alts << p.alt;
        // The size of the copy written, which the window grows to.
        const QSize size = QImageReader(page.resources + QStringLiteral("media/imaMG/") + windowCopy).size();
        // A file that cannot be read gives an invalid size of -1 by -1, which is written as 0.
        widths << QString::number(std::max(0, size.width()));
        heights << QString::number(std::max(0, size.height()));
        texts << p.text;
        mp3 << (p.mp3.isEmpty() ? QString() : pagekit::MediaName(name(p.mp3)));
        ogg << (p.ogg.isEmpty() ? QString() : pagekit::MediaName(name(p.ogg)));
        kinds << p.kind;
        links << (p.kind.isEmpty() ? QString() : contentLink(page.pageName, p));
    }
    const QString font = activityFont(form);
    const QString statement = pagekit::StatementFont(form);
    // giveZindex returns the highest z-index among the elements it is given. An element whose
    // value is "auto" parses to NaN, which fails the comparison, so it is passed over; with no
    // numbers at all the result is 0.
    QStringList lines{QStringLiteral("//") + shell::CreditLine,
                      QStringLiteral("var goURLNext=false; var goURLRepeat=false; var tiAval=false;"),
                      QStringLiteral("var colorBack=\"%1\"; var colorText=\"%2\"; var colorSele=\"%3\";")
                          .arg(ButtonColor(form, QStringLiteral("FondoMostra")), ButtonColor(form, QStringLiteral("FonteMostra")),
                               ButtonColor(form, QStringLiteral("SeleccionMostra"))),
                      QStringLiteral("var fActi=") + Quoted(pagekit::FontFamily(font, QStringLiteral("fontActi"))) + QLatin1Char(';'),
                      QStringLiteral("var fEnun=") + Quoted(pagekit::FontFamily(statement, QStringLiteral("fontEnun"))) + QLatin1Char(';'),
                      list("itemHelp", titles),
                      QStringLiteral("function giveZindex(typeElement) { var highest = 0; $(typeElement).each(function () {"),
                      QStringLiteral("var z = parseInt($(this).css(\"z-index\"), 10); if (z > highest) highest = z; }); return highest; }"),
                      list("fileIma", files),
                      list("altIma", alts),
                      list("fileX", widths),
                      list("fileY", heights),
                      list("txt", texts),
                      list("fileMP3", mp3),
                      list("fileOgg", ogg),
                      list("conType", kinds),
                      list("conLink", links)};
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonGaleriaCFG.js"), lines);
}

void writeCanvasHelpers(const formkit::Form &form, const common::PageBuild &page)
{
    // The field counts tenths: 7 becomes "0.7" and a negative value "0.0". Ten and above must be
    // handled apart, because joining the digits would turn 10 into "0.10", a tenth instead of full
    // opacity.
    const int opacity = SpinValue(form, "Transparencia");
    const QString alpha = opacity >= 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(std::max(0, opacity));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::CanvasDrawScript(alpha);
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonCanvasDraw.js"), lines);
}

void writeViewer(const formkit::Form &form, const common::PageBuild &page)
{
    // Reads a button's label from its field and quotes it for the script, so that quotation marks
    // typed by the user do not end the string early.
    const auto title = [&form](const char *field) { return Quoted(FieldText(form, QString::fromLatin1(field))); };
    const QString titles = QStringLiteral("{close: %1, next: %2, previous: %3, text: %4, sound: %5, up: %6, full: %7}")
                               .arg(title("textoClose"), title("textoNext"), title("textoPrevious"), title("textoText"),
                                    title("textoSon"), title("textoUp"), title("textoFull"));
    // The script gets the file name alone, without the user's folder, because copyMedia puts the
    // picture from this same field in the published css folder. An empty field gives an empty
    // string.
    const QString background = FieldText(form, QStringLiteral("EditFondoNote"));
    const QString pageBack =
        QStringLiteral("{image: %1, position: %2, repeat: %3, first: \"%4\", second: \"%5\", gradient: %6}")
            .arg(Quoted(background.isEmpty() ? QString() : pagekit::MediaName(name(background))),
                 Quoted(FieldText(form, QStringLiteral("backPositionCabeNote"))),
                 Quoted(FieldText(form, QStringLiteral("backRepeatCabeNote"))),
                 ButtonColor(form, QStringLiteral("cFondoPrincipal")), ButtonColor(form, QStringLiteral("cFondoSecundario")))
            .arg(gradientChoice(form, "Ima_degradadoNon1", "Ima_degradadoLineal1"));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The template's named marks are replaced with values from the form. The bubble text is two
    // less than the text size but at least 1, so 12 gives 10 and 2 gives 1. FULL and DRAG read the
    // checkboxes that copyMedia reads, so the viewer is told of full-size pictures and dragging
    // just when their files are copied.
    lines << pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/mgaleria/galeria_viewer.js"),
        {{QStringLiteral("RES"), Quoted(page.pageName + QStringLiteral("_resources/"))},
         {QStringLiteral("TITLES"), titles},
         {QStringLiteral("COLOR_OVER"), ButtonColor(form, QStringLiteral("corBOver"))},
         {QStringLiteral("COLOR_NORMAL"), ButtonColor(form, QStringLiteral("corBNormal"))},
         {QStringLiteral("BUBBLE_SIZE"), QString::number(std::max(1, SpinValue(form, "tamaTexto") - 2))},
         {QStringLiteral("PAGE_BACK"), pageBack},
         {QStringLiteral("THUMB_GRADIENT"), QString::number(gradientChoice(form, "Ima_degradadoNon", "Ima_degradadoLineal"))},
         {QStringLiteral("FULL"), pagekit::BoolText(FieldChecked(form, QStringLiteral("FullScreen")))},
         {QStringLiteral("DRAG"), pagekit::BoolText(FieldChecked(form, QStringLiteral("Desplazar")))},
         {QStringLiteral("ENU_SOUND"), pagekit::BoolText(pagekit::HasStatementSound(form))}}));
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonGaleria.js"), lines);
}

// ---- Copies.

void copyAs(const QString &source, const QString &target)
{
    // An empty path or one that is not an existing file is passed over silently, so a missing
    // sound or content does not stop the publication.
    if (!source.isEmpty() && QFileInfo(source).isFile())
        shell::CopyFileReplacing(source, target);
}

// Fills the resource folder and has to come before writeSettings, which measures the copies. It
// also moves the progress from 30 to 150, most of that for the pictures.
void copyMedia(formkit::Form &form, const common::PageBuild &page, const QList<Picture> &all)
{
    const QString media = page.resources + QStringLiteral("media/");
    const QString css = page.resources + QStringLiteral("css/");
    const bool full = FieldChecked(form, QStringLiteral("FullScreen"));
    // The folder for full-size copies is made just when the option is on. mkpath also succeeds
    // when the folder exists already, so a failure here is a real one and ends the generation with
    // an error naming the media folder.
    if (full && !QDir().mkpath(media + QStringLiteral("imaFull")))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + media);
    pagekit::CopyWebFonts(css, {activityFont(form)});
    if (FieldChecked(form, QStringLiteral("Desplazar")))
        copyAs(shell::ProgramFolder + QStringLiteral("Arquivos/jqueryUI/jquery.ui.draggable.min.js"),
               page.folder + QStringLiteral("plexonFiles/js/jquery.ui.draggable.min.js"));
    // The sounds and contents of every row, a row without a picture included.
    const auto &editor = *qobject_cast<const TMGaleriaW *>(&form);
    const auto &more = editor.extras();
    for (int row = 1; row <= LastRow; ++row) {
        // Columns 0 and 1 are the MP3 and Ogg files of the row. Empty cells reach copyAs, which
        // ignores them.
        for (int column : {0, 1})
            copyAs(more.cell(column, row), media + name(more.cell(column, row)));
        const QString content = more.cell(3, row);
        if (content.isEmpty())
            continue;
        // Just kinds 2 and 3 have something on disk to copy; an address or embed code travels in
        // the settings script.
        if (more.cell(2, row) == QLatin1String("2")) {
            copyAs(content, media + QStringLiteral("contents/") + name(content));
        } else if (more.cell(2, row) == QLatin1String("3")) {
            const QString folder = shell::FolderPart(content);
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                shell::CopyFolderContents(folder, media + QStringLiteral("contents"));
        }
    }
    const QString background = FieldText(form, QStringLiteral("EditFondoNote"));
    // With no background the target would be the bare css folder, but copyAs returns on the empty
    // source before it uses the target.
    copyAs(background, css + name(background));
    shell::ShowProgress(form, 30);
    // The copies are made a batch of pictures at a time, one picture per core, so that
    // every core is busy and the progress still moves.
    const int count = int(all.size());
    // At least 1, because a step of 0 would keep the loop below from ever advancing.
    const int batch = std::max(1, QThread::idealThreadCount());
    for (int first = 0; first < count; first += batch) {
        QList<shell::PictureFit> fits;
        // The upper limit cuts the last batch short: ten pictures with four cores run as 0 to 3, 4
        // to 7 and 8 to 9.
        for (int k = first; k < std::min(count, first + batch); ++k) {
            const Picture &p = all[k];
            const QString file = name(p.file);
            // Two copies per picture, or three with the full-screen option, each with its own
            // folder, prefix and size limits. The prefixes "t_" and "i_" are repeated in writePage
            // and writeSettings and must change together. The thumbnail limits are the fields that
            // also size its box in the stylesheet.
            fits.append({p.file, media + QStringLiteral("thumbs/t_") + file, SpinValue(form, "Ancho"), SpinValue(form, "Alto")});
            fits.append({p.file, media + QStringLiteral("imaMG/i_") + file, SpinValue(form, "anchoIma"), SpinValue(form, "altoIma")});
            if (full)
                fits.append({p.file, media + QStringLiteral("imaFull/f_") + file, SpinValue(form, "anchoFull"),
                             SpinValue(form, "altoFull")});
        }
        shell::FitPicturesInto(fits);
        // The k-th picture of N, whatever its row.
        shell::ShowProgress(form, 30 + 120 * std::min(count, first + batch) / count);
    }
}

} // namespace

// Hands the shared frame generation two callbacks, a check that can refuse the form and a writer
// for the gallery's own files, and returns its result.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A gallery without pictures would show nothing.
    generation.check = [](formkit::Form &editor) {
        // The check uses the same collection as the writer, so the two cannot disagree about what
        // counts as a picture.
        if (!picturesOf(editor).isEmpty())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscollaImaxe")), QStringLiteral("PanelFrases1"),
                             QStringLiteral("Contido"));
        return false;
    };
    generation.write = [&form](const common::PageBuild &page) {
        // The list is read once and shared by the steps below. The copies come first because
        // writeSettings, the last step, takes the picture sizes from them.
        const QList<Picture> all = picturesOf(form);
        copyMedia(form, page, all);
        shell::ShowProgress(form, 150);
        writeStyleSheet(form, page);
        shell::ShowProgress(form, 160);
        writePage(form, page, all);
        shell::ShowProgress(form, 168);
        writeCanvasHelpers(form, page);
        writeViewer(form, page);
        shell::ShowProgress(form, 180);
        writeSettings(form, page, all);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::galeria
