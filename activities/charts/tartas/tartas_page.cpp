/*
 * Checks whether a pie chart can be played and writes its HTML, CSS, settings and game script from
 * the editor's form. GeneratePages brings the names into the table, refuses a chart that
 * playProblem objects to, then hands the page type with its four line writers to the shared
 * publishing flow. The position of a named sector, counted from 0, links the outputs: it numbers
 * the ids in the HTML, the swatch rules in the CSS and the entries of the script's lists. The pie
 * is cut into total / step equal slices, so values must be multiples of the step.
 */
#include "tartas_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/number_format.h"
#include "shell/product.h"
#include "tartas_editor.h"

#include <QSet>
#include <optional>
#include <utility>
#include <algorithm>
#include <cstdio>

namespace activities::tartas {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::XmlText;

QString asset(const char *name)
{
    return QStringLiteral(":/tartas/") + QLatin1String(name);
}

int chartType(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("TipoEsta"));
}

// Modes 1, 2 and 4 offer lists; modes 2 and 4 check the values, so they
// always show them.
bool listsOffered(int type)
{
    return type == 1 || type == 2 || type == 4;
}
bool valueColumn(const formkit::Form &form)
{
    const int type = chartType(form);
    return FieldChecked(form, QStringLiteral("mostrarCampos")) || type == 2 || type == 4;
}
bool shareColumn(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("mostrar100"));
}
// Decides whether the page gets the overlay that PageHtmlLines lays over the pie; playProblem also
// uses it to choose the charts whose colours must differ.
bool learnerPaints(int type)
{
    return type == 1 || type == 3 || type == 4;
}

int stepOf(const formkit::Form &form)
{
    // At least 1, because the step is used as a divisor and as a loop increment: 0 would divide by
    // zero and keep the share loop from ending.
    return std::max(1, pagekit::SpinValue(form, "incre"));
}

// A number as the page's lists write it: its shortest form ("12.5").
QString shortest(double value)
{
    return QString::number(value, 'g', 15);
}

// The percentage option of the value k: the table's share text read back.
QString percentOption(int k, int total)
{
    // Goes through ShareText so that an option is rounded to two decimals just like the sector's
    // share. For 10 of 80 the text "12.50" becomes "12.5"; for 10 of 30 the option is "33.33".
    return k == 0 ? QStringLiteral("0") : shortest(ShareText(k, total).toDouble());
}

// Builds the rows of the panel beside the pie: a heading row when a column is shown, one row per
// named sector, and a total row for type 2. The value column comes before the share column in each
// of them, so a change of order must be made in all three places.
QStringList panelRows(const formkit::Form &form, const QList<Sector> &sectors)
{
    const int type = chartType(form);
    const int step = stepOf(form);
    const int total = TotalOf(sectors);
    const formkit::StringGrid &table = *shell::ControlNamed<formkit::StringGrid>(form, "TablaDatos");
    // The value lists reach every value the dialog offers and the largest one set.
    int largest = pagekit::SpinValue(form, "numDiv");
    // With a step of 10, numDiv at 20 and a sector of 250, largest becomes 25 and the options run
    // from 0 to 250; stopping at 20 would leave the right answer out of the list.
    for (const Sector &sector : sectors)
        largest = std::max(largest, sector.value / step);
    QStringList valueOptions;
    for (int v = 0; v <= largest; ++v)
        valueOptions << QStringLiteral("<option value=\"%1\">%1</option>").arg(qint64(v) * step);
    QStringList shareOptions;
    // One option for each possible number of slices: a step of 10 and a total of 40 give 0, 25,
    // 50, 75 and 100. The counter has 64 bits so that the last addition cannot overflow near the
    // limit of an int.
    for (qint64 k = 0; k <= total; k += step)
        shareOptions << QStringLiteral("<option value=\"%1\">%1</option>")
                            .arg(percentOption(int(k), total));

    QStringList lines;
    if (valueColumn(form) || shareColumn(form)) {
        lines << QStringLiteral("<tr><td width=\"25\"></td><td></td>");
        if (valueColumn(form))
            lines << QStringLiteral("<td>") + XmlText(table.cell(1, 0)) + QStringLiteral("</td>");
        if (shareColumn(form))
            lines << QStringLiteral("<td>%</td>");
        lines << QStringLiteral("</tr>");
    }
    // The panel's ids count the named sectors, as the script's lists do.
    for (int j = 0; j < sectors.size(); ++j) {
        const Sector &sector = sectors[j];
        // The lists are named after their sector and their column's heading, as the table shows them.
        const QString heading = table.cell(1, 0).trimmed();
        // Without a heading the label is the sector's name alone, with no trailing comma.
        const QString valueName =
            XmlText(heading.isEmpty() ? sector.name : sector.name + QStringLiteral(", ") + heading);
        const QString shareName = XmlText(sector.name + QStringLiteral(", %"));
        // The name is filled in last, so a "%1" typed in it is not taken for a placeholder. The id
        // c plus the index is the one PageCssLines colours.
        lines << QStringLiteral("<tr><td><span id=\"c%1\" class=\"bColor\"></span></td><td><p "
                                "id=\"p%1\">%2</p></td>")
                     .arg(j)
                     .arg(XmlText(sector.name));
        if (valueColumn(form)) {
            // Where the learner has nothing to choose, the plain value is printed instead of a
            // list.
            if (listsOffered(type)) {
                lines << QStringLiteral("<td><select id=\"D%1\" aria-label=\"%2\">").arg(j).arg(valueName);
                lines += valueOptions;
                lines << QStringLiteral("</select></td>");
            } else {
                lines << QStringLiteral("<td>%1</td>").arg(sector.value);
            }
        }
        if (shareColumn(form)) {
            if (listsOffered(type)) {
                lines << QStringLiteral("<td><select id=\"Por%1\" aria-label=\"%2\">").arg(j).arg(shareName);
                lines += shareOptions;
                lines << QStringLiteral("</select></td>");
            } else {
                lines << QStringLiteral("<td>%1</td>").arg(ShareText(sector.value, total));
            }
        }
        lines << QStringLiteral("</tr>");
    }
    // A painted pie shows the sectors' shares alone: the total is what fixes the values the
    // learner reads off it.
    if (type == 2) {
        // Type 2 always has the value column, so the total falls under it, after an empty swatch
        // cell and the caption.
        lines << QStringLiteral("<tr><td></td><td><p id=\"pTotal\">%1</p></td><td id=\"DTotal\">%2</td>")
                     .arg(XmlText(shell::UiText(QStringLiteral("Total"))))
                     .arg(total);
        if (shareColumn(form))
            lines << QStringLiteral("<td>100</td>");
        lines << QStringLiteral("</tr>");
    }
    return lines;
}

// n copies of text joined by commas.
QString repeated(const QString &text, int n)
{
    QStringList items;
    for (int k = 0; k < n; ++k)
        items << text;
    return items.join(QLatin1Char(','));
}

QString quotedBase64List(const QStringList &texts)
{
    QStringList items;
    // The texts are encoded before they are quoted; Base64 uses no quotes or backslashes, so
    // nothing in them can end the script's string early.
    for (const QString &text : texts)
        items << pagekit::QuotedAsIs(shell::EncodeBase64Text(text));
    return items.join(QLatin1Char(','));
}

// Why a chart cannot be played as it stands, and the field to look at;
// nothing when it can.
std::optional<std::pair<QString, QString>> playProblem(const formkit::Form &form,
                                                       const QList<Sector> &sectors)
{
    const int step = stepOf(form);
    // A value must fill whole slices: with a step of 10, 30 takes three, while 25 is refused. This
    // happens when the increment is changed after the values were set. Zero passes.
    for (const Sector &sector : sectors)
        if (sector.value < 0 || sector.value % step != 0)
            return std::pair{QStringLiteral("TartaFora"), QStringLiteral("TablaDatos")};
    // Leaves types 3 and 4. Type 1 also lets the learner paint but may repeat a colour.
    if (learnerPaints(chartType(form)) && chartType(form) != 1) {
        QSet<QString> colours;
        for (const Sector &sector : sectors) {
            // The field named is that of the second sector with the colour. It uses the row, not
            // the position in the list, since unnamed rows may lie between.
            if (colours.contains(sector.colour))
                return std::pair{QStringLiteral("TartaCores"),
                                 QStringLiteral("Cadro%1").arg(sector.row)};
            colours.insert(sector.colour);
        }
    }
    return std::nullopt;
}

} // namespace

QStringList ArcAngles(int step, int total, bool ends)
{
    QStringList angles;
    // No slices for a chart without values; this also keeps the divisions below from dividing by
    // zero.
    if (total <= 0 || step <= 0)
        return angles;
    const int n = total / step;
    // Extended precision, so that the fifteen digits written stay those of an exact sum.
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double s = (static_cast<long double>(step) * 360.0L / total) * pi / 180.0L;
    long double angle = 0;
    for (int k = 0; k < n; ++k) {
        // Adding before writing gives a slice's end, adding after it gives its start, so the end
        // of one slice is the same sum as the start of the next.
        if (ends)
            angle += s;
        char text[64];
        std::snprintf(text, sizeof text, "%.15Lg", angle);
        angles << QString::fromLatin1(text);
        if (!ends)
            angle += s;
    }
    return angles;
}

pagekit::PageType PageType()
{
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("TARTAS"));
    type.contentField = QStringLiteral("TablaDatos");
    // Names alone are not content: a chart whose named values are all 0 has no slices to draw.
    // NamedSectors may throw here for a damaged value.
    type.hasContent = [](const formkit::Form &form) {
        const QList<Sector> sectors = NamedSectors(form);
        return !sectors.isEmpty() && TotalOf(sectors) > 0;
    };
    // The writers go in the order page, style sheet, settings, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonPies"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // A name typed without leaving its field reaches the table first.
    if (auto *editor = qobject_cast<TATartasW *>(&form))
        editor->X1Exit();
    // Read after X1Exit, which resets the values of unnamed sectors and writes the headings that
    // the page copies.
    const QList<Sector> sectors = NamedSectors(form);
    // The check comes before any publishing. The pair holds the key of the message and the name of
    // the field to point at.
    if (const auto problem = playProblem(form, sectors)) {
        pagekit::RefuseInput(form, shell::UiText(problem->first), problem->second);
        return false;
    }
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<Sector> sectors = NamedSectors(form);
    const int size = pagekit::SpinValue(form, "radio");
    // Only the types in which the learner paints get this second drawing layer; it has the same
    // width and height as the pie.
    const QString overlay =
        learnerPaints(chartType(form))
            ? QStringLiteral("<svg id=\"s_pointer\" xmlns=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1px\" "
                             "height=\"%1px\"></svg>\n")
                  .arg(size)
            : QString();
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("tartas_page.htm"),
        {{"CREATOR_COMMENT", shell::CreatorCommentLine},
         {"HTML_LANG", pagekit::HtmlLangLine()},
         {"TITLE", XmlText(pagekit::PageTitle(form))},
         {"PAGE", context.pageName},
         {"MOODLE_MENU", LineIf(pagekit::MoodleMenuHtml(context.mode))},
         {"SOUNDS", LineIf(pagekit::StatementAndMessageSounds(form, context.pageName)
                               .join(QLatin1Char('\n')))},
         {"STATEMENT", pagekit::StatementHtml(form)},
         {"PIE_TITLE", XmlText(FieldText(form, QStringLiteral("TitPri")))},
         {"ROWS", LineIf(panelRows(form, sectors).join(QLatin1Char('\n')))},
         {"SIZE", QString::number(size)},
         {"OVERLAY", overlay},
         {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
         {"AUTHOR", LineIf(pagekit::AuthorHtml(form))}}));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString activityFont =
        pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi"));
    const int panel = pagekit::SpinValue(form, "anchoLenda");
    const QString back = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    QString swatches;
    const QList<Sector> sectors = NamedSectors(form);
    // One rule per named sector, blending its colour into the button background. The index must
    // run as in panelRows, or a swatch would show another sector's colour.
    for (int j = 0; j < sectors.size(); ++j)
        swatches += QStringLiteral("#c%1{background: linear-gradient(%2, %3) repeat scroll 0 0 "
                                   "rgba(0, 0, 0, 0);}\n")
                        .arg(j)
                        .arg(sectors[j].colour, back);
    // The style sheet shows the element behind TAB_VISIBILITY from type 2 on and hides it for
    // types 0 and 1.
    const int type = chartType(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPies.css"),
        calculation::CalculationCssFields(
            form, r,
            {{"RADII", pagekit::BorderRadii(r)},
             {"SHADOW", pagekit::BoxShadow},
             {"TAB_VISIBILITY", type >= 2 ? QStringLiteral("visible") : QStringLiteral("hidden")},
             {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
             {"PANEL", QString::number(panel)},
             {"NAME_COLOUR", pagekit::ButtonColor(form, QStringLiteral("corFonteLenda"))},
             {"ACTIVITY_FONT", activityFont},
             {"NAME_WIDTH", QString::number(panel - 25)},
             {"SELECTION", pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra"))},
             {"TEXT_COLOUR", pagekit::ButtonColor(form, QStringLiteral("FonteMostra"))},
             {"SWATCHES", swatches},
             {"TITLE_COLOUR", pagekit::ButtonColor(form, QStringLiteral("corTitulo"))},
             {"TITLE_SIZE", QString::number(pagekit::SpinValue(form, "tamaTitulo"))},
             {"TITLE_WIDTH", QString::number(pagekit::SpinValue(form, "radio") + panel + 85)}})));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<Sector> sectors = NamedSectors(form);
    const int step = stepOf(form);
    const int total = TotalOf(sectors);
    // The number of slices, for example 20 for a total of 200 and a step of 10. The repeated lists
    // below get n entries each, the same number as ArcAngles returns, so that one index serves
    // them all.
    const int n = total / step;
    pagekit::SettingsHeader header;
    header.successesMax = 1;
    header.timeBonus = 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList values, shares, colours;
    for (const Sector &sector : sectors) {
        values << QString::number(sector.value);
        // Shares follow the values as they are now, whatever the table kept.
        shares << ShareText(sector.value, total);
        colours << pagekit::QuotedAsIs(sector.colour);
    }
    QString lists = QStringLiteral("var a=[") + quotedBase64List(values) + QStringLiteral("];");
    // The list b exists only with the share column; GameScriptLines sets PERCENTAGES by the same
    // test, so the two must change together.
    if (shareColumn(form))
        lists += QStringLiteral("var b=[") + quotedBase64List(shares) + QStringLiteral("];");
    // The same size as in the page's HTML. For 300 the centre is 150 and the radius 140, which
    // leaves 10 pixels free around the pie.
    const int size = pagekit::SpinValue(form, "radio");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPiesCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"STEP", QString::number(step)},
         {"VALUES", lists},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"RADIUS", QString::number(size / 2 - 10)},
         {"CENTRES", repeated(QString::number(size / 2), n)},
         {"STROKES", repeated(QStringLiteral("colorText"), n)},
         {"FILLS", repeated(QStringLiteral("colorBack"), n)},
         {"STARTS", ArcAngles(step, total, false).join(QLatin1Char(','))},
         {"ENDS", ArcAngles(step, total, true).join(QLatin1Char(','))},
         {"COLOURS", colours.join(QLatin1Char(','))}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const int type = chartType(form);
    // Set only when three things hold: a chart type from 2 on, PanelTempo ticked, and the third
    // choice of PanelOpcionTempo, index 2.
    const bool showSolution = type >= 2 && FieldChecked(form, QStringLiteral("PanelTempo")) &&
                              pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
    return calculation::CalculationGameScript(context, packagePath, asset("plexonPies.js"),
                                              {{"MODE", QString::number(type)},
                                               {"SHOW_SOLUTION", BoolText(showSolution)},
                                               {"PERCENTAGES", BoolText(shareColumn(form))}},
                                              pagekit::AnswerKeyScript());
}

} // namespace activities::tartas
