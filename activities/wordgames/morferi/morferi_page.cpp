/*
 * Turns the form of a guess-the-word editor into the lines of its published page. PageType bundles
 * the type's settings, its content check and the four line writers, and GeneratePages hands that
 * bundle to the shared flow in pagekit. The writers share no state: each reads the form through
 * the context it is given. Words is the one reader of the grid, so the content check and the
 * settings script agree on what counts as a word. The style sheet and the game script compute the
 * cell size from letterSize by the same formula, which has to stay the same in both.
 */
#include "morferi_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "morferi_editor.h"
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

namespace activities::morferi {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;

// Written into the page and named in PageType. The type descriptor spells out the same text in its
// pageMarkers, so the two have to change together.
const QString Marker = QStringLiteral("<!--PlexonMorFeri-->");

QString asset(const char *name)
{
    return QStringLiteral(":/morferi/") + QLatin1String(name);
}

int letterSize(const formkit::Form &form)
{
    // The floor of 4 keeps the cell sizes derived from it above zero: a size of 4 gives cells of 4
    // by 5 pixels, while 0 would give cells without width or height.
    return std::max(4, pagekit::SpinValue(form, "tamaTexto"));
}

} // namespace

QList<Word> Words(const formkit::Form &form)
{
    QList<Word> words;
    // A form without the grid yields an empty list, which hasContent then reports as no content.
    const auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (!grid)
        return words;
    // Row 0 holds the headings. A row with a clue but no word is dropped, clue included, so
    // positions in the list may differ from grid rows.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (!grid->cell(ColWord, row).isEmpty())
            words.append({grid->cell(ColWord, row), grid->cell(ColClue, row)});
    return words;
}

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("MorFeri");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    // A learner who passed before sees the success message and may go on playing.
    type.traits.scormRemovesCheckButton = false;
    // PageCssLines reads the first three of these fields by the same names; the statement's font
    // it gets through pagekit::StatementFont.
    type.fontFields = {QStringLiteral("FonteDef"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("PanelPalabras");
    type.hasContent = [](const formkit::Form &form) { return !Words(form).isEmpty(); };
    // Called for its check alone: nothing it returns is kept.
    type.checkInputs = [](const formkit::Form &form) { pagekit::ScormPassScore(form); };
    // The writers stand in the order HTML, style sheet, settings, game. Only the last takes a
    // package path besides the context.
    pagekit::SetLineWriters(type, QStringLiteral("plexonMorFeri"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Has to come before the generation, since the writers read the statement's font back from the
    // form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, context.pageName);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("morferi_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("MorFeri"), .marker = Marker}, sounds,
            {{"SCOREBOARD_HEIGHT", QString::number(pagekit::ScoreboardHeight(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString definitionsFont = FieldText(form, QStringLiteral("FonteDef"));
    const QString activityFont = FieldText(form, QStringLiteral("FonteActividade"));
    // Pairs each font field with the family name the page uses for it. FontFamily below and the
    // font list in SettingsScriptLines repeat these names, so a renamed family must be renamed
    // there too.
    QStringList rules = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {definitionsFont, QStringLiteral("fontDef")},
         {activityFont, QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    rules << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;") +
                 pagekit::BorderRadii(r) + pagekit::BoxShadow + QLatin1Char('}');
    // An empty rule adds no line at all.
    if (const QString rule = pagekit::ScoreboardRule(form, r); !rule.isEmpty())
        rules << rule;
    // There are two rules for #plexonAct, and the browser applies both: the first sets border and
    // shadow, the last adds the width. Rounded corners come only with the border, when "haiBorde"
    // is ticked.
    rules << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;"
                            "top:0; left:5px;}")
          << QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; "
                            "float: left;") +
                 (FieldChecked(form, QStringLiteral("haiBorde"))
                      ? QStringLiteral("border-style: solid; border-width: 1px; ") +
                            pagekit::BorderRadii(r)
                      : QString()) +
                 (pagekit::AreaShadow(form)) +
                 QLatin1Char('}')
          << QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; "
                            "visibility: visible;padding:5px;float:left;}")
          << QStringLiteral("#plexonAct{width:%1px;}").arg(pagekit::SpinValue(form, "anchoAct"));

    // The board: cells sized from the letter size.
    const int s = letterSize(form);
    const QString a = pagekit::FontFamily(activityFont, QStringLiteral("fontActi"));
    const QString t = pagekit::ButtonColor(form, QStringLiteral("bColorCell"));
    const QString c = pagekit::ButtonColor(form, QStringLiteral("FondoCelda"));
    const QString k = QString::number(pagekit::SpinValue(form, "rad"));
    // Multiplies before dividing, because 28 / 24 alone is 1 in whole numbers. A letter size of 24
    // gives a cell of 28 by 33; 14 gives 16 by 19, the fractions being cut off.
    const QString w = QString::number(s * 28 / 24);
    const QString v = QString::number(s * 33 / 24);
    rules << QStringLiteral("td{color:") + t +
                 QStringLiteral(";margin:0;padding:0;border:1px;border-style:solid;border-radius:") +
                 k + QStringLiteral("px;text-align:center;font-family:") + a +
                 QStringLiteral(";text-transform:uppercase;font-size:") + QString::number(s) +
                 QStringLiteral("px;background-color:") + c + QStringLiteral(";}")
          << QStringLiteral(".cell{color:") + t + QStringLiteral(";width:") + w +
                 QStringLiteral("px;height:") + v +
                 QStringLiteral("px; margin:0;padding:0;text-align: center;border-radius:") + k +
                 QStringLiteral("px;font-family:") + a +
                 QStringLiteral(";text-transform:uppercase;font-size:") + QString::number(s) +
                 QStringLiteral("px;cursor:pointer;border-style:none;background-color:") + c +
                 QStringLiteral(";}")
          << QStringLiteral("table{float:left;margin-right:20px;margin-bottom:20px;}")
          << QStringLiteral(".hidetd{border:0px;border-style:none;width:") + w +
                 QStringLiteral("px;}")
          << QStringLiteral("#score{float: left;}");
    const std::pair<const char *, const char *> results[] = {
        {".yellow", "bYellow"}, {".red", "bRed"}, {".green", "bGreen"}};
    // The td and .cell rules set a background of their own; !important lets the result colour win
    // over them whatever the order of the rules.
    for (const auto &[rule, button] : results)
        rules << QString::fromLatin1(rule) + QStringLiteral("{background-color:") +
                     pagekit::ButtonColor(form, QString::fromLatin1(button)) +
                     QStringLiteral(" !important;border-style: solid;}");
    // Serves as both the clue's letter size and the space under it, so the gap grows with the
    // text.
    const QString defSize = QString::number(pagekit::SpinValue(form, "tamaDef"));
    rules << QStringLiteral("#plexonWord{font-size:") + defSize +
                 QStringLiteral("px;font-family:") +
                 pagekit::FontFamily(definitionsFont, QStringLiteral("fontDef")) +
                 QStringLiteral(";color:") + pagekit::ButtonColor(form, QStringLiteral("bColorDef")) +
                 QStringLiteral(";margin-bottom:") + defSize + QStringLiteral("px;}");
    // Comes last, so a closing rule wins over an equally specific one above.
    rules += pagekit::TextLines(pagekit::PageCssClosing(form));
    return rules;
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<Word> words = Words(form);
    const int n = int(words.size());
    pagekit::SettingsHeader header;
    // Counts the words that Words returns, not the grid rows: three filled rows out of twenty give
    // 3.
    header.successesMax = n;
    header.startTimeExtra = QStringLiteral("var tiAudio=false;");
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList encoded;
    QStringList clues;
    // One loop fills both lists, so a word and its clue keep the same index in the two script
    // arrays. The word is written in Base64, the clue as quoted text.
    for (const Word &word : words) {
        encoded << Quoted(shell::EncodeBase64Text(word.word));
        clues << Quoted(word.clue);
    }
    // Without a word, as in a preview, both joins give empty text.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonMorFeriCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS", encoded.join(QLatin1Char(','))},
         {"DEFS", clues.join(QLatin1Char(','))}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const int s = letterSize(form);
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // An index of 0 or below, so also -1 for no choice, gives random order. The enter sound needs
    // a statement sound as well: "audioEnter" ticked without one is written as false. The cell
    // sizes repeat the formula of PageCssLines, so that script and style sheet describe the same
    // cells.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("morferi_game.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"RANDOM_ORDER", BoolText(pagekit::FieldIndex(form, QStringLiteral("aleatorio")) <= 0)},
         {"TALLY", BoolText(FieldChecked(form, QStringLiteral("haiMarcador")))},
         {"SOLUTION_ON_TIME_OUT",
          BoolText(pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"LETTER_SIZE", QString::number(s)},
         {"CELL_WIDTH", QString::number(s * 28 / 24)},
         {"CELL_HEIGHT", QString::number(s * 33 / 24)},
         {"CLUE_SIZE", QString::number(pagekit::SpinValue(form, "tamaDef"))}}));
    // The package path is used only here. The same flag fills MOODLE above, so the game script and
    // the appended report script switch together.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::morferi
