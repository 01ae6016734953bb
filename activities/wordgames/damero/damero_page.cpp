/*
 * Turns the editor form into the lines of a playable page: the HTML board, its style sheet, a
 * settings script with the puzzle's data and the game script. GeneratePages refuses an empty
 * phrase outside preview, then hands pagekit a page type whose four line writers produce these
 * parts. The writers share no stored state and read the form each time. Board and settings must
 * agree, so both split the phrase with Characters and take the width from ColumnCount; a change to
 * one of them needs the same change in the other.
 */
#include "damero_page.h"

#include "damero_board.h"
#include "formkit/guard.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

#include <algorithm>

namespace activities::damero {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;

// Given both to the page type and to the page body, which must carry the same mark.
const QString Marker = QStringLiteral("<!--PlexonDamero-->");

// Qt resource path of a template: "damero_game.js" becomes ":/damero/damero_game.js".
QString asset(const char *name)
{
    return QStringLiteral(":/damero/") + QLatin1String(name);
}

// Gives the items without enclosing brackets. An empty text still yields a quoted entry, so
// positions in the list are kept; an empty list yields an empty text.
QString quotedList(const QStringList &items)
{
    QStringList quotedItems;
    for (const QString &item : items)
        quotedItems << Quoted(item);
    return quotedItems.join(QLatin1Char(','));
}

} // namespace

// The lower bound protects the division in BoardLines from zero, and the upper one keeps within
// the 60 labels ColumnLabel knows. The phrase's length plays no part here: 3 characters on 4
// columns make one row with a blank cell at its end.
int ColumnCount(const formkit::Form &form)
{
    return std::clamp(pagekit::SpinValue(form, "subeColumnas"), MinColumns, MaxColumns);
}

// Fills the board row by row under a line of column labels, with the row number in front of each
// row. With 4 columns, position 7 falls in row 2, column 3, and gets the ids "c2_3" and "ic2_3".
// An empty phrase gives the label line alone. Expects columns from 1 to 60.
QStringList BoardLines(const QString &phrase, int columns)
{
    const QStringList characters = Characters(phrase);
    const int n = int(characters.size());
    // Rounds up: 10 characters on 4 columns need 3 rows, 8 need exactly 2.
    const int rows = n / columns + (n % columns > 0 ? 1 : 0);
    QStringList lines{QStringLiteral("<tr>"), QStringLiteral("<td class=\"topLet\"></td>")};
    for (int k = 1; k <= columns; ++k)
        lines << QStringLiteral("<td class=\"topLet\" id=\"letT%1\">%2</td>")
                     .arg(k)
                     .arg(pagekit::XmlText(ColumnLabel(k)));
    lines << QStringLiteral("</tr>");
    for (int j = 1; j <= rows; ++j) {
        // The single argument fills both places of %1, the id and the visible number.
        lines << QStringLiteral("<tr>")
              << QStringLiteral("<td class=\"topLet\" id=\"numL%1\">%1</td>").arg(j);
        for (int k = 1; k <= columns; ++k) {
            // The phrase position counted from 1, the same count NumberAnswers uses. Blanks take a
            // position too, though their black cell has no input field.
            const int i = (j - 1) * columns + k;
            // Cells after the phrase's end complete the last row: 10 characters on 4 columns leave
            // two of them in row 3.
            if (i > n)
                lines << QStringLiteral("<td class=\"topLet\"></td>");
            else if (characters[i - 1] == QStringLiteral(" "))
                lines << QStringLiteral("<td class=\"blackCell\"></td>");
            else
                lines << QStringLiteral("<td class=\"damCell\" id=\"c%1_%2\"><input type=\"text\" "
                                        "id=\"ic%1_%2\" name=\"ic%1_%2\" class=\"cell\" "
                                        "maxlength=\"1\" aria-label=\"%3%1\" /></td>")
                             .arg(j)
                             .arg(k)
                             .arg(ColumnLabel(k));
        }
        lines << QStringLiteral("</tr>");
    }
    return lines;
}

// Describes the damero to pagekit: its fonts, the test for content, the input check and the
// writers. The writers are passed in a fixed order: HTML, style sheet, settings, game.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Damero");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"),
                       QStringLiteral("FonteDefinicions")};
    type.contentField = QStringLiteral("Grupo1");
    type.hasContent = HasPuzzle;
    type.checkInputs = [](const formkit::Form &form) { pagekit::ScormPassScore(form); };
    // The style sheet's writer also copies the arrow font into the page's folder, since the rules
    // it returns refer to that font. Calling PageCssLines alone does not copy it.
    pagekit::SetLineWriters(type, QStringLiteral("plexonDamero"),
                            {PageHtmlLines,
                             [](const PageContext &context) {
                                 // The previous and next buttons are drawn in the arrow font.
                                 pagekit::CopyArrowFont(context.folder);
                                 return PageCssLines(context);
                             },
                             SettingsScriptLines, GameScriptLines});
    return type;
}

// Only the phrase is checked here; a preview may go ahead without one, and BoardLines copes with
// that. Returns false when the phrase is refused, otherwise what pagekit reports.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    if (mode != shell::PublishMode::Preview && Phrase(form).trimmed().isEmpty()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("Frase"));
        return false;
    }
    // Changes the form, so it comes before the generation that reads it.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Adds the board and the scoreboard to the fields pagekit fills for a page body. The board is
// built with the same column count that the settings script writes as COLUMNS.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("damero_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Damero"), .marker = Marker}, sounds,
            {{"BOARD", LineIf(BoardLines(Phrase(form), ColumnCount(form)).join(QLatin1Char('\n')))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

// Derives the board's measures from one letter size. With 16, a board cell is 22 pixels square and
// its input 20; in the definition's row the letters are 14, the cells 20 and the inputs 18. Each
// input stays 2 pixels smaller than its cell, so change such sizes in pairs.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // Letters are at least 4 pixels. The label size t - 6 can still fall below 1 (4 gives -2),
    // which is why the smaller sizes below have a lower bound of their own.
    const int t = std::max(4, pagekit::SpinValue(form, "tamaTexto"));
    const QString definitionsFont = FieldText(form, QStringLiteral("FonteDefinicions"));
    // The second name of each pair is the alias used for that font. "fontDef" appears again in the
    // #textQue rule and must be spelled the same there.
    QStringList rules = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
         {definitionsFont, QStringLiteral("fontDef")}},
        r, pagekit::StatementSize(form)));
    rules += pagekit::ArrowFontFace();
    // A pattern for square cells: %1 is the letter size and %2 both width and height. Each use
    // works on a copy, so 16 and 22 in one rule do not affect the next.
    const QString sized = QStringLiteral("font-size: %1px; width: %2px; height: %2px;");
    rules << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;") +
                 pagekit::BorderRadii(r) + pagekit::BoxShadow + QLatin1Char('}');
    // An empty text means there is no such rule, and then no empty line is added.
    if (const QString rule = pagekit::ScoreboardRule(form, r); !rule.isEmpty())
        rules << rule;
    // Plus binds tighter than the stream operator, so each << adds one complete rule, with its
    // optional parts already joined in.
    rules << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility: hidden; "
                            "top: 0px; left: 5px;}")
          << QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; "
                            "float: left;") +
                 (FieldChecked(form, QStringLiteral("haiBorde"))
                      ? QStringLiteral("border-style: solid; border-width: 1px;") +
                            pagekit::BorderRadii(r)
                      : QString()) +
                 (pagekit::AreaShadow(form)) +
                 QLatin1Char('}')
          << QStringLiteral("#plexonTab{width: 70px; height: 320px; position: relative; "
                            "visibility: visible; padding: 5px; float: left;}")
          << QStringLiteral(".topLet{") + sized.arg(t).arg(t + 6) +
                 QStringLiteral(" text-align: center;}")
          << QStringLiteral(".damCell{") + sized.arg(t).arg(t + 6) +
                 QStringLiteral(" border: thin solid; text-align: center; cursor: pointer;}")
          << QStringLiteral(".blackCell{") + sized.arg(t).arg(t + 6) +
                 QStringLiteral(" background-color: black; border: thin solid;}")
          << QStringLiteral(".cell{font-family: inherit; font-size: %1px; width: %2px; height: %2px; "
                            "border: none; text-align: center; padding: 0px;}")
                 .arg(t)
                 .arg(t + 4)
          << QStringLiteral(".damCellDef{") + sized.arg(std::max(1, t - 2)).arg(t + 4) +
                 QStringLiteral(" border: thin solid; text-align: center; cursor: pointer;}")
          << QStringLiteral(".topLetDef{") + sized.arg(std::max(1, t - 6)).arg(t + 4) +
                 QStringLiteral(" text-align: center;}")
          << QStringLiteral(".cellDef{font-family: inherit; font-size: %1px; width: %2px; "
                            "height: %2px; border: none; text-align: center; padding: 0px;}")
                 .arg(std::max(1, t - 2))
                 .arg(t + 2)
          << QStringLiteral(".butfont{height: 25px; font-family: \"Plexon_arrows\", Sans-Serif; "
                            "font-size: 20px; cursor: pointer; border: 1px solid #666; color: "
                            "#000000; box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5); "
                            "border-radius: 4px; text-align: center;}")
          << QStringLiteral(".butfont:hover{box-shadow: none; color: white; background-color: "
                            "black;}")
          << QStringLiteral("#plexonQue{text-align: left; margin: auto; padding-top: 10px;}")
          << QStringLiteral("#goL{width: 25px; float: left; padding-left: 2px;}")
          << QStringLiteral("#goR{width: 25px; float: right; text-align: right; "
                            "padding-right: 2px;}")
          << QStringLiteral("#textQue{font-family: %1; margin-left: 40px; margin-right: 40px; "
                            "text-align: justify; padding: 0px; font-size: %2px;}")
                 .arg(pagekit::FontFamily(definitionsFont, QStringLiteral("fontDef")))
                 .arg(pagekit::SpinValue(form, "tamaTexto1"))
          << QStringLiteral("#def{text-align: center; float: none;}")
          << QStringLiteral("#tableDef{margin: 0 auto; text-align: left; clear: both;}");
    // Stays last: in CSS a later rule wins over an earlier one of equal weight, so moving these
    // lines could change the page's look.
    rules += pagekit::TextLines(pagekit::PageCssClosing(form));
    return rules;
}

// Writes the puzzle as parallel lists. For the phrase "CASA" with the answers "SA" and "AC", the
// first answer is numbered 3, 2 and the second 4, 1, because the first A is already taken. Entry n
// of QUE, Y_CELL, POS and UPOS belongs to the same definition.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    // One success at most and no time bonus, in line with ControlOptions, where the bonus is
    // switched off.
    header.successesMax = 1;
    header.timeBonus = 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    const QStringList phrase = Characters(Phrase(form));
    QStringList phraseCells;
    // Encoded one by one rather than as a whole, so that the list has an entry for each phrase
    // position, blanks included.
    for (const QString &character : phrase)
        phraseCells << shell::EncodeBase64Text(character);
    // One entry in every list per definition, so that each definition keeps
    // its own answer and numbering; a definition without answer has empty ones.
    const QList<Pair> pairs = Pairs(form);
    QStringList definitions;
    QStringList answers;
    QStringList answerCells;
    for (const Pair &pair : pairs) {
        definitions << pair.definition;
        answers << pair.answer;
        answerCells << shell::EncodeBase64Text(pair.answer);
    }
    QStringList numbering;
    QStringList given;
    // All answers are numbered in one call because a position filled by an earlier answer is no
    // longer free for a later one; numbering them separately would use cells twice.
    for (const QList<int> &positions : NumberAnswers(phrase, answers)) {
        QStringList items;
        QStringList empty;
        for (const int p : positions) {
            // A letter without a place is written as "0" instead of being left out, so the numbers
            // stay aligned with the answer's letters.
            items << Quoted(QString::number(p));
            // One empty text per letter gives UPOS the same shape as POS; an empty answer leaves a
            // pair of empty brackets in both.
            empty << QStringLiteral("\"\"");
        }
        numbering << QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
        given << QLatin1Char('[') + empty.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // U_CELL gets one empty text per phrase character, matching X_CELL in length. A negative index
    // of "ParaDefi" is written as 0, and "MarcaLetras" sets both SHOW_E and TI_COR.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonDameroCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"X_CELL", quotedList(phraseCells)},
         {"QUE", quotedList(definitions)},
         {"Y_CELL", quotedList(answerCells)},
         {"POS", numbering.join(QLatin1Char(','))},
         {"UPOS", given.join(QLatin1Char(','))},
         {"U_CELL", quotedList(QStringList(phrase.size(), QString()))},
         {"COLUMNS", QString::number(ColumnCount(form))},
         {"SHOW_E", BoolText(FieldChecked(form, QStringLiteral("MarcaLetras")))},
         {"TYPE_D", QString::number(std::max(0, pagekit::FieldIndex(form, QStringLiteral("ParaDefi"))))},
         {"TI_COR", BoolText(FieldChecked(form, QStringLiteral("MarcaLetras")))},
         {"COLOR_ERROR", pagekit::ButtonColor(form, QStringLiteral("colorMal"))},
         {"PAGE_NAME_BASE64", shell::EncodeBase64Text(context.pageName)}}));
}

// Joins the credit line, the filled game template, the time and attempts script and the arrow
// buttons' script, in that order. packagePath matters only for Moodle.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // The credit line becomes a script comment, which holds only while it has no line break.
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // ANSWERS_COUNT is 1 for index 1 of "ParaDefi" alone, and the solution is shown on time out
    // only for index 2 of "PanelOpcionTempo". The entry sound needs both a statement sound and its
    // check box.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("damero_game.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"ANSWERS_COUNT",
          QString::number(pagekit::FieldIndex(form, QStringLiteral("ParaDefi")) == 1 ? 1 : 0)},
         {"SOLUTION_ON_TIME_OUT",
          BoolText(pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    lines += pagekit::TextLines(pagekit::ArrowButtonsScript());
    // The reporting code is added in Moodle mode only, the same condition that sets the MOODLE
    // field above.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::damero
