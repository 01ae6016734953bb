#include "encrucillados_pages.h"

#include "crossword_grid.h"
#include "encrucillados_editor.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/word_game_pages.h"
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
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

static void InitCrosswordAssets()
{
    Q_INIT_RESOURCE(encrucillados);
}

namespace activities::encrucillados {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::CornerRadius;
using pagekit::FontFamily;
using pagekit::HasStatementSound;
using pagekit::IsWebFont;
using pagekit::PenColor;
using pagekit::Quoted;
using pagekit::StatementFont;
using pagekit::StatementFrame;
using pagekit::StatementSize;

const QString Stem = QStringLiteral("CW");

// The crossword's fixed texts are compiled into the activities library.
QString Asset(const QString &name)
{
    static const bool registered = (InitCrosswordAssets(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/encrucillados/") + name;
}

int spinValue(const formkit::Form &form, const char *name)
{
    auto *box = form.find<QSpinBox>(QString::fromLatin1(name));
    return box ? box->value() : 0;
}

bool hasAuthorLine(const formkit::Form &form)
{
    return !pagekit::FieldText(form, QStringLiteral("EditAutor")).trimmed().isEmpty() ||
           pagekit::FieldChecked(form, QStringLiteral("CheckSeparaAutor"));
}

int scoreboardHeight(const formkit::Form &form)
{
    int height = 0;
    if (pagekit::FieldChecked(form, QStringLiteral("PanelTempo")))
        height += 88;
    for (const char *name : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"}) {
        if (pagekit::FieldChecked(form, QString::fromLatin1(name)))
            height += 49;
    }
    return height;
}

const formkit::StringGrid *clueList(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("Encru"));
}

QString mediaReference(const QString &pageName, const QString &path)
{
    return pageName + QStringLiteral("_resources/media/") + shell::FileNamePart(path);
}

void audioElement(QStringList &lines, const QString &pageName, const QString &id,
                  const QList<QPair<QString, QString>> &sources)
{
    bool any = false;
    for (const auto &source : sources)
        any = any || !source.first.isEmpty();
    if (!any)
        return;
    lines << QStringLiteral("<audio id=\"%1\">").arg(id);
    for (const auto &[path, type] : sources) {
        if (!path.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                         .arg(pagekit::XmlText(mediaReference(pageName, path)), type);
    }
    lines << QStringLiteral("</audio>");
}

// The web-font rule every page stylesheet writes for a font of the store.
QStringList fontFaceRule(const QString &font, const QString &familyName)
{
    const QString name = font.mid(7, 100).trimmed();
    const QString base =
        shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name + QLatin1Char('/') + name;
    const QString rel = QStringLiteral("fonts/") + name + QLatin1Char('/') + name;
    QStringList lines{QStringLiteral("@font-face { font-family: \"%1\";").arg(familyName)};
    QStringList sources;
    if (QFileInfo::exists(base + QStringLiteral(".eot"))) {
        lines << QStringLiteral("src: url(\"%1.eot\");").arg(rel);
        sources << QStringLiteral("url(\"%1.eot?#iefix\") format(\"embedded-opentype\")").arg(rel);
    }
    if (QFileInfo::exists(base + QStringLiteral(".woff")))
        sources << QStringLiteral("url(\"%1.woff\") format(\"woff\")").arg(rel);
    if (QFileInfo::exists(base + QStringLiteral(".ttf")))
        sources << QStringLiteral("url(\"%1.ttf\") format(\"truetype\")").arg(rel);
    if (QFileInfo::exists(base + QStringLiteral(".svg")))
        sources << QStringLiteral("url(\"%1.svg#%2+\") format(\"svg\")").arg(rel, familyName);
    lines << QStringLiteral("src: ") + sources.join(QStringLiteral(", ")) + QLatin1Char(';');
    lines << (familyName == QLatin1String("fontMens")
                  ? QStringLiteral("font-weight: normal; font-style: normal;}")
                  : QStringLiteral("font-weight: normal;font-style: normal;}"));
    return lines;
}

// The three numbers of a "#RRGGBB" colour, decimal, joined with ",".
QString rgbParts(const QString &color)
{
    QStringList parts;
    for (int i = 1; i + 1 < color.size() && parts.size() < 3; i += 2)
        parts << QString::number(color.mid(i, 2).toInt(nullptr, 16));
    return parts.join(QLatin1Char(','));
}

QString targetOf(const formkit::Form &form, const char *combo)
{
    switch (pagekit::FieldIndex(form, QString::fromLatin1(combo))) {
    case 1:
        return QStringLiteral("_self");
    case 2:
        return QStringLiteral("_parent");
    default:
        return QStringLiteral("_blank");
    }
}

int fixedScormScore(const formkit::Form &form)
{
    return formkit::toInt(pagekit::FieldText(form, QStringLiteral("SCORMB_puntuacion")));
}

LetterTable boardTable(const formkit::Form &form)
{
    const int columns = spinValue(form, "subeColumnas");
    const int rows = spinValue(form, "subeFilas");
    LetterTable table = EmptyTable(columns, rows);
    if (auto *mirror = form.find<formkit::StringGrid>(QStringLiteral("Chivata"))) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r)
                table[c][r] = mirror->cell(c, r);
        }
    }
    return table;
}

// Every picture of the clue list must be readable before anything is written.
void checkInputs(const formkit::Form &form)
{
    fixedScormScore(form);
    if (const formkit::StringGrid *entries = clueList(form)) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            if (!entries->cell(5, row).isEmpty())
                shell::LoadPicture(entries->cell(5, row));
        }
    }
}

// The name of a clue picture in the media folder: its own file name, unless
// an earlier clue already put another picture, or the same one at another
// size, there under that name; then the row tells them apart.
QString pictureMediaName(const formkit::StringGrid &entries, int row)
{
    const QString path = entries.cell(5, row);
    const QString name = shell::FileNamePart(path);
    for (int earlier = 0; earlier < row; ++earlier) {
        if (shell::FileNamePart(entries.cell(5, earlier)) != name)
            continue;
        if (entries.cell(5, earlier) != path || entries.cell(6, earlier) != entries.cell(6, row) ||
            entries.cell(7, earlier) != entries.cell(7, row)) {
            const QString extension = shell::FileExtension(name);
            return (extension.isEmpty() ? name : shell::NameWithoutExtension(name)) +
                   QStringLiteral("_r") + QString::number(row) +
                   (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
        }
    }
    return name;
}

void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const formkit::StringGrid *entries = clueList(form);
    if (!entries)
        return;
    for (int row = 0; row < entries->rowCount(); ++row) {
        for (int column : {8, 9}) {
            const QString source = entries->cell(column, row);
            if (!source.isEmpty())
                shell::CopyFileReplacing(source, mediaFolder + shell::FileNamePart(source));
        }
        const QString picture = entries->cell(5, row);
        if (picture.isEmpty())
            continue;
        const QString name = shell::ScaleImageToTemp(picture, entries->cell(6, row).toInt(),
                                                     entries->cell(7, row).toInt());
        shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + name,
                                 mediaFolder + pictureMediaName(*entries, row));
    }
}

QString moodleActivityId;

// Shows the empty-input message and frames the grid with the warning frame.
void refuseEmptyCrossword(formkit::Form &form)
{
    if (auto *pages = form.find<QTabWidget>(QStringLiteral("PageControl1"))) {
        if (auto *tab = form.find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    }
    formkit::dialogs().error(shell::UiText(QStringLiteral("EncruSenPalabras")));
    auto *grid = form.find<QWidget>(QStringLiteral("base"));
    auto *frame = form.find<QWidget>(QStringLiteral("Chivato"));
    if (grid && frame) {
        frame->setParent(grid->parentWidget());
        frame->setGeometry(grid->geometry().adjusted(-1, -1, 1, 1));
        frame->setVisible(true);
        frame->raise();
    }
    if (auto *timer = form.find<QTimer>(QStringLiteral("Reloxo")))
        timer->start();
}

} // namespace

QStringList BoardRow(const formkit::Form &form, int row)
{
    const LetterTable table = boardTable(form);
    QStringList cells;
    for (int c = 0; c < Columns(table); ++c)
        cells << CellAt(table, c, row);
    return cells;
}

pagekit::ActivityType CrosswordPageType()
{
    pagekit::ActivityType type;
    type.stem = Stem;
    type.marker = QStringLiteral("<!--PlexonCW-->");
    type.family = pagekit::Family::Crossword;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteDefs")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    type.moodleActivityId = &moodleActivityId;
    return type;
}

bool GeneratePages(formkit::Form &form, const QString &mode)
{
    if (auto *editor = qobject_cast<TAEncrucilladosW *>(&form)) {
        editor->RefreshWordLists();
        shell::StoreStatementFont(form);
    }
    const LetterTable table = boardTable(form);
    if (ScanWords(table, Direction::Across).empty() && ScanWords(table, Direction::Down).empty()) {
        refuseEmptyCrossword(form);
        return false;
    }
    return pagekit::GeneratePages(form, CrosswordPageType(), mode);
}

QStringList PageHtmlLines(const formkit::Form &form, const QString &pageName, const QString &mode)
{
    using pagekit::FieldText;
    QStringList lines{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                      QStringLiteral("<!--PlexonCW-->")};
    const QString lang = pagekit::HtmlLangLine();
    lines << (lang.isEmpty() ? QStringLiteral("<html>") : lang);
    lines << QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
                 pagekit::XmlText(FieldText(form, QStringLiteral("EditTitulo"))) +
                 QStringLiteral("</title>");
    lines << QStringLiteral("<link type=\"text/css\" href=\"") + pageName +
                 QStringLiteral("_resources/css/plexonCW.css\" rel=\"stylesheet\" />");
    for (const char *script : {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js",
                               "plexonCWCFG.js", "plexonScorm.js", "plexonCW.js", "plexonTab.js"}) {
        lines << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"") +
                     pageName + QStringLiteral("_resources/js/") + QString::fromLatin1(script) +
                     QStringLiteral("\"></script>");
    }
    lines << QStringLiteral("</head>");
    lines << QStringLiteral(
        "<body onLoad=\"loadPage()\" onbeforeunload=\"unloadPage()\" onUnload=\"unloadPage()\">");
    if (mode == QLatin1String("moodle"))
        lines << QStringLiteral("<div id=\"infoMenu\"><p>") + QString::fromUcs4(U"\U0001F5E0") +
                     QStringLiteral("</p></div>");
    lines << QStringLiteral("<div id=\"plexonMain\">");

    const QString ogg = QStringLiteral("audio/ogg");
    const QString mp3 = QStringLiteral("audio/mp3");
    audioElement(lines, pageName, QStringLiteral("audioEnu"),
                 {{FieldText(form, QStringLiteral("enunciadoOgg")), ogg},
                  {FieldText(form, QStringLiteral("enunciadoMP3")), mp3}});
    const struct
    {
        const char *id, *mp3, *ogg;
    } messages[] = {{"audioFelicitacion", "felicitacionAudioMP3", "felicitacionAudioOgg"},
                    {"audioTempo", "tempoAudioMP3", "tempoAudioOgg"},
                    {"audioIntentos", "IntentosAudioMP3", "intentosAudioOgg"},
                    {"audioErro", "erroAudioMP3", "erroAudioOgg"}};
    for (const auto &message : messages) {
        audioElement(lines, pageName, QString::fromLatin1(message.id),
                     {{FieldText(form, QString::fromLatin1(message.mp3)), mp3},
                      {FieldText(form, QString::fromLatin1(message.ogg)), ogg}});
    }
    if (const formkit::StringGrid *entries = clueList(form)) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            audioElement(lines, pageName, QStringLiteral("audio") + QString::number(row),
                         {{entries->cell(8, row), mp3}, {entries->cell(9, row), ogg}});
        }
    }

    const shell::TKMemoFrame *frame = StatementFrame(form);
    lines << QStringLiteral("<div id=\"plexonEnu\">") +
                 (frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString())
                     .remove(QLatin1Char('\n'))
                     .remove(QLatin1Char('\r')) +
                 QStringLiteral("</div>");

    lines << QStringLiteral("  <div id=\"plexonAct\">");
    lines << QStringLiteral("<table id=\"tableGame\">");
    const LetterTable table = boardTable(form);
    for (int r = 0; r < Rows(table); ++r) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < Columns(table); ++c) {
            const QString cell = table[c][r];
            if (cell.isEmpty())
                lines << QStringLiteral("<td class=\"hidetd\"></td>");
            else if (cell == BlackSquare)
                lines << QStringLiteral("<td class=\"blackCell\"></td>");
            else
                lines << QStringLiteral("<td class=\"activeCell\"><input id=\"C%1_%2\" "
                                        "name=\"C%1_%2\" type=\"text\" class=\"cell\" "
                                        "maxlength=\"1\"></td>")
                             .arg(c)
                             .arg(r);
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    lines << QStringLiteral(
        "<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>");
    lines << QStringLiteral("<div id=\"buttonDir\"><canvas id=\"plexonButtonDirCanvas\" "
                            "width=\"40px\" height=\"40px\"></canvas></div>");
    lines << QStringLiteral("<div id=\"defIma\"></div>");
    lines << QStringLiteral("  </div>");

    lines << QStringLiteral("<div id=\"plexonTab\">");
    if (const int height = scoreboardHeight(form); height > 0)
        lines << QStringLiteral("  <canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\">"
                                "</canvas>")
                     .arg(height);
    lines << QStringLiteral("<div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" width=\"70\" "
                            "height=\"70\"></canvas></div>");
    lines << QStringLiteral("</div></div>");
    lines << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (hasAuthorLine(form))
        lines << QStringLiteral("<div id=\"plexonAutor\"><p>") +
                     FieldText(form, QStringLiteral("EditAutor")) + QStringLiteral("</p></div>");
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList PageCssLines(const formkit::Form &form)
{
    using pagekit::FieldChecked;
    using pagekit::FieldText;
    const QString r = CornerRadius(form);
    const QString shadow2 = QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                           "0.5);box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    const QString border3 = QStringLiteral("border-style: solid;border-width: 1px;"
                                           "-webkit-border-radius: %1px;-khtml-border-radius: "
                                           "%1px;border-radius: %1px;")
                                .arg(r);
    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    const struct
    {
        QString font, family;
    } fonts[] = {{StatementFont(form), QStringLiteral("fontEnun")},
                 {FieldText(form, QStringLiteral("FonteDefs")), QStringLiteral("fontDefs")},
                 {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
                 {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    for (const auto &font : fonts) {
        if (IsWebFont(font.font))
            lines += fontFaceRule(font.font, font.family);
    }
    lines += pagekit::NormalizeCss();
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}")
                 .arg(r);
    lines << QStringLiteral("body{background-color:black;}");
    lines << QStringLiteral("#plexonMain{ font-family:") +
                 FontFamily(StatementFont(form), QStringLiteral("fontEnun")) +
                 QStringLiteral("; color: ") + ButtonColor(form, "FonteMostra") +
                 QStringLiteral("; padding: 5px; position: relative;}");
    lines << QStringLiteral("#plexonEnu{ font-size: ") + StatementSize(form) +
                 QStringLiteral("px; position: relative; padding: 5px; margin-bottom: 10px;");
    static const char *alignments[] = {"text-align: left;", "text-align: center;",
                                       "text-align: right;", "text-align: justify;"};
    const int alignment = pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado"));
    lines << QString::fromLatin1(alignments[alignment >= 0 && alignment < 4 ? alignment : 0]);
    if (FieldChecked(form, QStringLiteral("PanelCheckSepara")))
        lines << QStringLiteral("border-bottom:thin;border-bottom-style:solid;");
    if (HasStatementSound(form) && FieldChecked(form, QStringLiteral("audioClic")))
        lines << QStringLiteral("cursor:pointer;");
    lines << QStringLiteral("}");
    lines << QStringLiteral("#plexonAlumSCORM{visibility: hidden;padding:0px;margin:0px;position: "
                            "absolute;height: 15px;width: 250px;bottom: 0px;right: 0px;cursor: "
                            "pointer;border-style: dotted;");
    lines << QStringLiteral("border-width: 1px;-webkit-border-radius: %1px;-khtml-border-radius: "
                            "%1px;border-radius: %1px;")
                 .arg(r);
    lines << shadow2 + QStringLiteral("font-size: 10px;");
    lines << QStringLiteral("background:rgba(") + rgbParts(ButtonColor(form, "SeleccionMostra")) +
                 QStringLiteral(",0.5);}");
    lines << QStringLiteral("#plexonAlumSCORM p{padding:0px;margin:0px;padding-left: 2px;}");
    lines << QStringLiteral("#buttonOk{position: absolute;width: 70px;height: 70px;bottom: 0px;"
                            "cursor: pointer;") +
                 border3 + shadow2 + QLatin1Char('}');
    if (const int height = scoreboardHeight(form); height > 0)
        lines << QStringLiteral("#plexonTabCanvas{width: 70px;") + border3 + shadow2 +
                     QStringLiteral("height:%1px;}").arg(height);
    lines << QStringLiteral(
        "#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}");
    lines << QStringLiteral(
        "#plexonAct{position: relative; margin-right: 10px; padding: 5px; float: left;");
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        lines << border3;
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        lines << shadow2;
    lines << QStringLiteral("}");
    lines << QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}");
    const QString rad = QString::number(spinValue(form, "rad"));
    const int letterSize = spinValue(form, "tamaTexto");
    lines << QStringLiteral("td{margin: 0; padding: 0; border: 1px; border-style: "
                            "solid;border-radius:") +
                 rad + QStringLiteral("px;}");
    lines << QStringLiteral(".cell{width:%1px; height:%2px; margin: 0; padding: 0;text-align: "
                            "center;border-radius:%3px;")
                 .arg(letterSize + 4)
                 .arg(letterSize + 9)
                 .arg(rad);
    lines << QStringLiteral("font-family:") +
                 FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                            QStringLiteral("fontActi")) +
                 QStringLiteral("; text-transform: uppercase;font-size:%1px;").arg(letterSize);
    lines << QStringLiteral("cursor: pointer;border-style: none;background-color:") +
                 ButtonColor(form, "FondoMostra") + QStringLiteral("}");
    lines << QStringLiteral(".blackCell{background-color: black;width:%1px; height:%2px;}")
                 .arg(letterSize + 4)
                 .arg(letterSize + 9);
    lines << QStringLiteral(".hidetd{border:0px; border-style: none;}");
    lines << QStringLiteral("#defIma{font-size:%1px; text-align: justify; z-index:1; width:%2px; "
                            "font-family:")
                     .arg(spinValue(form, "tamaDef"))
                     .arg(spinValue(form, "anchoDef")) +
                 FontFamily(FieldText(form, QStringLiteral("FonteDefs")),
                            QStringLiteral("fontDefs")) +
                 QLatin1Char(';');
    lines << QStringLiteral("padding: 6px; border-radius:%1px; border-style: solid; border-width: "
                            "1px;")
                 .arg(r);
    if (FieldChecked(form, QStringLiteral("SombraIma")))
        lines << QStringLiteral("box-shadow: inset 3px 3px 3px rgba(50, 50, 50, 0.5);");
    lines << QStringLiteral("float:right; visibility: hidden;}");
    lines << QStringLiteral("table{float: left; margin-right: 20px; margin-bottom: 20px;}");
    lines << QStringLiteral("#buttonDir{border-radius: 2px; border-style: solid; border-width: "
                            "1px; margin-bottom: 10px; margin-left: 10px; float: right; cursor: "
                            "pointer; width: 40px; height: 40px;");
    lines << QStringLiteral("box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.5);}");
    lines << QStringLiteral("#plexonButtonDirCanvas{padding: 0px;}");
    lines << QStringLiteral(".titleDef{padding-top: 5px; font-weight: bold; border-width: 1px; "
                            "border-bottom-style: solid;}");
    if (hasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: ") +
                     FieldText(form, QStringLiteral("tamaFonteAutor")) + QStringLiteral("px; ") +
                     (FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                          ? QStringLiteral("border-top:thin; border-top-style:solid;")
                          : QString()) +
                     QStringLiteral("}");
    lines << QStringLiteral(
        "#infoMenu{right:0;bottom:5px;cursor: pointer;position: absolute;z-index: 2;font-size: "
        "40px;border-style: solid;background-color:white;color:black;border-right-style: "
        "none;border-top-left-radius: 40px;border-top-right-radius: "
        "0px;border-bottom-left-radius: 40px;border-bottom-right-radius: 0px;");
    lines << QStringLiteral("box-shadow:3px 3px 3px 0px rgba(50, 50, 50, 0.75);display: "
                            "flex;justify-content: center;align-content: center;height: "
                            "45px;width:40px;}");
    lines << QStringLiteral(
        "#infoMenu:hover{box-shadow:inset 3px 3px 3px 0px rgba(50, 50, 50, 0.75);}");
    lines << QStringLiteral("#infoMenu p{margin:0 !important;padding: 0 0 0 5px;}");
    return lines;
}

QStringList SettingsScriptLines(const formkit::Form &form, const QString &pageName)
{
    using pagekit::FieldChecked;
    using pagekit::FieldIndex;
    using pagekit::FieldText;
    auto text = [&](const char *name) {
        return Quoted(FieldText(form, QString::fromLatin1(name)));
    };
    auto checked = [&](const char *name) {
        return BoolText(FieldChecked(form, QString::fromLatin1(name)));
    };
    const QString time = QString::number(spinValue(form, "tempoInicial"));
    const QString points = QString::number(spinValue(form, "acertosPuntos"));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines << QStringLiteral("var timeAct=%1;timeIni=%1;timeBon=0;").arg(time);
    lines << QStringLiteral("var successes=0;successesMax=1;attempts=0;attemptsMax=%1;")
                 .arg(spinValue(form, "MaxIntentos"));
    lines << QStringLiteral("var score=0;scoreMax=%1;scoreInc=%1;scoreDec=%2;")
                 .arg(points)
                 .arg(spinValue(form, "quitaPun"));
    lines << QStringLiteral("var typeGame=0;");
    lines << QStringLiteral("var tiTime=") + checked("PanelTempo") + QLatin1Char(';');
    lines << QStringLiteral("var tiTimeType=%1;")
                 .arg(std::max(0, FieldIndex(form, QStringLiteral("PanelOpcionTempo"))));
    lines << QStringLiteral("var tiButtonTime=") + checked("EComenzar") + QLatin1Char(';');
    lines << QStringLiteral("var textButtonTime=") + text("EtiquetaComenzar") + QLatin1Char(';');
    lines << QStringLiteral("var tiSuccesses=") + checked("PanelIntentos") + QLatin1Char(';');
    lines << QStringLiteral("var tiAttempts=") + checked("PanelIntentosRematar") + QLatin1Char(';');
    lines << QStringLiteral("var tiScore=") + checked("PanelPuntuacion") + QLatin1Char(';');
    lines << QStringLiteral("var startTime;var tiAudio=false;");
    lines << QStringLiteral("var colorBack=\"%1\";colorButton=\"%2\";colorText=\"%3\";"
                            "colorSele=\"%4\";")
                 .arg(ButtonColor(form, "FondoMostra"), ButtonColor(form, "botonMostra"),
                      ButtonColor(form, "FonteMostra"), ButtonColor(form, "SeleccionMostra"));
    lines << QStringLiteral("var goURLNext=false;goURLRepeat=false;tiAval=false;");
    lines
        << QStringLiteral("var scoOk=%1;scoWrong=%2;scoOkDo=%3;scoWrongDo=%4;scoMessage=%5;"
                          "scoPtos=%6;")
               // One pass, so that a "%1" in the author's message stays text.
               .arg(QString::number(std::max(0, FieldIndex(form, QStringLiteral("FacerSiFeita")))),
                    QString::number(std::max(0, FieldIndex(form, QStringLiteral("FacerSiErro")))),
                    QString::number(std::max(0, FieldIndex(form, QStringLiteral("SCORMBen_ptos")))),
                    QString::number(std::max(0, FieldIndex(form, QStringLiteral("SCORMMal_ptos")))),
                    text("scoMensaxe"), QString::number(fixedScormScore(form)));
    lines << QStringLiteral("var fMenssage=") +
                 Quoted(FontFamily(FieldText(form, QStringLiteral("FonteMensaxes")),
                                   QStringLiteral("fontMens"))) +
                 QLatin1Char(';');
    lines << QStringLiteral("var fActi=") +
                 Quoted(FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                   QStringLiteral("fontActi"))) +
                 QLatin1Char(';');
    lines << QStringLiteral("var fDefs=") +
                 Quoted(FontFamily(FieldText(form, QStringLiteral("FonteDefs")),
                                   QStringLiteral("fontDefs"))) +
                 QLatin1Char(';');
    lines << QStringLiteral("var fEnun=") +
                 Quoted(FontFamily(StatementFont(form), QStringLiteral("fontEnun"))) +
                 QLatin1Char(';');
    lines << QStringLiteral("var timeOnMessage=%1;messageOk=%2;messageTime=%3;messageError=%4;"
                            "messageErrorG=%4;messageAttempts=%5;isShowMessage=false;")
                 .arg(QString::number(spinValue(form, "TempoMensaxe")), text("MensaxeFelicitacion"),
                      text("MensaxeTempo"), text("MErro_1"), text("MensaxeIntentos"));
    lines << QStringLiteral("var urlOk=%1;urlTime=%2;urlError=%3;urlAttempts=%4;")
                 .arg(text("URLFelicitacion"), text("URLTempo"), text("URLErro"),
                      text("URLIntentos"));
    lines << QStringLiteral("var goURLOk=\"%1\";goURLTime=\"%2\";goURLAttempts=\"%3\";"
                            "goURLError=\"%4\"; ")
                 .arg(targetOf(form, "ComboFelicitacion"), targetOf(form, "ComboTempo"),
                      targetOf(form, "ComboIntentos"), targetOf(form, "ComboErro"));
    lines << QStringLiteral("borderOk=\"%1\";borderTime=\"%2\";borderError=\"%3\";"
                            "borderAttempts=\"%4\";")
                 .arg(PenColor(form, "bordeFeli"), PenColor(form, "bordeTempo"),
                      PenColor(form, "bordeErro"), PenColor(form, "bordeIntentos"));
    lines << QStringLiteral("var wordsGame=\"%1\";wordsStr=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij"
                            "klmnopqrstuvwxyz0123456789+/=\";")
                 .arg(shell::EncodeBase64Text(pageName));
    lines << QStringLiteral("function giveZindex(typeElement){var maxZ=0;$(typeElement).each("
                            "function(){var z=parseInt($(this).css('z-index'),10);if(z>maxZ){"
                            "maxZ=z;}});");
    lines << QStringLiteral("return maxZ;}");
    lines << QStringLiteral("var col=0;row=0;writeDir=0;");

    const LetterTable table = boardTable(form);
    QStringList rows;
    for (int r = 0; r < Rows(table); ++r) {
        QStringList cells;
        for (int c = 0; c < Columns(table); ++c)
            cells << QLatin1Char('"') + shell::EncodeBase64Text(table[c][r]) + QLatin1Char('"');
        rows << QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    lines << QStringLiteral("var cw=[") + rows.join(QLatin1Char(',')) + QStringLiteral("];");

    QStringList x1, y1, x2, y2, images, sounds, clues, alts;
    if (const formkit::StringGrid *entries = clueList(form)) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            if (entries->cell(0, row).isEmpty())
                continue;
            // Positions are numbers the editor wrote; anything else would
            // break the script, so it becomes 0.
            auto number = [&](int column) {
                bool ok = false;
                const int value = entries->cell(column, row).toInt(&ok);
                return QString::number(ok ? value : 0);
            };
            x1 << number(0);
            y1 << number(1);
            x2 << number(2);
            y2 << number(3);
            const QString picture = entries->cell(5, row);
            images << Quoted(picture.isEmpty() ? QString()
                                               : pageName + QStringLiteral("_resources/media/") +
                                                     pictureMediaName(*entries, row));
            const bool sound = !entries->cell(8, row).isEmpty() || !entries->cell(9, row).isEmpty();
            sounds << Quoted(sound ? QStringLiteral("audio") + QString::number(row) : QString());
            clues << Quoted(entries->cell(10, row));
            alts << Quoted(entries->cell(11, row));
        }
    }
    const struct
    {
        const char *name;
        const QStringList &entries;
    } arrays[] = {{"x1", x1},        {"y1", y1},          {"x2", x2},       {"y2", y2},
                  {"imaCW", images}, {"audioCW", sounds}, {"defCW", clues}, {"altCW", alts}};
    for (const auto &array : arrays)
        lines << QStringLiteral("var %1=[").arg(QString::fromLatin1(array.name)) +
                     array.entries.join(QLatin1Char(',')) + QStringLiteral("];");
    lines << QStringLiteral("var colNum=%1;").arg(Columns(table));
    lines << QStringLiteral("var rowNum=%1;").arg(Rows(table));
    return lines;
}

QStringList GameScriptLines(const formkit::Form &form, const QString &packagePath,
                            const QString &mode, const QString &moodleActivityId)
{
    const bool moodle = mode == QLatin1String("moodle");
    const bool statementSound = HasStatementSound(form);
    QString start;
    if (statementSound && pagekit::FieldChecked(form, QStringLiteral("audioEnter")))
        start +=
            QStringLiteral("\n  document.getElementById('audioEnu').play(); isPlayEnu = true;");
    if (statementSound)
        start += QStringLiteral("\n  $('#audioEnu').on('ended', function() { this.currentTime = "
                                "0; isPlayEnu = false; });");
    start += QStringLiteral("\n  if (tiAval) { parent.iniciaActividade(); }");
    if (pagekit::FieldChecked(form, QStringLiteral("EComenzar")))
        start += QStringLiteral("\n  if (tiTime && tiButtonTime) { paintButtonTime(); }");

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        Asset(QStringLiteral("plexonCW.js")),
        {{"MOODLE_DECLARATIONS",
          moodle ? QStringLiteral("var serverdate; var ti_serverdate = false; var horaInicio;\n")
                 : QString()},
         {"STATEMENT_SOUND_DECLARATION",
          statementSound ? QStringLiteral("var isPlayEnu = false;\n") : QString()},
         {"START_STEPS", start},
         {"MOODLE_START",
          moodle ? pagekit::AssetText(Asset(QStringLiteral("cw_moodle_start.js"))).chopped(1)
                 : QString()},
         {"HEADING_ACROSS", pagekit::ScriptString(shell::UiText(QStringLiteral("H")))},
         {"HEADING_DOWN", pagekit::ScriptString(shell::UiText(QStringLiteral("V")))}}));
    if (moodle) {
        lines += pagekit::TextLines(pagekit::FillTemplate(
            Asset(QStringLiteral("cw_moodle_send.js")),
            {{"PACKAGE_NAME", pagekit::ScriptString(shell::FileNamePart(packagePath))},
             {"MOODLE_ID", pagekit::ScriptString(moodleActivityId)}}));
    }
    return lines;
}

void WritePageHtml(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + context.pageName + QStringLiteral(".htm"),
                        PageHtmlLines(context.form, context.pageName, context.mode));
}

void WritePageCss(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonCW.css"),
                        PageCssLines(context.form));
}

void WriteSettingsScript(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonCWCFG.js"),
                        SettingsScriptLines(context.form, context.pageName));
}

void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonCW.js"),
                        GameScriptLines(context.form, packagePath, context.mode, moodleActivityId));
}

} // namespace activities::encrucillados
