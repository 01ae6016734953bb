#include "aforcado_page.h"

#include "aforcado_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/word_game_pages.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace activities::aforcado {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::PageContext;

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::CornerRadius;
using pagekit::FontFamily;
using pagekit::IsWebFont;
using pagekit::PenColor;
using pagekit::Quoted;
using pagekit::StatementFont;
using pagekit::StatementFrame;
using pagekit::StatementSize;
using pagekit::WebFontName;

const QString Shadow = QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                      "0.5);box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
const QString InsetShadow = QStringLiteral("-webkit-box-shadow:inset 4px 4px 4px rgba(50, 50, 50, "
                                           "0.5);box-shadow:inset 4px 4px 4px rgba(50, 50, 50, "
                                           "0.5);");

const formkit::StringGrid *wordGrid(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
}

QString cell(const formkit::Form &form, int column, int row)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->cell(column, row) : QString();
}

int gridRows(const formkit::Form &form)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->rowCount() : 0;
}

QString altText(const formkit::Form &form, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelAlter"));
    return grid ? grid->cell(0, row) : QString();
}

// A word of blanks only could never be uncovered, so it does not count as a word.
bool hasWord(const formkit::Form &form, int row)
{
    return !cell(form, ColWord, row).trimmed().isEmpty();
}

int wordCount(const formkit::Form &form)
{
    int count = 0;
    for (int row = 1; row < gridRows(form); ++row)
        if (hasWord(form, row))
            ++count;
    return count;
}

// Of a group of style buttons the chosen one is the raised one.
bool raised(const formkit::Form &form, const QString &name)
{
    auto *button = form.find<formkit::SpeedButton>(name);
    return button && !button->isFlat();
}

bool letterGame(const formkit::Form &form)
{
    return FieldIndex(form, QStringLiteral("TipoAforcado")) != 1;
}

int scoreboardHeight(const formkit::Form &form)
{
    int height = FieldChecked(form, QStringLiteral("PanelTempo")) ? 88 : 0;
    for (const char *panel : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
        if (FieldChecked(form, QString::fromLatin1(panel)))
            height += 49;
    return height;
}

bool statementSound(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("enunciadoMP3")).isEmpty() ||
           !FieldText(form, QStringLiteral("enunciadoOgg")).isEmpty();
}

bool authorLine(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("EditAutor")).trimmed().isEmpty() ||
           FieldChecked(form, QStringLiteral("CheckSeparaAutor"));
}

QString target(int index)
{
    return index == 1   ? QStringLiteral("_self")
           : index == 2 ? QStringLiteral("_parent")
                        : QStringLiteral("_blank");
}

int scormScore(const formkit::Form &form)
{
    const QString text = FieldText(form, QStringLiteral("SCORMB_puntuacion")).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw formkit::Error(shell::UiText(QStringLiteral("EscribaDatos")) +
                             QStringLiteral(": SCORM ") + text);
    return value;
}

// Every character of the words that the fill letters lack, appended in the
// order of the words; an empty set starts from A to Z.
QString completedFillLetters(const formkit::Form &form)
{
    QString letters = FieldText(form, QStringLiteral("Recheo"));
    if (letters.trimmed().isEmpty())
        letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int row = 1; row < gridRows(form); ++row) {
        if (!hasWord(form, row))
            continue;
        const QString word = cell(form, ColWord, row);
        for (const uint code : word.toUcs4()) {
            const QString character =
                QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            if (!letters.contains(character))
                letters += character;
        }
    }
    return letters;
}

void setFieldText(const formkit::Form &form, const QString &name, const QString &text)
{
    if (auto *edit = form.find<QLineEdit>(name))
        edit->setText(text);
}

QString audioSource(const QString &page, const QString &path, const char *type)
{
    return QStringLiteral("<source src=\"") +
           pagekit::XmlText(page + QStringLiteral("_resources/media/") +
                            shell::FileNamePart(path)) +
           QStringLiteral("\" type=\"audio/%1\">").arg(QLatin1String(type));
}

void appendAudio(QStringList &lines, const QString &page, const QString &id,
                 const QList<std::pair<QString, const char *>> &sources)
{
    QStringList inner;
    for (const auto &[path, type] : sources)
        if (!path.isEmpty())
            inner << audioSource(page, path, type);
    if (inner.isEmpty())
        return;
    lines << QStringLiteral("<audio id=\"%1\">").arg(id);
    lines += inner;
    lines << QStringLiteral("</audio>");
}

void appendFontFace(QStringList &lines, const QString &font, const QString &familyName)
{
    if (!IsWebFont(font))
        return;
    const QString name = WebFontName(font);
    const QString base =
        shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name + QLatin1Char('/') + name;
    const QString address = QStringLiteral("fonts/") + name + QLatin1Char('/') + name;
    lines << QStringLiteral("@font-face { font-family: \"%1\";").arg(familyName);
    QStringList sources;
    if (QFileInfo::exists(base + QStringLiteral(".eot"))) {
        lines << QStringLiteral("src: url(\"%1.eot\");").arg(address);
        sources
            << QStringLiteral("url(\"%1.eot?#iefix\") format(\"embedded-opentype\")").arg(address);
    }
    if (QFileInfo::exists(base + QStringLiteral(".woff")))
        sources << QStringLiteral("url(\"%1.woff\") format(\"woff\")").arg(address);
    if (QFileInfo::exists(base + QStringLiteral(".ttf")))
        sources << QStringLiteral("url(\"%1.ttf\") format(\"truetype\")").arg(address);
    if (QFileInfo::exists(base + QStringLiteral(".svg")))
        sources << QStringLiteral("url(\"%1.svg#%2+\") format(\"svg\")").arg(address, familyName);
    lines << QStringLiteral("src: ") + sources.join(QStringLiteral(", ")) + QLatin1Char(';');
    lines << (familyName == QLatin1String("fontMens")
                  ? QStringLiteral("font-weight: normal; font-style: normal;}")
                  : QStringLiteral("font-weight: normal;font-style: normal;}"));
}

QString radiusLine(const QString &r)
{
    return QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;border-radius: "
                          "%1px;")
        .arg(r);
}

bool anyPicture(const formkit::Form &form)
{
    for (int row = 1; row < gridRows(form); ++row)
        if (!cell(form, ColPicture, row).isEmpty())
            return true;
    return false;
}

// A picture in the page's media folder, shrunk to fit the box; a picture
// that cannot be read ends the generation.
void copyScaledPicture(const QString &path, int width, int height, const QString &mediaFolder,
                       const QString &name)
{
    const QString scaled = shell::ScaleImageToTemp(path, width, height);
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                             mediaFolder + name);
}

int spinValue(const formkit::Form &form, const QString &name)
{
    auto *spin = form.find<QSpinBox>(name);
    return spin ? spin->value() : 0;
}

void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    if (AnyWordSound(form)) {
        const QString icon = SoundIconFile(form);
        const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
        if (!picture.isEmpty())
            copyScaledPicture(picture, spinValue(form, QStringLiteral("botonSonsAncho")),
                              spinValue(form, QStringLiteral("botonSonsAlto")), mediaFolder, icon);
        else
            shell::CopyFileReplacing(shell::ProgramFolder +
                                         QStringLiteral("Arquivos/statusIcons/sound.png"),
                                     mediaFolder + icon);
    }
    for (int row = 1; row < gridRows(form); ++row) {
        for (const int column : {ColMp3, ColOgg}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
        const QString picture = cell(form, ColPicture, row);
        if (!picture.isEmpty())
            copyScaledPicture(picture, spinValue(form, QStringLiteral("anchoIma")),
                              spinValue(form, QStringLiteral("altoIma")), mediaFolder,
                              shell::FileNamePart(picture));
        // The generation hands over the editor itself, whose progress display
        // advances with each row.
        auto &editor = const_cast<formkit::Form &>(form);
        if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
            editor.find<QWidget>(QStringLiteral("labelProgreso")))
            shell::ShowProgress(editor, 20 + 8 * row);
    }
}

// What would stop the generation half-way is refused before anything is
// written: unreadable pictures and a SCORM score that is no whole number.
void checkInputs(const formkit::Form &form)
{
    scormScore(form);
    for (int row = 1; row < gridRows(form); ++row)
        if (!cell(form, ColPicture, row).isEmpty())
            shell::LoadPicture(cell(form, ColPicture, row));
    if (AnyWordSound(form) && !FieldText(form, QStringLiteral("botonSonsArquivo")).isEmpty())
        shell::LoadPicture(FieldText(form, QStringLiteral("botonSonsArquivo")));
}

} // namespace

QString &MoodleActivityId()
{
    static QString id;
    return id;
}

QString SoundIconFile(const formkit::Form &form)
{
    if (!AnyWordSound(form))
        return {};
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    const QString name =
        picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
    // The icon is shrunk to its own size, so it must not share its name with
    // a word's picture or sound in the media folder.
    for (int row = 1; row < gridRows(form); ++row)
        for (const int column : {ColPicture, ColMp3, ColOgg})
            if (shell::FileNamePart(cell(form, column, row)) == name)
                return QStringLiteral("icon_") + name;
    return name;
}

pagekit::ActivityType HangmanType()
{
    pagekit::ActivityType type;
    type.stem = QStringLiteral("Afor");
    type.marker = QStringLiteral("<!--PlexonAforcado-->");
    type.family = pagekit::Family::Hangman;
    // The statement font travels in its hidden copy, which GeneratePages
    // brings up to date first.
    type.fontFields = {QStringLiteral("FontePista"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    type.moodleActivityId = &MoodleActivityId();
    return type;
}

bool GeneratePages(formkit::Form &form, const QString &mode)
{
    if (wordCount(form) == 0) {
        // A page without words would report success at once.
        if (auto *pages = form.find<QTabWidget>(QStringLiteral("PageControl1")))
            if (auto *tab = form.find<QWidget>(QStringLiteral("Actividade")))
                pages->setCurrentWidget(tab);
        formkit::dialogs().error(shell::UiText(QStringLiteral("EscribaDatos")));
        if (auto *grid = form.find<QWidget>(QStringLiteral("PanelPalabras")))
            shell::StartWarningFlash(form, grid);
        return false;
    }
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, HangmanType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    setFieldText(form, QStringLiteral("Recheo"),
                 FieldText(form, QStringLiteral("Recheo")).trimmed());

    QStringList lines{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                      QStringLiteral("<!--PlexonAforcado-->"), pagekit::HtmlLangLine()};
    lines << QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
                 pagekit::XmlText(FieldText(form, QStringLiteral("EditTitulo"))) +
                 QStringLiteral("</title>");
    lines << QStringLiteral("<link type=\"text/css\" href=\"") + page +
                 QStringLiteral("_resources/css/plexonAfor.css\" rel=\"stylesheet\" />");
    for (const char *script :
         {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js", "plexonAforCFG.js",
          "plexonScorm.js", "plexonAfor.js", "plexonTab.js"})
        lines << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") +
                     page + QStringLiteral("_resources/js/") + QLatin1String(script) +
                     QStringLiteral("\"></script>");
    lines << QStringLiteral("</head>");
    lines << QStringLiteral(
        "<body onLoad=\"loadPage()\" onbeforeunload=\"unloadPage()\" onUnload=\"unloadPage()\">");
    if (context.mode == QLatin1String("moodle"))
        lines << QStringLiteral("<div id=\"infoMenu\"><p>\U0001F5E0</p></div>");
    lines << QStringLiteral("<div id=\"plexonMain\">");

    auto field = [&form](const char *name) { return FieldText(form, QString::fromLatin1(name)); };
    appendAudio(lines, page, QStringLiteral("audioEnu"),
                {{field("enunciadoOgg"), "ogg"}, {field("enunciadoMP3"), "mp3"}});
    appendAudio(lines, page, QStringLiteral("audioFelicitacion"),
                {{field("felicitacionAudioMP3"), "mp3"}, {field("felicitacionAudioOgg"), "ogg"}});
    appendAudio(lines, page, QStringLiteral("audioTempo"),
                {{field("tempoAudioMP3"), "mp3"}, {field("tempoAudioOgg"), "ogg"}});
    appendAudio(lines, page, QStringLiteral("audioIntentos"),
                {{field("IntentosAudioMP3"), "mp3"}, {field("intentosAudioOgg"), "ogg"}});
    appendAudio(lines, page, QStringLiteral("audioErro"),
                {{field("erroAudioMP3"), "mp3"}, {field("erroAudioOgg"), "ogg"}});
    for (int row = 1; row < gridRows(form); ++row)
        appendAudio(lines, page,
                    QStringLiteral("audio") + shell::EncodeBase64Text(QString::number(row)),
                    {{cell(form, ColMp3, row), "mp3"}, {cell(form, ColOgg, row), "ogg"}});

    const shell::TKMemoFrame *frame = StatementFrame(form);
    lines << QStringLiteral("<div id=\"plexonEnu\">") +
                 (frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString()) +
                 QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonAct\">");
    lines << QStringLiteral("<div id=\"plexonQuest\"></div><div id=\"plexonImage\"></div>");
    if (!letterGame(form))
        lines << QStringLiteral("<div id=\"plexonActSort\"></div>");
    lines << QStringLiteral(
        "<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>");
    lines << QStringLiteral("  </div>");
    lines << QStringLiteral("<div id=\"plexonTab\">");
    if (const int height = scoreboardHeight(form))
        lines << QStringLiteral(
                     "  <canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
                     .arg(height);
    if (!letterGame(form))
        lines << QStringLiteral("  <div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" width=\"70\" "
                                "height=\"70\"></canvas></div>");
    lines << QStringLiteral("</div></div>");
    lines << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (authorLine(form))
        lines << QStringLiteral("<div id=\"plexonAutor\"><p>") +
                     FieldText(form, QStringLiteral("EditAutor")) + QStringLiteral("</p></div>");
    lines << QStringLiteral("</body></html>");
    return lines;
}

void WritePageHtml(const PageContext &context)
{
    pagekit::WriteLines(context.folder + context.pageName + QStringLiteral(".htm"),
                        PageHtmlLines(context));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = CornerRadius(form);
    const bool letters = letterGame(form);
    const bool shadowed = FieldChecked(form, QStringLiteral("SombraIma"));
    const int keySize = spinValue(form, QStringLiteral("t_letra"));
    const int cellSize = spinValue(form, QStringLiteral("tamaTexto"));
    const QString statement = StatementFont(form);
    const QString question = FieldText(form, QStringLiteral("FontePista"));

    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    appendFontFace(lines, statement, QStringLiteral("fontEnun"));
    appendFontFace(lines, question, QStringLiteral("fontPista"));
    appendFontFace(lines, FieldText(form, QStringLiteral("FonteActividade")),
                   QStringLiteral("fontActi"));
    appendFontFace(lines, FieldText(form, QStringLiteral("FonteMensaxes")),
                   QStringLiteral("fontMens"));
    lines += pagekit::NormalizeCss();
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}")
                 .arg(r);
    lines << QStringLiteral("body{background-color:black;}");
    lines << QStringLiteral("#plexonMain{ font-family:") + FontFamily(statement, "fontEnun") +
                 QStringLiteral("; color: ") + ButtonColor(form, QStringLiteral("FonteMostra")) +
                 QStringLiteral("; padding: 5px; position: relative;}");
    lines << QStringLiteral("#plexonEnu{ font-size: ") + StatementSize(form, QString()) +
                 QStringLiteral("px; position: relative; padding: 5px; margin-bottom: 10px;");
    const QString alignments[] = {QStringLiteral("left"), QStringLiteral("center"),
                                  QStringLiteral("right"), QStringLiteral("justify")};
    lines << QStringLiteral("text-align: %1;")
                 .arg(alignments[std::clamp(FieldIndex(form, QStringLiteral("AlineaEnunciado")), 0,
                                            3)]);
    if (FieldChecked(form, QStringLiteral("PanelCheckSepara")))
        lines << QStringLiteral("border-bottom:thin;border-bottom-style:solid;");
    if (statementSound(form) && FieldChecked(form, QStringLiteral("audioClic")))
        lines << QStringLiteral("cursor:pointer;");
    lines << QStringLiteral("}");

    const int selection = shell::ColorToRgb(
        form.find<formkit::ColorButton>(QStringLiteral("SeleccionMostra"))
            ? form.find<formkit::ColorButton>(QStringLiteral("SeleccionMostra"))->buttonColor()
            : 0);
    lines << QStringLiteral(
        "#plexonAlumSCORM{visibility: hidden;padding:0px;margin:0px;position: absolute;height: "
        "15px;width: 250px;bottom: 0px;right: 0px;cursor: pointer;border-style: dotted;");
    lines << QStringLiteral("border-width: 1px;") + radiusLine(r);
    lines << Shadow + QStringLiteral("font-size: 10px;");
    lines << QStringLiteral("background:rgba(%1,%2,%3,0.5);}")
                 .arg(selection & 0xFF)
                 .arg((selection >> 8) & 0xFF)
                 .arg((selection >> 16) & 0xFF);
    lines << QStringLiteral("#plexonAlumSCORM p{padding:0px;margin:0px;padding-left: 2px;}");
    if (!letters) {
        lines << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: "
                                "0px; cursor: pointer;border-style: solid; border-width: 1px;");
        lines << radiusLine(r);
        lines << Shadow + QStringLiteral("}");
    }
    if (const int height = scoreboardHeight(form))
        lines << QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;") +
                     radiusLine(r) + Shadow + QStringLiteral("height:%1px;} ").arg(height);
    lines << QStringLiteral(
        "#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:0;}");
    lines << QStringLiteral("#plexonAct{position: relative; margin-left: 10px; margin-right:10px; "
                            "padding:0 0 0 0; float: left;");
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        lines << QStringLiteral("border-style: solid; border-width: 1px;") + radiusLine(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        lines << Shadow;
    lines << QStringLiteral("}");
    lines << QStringLiteral("#plexonTab{width: 70px; height:320px;position: relative; visibility: "
                            "visible;padding:5px;float:left;}");

    lines << QStringLiteral(".bLetter{display: table; font-size:%1px;width: %2px;height:%2px;"
                            "border-style:solid;text-align:center;cursor:pointer;")
                 .arg(keySize)
                 .arg(keySize + 12);
    lines << QStringLiteral("border-radius:%1px;position:absolute;background-color:%2;color:%3;")
                 .arg(r, ButtonColor(form, QStringLiteral("botonMostra")),
                      ButtonColor(form, QStringLiteral("FondoMostra")));
    if (shadowed)
        lines << Shadow;
    lines << QStringLiteral("}");
    if (letters) {
        lines << QStringLiteral(".bLetter p{padding:0px;margin:4px 0 0 0;}");
        lines << QStringLiteral(".letterOk{opacity:0.5;display:table;font-size:%1px;width:%2px; "
                                "height:%2px;border-style:solid;text-align:center;cursor:not-"
                                "allowed;")
                     .arg(keySize)
                     .arg(keySize + 12);
        lines << radiusLine(r) + QStringLiteral("position:absolute;}");
        lines << QStringLiteral(".letterOk p{padding: 0px; margin: 4px 0 0 0;}");
        lines << QStringLiteral(".bGame{display: table; font-size:%1px;width:%2px;height:%2px;"
                                "border-style:solid;text-align:center;cursor:auto;")
                     .arg(cellSize)
                     .arg(cellSize + 12);
        lines << radiusLine(r) + QStringLiteral("position:absolute;");
        if (shadowed)
            lines << InsetShadow;
        lines << QStringLiteral("border-width:1px;}");
    } else {
        lines << QStringLiteral(".bGame{list-style-type: none;font-size:%1px;width:%2px;height:"
                                "%2px;border-style:solid;text-align:center;cursor:pointer;")
                     .arg(cellSize)
                     .arg(cellSize + 12);
        lines << radiusLine(r);
        if (shadowed)
            lines << InsetShadow;
        lines << QStringLiteral("border-width:1px; float:left;margin-left: 2px;}");
        lines << QStringLiteral("ul{float: left;list-style-type: none;padding: 0; position: "
                                "relative; left: 50%;}li{float: left;position: relative; right: "
                                "50%;}");
    }
    lines << QStringLiteral(".bGame p{padding: 0px; margin: 4px 0 0 0;}");
    lines << QStringLiteral(".imaLeft{margin-right:5px; margin-bottom:5px;} .imaRight{margin-left:"
                            "5px; margin-bottom:5px;}");
    QString questionRule = QStringLiteral("#plexonQuest{font-family:") +
                           FontFamily(question, "fontPista") + QStringLiteral(";font-size:") +
                           QString::number(spinValue(form, QStringLiteral("tamaPista"))) +
                           QStringLiteral("px;color:") +
                           ButtonColor(form, QStringLiteral("corFontePista")) + QLatin1Char(';');
    if (FieldChecked(form, QStringLiteral("N_fontePista")))
        questionRule += QStringLiteral("font-weight:bolder;");
    if (FieldChecked(form, QStringLiteral("I_fontePista")))
        questionRule += QStringLiteral("font-style:italic;");
    questionRule += QStringLiteral("text-align: justify;padding: 0 5px 0 5px;} #plexonImage{width: "
                                   "100%; text-align: center;} #plexonQuest img{cursor: pointer;}");
    lines << questionRule;
    if (authorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: ") +
                     FieldText(form, QStringLiteral("tamaFonteAutor")) + QStringLiteral("px; ") +
                     (FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                          ? QStringLiteral("border-top:thin; border-top-style:solid;")
                          : QString()) +
                     QStringLiteral("}");
    lines << QStringLiteral(
        "#infoMenu{right:0;bottom:5px;cursor: pointer;position: absolute;z-index: 2;font-size: "
        "40px;border-style: solid;background-color:white;color:black;border-right-style: "
        "none;border-top-left-radius: 40px;border-top-right-radius: 0px;border-bottom-left-radius: "
        "40px;border-bottom-right-radius: 0px;");
    lines << QStringLiteral("box-shadow:3px 3px 3px 0px rgba(50, 50, 50, 0.75);display: "
                            "flex;justify-content: center;align-content: center;height: "
                            "45px;width:40px;}");
    lines << QStringLiteral(
        "#infoMenu:hover{box-shadow:inset 3px 3px 3px 0px rgba(50, 50, 50, 0.75);}");
    lines << QStringLiteral("#infoMenu p{margin:0 !important;padding: 0 0 0 5px;}");
    return lines;
}

void WritePageCss(const PageContext &context)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonAfor.css"), PageCssLines(context));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    auto text = [&form](const char *name) { return FieldText(form, QString::fromLatin1(name)); };
    auto checked = [&form](const char *name) {
        return BoolText(FieldChecked(form, QString::fromLatin1(name)));
    };
    auto index = [&form](const char *name) {
        return QString::number(std::max(0, FieldIndex(form, QString::fromLatin1(name))));
    };
    const int words = wordCount(form);
    const int points = spinValue(form, QStringLiteral("acertosPuntos"));

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines << QStringLiteral("var timeAct=%1;timeIni=%1;timeBon=%2;")
                 .arg(text("tempoInicial"), text("tempoBonificacion"));
    lines << QStringLiteral("var successes=0;successesMax=%1;attempts=0;attemptsMax=%2;")
                 .arg(words)
                 .arg(text("MaxIntentos"));
    lines << QStringLiteral("var score=0;scoreMax=%1;scoreInc=%2;scoreDec=%3;")
                 .arg(words * points)
                 .arg(points)
                 .arg(text("quitaPun"));
    lines << QStringLiteral("var typeGame=0;");
    lines << QStringLiteral("var tiTime=%1;").arg(checked("PanelTempo"));
    lines << QStringLiteral("var tiTimeType=%1;").arg(index("PanelOpcionTempo"));
    lines << QStringLiteral("var tiButtonTime=%1;").arg(checked("EComenzar"));
    lines << QStringLiteral("var textButtonTime=%1;").arg(Quoted(text("EtiquetaComenzar")));
    lines << QStringLiteral("var tiSuccesses=%1;").arg(checked("PanelIntentos"));
    lines << QStringLiteral("var tiAttempts=%1;").arg(checked("PanelIntentosRematar"));
    lines << QStringLiteral("var tiScore=%1;").arg(checked("PanelPuntuacion"));
    lines << QStringLiteral("var startTime;");
    lines << QStringLiteral(
                 "var colorBack=\"%1\";colorButton=\"%2\";colorText=\"%3\";colorSele=\"%4\";")
                 .arg(ButtonColor(form, QStringLiteral("FondoMostra")),
                      ButtonColor(form, QStringLiteral("botonMostra")),
                      ButtonColor(form, QStringLiteral("FonteMostra")),
                      ButtonColor(form, QStringLiteral("SeleccionMostra")));
    lines << QStringLiteral("var goURLNext=false;goURLRepeat=false;tiAval=false;");
    lines << QStringLiteral("var scoOk=%1;scoWrong=%2;scoOkDo=%3;scoWrongDo=%4;scoMessage=%5;"
                            "scoPtos=%6;")
                 .arg(index("FacerSiFeita"), index("FacerSiErro"), index("SCORMBen_ptos"),
                      index("SCORMMal_ptos"), Quoted(text("scoMensaxe")),
                      QString::number(scormScore(form)));
    lines << QStringLiteral("var fMenssage=%1;")
                 .arg(Quoted(FontFamily(text("FonteMensaxes"), "fontMens")));
    lines << QStringLiteral("var fActi=%1;")
                 .arg(Quoted(FontFamily(text("FonteActividade"), "fontActi")));
    lines
        << QStringLiteral("var fEnun=%1;").arg(Quoted(FontFamily(StatementFont(form), "fontEnun")));
    lines << QStringLiteral("var timeOnMessage=%1;messageOk=%2;messageTime=%3;messageError=%4;"
                            "messageErrorG=%4;messageAttempts=%5;isShowMessage=false;")
                 .arg(text("TempoMensaxe"), Quoted(text("MensaxeFelicitacion")),
                      Quoted(text("MensaxeTempo")), Quoted(text("MErro_1")),
                      Quoted(text("MensaxeIntentos")));
    lines << QStringLiteral("var urlOk=%1;urlTime=%2;urlError=%3;urlAttempts=%4;")
                 .arg(Quoted(text("URLFelicitacion")), Quoted(text("URLTempo")),
                      Quoted(text("URLErro")), Quoted(text("URLIntentos")));
    lines << QStringLiteral(
                 "var goURLOk=\"%1\";goURLTime=\"%2\";goURLAttempts=\"%3\";goURLError=\"%4\";")
                 .arg(target(FieldIndex(form, QStringLiteral("ComboFelicitacion"))),
                      target(FieldIndex(form, QStringLiteral("ComboTempo"))),
                      target(FieldIndex(form, QStringLiteral("ComboIntentos"))),
                      target(FieldIndex(form, QStringLiteral("ComboErro"))));
    lines << QStringLiteral(
                 "var borderOk=\"%1\";borderTime=\"%2\";borderError=\"%3\";borderAttempts=\"%4\";")
                 .arg(PenColor(form, QStringLiteral("bordeFeli")),
                      PenColor(form, QStringLiteral("bordeTempo")),
                      PenColor(form, QStringLiteral("bordeErro")),
                      PenColor(form, QStringLiteral("bordeIntentos")));
    lines << QStringLiteral(
                 "var wordsGame=\"%1\";wordsStr=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno"
                 "pqrstuvwxyz0123456789+/=\";")
                 .arg(shell::EncodeBase64Text(context.pageName));
    lines << QStringLiteral("function giveZindex(typeElement) { var maxZ = 0; var all = "
                            "document.getElementsByTagName(typeElement);");
    lines << QStringLiteral("  for (var k = 0; k < all.length; k++) { var z = "
                            "parseInt(window.getComputedStyle(all[k]).zIndex, 10); if (z > maxZ) { "
                            "maxZ = z; } } return maxZ; }");

    QStringList entries[6]; // words, imaW, queW, wordsL, altW, auW
    for (int row = 1; row < gridRows(form); ++row) {
        const QString word = cell(form, ColWord, row);
        const bool used = hasWord(form, row);
        entries[0] << (used ? Quoted(shell::EncodeBase64Text(word)) : QStringLiteral("\"\""));
        entries[1] << Quoted(shell::FileNamePart(cell(form, ColPicture, row)));
        entries[2] << Quoted(cell(form, ColQuestion, row));
        entries[3] << (used ? QString::number(word.trimmed().toUcs4().size())
                            : QStringLiteral("\"\""));
        entries[4] << (used ? Quoted(altText(form, row).trimmed()) : QStringLiteral("\"\""));
        const bool sound = !cell(form, ColMp3, row).isEmpty() || !cell(form, ColOgg, row).isEmpty();
        entries[5] << (sound ? Quoted(shell::EncodeBase64Text(QString::number(row)))
                             : QStringLiteral("\"\""));
    }
    auto array = [&entries](int which) {
        return QLatin1Char('[') + entries[which].join(QLatin1Char(',')) + QLatin1Char(']');
    };
    lines << QStringLiteral("var words=%1;imaW=%2;queW=%3;wordsL=%4;altW=%5;")
                 .arg(array(0), array(1), array(2), array(3), array(4));
    lines << QStringLiteral("var auW=%1;").arg(array(5));

    const QString fill = completedFillLetters(form);
    setFieldText(form, QStringLiteral("Recheo"), fill);
    lines << QStringLiteral("var fillLetter=%1;wordsG=[];wordsGL=[];indexG=0;actMaxWidth=%2;"
                            "indexWord=0;totalWord=0;")
                 .arg(Quoted(fill.trimmed() + QLatin1Char(' ')),
                      QString::number(spinValue(form, QStringLiteral("anchoAct"))));
    lines << QStringLiteral("var alterW=[];imageW=[];questionW=[];audioW=[];profG=0;dirMedia=%1;"
                            "textBNext=%2;")
                 .arg(Quoted(context.pageName + QStringLiteral("_resources/media/")),
                      Quoted(text("TextoSeguinte")));
    return lines;
}

void WriteSettingsScript(const PageContext &context)
{
    const QStringList lines = SettingsScriptLines(context);
    pagekit::WriteLines(context.folder + QStringLiteral("plexonAforCFG.js"), lines);
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool letters = letterGame(form);
    QString colouring = QStringLiteral("none");
    if (raised(form, QStringLiteral("Ima_degradadoRadial")))
        colouring = QStringLiteral("radial");
    else if (raised(form, QStringLiteral("Ima_degradadoLineal")))
        colouring = QStringLiteral("linear");
    const QString icon = SoundIconFile(form);
    const bool sound = statementSound(form);

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/aforcado/afor_game.js"),
        {{"GAME_MODE", letters ? QStringLiteral("1") : QStringLiteral("2")},
         {"CELL_FONT", QString::number(spinValue(form, QStringLiteral("tamaTexto")))},
         {"KEY_FONT", QString::number(spinValue(form, QStringLiteral("t_letra")))},
         {"PICTURE_SPACE",
          QString::number(anyPicture(form) ? spinValue(form, QStringLiteral("altoIma")) : 50)},
         {"NEXT_FONT", QString::number(spinValue(form, QStringLiteral("tamaFontBoton")))},
         {"NEXT_BUTTON", BoolText(FieldChecked(form, QStringLiteral("BotonSeg")))},
         {"COLOURING", colouring},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOUND_ICON", icon.isEmpty()
                            ? QString()
                            : pagekit::ScriptString(context.pageName +
                                                    QStringLiteral("_resources/media/") + icon)},
         {"MOODLE", BoolText(context.mode == QLatin1String("moodle"))}}));
    lines += pagekit::TextLines(
        pagekit::AssetText(letters ? QStringLiteral(":/aforcado/afor_letters.js")
                                   : QStringLiteral(":/aforcado/afor_tiles.js")));
    if (context.mode == QLatin1String("moodle"))
        lines += pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/aforcado/afor_moodle.js"),
            {{"PACKAGE_NAME", pagekit::ScriptString(shell::FileNamePart(packagePath))},
             {"MOODLE_ID", pagekit::ScriptString(MoodleActivityId())}}));
    return lines;
}

void WriteGameScript(const PageContext &context, const QString &packagePath)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonAfor.js"),
                        GameScriptLines(context, packagePath));
}

} // namespace activities::aforcado
