/*
 * Publishes the calculator activity by filling templates with values read from the editor's form.
 * PageType registers four line writers, for HTML, stylesheet, settings and game script, and
 * GeneratePages passes that type to pagekit. Targets is used twice, to decide whether there is
 * anything to publish and to write the numbers into the settings. The keyboard comes from the key
 * table through KeyboardLines.
 */
#include "calculadora_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "calculadora_editor.h"
#include "calculadora_keys.h"
#include "formkit/widgets.h"
#include "pagekit/calculator_engine.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"

#include <QComboBox>

namespace activities::calculadora {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

QString asset(const char *name)
{
    return QStringLiteral(":/calculadora/") + QLatin1String(name);
}

// The one argument fills both places: "5" gives " -webkit-border-radius: 5px; border-radius:
// 5px;". The leading space lets the text follow another declaration.
QString radii(const QString &radius)
{
    return QStringLiteral(" -webkit-border-radius: %1px; border-radius: %1px;").arg(radius);
}

// With Sombra off the result is empty, so the field in the stylesheet adds no shadow declaration.
QString shadowIf(const formkit::Form &form, const QString &shadow)
{
    return FieldChecked(form, QStringLiteral("Sombra"))
               ? QStringLiteral(" -webkit-box-shadow: %1; box-shadow: %1;").arg(shadow)
               : QString();
}

// 0 plain keys, 1 linear and 2 radial gradients.
int keyStyle(const formkit::Form &form)
{
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        return 1;
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        return 2;
    return 0;
}

// With neither the inner nor the outer button down, which covers sombra01, no shadow is written.
QString targetShadow(const formkit::Form &form)
{
    if (pagekit::ButtonDown(form, "sombraIn1"))
        return QLatin1Char(' ') + pagekit::InsetBoxShadow;
    if (pagekit::ButtonDown(form, "sombraOut1"))
        return QLatin1Char(' ') + pagekit::BoxShadow;
    return QString();
}

// A missing combo box gives an empty string.
QString comboText(const formkit::Form &form, const QString &name)
{
    const auto *combo = form.find<QComboBox>(name);
    return combo ? formkit::ChosenValue(*combo) : QString();
}

} // namespace

pagekit::PageType PageType()
{
    // The content test set below goes through Targets, so haiCero alone is enough to publish: with
    // all slots at 0 the list is still "0".
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("CALCULADORA"));
    type.contentField = QStringLiteral("FloatSpinEdit1");
    // Without a target every calculation would be a miss.
    type.hasContent = [](const formkit::Form &form) { return !Targets(form).isEmpty(); };
    pagekit::SetLineWriters(type, QStringLiteral("plexonCalculadora"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // Comes first, so that the line writers run by the call below read the form after it.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Writes one div per shown key, with a separator wherever the row changes. A key that is shown but
// switched off is still written, with its "off" class, and so keeps its place in the row.
QStringList KeyboardLines(const formkit::Form &form)
{
    static const QString reset = QStringLiteral("<div class=\"resetrow\"></div>");
    static const QString spacer = QStringLiteral("<div class=\"spacerow\">&nbsp;</div>");
    const bool scientific = FieldChecked(form, QStringLiteral("HaiCientifica"));
    QStringList lines;
    // -1 means that no key has been written yet.
    int row = -1;
    for (const Key &key : Keys()) {
        if (!KeyShown(form, key))
            continue;
        if (key.row != row) {
            // With the scientific block, a spacer comes before row 0, resets follow rows 0 and 1,
            // and a second spacer parts row 2 from row 3. Without it the first key written is in
            // row 3, so neither spacer appears. Between main rows there is always a reset.
            if (row >= ScientificRows)
                lines << reset;
            else if (row >= 0)
                lines << (key.row == ScientificRows ? spacer : reset);
            else if (scientific)
                lines << spacer;
            row = key.row;
        }
        // The three texts are put in with one call, so a face such as "%" is never read as a
        // placeholder. Faces go in unescaped because they hold HTML such as "x<sup>2".
        lines << QStringLiteral("<div name=\"%1\" class=\"%2\">%3</div>")
                     .arg(QString::fromLatin1(key.name), KeyClasses(form, key),
                          QString::fromUtf8(key.face));
    }
    // The loop closes a row when the next one begins, so the last row is closed here.
    lines << reset;
    return lines;
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, context.pageName);
    // The joined keys get a final line break so that whatever follows the field in the template
    // starts on a new line.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("calculadora_page.htm"),
        pagekit::PageBodyFields(
            context,
            {.stem = QStringLiteral("Calculadora"), .marker = QStringLiteral("<!--PlexonCalculadora-->")},
            sounds,
            {{"KEYS", KeyboardLines(form).join(QLatin1Char('\n')) + QLatin1Char('\n')},
             {"SCOREBOARD", pagekit::LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // radiusV is used twice, as plain text for the shared fields and wrapped by radii; the targets
    // have their own radius in radiusNum.
    const QString r = QString::number(pagekit::SpinValue(form, "radiusV"));
    const QString rounded = radii(r);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonCalculadora.css"),
        calculation::CalculationCssFields(
            form, r,
            {{"ARROW", ButtonColor(form, QStringLiteral("corFlecha"))},
             {"TARGET_SHADOW", targetShadow(form)},
             {"TARGET_BORDER", comboText(form, QStringLiteral("borderSele"))},
             {"TARGET_LINE", QString::number(pagekit::SpinValue(form, "anchoLinea"))},
             {"TARGET_COLOUR", ButtonColor(form, QStringLiteral("colorBorde"))},
             {"TARGET_RADII", radii(QString::number(pagekit::SpinValue(form, "radiusNum")))},
             {"RADII", rounded},
             {"INPUT_COLOUR", ButtonColor(form, QStringLiteral("corInputBox"))},
             {"QUERY_COLOUR", ButtonColor(form, QStringLiteral("corUpit"))},
             {"RESULT_COLOUR", ButtonColor(form, QStringLiteral("corResultado"))},
             {"INPUT_SHADOW", shadowIf(form, QStringLiteral("inset 1px 1px 3px 1px #000000"))},
             {"DISPLAY_SHADOW", shadowIf(form, QStringLiteral("inset 2px 2px 7px 2px #000000"))},
             {"KEY_SHADOW", shadowIf(form, QStringLiteral("2px 2px 1px 0px rgba(0,0,0,0.75)"))},
             {"DIALOG_SHADOW", shadowIf(form, QStringLiteral("0 0 20px 0 #222"))}})));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList targets = Targets(form);
    pagekit::SettingsHeader header;
    // The zero added by haiCero counts as well: targets 5, 0 and 2.5 make three successes.
    header.successesMax = int(targets.size());
    // Each target reached adds its points.
    header.timeOutField = QStringLiteral("PanelTempo2");
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Targets are passed as quoted text and not as numbers, so the settings carry the digits just
    // as Targets wrote them.
    QStringList quoted;
    for (const QString &target : targets)
        quoted << pagekit::QuotedAsIs(target);
    // A negative index for ComboASF or ComboRDG is raised to 0, so the settings then name the
    // first entry, AUTO or RAD.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonCalculadoraCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"ASF", QString::number(std::max(0, pagekit::FieldIndex(form, QStringLiteral("ComboASF"))))},
         {"RDG", QString::number(std::max(0, pagekit::FieldIndex(form, QStringLiteral("ComboRDG"))))},
         {"KEY_WIDTH", QString::number(pagekit::SpinValue(form, "AnchoTecla"))},
         {"TARGETS", quoted.join(QLatin1Char(','))}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // SHUFFLE is true for index 0 of aleatorio and false for any other, so swapping its choices in
    // the editor would turn the setting round. KEY_SHADOW reads the same Sombra box as the shadows
    // in the stylesheet, which keeps script and styles in step.
    return calculation::CalculationGameScript(
        context, packagePath, asset("plexonCalculadora.js"),
        {{"SHUFFLE", BoolText(pagekit::FieldIndex(form, QStringLiteral("aleatorio")) == 0)},
         {"KEY_STYLE", QString::number(keyStyle(form))},
         {"KEY_SHADOW", BoolText(FieldChecked(form, QStringLiteral("Sombra")))},
         {"COLOR_OFF", ButtonColor(form, QStringLiteral("corOff"))},
         {"SHOW_MODES", BoolText(FieldChecked(form, QStringLiteral("HaiASF")))},
         {"SHOW_UNITS", BoolText(FieldChecked(form, QStringLiteral("haiRDG")))},
         {"SHOW_QUERY", BoolText(FieldChecked(form, QStringLiteral("HaiUpit")))},
         {"SHOW_INPUT", BoolText(FieldChecked(form, QStringLiteral("HaiZadatak")))},
         {"SHOW_MEMORY", BoolText(FieldChecked(form, QStringLiteral("HaiNummem")))},
         {"DECIMALS", QString::number(pagekit::SpinValue(form, "decimala"))}},
        pagekit::CalculatorEngineScript() + pagekit::TouchHandlerScript());
}

} // namespace activities::calculadora
