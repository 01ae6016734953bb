/*
 * Turns the concept scheme held in the form into the lines of a web page: its HTML, style sheet,
 * settings script and game script. GeneratePages checks the scheme first and then hands the form
 * and PageType to the shared generation, where the four line writers are set as callbacks. Each
 * writer reads the form afresh through its context and keeps nothing for the next one. The root
 * concept is written into the HTML, while the concepts below it travel in the settings script as
 * encoded arrays that match by position.
 */
#include "esquemas_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "esquemas_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/escaping.h"
#include "shell/language.h"

namespace activities::esquemas {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

QString asset(const char *name)
{
    return QStringLiteral(":/esquemas/") + QLatin1String(name);
}

// Index 1 is the horizontal scheme; any other index, no choice included, gives the vertical one.
// The style rules, the settings and the game script all ask here, so a page never mixes the two
// layouts.
bool horizontal(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("tipoEsquema")) == 1;
}

// Gives the bare number; where a unit is needed, the text around it has to add "px", as the rules
// in layoutRules do.
QString px(const formkit::Form &form, const char *spin)
{
    return QString::number(pagekit::SpinValue(form, spin));
}

QString alignment(const formkit::Form &form)
{
    const std::pair<const char *, const char *> choices[] = {{"aliActXus", "justify"},
                                                             {"aliActRight", "right"},
                                                             {"aliActCenter", "center"},
                                                             {"aliActLeft", "left"}};
    // The first pressed button in list order wins, and with none pressed the text is centred.
    for (const auto &[button, value] : choices)
        if (pagekit::ButtonDown(form, button))
            return QStringLiteral("text-align:%1;").arg(QLatin1String(value));
    return QStringLiteral("text-align:center;");
}

QString nodeShadow(const formkit::Form &form)
{
    // The button for no shadow is asked first and so beats the inset one; the outer shadow is what
    // remains when neither is down.
    if (pagekit::ButtonDown(form, "sombra01"))
        return QString();
    if (pagekit::ButtonDown(form, "sombraIn1"))
        return QStringLiteral("box-shadow: inset 3px 3px 4px 0px rgba(50, 50, 50, 0.5);");
    return QStringLiteral("box-shadow: 3px 3px 4px 0px rgba(50, 50, 50, 0.5);");
}

QString layoutRules(const formkit::Form &form)
{
    // The alignment is already a whole declaration with its semicolon, so the rules below place it
    // without adding one.
    const QString a = alignment(form);
    if (!horizontal(form))
        return QStringLiteral(".cChart td{%1 vertical-align: top; padding: 0;}\n"
                              ".cChart .line{height: %2px; width: %3px;}")
            .arg(a, px(form, "altoEntre"), px(form, "anchoLinea"));
    // The bracket before each child is a column of two halves: the upper
    // one carries the vertical line, the lower one the line to the child too.
    return QStringLiteral(".cChart tr{%1 vertical-align: middle; padding: 0;}\n"
                          ".cChart td{vertical-align: middle; padding: 0;}\n"
                          ".cChart .line{height: %2px; width: %3px; display: table; visibility: visible;}\n"
                          ".cChart .connector{position: relative; width: %3px; min-width: %3px; height: 100%;}\n"
                          ".cChart .connector .line{position: absolute; left: 0; height: 50%; display: block; padding: 0;}\n"
                          ".cChart .connector .line.top{top: 50%;}\n"
                          ".cChart .connector .line:first-child{top: 0;}\n"
                          ".cChart .node-container{padding: 2px 0;}")
        .arg(a, px(form, "anchoLinea"), px(form, "altoEntre"));
}

// The four arrays of the concepts below the root, in grid order: each
// concept with its parent at the same place.
struct NodeArrays
{
    QStringList parents, parentSizes, concepts, conceptSizes;
};

// Relies on the check in GeneratePages: a concept whose parent code is not in the grid would add
// to the concept lists but not to the parent lists, and every later pair would be shifted. The
// rows 1. Animal, 1.1. Bird and 1.1.1. Owl give the concepts Bird, Owl and the parents Animal,
// Bird.
NodeArrays nodeArrays(const formkit::Form &form)
{
    const QList<SchemeRow> rows = SchemeRows(form);
    NodeArrays arrays;
    for (const SchemeRow &row : rows) {
        if (row.code == QLatin1String("1."))
            continue;
        const QString conceptText = row.conceptText.trimmed();
        arrays.concepts << pagekit::QuotedAsIs(shell::EncodeBase64Text(conceptText));
        // The size counts the UTF-8 bytes of the trimmed text before encoding, not its letters:
        // "Árbol" has 5 letters and gives 6.
        arrays.conceptSizes << QString::number(conceptText.toUtf8().size());
        for (const SchemeRow &other : rows)
            if (other.code == ParentCode(row.code)) {
                // Trimmed just as the concept itself is, so a parent's text and size here equal
                // those in its own entry.
                const QString parent = other.conceptText.trimmed();
                arrays.parents << pagekit::QuotedAsIs(shell::EncodeBase64Text(parent));
                arrays.parentSizes << QString::number(parent.toUtf8().size());
            }
    }
    return arrays;
}

// Without a row coded "1." the result is empty. The text is returned unescaped, and PageHtmlLines
// passes it through XmlText before it enters the markup.
QString rootConcept(const formkit::Form &form)
{
    for (const SchemeRow &row : SchemeRows(form))
        if (row.code == QLatin1String("1."))
            return row.conceptText.trimmed();
    return QString();
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("ESQUEMAS"));
    type.contentField = QStringLiteral("PanelCalPal");
    // The root counts as a row, so content starts at two rows: a root with one concept below it.
    type.hasContent = [](const formkit::Form &form) { return SchemeRows(form).size() > 1; };
    pagekit::SetLineWriters(type, QStringLiteral("plexonEsquema"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // Runs before the check, so the font is stored even when the scheme is then refused.
    shell::StoreStatementFont(form);
    // A root alone is left to the shared check of an empty activity, which
    // still lets a preview show the page.
    const QString fault = SchemeFault(form, false);
    // The fault is a message key, turned into the user's language only here; an empty key lets the
    // generation go on.
    if (!fault.isEmpty()) {
        pagekit::RefuseInput(form, shell::UiText(fault), QStringLiteral("PanelCalPal"));
        return false;
    }
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, context.pageName);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("esquemas_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Esquema"), .marker = QStringLiteral("<!--PlexonEsquema-->")},
            sounds,
            {{"ROOT", pagekit::XmlText(rootConcept(form))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString activityFont = FieldText(form, QStringLiteral("FonteActividade"));
    // The fields anchoLinea and the alignment buttons each feed two entries, one of their own and
    // one inside LAYOUT_RULES, so a change to either has to suit both.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonEsquema.css"),
        calculation::CalculationCssFields(
            form, r,
            {{"RADII", pagekit::BorderRadii(r)},
             {"SHADOW", pagekit::BoxShadow},
             {"AREA_HEIGHT", px(form, "altoAct")},
             {"AREA_WIDTH", px(form, "anchoAct")},
             {"ACTIVITY_FONT", pagekit::FontFamily(activityFont, QStringLiteral("fontActi"))},
             {"LINE_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBorde"))},
             {"LINE_WIDTH", px(form, "anchoLinea")},
             {"LINE_STYLE", FieldText(form, QStringLiteral("borderSele"))},
             {"LAYOUT_RULES", layoutRules(form)},
             {"NODE_BACK", pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra1"))},
             {"NODE_TEXT", pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra2"))},
             {"NODE_WIDTH", px(form, "AnchoNode")},
             {"NODE_SIZE", px(form, "tamaTexto")},
             {"NODE_BORDER_WIDTH", px(form, "anchoLinea1")},
             {"NODE_BORDER_STYLE", FieldText(form, QStringLiteral("borderSele1"))},
             {"NODE_BORDER_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBorde1"))},
             {"NODE_SHADOW", nodeShadow(form)},
             {"SELECTION", pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra"))},
             {"ALIGNMENT", alignment(form)},
             {"DRAG_STYLE", FieldText(form, QStringLiteral("borderSele2"))},
             {"DRAG_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBorde2"))},
             {"HOVER_STYLE", FieldText(form, QStringLiteral("borderSele3"))},
             {"HOVER_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBorde3"))}})));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    // These two values are the same for every scheme and do not depend on its number of concepts.
    header.successesMax = 1;
    header.timeBonus = 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Built once, so that the four lists joined below come from the same reading of the grid.
    const NodeArrays arrays = nodeArrays(form);
    const QChar comma = QLatin1Char(',');
    // HORIZONTAL brings its own leading line break, so a vertical scheme puts nothing at all in
    // its place.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonEsquemaCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS_GAME", pagekit::QuotedAsIs(shell::EncodeBase64Text(context.pageName))},
         {"NODE_F", arrays.parents.join(comma)},
         {"NODE_FS", arrays.parentSizes.join(comma)},
         {"NODE_E", arrays.concepts.join(comma)},
         {"NODE_ES", arrays.conceptSizes.join(comma)},
         {"HORIZONTAL", horizontal(form) ? QStringLiteral("\nvar nodeCount=0;\nvar ind=0;") : QString()}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // The drawing code is one of two scripts, chosen by the same test that picked the style rules
    // and the extra variables in the settings.
    return calculation::CalculationGameScript(
        context, packagePath, asset("plexonEsquema.js"),
        {{"NODE_BORDER", pagekit::ButtonColor(form, QStringLiteral("colorBorde1"))}},
        pagekit::TextLines(pagekit::AssetText(
            asset(horizontal(form) ? "esquema_horizontal.js" : "esquema_vertical.js"))));
}

} // namespace activities::esquemas
