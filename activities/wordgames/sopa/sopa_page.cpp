#include "sopa_page.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"
#include "sopa_page_parts.h"
#include "sopa_words.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

static void InitSopaAssets()
{
    Q_INIT_RESOURCE(sopa);
}

namespace activities::sopa {

QString MoodleActivityId;

namespace page {

QList<WordRow> WordsInGrid(const formkit::Form &form)
{
    QList<WordRow> rows;
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    if (!grid)
        return rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        WordRow r{row,
                  grid->cell(0, row),
                  grid->cell(1, row),
                  grid->cell(2, row),
                  grid->cell(3, row),
                  grid->cell(4, row),
                  grid->cell(5, row)};
        if (!r.word.isEmpty())
            rows << r;
    }
    return rows;
}

QString Asset(const QString &name)
{
    static const bool registered = (InitSopaAssets(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/sopa/") + name;
}

int NumberOf(const formkit::Form &form, const QString &name)
{
    return pagekit::FieldText(form, name).toInt();
}

QString MediaPath(const QString &pageName, const QString &file)
{
    return pageName + QStringLiteral("_resources/media/") +
           QString::fromLatin1(QUrl::toPercentEncoding(shell::FileNamePart(file),
                                                       QByteArrayLiteral("!$&'()*+,;=@")));
}

bool ParseWholeNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace page

using namespace page;

namespace {

QString uiText(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

// An audio element with one source line for each file that is set.
void audioElement(QString &out, const QString &pageName, const QString &id,
                  const QList<std::pair<QString, QString>> &sources)
{
    QString lines;
    for (const auto &[file, type] : sources) {
        if (!file.isEmpty())
            lines += QStringLiteral("<source src=\"") +
                     pagekit::XmlText(MediaPath(pageName, file)) + QStringLiteral("\" type=\"") +
                     type + QStringLiteral("\">\n");
    }
    if (!lines.isEmpty())
        out += QStringLiteral("<audio id=\"") + id + QStringLiteral("\">\n") + lines +
               QStringLiteral("</audio>\n");
}

bool hasAuthorLine(const formkit::Form &form)
{
    return !pagekit::FieldText(form, QStringLiteral("EditAutor")).trimmed().isEmpty() ||
           pagekit::FieldChecked(form, QStringLiteral("CheckSeparaAutor"));
}

QString ifLine(bool condition, const QString &line)
{
    return condition ? line + QLatin1Char('\n') : QString();
}

// The @font-face rule of a web font, naming only the font files installed.
QString fontFace(const QString &font, const QString &family)
{
    const QString name = WebFontName(font);
    const QString base =
        shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name + QLatin1Char('/') + name;
    const QString url = QStringLiteral("fonts/") + name + QLatin1Char('/') + name;
    QString rule =
        QStringLiteral("@font-face { font-family: \"") + family + QStringLiteral("\";\n");
    if (QFileInfo::exists(base + QStringLiteral(".eot")))
        rule += QStringLiteral("src: url(\"") + url + QStringLiteral(".eot\");\n");
    QStringList sources;
    if (QFileInfo::exists(base + QStringLiteral(".eot")))
        sources << QStringLiteral("url(\"") + url +
                       QStringLiteral(".eot?#iefix\") format(\"embedded-opentype\")");
    if (QFileInfo::exists(base + QStringLiteral(".woff")))
        sources << QStringLiteral("url(\"") + url + QStringLiteral(".woff\") format(\"woff\")");
    if (QFileInfo::exists(base + QStringLiteral(".ttf")))
        sources << QStringLiteral("url(\"") + url + QStringLiteral(".ttf\") format(\"truetype\")");
    if (QFileInfo::exists(base + QStringLiteral(".svg")))
        sources << QStringLiteral("url(\"") + url + QStringLiteral(".svg#") + family +
                       QStringLiteral("+\") format(\"svg\")");
    rule += QStringLiteral("src: ") + sources.join(QStringLiteral(", ")) + QStringLiteral(";\n");
    rule += family == QLatin1String("fontMens")
                ? QStringLiteral("font-weight: normal; font-style: normal;}\n")
                : QStringLiteral("font-weight: normal;font-style: normal;}\n");
    return rule;
}

// Red, green and blue of a "#RRGGBB" text in decimal, joined by ",".
QString rgbOf(const QString &hex)
{
    return QStringLiteral("%1,%2,%3")
        .arg(shell::ParseInBase(hex.mid(1, 2), 16))
        .arg(shell::ParseInBase(hex.mid(3, 2), 16))
        .arg(shell::ParseInBase(hex.mid(5, 2), 16));
}

// A plain copy: the media folder is part of a staging folder that only
// replaces the published page once it is complete, so a copy needs no
// replace-when-written care of its own (and no flush to disk per file).
void copyInto(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}

void makeExtraFolders(const QString &activityFolder)
{
    QDir folder(activityFolder);
    folder.mkpath(QStringLiteral("plexonFiles/js"));
    folder.mkpath(QStringLiteral("plexonFiles/css"));
}

} // namespace

void CheckPageInputs(const formkit::Form &form)
{
    const QList<WordRow> rows = WordsInGrid(form);
    const int boardRows = NumberOf(form, QStringLiteral("filas"));
    const int boardColumns = NumberOf(form, QStringLiteral("columnas"));
    const Directions directions = DirectionsOf(form);
    auto letterCount = [](const QString &word) {
        int count = 0;
        for (const char32_t c : BoardLetters(word).toUcs4())
            count += QChar::isLetterOrNumber(c) ? 1 : 0;
        return count;
    };
    WordCheck check;
    for (int i = 0; i < rows.size() && check.problem == WordProblem::None; ++i) {
        const QString letters = BoardLetters(rows[i].word);
        for (int j = 0; j < i; ++j) {
            if (BoardLetters(rows[j].word) == letters)
                check = WordCheck{WordProblem::Repeated, rows[i].row, 0, 0};
        }
        const int count = letterCount(rows[i].word);
        if (check.problem == WordProblem::None &&
            (count == 0 || !FitsBoard(count, boardRows, boardColumns, directions)))
            check = WordCheck{count == 0 ? WordProblem::TooShort : WordProblem::DoesNotFit,
                              rows[i].row, 0, 0};
    }
    if (check.problem != WordProblem::None)
        throw formkit::Error(ProblemMessage(check));

    if (pagekit::FieldIndex(form, QStringLiteral("SCORMBen_ptos")) == 1) {
        int points = 0;
        if (!ParseWholeNumber(pagekit::FieldText(form, QStringLiteral("SCORMB_puntuacion")),
                              &points))
            throw formkit::Error(uiText("SopaPuntuacionSCORM"));
    }
    if (pagekit::FieldChecked(form, QStringLiteral("imaxes"))) {
        for (const WordRow &row : rows) {
            if (row.picture.isEmpty())
                continue;
            QImageReader reader(row.picture);
            if (!reader.canRead())
                throw formkit::Error(uiText("MErroImaxe") + shell::LineBreak + row.picture);
        }
    }
}

void CopyWordMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const bool sounds = pagekit::FieldChecked(form, QStringLiteral("Sons"));
    const bool pictures = pagekit::FieldChecked(form, QStringLiteral("imaxes"));
    const int width = NumberOf(form, QStringLiteral("anchoIma"));
    const int height = NumberOf(form, QStringLiteral("altoIma"));
    for (const WordRow &row : WordsInGrid(form)) {
        if (sounds) {
            for (const QString &sound : {row.mp3, row.ogg}) {
                if (!sound.isEmpty())
                    copyInto(sound, mediaFolder + shell::FileNamePart(sound));
            }
        }
        if (pictures && !row.picture.isEmpty()) {
            // The page names the picture by its own file name, whatever format
            // the scaled copy was written in (browsers read pictures by content).
            const QString scaled = shell::ScaleImageToTemp(row.picture, width, height);
            copyInto(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                     mediaFolder + shell::FileNamePart(row.picture));
        }
    }
}

pagekit::ActivityType PageType()
{
    pagekit::ActivityType type;
    type.stem = QStringLiteral("Sopa");
    type.marker = Marker;
    type.family = pagekit::Family::WordSearch;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = CheckPageInputs;
    type.makeExtraFolders = makeExtraFolders;
    type.copyItemMedia = CopyWordMedia;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    type.moodleActivityId = &MoodleActivityId;
    return type;
}

void GeneratePages(formkit::Form &form, const QString &mode)
{
    if (WordsInGrid(form).isEmpty()) {
        MoodleActivityId.clear();
        formkit::dialogs().error(uiText("SopaSenPalabras"));
        if (auto *grid = form.find<QWidget>(QStringLiteral("PanelPuntos")))
            shell::StartWarningFlash(form, grid);
        return;
    }
    // The statement frame keeps its font to itself; the flow finds it here.
    shell::StoreStatementFont(form);
    pagekit::GeneratePages(form, PageType(), mode);
}

void WritePageHtml(const pagekit::PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;

    QString sounds;
    audioElement(
        sounds, page, QStringLiteral("audioEnu"),
        {{pagekit::FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
         {pagekit::FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
    const struct
    {
        const char *id, *mp3, *ogg;
    } messages[] = {{"audioFelicitacion", "felicitacionAudioMP3", "felicitacionAudioOgg"},
                    {"audioTempo", "tempoAudioMP3", "tempoAudioOgg"}};
    for (const auto &message : messages) {
        audioElement(sounds, page, QString::fromLatin1(message.id),
                     {{pagekit::FieldText(form, QString::fromLatin1(message.mp3)),
                       QStringLiteral("audio/mp3")},
                      {pagekit::FieldText(form, QString::fromLatin1(message.ogg)),
                       QStringLiteral("audio/ogg")}});
    }
    if (pagekit::FieldChecked(form, QStringLiteral("Sons"))) {
        for (const WordRow &row : WordsInGrid(form))
            audioElement(
                sounds, page, QStringLiteral("audio") + QString::number(row.row),
                {{row.mp3, QStringLiteral("audio/mp3")}, {row.ogg, QStringLiteral("audio/ogg")}});
    }

    const QString author = pagekit::FieldText(form, QStringLiteral("EditAutor"));
    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("sopa_page.htm")),
        {{"CREATOR_COMMENT", shell::CreatorCommentLine},
         {"MARKER", Marker},
         {"HTML_LANG", pagekit::HtmlLangLine()},
         {"TITLE", pagekit::XmlText(pagekit::FieldText(form, QStringLiteral("EditTitulo")))},
         {"PAGE", page},
         {"MOODLE_MENU", ifLine(context.mode == QLatin1String("moodle"),
                                QStringLiteral("<div id=\"infoMenu\"><p>\U0001F5E0</p></div>"))},
         {"SOUNDS", sounds},
         {"STATEMENT", StatementHtml(form)},
         {"SCOREBOARD",
          ifLine(pagekit::FieldChecked(form, QStringLiteral("PanelTempo")),
                 QStringLiteral(
                     "  <canvas id=\"plexonTabCanvas\" width=\"70\" height=\"88\"></canvas>"))},
         {"AUTHOR", ifLine(hasAuthorLine(form), QStringLiteral("<div id=\"plexonAutor\"><p>") +
                                                    author + QStringLiteral("</p></div>"))}});
    pagekit::WriteLines(context.folder + page + QStringLiteral(".htm"), pagekit::TextLines(text));
}

void WritePageCss(const pagekit::PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString radius = CornerRadius(form);
    const QString statementFont = StatementFont(form);
    const bool time = pagekit::FieldChecked(form, QStringLiteral("PanelTempo"));

    QString faces;
    const std::pair<QString, QString> fonts[] = {
        {statementFont, QStringLiteral("fontEnun")},
        {pagekit::FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
        {pagekit::FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    for (const auto &[font, family] : fonts) {
        if (IsWebFont(font))
            faces += fontFace(font, family);
    }

    static const char *const alignments[] = {"text-align: left;", "text-align: center;",
                                             "text-align: right;", "text-align: justify;"};
    const int alignment = pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado"));

    QString activity = QStringLiteral(
        "#plexonAct{height: 400px; width: 600px; position: relative; left:20px;float:left;");
    if (pagekit::FieldChecked(form, QStringLiteral("haiBorde")))
        activity +=
            QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: ") +
            radius + QStringLiteral("px; -khtml-border-radius: ") + radius +
            QStringLiteral("px; border-radius: ") + radius + QStringLiteral("px;");
    if (pagekit::FieldChecked(form, QStringLiteral("haiSombra")))
        activity += QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);"
                                   "box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    activity += QStringLiteral("padding-right: 20px;}");

    const int columnHeight = 110 + (time ? 88 : 0);
    const int letterSize = NumberOf(form, QStringLiteral("tamaTexto"));
    const QString tabHeight =
        letterSize + 80 < columnHeight ? QStringLiteral("320") : QString::number(letterSize + 10);

    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("plexonSopa.css")),
        {{"CREDIT", shell::CreditLine},
         {"FONT_FACES", faces},
         {"NORMALIZE", pagekit::NormalizeCss().join(QLatin1Char('\n'))},
         {"R", radius},
         {"PAGE_FONT", FontFamily(statementFont, QStringLiteral("fontEnun"))},
         {"TEXT_COLOR", ButtonColor(form, QStringLiteral("FonteMostra"))},
         {"STATEMENT_SIZE", StatementSize(form)},
         {"ALIGNMENT",
          QString::fromLatin1(alignments[alignment >= 0 && alignment < 4 ? alignment : 0])},
         {"STATEMENT_LINE",
          ifLine(pagekit::FieldChecked(form, QStringLiteral("PanelCheckSepara")),
                 QStringLiteral("border-bottom:thin;border-bottom-style:solid;"))},
         {"STATEMENT_POINTER", ifLine(HasStatementSound(form) &&
                                          pagekit::FieldChecked(form, QStringLiteral("audioClic")),
                                      QStringLiteral("cursor:pointer;"))},
         {"LEARNER_BACKGROUND", rgbOf(ButtonColor(form, QStringLiteral("SeleccionMostra")))},
         {"SCOREBOARD_RULE",
          ifLine(time,
                 QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;-webkit-border-radius: ") +
                     radius + QStringLiteral("px;-khtml-border-radius: ") + radius +
                     QStringLiteral("px;border-radius:") + radius +
                     QStringLiteral("px;-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                    "0.5);box-shadow: 4px 4px 4px "
                                    "rgba(50,50,50,0.5);height:88px;} "))},
         {"ACTIVITY_RULE", activity},
         {"TAB_HEIGHT", tabHeight},
         {"AUTHOR_RULE",
          ifLine(hasAuthorLine(form),
                 QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: ") +
                     pagekit::FieldText(form, QStringLiteral("tamaFonteAutor")) +
                     QStringLiteral("px; ") +
                     (pagekit::FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                          ? QStringLiteral("border-top:thin; border-top-style:solid;")
                          : QString()) +
                     QStringLiteral("}"))}});
    pagekit::WriteLines(context.folder + QStringLiteral("plexonSopa.css"),
                        pagekit::TextLines(text));
}

} // namespace activities::sopa
