/*
 * Checks the calculations and turns the form into the HTML, CSS and script lines of the published
 * puzzle. GeneratePages refuses unusable input first and then passes the description from PageType
 * to the shared flow, which holds the further checks and the four line writers. The writers keep
 * no state between them: each reads the form again and fills a template with named values. The
 * calculations travel only in the settings script, as parallel arrays built from one call of
 * Operations, so equal positions belong to the same slot.
 */
#include "puznum_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "formkit/guard.h"
#include "puznum_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"

#include <optional>

namespace activities::puznum {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

// Templates are read from the Qt resources compiled into the program, so a new one must also be
// listed there under the puznum prefix.
QString asset(const char *name)
{
    return QStringLiteral(":/puznum/") + QLatin1String(name);
}

// "var a=[" and every element quoted with a comma after it, the last one too.
QString arrayItems(const QList<Operation> &operations,
                   const std::function<QString(const Operation &)> &item)
{
    // Two plus signs as operators give "0","0", here. Values are inserted without escaping, which
    // holds because the callers pass only decimal numbers and Base64 text, neither of which
    // contains a quote.
    QString items;
    for (const Operation &operation : operations)
        items += QLatin1Char('"') + item(operation) + QStringLiteral("\",");
    return items;
}

// The form's font text is paired with the name fontActi, the same pair that SettingsScriptLines
// lists among its fonts, so style sheet and script must be changed together.
QString activityFont(const formkit::Form &form)
{
    return pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                               QStringLiteral("fontActi"));
}

} // namespace

// Describes this type to the shared flow. The callbacks take the form as a parameter and capture
// nothing, so the description can outlive this call.
pagekit::PageType PageType()
{
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("PUZNUM"));
    type.contentField = QStringLiteral("PanelCantidades");
    type.hasContent = [](const formkit::Form &form) {
        try {
            return !Operations(form).isEmpty();
        } catch (const formkit::Error &) {
            return true; // the conversion error is reported by the check below
        }
    };
    // Called only for the exception it may throw; the list itself is discarded.
    type.checkInputs = [](const formkit::Form &form) { Operations(form); };
    // The writers are matched by position: page, style sheet, settings script, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonpuzNum"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // This runs before the checks, so the statement font is stored even when publishing is then
    // refused.
    shell::StoreStatementFont(form);
    // The list is filled inside the guard. If that reports an error the optional stays empty, and
    // the early return keeps it from being dereferenced below.
    std::optional<QList<Operation>> operations;
    if (!formkit::guarded([&] { operations = Operations(form); }))
        return false;
    // The page checks the exact quotient, which such a slot's truncated
    // result can never equal.
    for (const Operation &operation : *operations)
        if (!operation.whole) {
            // Only the first such slot is reported, because the function returns at once. With 7 :
            // 2 in slot 5 the message carries the number 5 and the frame goes on so5.
            pagekit::RefuseInput(form,
                                 shell::UiText(QStringLiteral("PuzNumDivisionEnteira"))
                                     .arg(operation.slot),
                                 QStringLiteral("so") + QString::number(operation.slot));
            return false;
        }
    // An empty list gets this far too; hasContent in the page type tells the shared flow about it.
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Fills the page body without any of the calculations. From the form it adds the sounds of the
// statement and messages and the scoreboard canvas.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, context.pageName);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("puznum_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("puzNum"), .marker = QStringLiteral("<!--PlexonpuzNum-->")},
            sounds,
            {{"SCOREBOARD", pagekit::LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

// Most values are the editor's spin boxes as they stand, but two are derived. With the defaults,
// text size 40 gives a question size of 46, and piece width 60 gives a label width of 55. The
// smallest piece width, 10, still leaves a label 5 wide. Only the normal border appears here; the
// one for a selected piece goes into the game script.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString font = activityFont(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonpuzNum.css"),
        calculation::CalculationCssFields(
            form, r,
            {{"WIDTH", QString::number(pagekit::SpinValue(form, "subeAncho"))},
             {"QUESTION_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto") + 6)},
             {"SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
             {"FONT", font},
             {"PIECE_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma"))},
             {"PIECE_HEIGHT", QString::number(pagekit::SpinValue(form, "altoIma"))},
             {"LABEL_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma") - 5)},
             {"RADII", pagekit::BorderRadii(r)},
             {"SHADOW", pagekit::BoxShadow},
             {"BORDER", FieldText(form, QStringLiteral("borderNormal"))}})));
}

// Operations can throw here for a bad operand, so this writer relies on the input having been
// checked before.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<Operation> operations = Operations(form);
    pagekit::SettingsHeader header;
    // Each calculation counts as one success, so three complete slots give a maximum of 3.
    header.successesMax = int(operations.size());
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.timeOutField = QStringLiteral("PanelTempo2");
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Arrays A to D share their index. For 12 x 3, A gets 2 (Times), B the encoded 12, C the plain
    // result 36 and D the encoded 3. Dropping an element from just one of them would shift every
    // later calculation.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonpuzNumCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"A", arrayItems(operations, [](const Operation &o) { return QString::number(o.op); })},
         {"B", arrayItems(operations,
                          [](const Operation &o) {
                              return shell::EncodeBase64Text(QString::number(o.first));
                          })},
         {"C", arrayItems(operations, [](const Operation &o) { return QString::number(o.result); })},
         {"D", arrayItems(operations,
                          [](const Operation &o) {
                              return shell::EncodeBase64Text(QString::number(o.second));
                          })},
         {"COLOR_SOL", pagekit::ButtonColor(form, QStringLiteral("corResultado"))}}));
}

// Supplies the start button setting and both border styles to the game template, and appends the
// token evaluator and the answer key script to it.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    return calculation::CalculationGameScript(
        context, packagePath, asset("plexonpuzNum.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         // Both are items of a fixed list of CSS border styles.
         {"BORDER_SELE", pagekit::ScriptString(FieldText(form, QStringLiteral("borderSele")))},
         {"BORDER_NORMAL", pagekit::ScriptString(FieldText(form, QStringLiteral("borderNormal")))}},
        calculation::TokenEvaluatorScript() + pagekit::AnswerKeyScript());
}

} // namespace activities::puznum
