/*
 * Turns the editor's fields into the lines of the published page. GeneratePages is the way in: it
 * stores the statement font, refuses a chart that playProblem finds unplayable, and passes
 * PageType on to the shared page generator. PageType registers the four writers for the HTML, the
 * style sheet, the settings script and the game script. The writers share no state; the first
 * three read the form afresh through ChartDataOf, and what ties them together is the element ids
 * and script names they agree on, such as c1 for the first series.
 */
#include "lineas_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "lineas_editor.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <utility>

namespace activities::lineas {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;
using pagekit::SpinValue;
using pagekit::XmlText;

const QString Marker = QStringLiteral("<!--PlexonLineas-->");
// More choices than this in one answer list would write pages of megabytes.
constexpr qint64 MaxListOptions = 10000;

// The number counts from 0 while the options are captioned 1 to 5, so the option captioned 2 is
// exercise 1 in this code.
int exerciseOf(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("TipoEsta"));
}
// The group offers lines first and bars second, so index 1 means bars.
bool bars(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("TipoGrafico")) == 1;
}
// Exercises 1, 3 and 4: the points start on the axis and the learner moves them.
bool learnerMoves(int exercise)
{
    return exercise == 1 || exercise == 3 || exercise == 4;
}

// The answer lists and the data boxes run over the axis: from its start over
// its divisions, in value steps.
qint64 axisTop(const formkit::Form &form)
{
    // With the editor's starting values, start 0, step 50 and 10 divisions, the top is 0 + 50 * 10
    // = 500.
    return qint64(SpinValue(form, "inicio")) + qint64(SpinValue(form, "incre")) * SpinValue(form, "numDiv");
}
// Counts the entries that the loop in dataTable will write, before any are built. From 0 to 500 in
// value steps of 10 this gives 500 / 10 + 1 = 51, the 1 being the start itself. With a step of 30
// the division rounds down to 16, so there are 17 entries and the last is 480. The lower limit of
// 1 on the step prevents a division by zero.
qint64 listOptions(const formkit::Form &form)
{
    return (axisTop(form) - SpinValue(form, "inicio")) / std::max(1, SpinValue(form, "espaVal")) + 1;
}

// True for the values an answer list would offer. On an axis from 0 to 500 in value steps of 10,
// 130 passes, 135 falls between two steps and 510 lies above the top. Steps count from the start,
// not from zero: with start 5 and step 10, 25 passes and 20 does not. The range is tested first,
// so the remainder is never taken of a negative number.
bool onAxis(const formkit::Form &form, int value)
{
    const qint64 start = SpinValue(form, "inicio");
    const int step = std::max(1, SpinValue(form, "espaVal"));
    return value >= start && value <= axisTop(form) && (value - start) % step == 0;
}

// Needs both the time panel switched on and the third of its options chosen; the option alone has
// no effect while the panel is off.
bool solutionOnTime(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("PanelTempo")) &&
           pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
}

// The name fontActi is the same one PageCssLines gives the face of FonteActividade. The two must
// stay equal for the rules and the canvas text to find the loaded font.
QString activityFont(const formkit::Form &form)
{
    return pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                               QStringLiteral("fontActi"));
}

// Why the chart cannot be played to its end as it stands, and the field to
// look at; nothing when it can. Only asked of a chart with a labelled row.
std::optional<std::pair<QString, QString>> playProblem(const formkit::Form &form,
                                                       const ChartData &chart)
{
    // The tests run in order and the first that fails is the one reported, so the user gets one
    // message and one field at a time. The pair holds the text key first and the field name
    // second.
    const int exercise = exerciseOf(form);
    // names keeps all three entries, blank or not, so index 0 is item1 even when only a later
    // series has a name.
    if (chart.names[0].isEmpty())
        return std::pair{QStringLiteral("LineasSerie1"), QStringLiteral("item1")};
    // The answer lists are written by dataTable, which PageHtmlLines calls only while
    // mostrarCampos is ticked; without the table the learner would have nothing to choose from.
    if (PicksValues(exercise) && !FieldChecked(form, QStringLiteral("mostrarCampos")))
        return std::pair{QStringLiteral("LineasSenTaboa"), QStringLiteral("mostrarCampos")};
    if (PicksValues(exercise) && listOptions(form) > MaxListOptions)
        return std::pair{QStringLiteral("LineasOpcions"), QStringLiteral("espaVal")};
    // Exercises 0 and 1 accept values off the axis steps; from 2 on, each value of a named series
    // at a labelled point must be one that onAxis accepts. A cell still at 0 counts as a value, so
    // on an axis that starts at 10 it is refused.
    if (exercise >= 2)
        for (const int s : chart.series)
            for (const int row : chart.rows)
                if (!onAxis(form, chart.values[s][row]))
                    return std::pair{QStringLiteral("LineasFora"), QStringLiteral("TablaDatos")};
    return std::nullopt;
}

// Each value is encoded and quoted on its own, in the order of chart.rows, so entry k of the list
// belongs to the same point as entry k of the series' data array in SettingsScriptLines.
QString base64List(const ChartData &chart, int s)
{
    QStringList items;
    for (const int row : chart.rows)
        items << pagekit::QuotedAsIs(shell::EncodeBase64Text(QString::number(chart.values[s][row])));
    return items.join(QLatin1Char(','));
}

// Writes one table row per named series and one column per labelled point. Where the exercise has
// the learner pick values, each cell is a list of axis values; otherwise it shows the value
// itself.
QStringList dataTable(const formkit::Form &form, const ChartData &chart)
{
    const int exercise = exerciseOf(form);
    QStringList lines;
    lines << QStringLiteral("<div id=\"plexonData\"><table width=\"%1\" border=\"0\">")
                 .arg(SpinValue(form, "ancho"));
    // Two blank cells come before the labels because each series row begins with its colour cell
    // and its name; without them the labels would stand two columns too far left.
    QString labels = QStringLiteral("<tr><td class=\"nB\">&nbsp;</td><td class=\"nB\">&nbsp;</td>");
    for (const QString &label : chart.labels)
        labels += QStringLiteral("<td class=\"nB\">") + XmlText(label) + QStringLiteral("</td>");
    lines << labels + QStringLiteral("</tr>");
    // The option lines are the same for every cell, so they are built once and appended to each
    // list. They stay empty in exercises without lists.
    QStringList options;
    if (PicksValues(exercise)) {
        const int step = std::max(1, SpinValue(form, "espaVal"));
        for (qint64 v = SpinValue(form, "inicio"); v <= axisTop(form); v += step)
            options << QStringLiteral("<option value=\"%1\">%1</option>").arg(v);
    }
    for (const int s : chart.series) {
        // The id c1 to c3 is what the style sheet from PageCssLines uses to fill this cell with
        // the series' colour.
        lines << QStringLiteral("<tr><td id=\"c%1\">&nbsp;</td><td class=\"nB\">").arg(s) +
                     XmlText(chart.names[s - 1]) + QStringLiteral("</td>");
        // k counts the labelled points without gaps, while chart.rows[k - 1] gives the point's row
        // in the grid. If only X1 and X3 are filled, rows is 1, 3: the cell 1_2 belongs to the
        // label X3 and shows values[1][3].
        for (int k = 1; k <= chart.rows.size(); ++k) {
            const QString id = QStringLiteral("%1_%2").arg(s).arg(k);
            if (PicksValues(exercise)) {
                // Named after its row's series and its column's point, as the table shows them.
                const QString name = chart.names[s - 1] + QStringLiteral(", ") + chart.labels[k - 1];
                // The two texts go into a single arg call, which fills both places at once, so a
                // percent sign and digit typed into a label are not taken for a placeholder.
                lines << QStringLiteral("<td><select id=\"%1\" aria-label=\"%2\">").arg(id, XmlText(name));
                lines += options;
                lines << QStringLiteral("</select></td>");
            } else {
                lines << QStringLiteral("<td id=\"%1\">%2</td>")
                             .arg(id)
                             .arg(chart.values[s][chart.rows[k - 1]]);
            }
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table></div>");
    return lines;
}

} // namespace

// Gathers the chart from the label fields, the name fields and the grid, with two ways of
// counting. names has an entry for each series and is read with s - 1; series and rows hold
// numbers from 1 and only those with a text; values is indexed by those numbers directly. The
// callers depend on this, as in names[s - 1] next to values[s][row].
ChartData ChartDataOf(const formkit::Form &form)
{
    const auto &table = *shell::ControlNamed<formkit::StringGrid>(form, "TablaDatos");
    ChartData chart;
    for (int p = 1; p <= PointCount; ++p) {
        const QString label = form.find<QLineEdit>(QStringLiteral("X%1").arg(p))->text();
        if (!label.isEmpty()) {
            // rows and labels grow together, so the same index in both means the same point. A
            // point with a blank label is left out of both, whatever its values are.
            chart.rows << p;
            chart.labels << label;
        }
    }
    for (int s = 1; s <= SeriesCount; ++s) {
        chart.names << form.find<QLineEdit>(QStringLiteral("item%1").arg(s))->text();
        if (!chart.names.last().isEmpty())
            chart.series << s;
    }
    // Starts at the lowest int so that a chart with only negative values still finds its true
    // maximum; a start at 0 would win over them.
    int largest = std::numeric_limits<int>::min();
    for (int s = 1; s <= SeriesCount; ++s)
        for (int p = 1; p <= PointCount; ++p) {
            // All 36 cells are read, whether or not the point has a label and the series a name,
            // and all of them count towards the largest value. The cell is trimmed first, so
            // spaces around the number do no harm.
            chart.values[s][p] = formkit::toInt(formkit::trimControl(table.cell(s, p)));
            largest = std::max(largest, chart.values[s][p]);
        }
    // Leaves one axis step above the highest value: with a largest value of 120 and a step of 50,
    // maxY is 170.
    chart.maxY = largest + SpinValue(form, "incre");
    return chart;
}

// Starts from the shared calculation page type and adds what is special to the chart: the title's
// font field, the test for content, the input check and the writers.
pagekit::PageType PageType()
{
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("LINEAS"));
    type.fontFields << QStringLiteral("FonteTitulo");
    // A message shows above the keyboard rings' layer.
    type.traits.messageLayer = 60;
    // A chart without a labelled row has nothing to read or move.
    type.contentField = QStringLiteral("TablaDatos");
    type.hasContent = [](const formkit::Form &form) { return !ChartDataOf(form).rows.isEmpty(); };
    // Both results are dropped on purpose: the calls are made for the failure they raise when a
    // cell or the pass score cannot be read, before any page is written.
    type.checkInputs = [](const formkit::Form &form) {
        ChartDataOf(form);
        pagekit::ScormPassScore(form);
    };
    // The writers go in the order HTML, style sheet, settings script, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonLineas"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false without calling the shared generator when playProblem finds something. A chart
// with no labelled row skips that test and goes on, so the hasContent test in PageType decides
// about it.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    const ChartData chart = ChartDataOf(form);
    if (!chart.rows.isEmpty())
        if (const auto problem = playProblem(form, chart)) {
            // The second part of the pair is the field's name, so the refusal can point the user
            // to the control that needs changing.
            pagekit::RefuseInput(form, shell::UiText(problem->first), problem->second);
            return false;
        }
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Writes the body from the outside in: title, container, drawing area, then the data table if it
// is wanted. The drawing area closes before the table and the container after it, so optional
// parts have to stay inside the same pair of divs.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const ChartData chart = ChartDataOf(form);
    const QString title = XmlText(pagekit::PageTitle(form));
    // The two canvases and the svg share this size, so a point has the same coordinates on each of
    // the layers.
    const QString size = QStringLiteral("width=\"%1px\" height=\"%2px\"")
                             .arg(SpinValue(form, "ancho"))
                             .arg(SpinValue(form, "alto"));
    QStringList lines = pagekit::DrawingPageOpening(context, QStringLiteral("Lineas"), Marker);
    lines << QStringLiteral("  <div id=\"plexonTit\">") +
                 XmlText(FieldText(form, QStringLiteral("TitPri"))) + QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonContainer\">") << QStringLiteral("  <div id=\"plexonAct\">");
    lines << QStringLiteral("<canvas id=\"plexonAxes\" aria-label=\"%1\" %2></canvas>")
                 .arg(XmlText(pagekit::PageText(QStringLiteral("EixosCoordenadas"))), size);
    lines << QStringLiteral("<canvas id=\"plexonGraph\" aria-label=\"%1\" %2></canvas>").arg(title, size);
    // Only exercises with movable points get the pointer layer; a script that looks for s_pointer
    // will not find it in the others.
    if (learnerMoves(exerciseOf(form)))
        lines << QStringLiteral("<svg id=\"s_pointer\" xmlns=\"http://www.w3.org/2000/svg\" "
                                "xmlns:xlink=\"http://www.w3.org/1999/xlink\" %1></svg>")
                     .arg(size);
    lines << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>");
    // PageCssLines writes the rule for this paragraph under the same condition, a title in TextoX
    // that is not empty.
    if (const QString xTitle = FieldText(form, QStringLiteral("TextoX")); !xTitle.isEmpty())
        lines << QStringLiteral("<p>") + XmlText(xTitle) + QStringLiteral("</p>");
    lines << QStringLiteral("  </div>");
    if (FieldChecked(form, QStringLiteral("mostrarCampos")))
        lines += dataTable(form, chart);
    lines << QStringLiteral("</div>");
    lines += pagekit::DrawingPageClosing(form, QStringLiteral("  "));
    return lines;
}

// Collects the fonts and the chart's own rules and hands them to the shared style sheet builder.
// The ids in the selectors are those written by PageHtmlLines and dataTable, so renaming one means
// changing both places.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const ChartData chart = ChartDataOf(form);
    const QString back = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    const QString width = QString::number(SpinValue(form, "ancho"));
    const QString height = QString::number(SpinValue(form, "alto"));
    pagekit::DrawingPageRules rules;
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
                   {FieldText(form, QStringLiteral("FonteTitulo")), QStringLiteral("fontTit")}};
    QStringList &own = rules.typeRules;
    // Both canvases are taken out of the page flow and placed at the left edge, which lays the
    // graph over the axes. They no longer give their parent any height, so plexonAct gets the
    // chart's width and height here.
    own << QStringLiteral("#plexonAct{width:%1px; height:%2px;}").arg(width, height)
        << QStringLiteral("#plexonGraph{z-index: 5; position:absolute; left: 0px;}")
        << QStringLiteral("#plexonAxes{position:absolute;left: 0px;}");
    // The rule stays open until the closing brace is added below, so that bold and italic can be
    // appended when their boxes are ticked.
    QString titleRule =
        QStringLiteral("#plexonTit{font-family:%1; color:%2; font-size:%3px;")
            .arg(pagekit::FontFamily(FieldText(form, QStringLiteral("FonteTitulo")),
                                     QStringLiteral("fontTit")),
                 pagekit::ButtonColor(form, QStringLiteral("TitColor")))
            .arg(SpinValue(form, "tamaTit"));
    if (FieldChecked(form, QStringLiteral("nTit")))
        titleRule += QStringLiteral("font-weight:bold;");
    if (FieldChecked(form, QStringLiteral("iTit")))
        titleRule += QStringLiteral("font-style:italic;");
    own << titleRule + QLatin1Char('}');
    // The canvases take up no space in the flow, so the axis title would start at the top of the
    // drawing. A top margin equal to the chart's height moves it below.
    if (!FieldText(form, QStringLiteral("TextoX")).isEmpty())
        own << QStringLiteral("#plexonAct p{margin-top:%1px;text-align: right; font-size:%2px;color:%3;"
                              "font-family:%4;}")
                   .arg(height)
                   .arg(SpinValue(form, "fontXSize"))
                   .arg(pagekit::ButtonColor(form, QStringLiteral("xFontColor")), activityFont(form));
    own << QStringLiteral("#plexonContainer{float:left}")
        << QStringLiteral("#plexonData{padding-top:20px;clear:left}")
        << QStringLiteral("tr td{border-style:solid;border-color:black;border-width:1px;font-size:%1px;"
                          "padding:0px;margin:0px;text-align:center;}")
               .arg(SpinValue(form, "tamFonTaboa"));
    // One rule per named series, so the colour cell c2 exists in the style sheet only if item2 has
    // a text. The width is set on the first series only; a table column takes the same width in
    // all rows.
    for (const int s : chart.series)
        own << QStringLiteral("#c%1{background-color:%2;%3border-color:%4;%5}")
                   .arg(s)
                   .arg(pagekit::ButtonColor(form, QStringLiteral("s%1Color").arg(s)),
                        s == 1 ? QString() : QStringLiteral(" "), back,
                        s == 1 ? QStringLiteral("width:15px;") : QString());
    own << QStringLiteral(".nB{border: none;}")
        << QStringLiteral("select{padding:3px;margin:0;border:none;display:inline-block;cursor:pointer;}");
    if (exerciseOf(form) <= 1)
        own << QStringLiteral("#plexonTab{visibility:hidden;}");
    return pagekit::DrawingPageCss(form, rules);
}

// Writes the script variables that describe this one chart, in the order the page will declare
// them: shared settings first, then the axis, the encoded values, and the point arrays.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const ChartData chart = ChartDataOf(form);
    const int exercise = exerciseOf(form);
    QStringList lines =
        pagekit::DrawingSettingsHead(form, FieldText(form, QStringLiteral("FonteActividade")));
    lines << pagekit::DrawingNameAndStacking(context.pageName);
    lines << QStringLiteral("var graph; var axes; var dPoints=[]; var dPointsState=[]; var "
                            "stateMouse=-1; var mouseX=0; var mouseY=0;")
          << QStringLiteral("var yStep=%1; var xPadding=0; var yPadding=30; var hFont=%2; var iniAxe=%3;")
                 .arg(SpinValue(form, "incre"))
                 .arg(SpinValue(form, "tamaTexto"))
                 .arg(SpinValue(form, "inicio"))
          << QStringLiteral("var yStepDiv=%1;").arg(SpinValue(form, "espaVal"))
          << QStringLiteral("var maxY=%1;").arg(chart.maxY);
    // The lists c1 to c3 always carry the real values, also in the exercises where the data arrays
    // below start every point on the axis.
    QString truths;
    for (const int s : chart.series)
        truths += QStringLiteral("var c%1=[%2];").arg(s).arg(base64List(chart, s));
    lines << truths;
    for (const int s : chart.series) {
        QStringList points;
        for (int k = 0; k < chart.rows.size(); ++k) {
            // Where the learner moves the points, each one begins at the axis start, so a chart
            // with start 0 and a value of 120 writes Y as 0 here. In the other exercises the value
            // itself is written.
            const int y = learnerMoves(exercise) ? SpinValue(form, "inicio")
                                                 : chart.values[s][chart.rows[k]];
            points << QStringLiteral("{X:%1,Y:%2}").arg(pagekit::Quoted(chart.labels[k])).arg(y);
        }
        // The first series is plain data and the others carry their number, data2 and data3. If
        // only item1 and item3 have names, the page declares data and data3 and no data2.
        const QString name = s == 1 ? QStringLiteral("data") : QStringLiteral("data%1").arg(s);
        QString line = QStringLiteral("var %1={values:[%2]};").arg(name, points.join(QLatin1Char(',')));
        // The first series uses dPoints and dPointsState, which are declared above for every
        // chart, so only the later series need arrays of their own.
        if (s > 1)
            line += QStringLiteral("var dPoints%1=[]; var dPoints%1State=[];").arg(s);
        lines << line;
    }
    // nBar is the number of named series, which is the number of bars that stand side by side at
    // each label. Line charts declare neither variable.
    if (bars(form))
        lines << QStringLiteral("var wBar=0; var nBar=%1;").arg(chart.series.size());
    lines << QStringLiteral("var selectedG=0;");
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const QString font = activityFont(form);
    // Put together in the order a canvas font needs: weight, size, family. With nX ticked and a
    // size of 12 it begins with bold 12px, followed by the font family.
    const QString axisFont = (FieldChecked(form, QStringLiteral("nX")) ? QStringLiteral("bold ")
                                                                      : QString()) +
                             QString::number(SpinValue(form, "tamaTexto")) + QStringLiteral("px ") +
                             font;
    // Each pair names a value for the script in the resource file. Free text goes through Quoted
    // and yes or no through BoolText, while colours and numbers go in as they are. The colours of
    // all three series are passed even when a series has no name, and the value labels stay off in
    // exercises where the learner picks values, whatever the tick box says.
    return calculation::CalculationGameScript(
        context, packagePath, QStringLiteral(":/lineas/plexonLineas.js"),
        {{"CHART_KIND", QString::number(bars(form) ? 1 : 0)},
         {"EXERCISE", QString::number(exerciseOf(form))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"WEB_FONT", BoolText(pagekit::IsWebFont(FieldText(form, QStringLiteral("FonteActividade"))))},
         {"AXIS_FONT", pagekit::Quoted(axisFont)},
         {"ACTIVITY_FONT", pagekit::Quoted(font)},
         {"X_COLOR", pagekit::ButtonColor(form, QStringLiteral("xColor"))},
         {"Y_TITLE", pagekit::Quoted(FieldText(form, QStringLiteral("TextoY")))},
         {"Y_COLOR", pagekit::ButtonColor(form, QStringLiteral("yFontColor"))},
         {"Y_SIZE", QString::number(SpinValue(form, "fontYSize"))},
         {"S1_COLOR", pagekit::ButtonColor(form, QStringLiteral("s1Color"))},
         {"S2_COLOR", pagekit::ButtonColor(form, QStringLiteral("s2Color"))},
         {"S3_COLOR", pagekit::ButtonColor(form, QStringLiteral("s3Color"))},
         {"VALUE_LABELS", BoolText(FieldChecked(form, QStringLiteral("datosGrafico")) &&
                                   !PicksValues(exerciseOf(form)))},
         {"LOCK_RIGHT", BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta")))},
         {"SHOW_SOLUTION", BoolText(solutionOnTime(form))}},
        pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js"))));
}

} // namespace activities::lineas
