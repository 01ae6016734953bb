/*
 * Turns the word search's form controls into a published page: it reads the words from the grid,
 * refuses unusable input, copies the words' media and fills the page and stylesheet templates.
 * GeneratePages is the entry and hands the shared flow a descriptor whose callbacks lead back to
 * the check, the copy and the writers. No word data is kept between calls, so each step reads the
 * form afresh. The grid row number carried by WordRow ties a word to its audio element and to the
 * game script's data.
 */
#include "sopa_page.h"

#include "activities/common/activity_controls.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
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

// Stays outside every namespace because Q_INIT_RESOURCE declares a function at global scope and
// would not link from inside one.
static void InitSopaAssets()
{
    Q_INIT_RESOURCE(sopa);
}

namespace activities::sopa {

namespace page {

// Rows with an empty word are left out while the others keep their grid row number, so words in
// rows 1 and 3 yield the numbers 1 and 3, not 1 and 2. Without the grid the result is empty, which
// GeneratePages refuses like a list without words.
QList<WordRow> WordsInGrid(const formkit::Form &form)
{
    QList<WordRow> rows;
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    if (!grid)
        return rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        // The braces fill WordRow by position, so the grid's column order must stay in step with
        // the struct's fields.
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
    // A function-local static runs its initializer once, so the resources are registered before
    // the first path is handed out, however many calls follow.
    static const bool registered = (InitSopaAssets(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/sopa/") + name;
}

int NumberOf(const formkit::Form &form, const QString &name)
{
    // Text that is empty or no number gives 0; where that must be told from a real 0,
    // ParseWholeNumber is used.
    return pagekit::FieldText(form, name).toInt();
}

bool ParseWholeNumber(const QString &text, int *value)
{
    // Blanks around the number are accepted: " 12 " gives 12, while "12.5" or empty text returns
    // false and leaves 0 in value.
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace page

using namespace page;

namespace {

QString ifLine(bool condition, const QString &line)
{
    // The line break travels with the line, so a part that is left out does not bring an empty
    // line of its own.
    return condition ? line + QLatin1Char('\n') : QString();
}

// A plain copy: the media folder is part of a staging folder that only
// replaces the published page once it is complete, so a copy needs no
// replace-when-written care of its own (and no flush to disk per file).
void makeExtraFolders(const QString &activityFolder)
{
    QDir folder(activityFolder);
    folder.mkpath(QStringLiteral("plexonFiles/js"));
    folder.mkpath(QStringLiteral("plexonFiles/css"));
}

} // namespace

// Reports one problem at most, by exception: the words in grid order first, then the fixed score,
// then the pictures. The form is only read, so a refusal leaves the author's values as they were.
void CheckPageInputs(const formkit::Form &form)
{
    const QList<WordRow> rows = WordsInGrid(form);
    const int boardRows = NumberOf(form, QStringLiteral("filas"));
    const int boardColumns = NumberOf(form, QStringLiteral("columnas"));
    const Directions directions = DirectionsOf(form);
    auto letterCount = [](const QString &word) {
        int count = 0;
        // Going by code points rather than UTF-16 units makes a letter stored as a surrogate pair
        // count once; signs that are neither letter nor digit do not count.
        for (const char32_t c : BoardLetters(word).toUcs4())
            count += QChar::isLetterOrNumber(c) ? 1 : 0;
        return count;
    };
    WordCheck check;
    for (int i = 0; i < rows.size() && check.problem == WordProblem::None; ++i) {
        const QString letters = BoardLetters(rows[i].word);
        // Words are compared in their board form, so two spellings that become the same letters
        // count as repeated, and the later row is the one reported.
        for (int j = 0; j < i; ++j) {
            if (BoardLetters(rows[j].word) == letters)
                check = WordCheck{WordProblem::Repeated, rows[i].row, 0, 0};
        }
        const int count = letterCount(rows[i].word);
        // A repeat found above keeps priority. The count of 0 is tested first, so FitsBoard is
        // never asked about a word without letters.
        if (check.problem == WordProblem::None &&
            (count == 0 || !FitsBoard(count, boardRows, boardColumns, directions)))
            check = WordCheck{count == 0 ? WordProblem::TooShort : WordProblem::DoesNotFit,
                              rows[i].row, 0, 0};
    }
    if (check.problem != WordProblem::None)
        throw formkit::Error(ProblemMessage(check));

    // Only whether the text parses matters here; the number itself is dropped.
    if (pagekit::FieldIndex(form, QStringLiteral("SCORMBen_ptos")) == 1) {
        int points = 0;
        if (!ParseWholeNumber(pagekit::FieldText(form, QStringLiteral("SCORMB_puntuacion")),
                              &points))
            throw formkit::Error(shell::UiText(QStringLiteral("SopaPuntuacionSCORM")));
    }
    // Pictures matter only while the option is on, and only beside a word, since the rows come
    // from WordsInGrid. canRead recognises the format without decoding the whole picture, which
    // keeps the check quick.
    if (pagekit::FieldChecked(form, QStringLiteral("imaxes"))) {
        for (const WordRow &row : rows) {
            if (row.picture.isEmpty())
                continue;
            QImageReader reader(row.picture);
            if (!reader.canRead())
                throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) +
                                     shell::LineBreak + row.picture);
        }
    }
}

// Gathers the files first and passes them on in one call. A target is the bare file name joined
// straight to mediaFolder, hence the slash it must end in; pictures carry the scaling flag and
// size, sounds go without them.
void CopyWordMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const bool sounds = pagekit::FieldChecked(form, QStringLiteral("Sons"));
    const bool pictures = pagekit::FieldChecked(form, QStringLiteral("imaxes"));
    const int width = NumberOf(form, QStringLiteral("anchoIma"));
    const int height = NumberOf(form, QStringLiteral("altoIma"));
    QList<pagekit::ItemMedia> files;
    for (const WordRow &row : WordsInGrid(form)) {
        if (sounds) {
            for (const QString &sound : {row.mp3, row.ogg}) {
                if (!sound.isEmpty())
                    files.append({sound, mediaFolder + shell::FileNamePart(sound)});
            }
        }
        // The page names the picture by its own file name, whatever format the
        // shrunk copy is written in (browsers read pictures by content).
        if (pictures && !row.picture.isEmpty())
            files.append(
                {row.picture, mediaFolder + shell::FileNamePart(row.picture), true, width, height});
    }
    pagekit::CopyItemMedia(files);
}

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Sopa");
    type.marker = Marker;
    // Words are found, never checked: no check button, only the time and the
    // score on the scoreboard, only the success and time-out messages, and a
    // colour script of its own.
    type.traits.checkButton = {};
    type.traits.paintOkOnStart = false;
    type.traits.messageSounds = {QStringLiteral("Ok"), QStringLiteral("Time")};
    // In jQuery, off() without arguments removes every handler bound through jQuery to the
    // element, so after this runs the canvas no longer answers through them.
    type.traits.okKeyExtra = QStringLiteral(" $('#plexonActCanvas').off();");
    type.traits.ownColourScript = QStringLiteral(":/sopa/css_colors_wordsearch.js");
    type.traits.scormRemovesCheckButton = false;
    type.traits.scormHidesSelection = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = CheckPageInputs;
    type.makeExtraFolders = makeExtraFolders;
    type.copyItemMedia = CopyWordMedia;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    return type;
}

void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // CheckPageInputs would let an empty list pass, since its loops would run zero times, so this
    // test comes first and returns before the flow starts.
    if (WordsInGrid(form).isEmpty()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SopaSenPalabras")),
                             QStringLiteral("PanelPuntos"));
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

    QStringList sounds = pagekit::StatementAndMessageSounds(
        form, page, {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo")});
    // The element id uses the grid row, audio3 for a word in row 3, and the game script lists the
    // same row numbers; both must keep agreeing for a word to find its sound.
    if (pagekit::FieldChecked(form, QStringLiteral("Sons"))) {
        for (const WordRow &row : WordsInGrid(form))
            sounds += pagekit::AudioElement(
                page, QStringLiteral("audio") + QString::number(row.row),
                {{row.mp3, QStringLiteral("audio/mp3")}, {row.ogg, QStringLiteral("audio/ogg")}});
    }

    const QString menu = pagekit::MoodleMenuHtml(context.mode);
    const QString author = pagekit::AuthorHtml(form);
    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("sopa_page.htm")),
        {{"HEAD", pagekit::PageHead(page, QStringLiteral("Sopa"), Marker,
                                    pagekit::PageTitle(form),
                                    pagekit::HtmlLangLine())},
         {"MOODLE_MENU", ifLine(!menu.isEmpty(), menu)},
         {"SOUNDS", ifLine(!sounds.isEmpty(), sounds.join(QLatin1Char('\n')))},
         {"STATEMENT", StatementHtml(form)},
         {"POINTER", pagekit::KeyboardCross(558, 350)},
         {"SCOREBOARD", ifLine(pagekit::ScoreboardHeight(form) > 0,
                               pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
         {"AUTHOR", ifLine(!author.isEmpty(), author)}});
    pagekit::WriteLines(context.folder + page + QStringLiteral(".htm"), pagekit::TextLines(text));
}

void WritePageCss(const pagekit::PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString radius = CornerRadius(form);
    const int scoreboard = pagekit::ScoreboardHeight(form);

    // The rule is assembled in pieces and its brace is closed by the last one, so each optional
    // declaration must be added before that and end with a semicolon.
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

    const int columnHeight = 110 + scoreboard;
    const int letterSize = NumberOf(form, QStringLiteral("tamaTexto"));
    const QString tabHeight =
        letterSize + 80 < columnHeight ? QStringLiteral("320") : QString::number(letterSize + 10);

    // Each font is paired with the family name it gets in the stylesheet. In the scoreboard rule,
    // arg() applies to the last literal alone, so the radius text joined before it is not searched
    // for placeholders.
    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("plexonSopa.css")),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(form,
                                  {{StatementFont(form), QStringLiteral("fontEnun")},
                                   {pagekit::FieldText(form, QStringLiteral("FonteActividade")),
                                    QStringLiteral("fontActi")},
                                   {pagekit::FieldText(form, QStringLiteral("FonteMensaxes")),
                                    QStringLiteral("fontMens")}},
                                  radius, StatementSize(form))},
         {"SCOREBOARD_RULE",
          ifLine(scoreboard > 0,
                 QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;-webkit-border-radius: ") +
                     radius + QStringLiteral("px;-khtml-border-radius: ") + radius +
                     QStringLiteral("px;border-radius:") + radius +
                     QStringLiteral("px;-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                    "0.5);box-shadow: 4px 4px 4px "
                                    "rgba(50,50,50,0.5);height:%1px;} ").arg(scoreboard))},
         {"ACTIVITY_RULE", activity},
         {"TAB_HEIGHT", tabHeight},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}});
    pagekit::WriteLines(context.folder + QStringLiteral("plexonSopa.css"),
                        pagekit::TextLines(text));
}

} // namespace activities::sopa
