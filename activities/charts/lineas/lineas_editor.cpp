/*
 * Builds the editor form from the table contentRows and keeps its data grid in step with the text
 * fields. The constructor adds the controls shared with the calculation activities first, then
 * buildContent adds the chart's own, and the form set-up runs last over both. From then on the
 * work is driven by events: showing the form starts FormShow, leaving a label or name field copies
 * the headings into the grid, and a double click on the grid opens the data dialog. Field names
 * are the link between the parts: buildContent, the copying code and the page writers look
 * controls up by the strings in contentRows.
 */
#include "lineas_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "lineas_dialog.h"
#include "lineas_page.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace lineas {

// The key LINEAS is also what the constructor gives BuildCalculationControls and what PageType
// gives CalculationPageType, so the three have to change together.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The labels and names travel in their own fields; the table's headings
    // follow them whenever one is left.
    calculation::SaveProjectMedia(form, QStringLiteral("LINEAS"), saveAs);
}

} // namespace lineas

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Starting text of both FonteActividade and FonteTitulo, a CSS family list whose last entry is the
// generic fallback.
const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Black = 0x000000;
// The lowest byte is red, so 0x0000FF is red 255 with no green or blue; read as a web colour it
// would be blue.
constexpr int Red = 0x0000FF;
constexpr int Green = 0x008000;
// From the top byte down: blue 0xF0 = 240, green 0xCA = 202, red 0xA6 = 166, which a style sheet
// would write as a6caf0.
constexpr int SkyBlue = 0xF0CAA6;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"@left", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0, 1, 1, Qt::AlignTop)},
    {"@middle", Kind::Panel, "", "", Nested, 0, {}, cell(0, 1, 1, 1, Qt::AlignTop)},
    {"@right", Kind::Panel, "", "", Nested, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},

    {"@labels", Kind::GroupBox, "@left", "", Holder, 0, {}, shell::inColumn(), "LineasRotulos"},
    {"FonteActividade", Kind::Edit, "@labels", DefaultFont, ReadOnly, 0, {}, cell(0, 1), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@labels", "", Shared, 0, {}, cell(0, 2)},
    {"tamaTexto", Kind::SpinEdit, "@labels", "", NoFlag, 10, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"xColor", Kind::ColorButton, "@labels", "", NoFlag, Black, {}, cell(2, 1), "CorLetra"},
    {"nX", Kind::CheckBox, "@labels", "N", NoFlag, 0, {}, cell(3, 1, 1, 2)},

    {"@xaxis", Kind::GroupBox, "@left", "", Holder, 0, {}, shell::inColumn(), "LineasEixoX"},
    {"TextoX", Kind::Edit, "@xaxis", "", NoFlag, 30, {}, cell(0, 1, 1, 2), "LineasTituloEixo"},
    {"fontXSize", Kind::SpinEdit, "@xaxis", "", NoFlag, 10, {4, 30}, cell(1, 1), "TamaLetra"},
    {"xFontColor", Kind::ColorButton, "@xaxis", "", NoFlag, Black, {}, cell(2, 1), "CorLetra"},
    {"LabelX1", Kind::Label, "@xaxis", "1", NoFlag, 0, {}, cell(3, 0)},
    {"X1", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(3, 1, 1, 2)},
    {"LabelX2", Kind::Label, "@xaxis", "2", NoFlag, 0, {}, cell(4, 0)},
    {"X2", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(4, 1, 1, 2)},
    {"LabelX3", Kind::Label, "@xaxis", "3", NoFlag, 0, {}, cell(5, 0)},
    {"X3", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(5, 1, 1, 2)},
    {"LabelX4", Kind::Label, "@xaxis", "4", NoFlag, 0, {}, cell(6, 0)},
    {"X4", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(6, 1, 1, 2)},
    {"LabelX5", Kind::Label, "@xaxis", "5", NoFlag, 0, {}, cell(7, 0)},
    {"X5", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(7, 1, 1, 2)},
    {"LabelX6", Kind::Label, "@xaxis", "6", NoFlag, 0, {}, cell(8, 0)},
    {"X6", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(8, 1, 1, 2)},
    {"LabelX7", Kind::Label, "@xaxis", "7", NoFlag, 0, {}, cell(9, 0)},
    {"X7", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(9, 1, 1, 2)},
    {"LabelX8", Kind::Label, "@xaxis", "8", NoFlag, 0, {}, cell(10, 0)},
    {"X8", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(10, 1, 1, 2)},
    {"LabelX9", Kind::Label, "@xaxis", "9", NoFlag, 0, {}, cell(11, 0)},
    {"X9", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(11, 1, 1, 2)},
    {"LabelX10", Kind::Label, "@xaxis", "10", NoFlag, 0, {}, cell(12, 0)},
    {"X10", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(12, 1, 1, 2)},
    {"LabelX11", Kind::Label, "@xaxis", "11", NoFlag, 0, {}, cell(13, 0)},
    {"X11", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(13, 1, 1, 2)},
    {"LabelX12", Kind::Label, "@xaxis", "12", NoFlag, 0, {}, cell(14, 0)},
    {"X12", Kind::Edit, "@xaxis", "", NoFlag, 15, {}, cell(14, 1, 1, 2)},

    {"@yaxis", Kind::GroupBox, "@middle", "", Holder, 0, {}, shell::inColumn(), "LineasEixoY"},
    {"TextoY", Kind::Edit, "@yaxis", "", NoFlag, 30, {}, cell(0, 1), "LineasTituloEixo"},
    {"fontYSize", Kind::SpinEdit, "@yaxis", "", NoFlag, 10, {4, 30}, cell(1, 1), "TamaLetra"},
    {"yFontColor", Kind::ColorButton, "@yaxis", "", NoFlag, Black, {}, cell(2, 1), "CorLetra"},
    {"inicio", Kind::SpinEdit, "@yaxis", "", NoFlag, 0, {-100000, 100000, 10}, cell(3, 1), "Inicio"},
    {"incre", Kind::SpinEdit, "@yaxis", "", NoFlag, 50, {1, 100000, 10}, cell(4, 1), "Incremento"},
    {"numDiv", Kind::SpinEdit, "@yaxis", "", NoFlag, 10, {2, 2000}, cell(5, 1), "Divisions"},
    {"espaVal", Kind::SpinEdit, "@yaxis", "", NoFlag, 10, {1, 2000}, cell(6, 1), "LineasPasoValor"},

    {"@series", Kind::GroupBox, "@middle", "", Holder, 0, {}, shell::inColumn(), "LineasSeries"},
    {"LabelS1", Kind::Label, "@series", "1", NoFlag, 0, {}, cell(0, 0)},
    {"item1", Kind::Edit, "@series", "", NoFlag, 30, {}, cell(0, 1)},
    {"s1Color", Kind::ColorButton, "@series", "", NoFlag, Red, {}, cell(0, 2)},
    {"LabelS2", Kind::Label, "@series", "2", NoFlag, 0, {}, cell(1, 0)},
    {"item2", Kind::Edit, "@series", "", NoFlag, 30, {}, cell(1, 1)},
    {"s2Color", Kind::ColorButton, "@series", "", NoFlag, Green, {}, cell(1, 2)},
    {"LabelS3", Kind::Label, "@series", "3", NoFlag, 0, {}, cell(2, 0)},
    {"item3", Kind::Edit, "@series", "", NoFlag, 30, {}, cell(2, 1)},
    {"s3Color", Kind::ColorButton, "@series", "", NoFlag, SkyBlue, {}, cell(2, 2)},

    {"@title", Kind::GroupBox, "@middle", "", Holder, 0, {}, shell::inColumn(), "PaqueteTitulo"},
    {"TitPri", Kind::Edit, "@title", "", NoFlag, 0, {}, cell(0, 1, 1, 2), "PaqueteTitulo"},
    {"FonteTitulo", Kind::Edit, "@title", DefaultFont, ReadOnly, 0, {}, cell(1, 1), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "@title", "", Shared, 0, {}, cell(1, 2)},
    {"tamaTit", Kind::SpinEdit, "@title", "", NoFlag, 10, {4, 100}, cell(2, 1), "TamaLetra"},
    {"TitColor", Kind::ColorButton, "@title", "", NoFlag, Black, {}, cell(3, 1), "CorLetra"},
    {"@titleStyle", Kind::Panel, "@title", "", Nested, 0, {}, cell(4, 1, 1, 2, Qt::AlignLeft)},
    {"nTit", Kind::CheckBox, "@titleStyle", "N", NoFlag, 0, {}, shell::inRow()},
    {"iTit", Kind::CheckBox, "@titleStyle", "I", NoFlag, 0, {}, shell::inRow(1)},

    {"@chart", Kind::GroupBox, "@right", "", Holder, 0, {}, shell::inColumn(), "LineasGrafico"},
    {"TipoGrafico", Kind::RadioGroup, "@chart", "Gr\u00e1fico|Li\u00f1as|Barras", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"TipoEsta", Kind::RadioGroup, "@chart", "Tipo|1|2|3|4|5", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"ancho", Kind::SpinEdit, "@chart", "", NoFlag, 500, {100, 100000, 10}, cell(2, 1), "Ancho"},
    {"alto", Kind::SpinEdit, "@chart", "", NoFlag, 300, {100, 100000, 10}, cell(3, 1), "alto"},
    {"datosGrafico", Kind::CheckBox, "@chart", "Valores", Checked, 0, {}, cell(4, 0, 1, 2)},
    {"mostrarCampos", Kind::CheckBox, "@chart", "Taboa", Checked, 0, {}, cell(5, 0, 1, 2)},
    {"tamFonTaboa", Kind::SpinEdit, "@chart", "", NoFlag, 10, {4, 30}, cell(6, 1), "LineasTamaTaboa"},
    {"LabelCorrecta", Kind::CheckBox, "@chart", "Bloquear", Checked, 0, {}, cell(7, 0, 1, 2)},
    {"@corners", Kind::Panel, "@chart", "", Nested, 0, {}, cell(8, 0, 1, 2, Qt::AlignLeft)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"@data", Kind::GroupBox, "@right", "", Holder, 0, {}, shell::inColumn(), "GroupDatos"},
    {"TablaDatos", Kind::StringGrid, "@data", "", NoFlag, 0, {}, cell(0, 0)},

    {"GroupPun", Kind::GroupBox, "@right", "Puntos", NoFlag, 0, {}, shell::inColumn()},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

QString labelField(int p)
{
    // Points count from 1, so labelField(3) gives X3. The result has to match a name in
    // contentRows, because the callers dereference the field they find without a check.
    return QStringLiteral("X%1").arg(p);
}

// Series count from 1 as well: nameField(2) gives item2, and the same s is the series' column in
// the grid, column 0 being taken by the labels.
QString nameField(int s)
{
    return QStringLiteral("item%1").arg(s);
}

} // namespace

// The form opens on the tab Actividade when both the page control and that tab are found; if
// either lookup gives null, the current page stays as it was.
TALineasW::TALineasW(QWidget *parent)
    : formkit::Form(QStringLiteral("ALineasW"), parent)
{
    calculation::BuildCalculationControls(*this, QStringLiteral("LINEAS"));
    // Has to come before anything that uses m_table, which is null until buildContent has looked
    // the grid up.
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Works in a fixed order: create the controls, size and fill the grid, attach text and hint keys,
// then wire up the signals and event filters. Every later step looks up controls by name, so none
// of them can move ahead of BuildControls.
void TALineasW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("LineasContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    // The three panels take columns 0 to 2 of row 0. Giving the stretch to the unused column 3 and
    // row 1 sends spare space there, so the panels stay together at the top left when the window
    // grows.
    contentGrid->setColumnStretch(3, 1);
    contentGrid->setRowStretch(1, 1);

    m_table = shell::ControlNamed<formkit::StringGrid>(*this, "TablaDatos");
    // One column and one row more than the data, for the headings: 4 columns by 13 rows. Value
    // cells therefore start at column 1, row 1, and their indexes are the series and point numbers
    // themselves.
    m_table->setColCount(lineas::SeriesCount + 1);
    m_table->setRowCount(lineas::PointCount + 1);
    m_table->setFixedRows(1);
    m_table->setFixedCols(1);
    // Typing into the cells is off, which leaves the double click free to open the data dialog.
    m_table->setEditable(false);
    m_table->setSelectedColor(0x99CCCC); // red 204, green 204, blue 153
    for (int c = 0; c <= lineas::SeriesCount; ++c)
        m_table->setColumnWidth(c, 120);
    for (int r = 0; r <= lineas::PointCount; ++r)
        m_table->setRowHeightOf(r, 18);
    // Room for the whole grid without scrolling: 4 columns of 120 plus 8 gives 488, 13 rows of 18
    // plus 8 gives 242. The 4 and 13 are SeriesCount + 1 and PointCount + 1 written out, so they
    // need changing along with those constants.
    m_table->setMinimumSize(4 * 120 + 8, 13 * 18 + 8);
    // ChartDataOf turns all 36 value cells into whole numbers, also those of points without a
    // label, so each one starts with a readable 0 and not blank.
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        for (int p = 1; p <= lineas::PointCount; ++p)
            m_table->setCell(s, p, QStringLiteral("0"));
    // The view's signal carries the index that was clicked, which is dropped here: the dialog is
    // about the whole table, whichever cell was hit.
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this] { formkit::guarded([this] { TablaDatosDblClick(); }); });

    // Captions that other editors give other meanings take keys of their own.
    const std::pair<const char *, const char *> captions[] = {
        {"nX", "ACFontBold"},           {"nTit", "ACFontBold"},
        {"iTit", "ACFontItalic"},       {"TipoEsta", "LineasTipoEsta"},
        {"mostrarCampos", "LineasTaboa"}, {"LabelCorrecta", "LineasBloquear"},
        {"datosGrafico", "LineasValores"}};
    for (const auto &[field, key] : captions)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // The names s1Color to s3Color are built from the series number; the three buttons share a
    // single hint.
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        shell::SetHintKey(find<QWidget>(QStringLiteral("s%1Color").arg(s)),
                          QStringLiteral("LineasCorSerie"));
    for (const char *group : {"TipoGrafico", "TipoEsta"}) {
        auto *options = shell::ControlNamed<formkit::RadioGroup>(*this, group);
        // Qt hands a widget's font down to its children, so making the group bold for its title
        // would turn the option texts bold too. Each button therefore gets a copy of its own font
        // with bold switched off.
        QFont bold = options->font();
        bold.setBold(true);
        options->setFont(bold);
        for (int k = 0; k < options->count(); ++k) {
            QFont plain = options->button(k)->font();
            plain.setBold(false);
            options->button(k)->setFont(plain);
        }
    }
    auto *exercise = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoEsta");
    exercise->setColumns(2);
    // Values printed on the points would give the answers away where the learner picks them.
    auto *valueLabels = shell::ControlNamed<QWidget>(*this, "datosGrafico");
    shell::SetHintKey(valueLabels, QStringLiteral("LineasValoresPistas"));
    // The pointers are captured by value because the lambda outlives this method inside the
    // connection. Only the enabled state changes and the tick stays as it was, which is why
    // GameScriptLines tests PicksValues again before it turns the value labels on.
    const auto followExercise = [exercise, valueLabels] {
        valueLabels->setEnabled(!lineas::PicksValues(exercise->itemIndex()));
    };
    connect(exercise, &formkit::RadioGroup::clicked, this, followExercise);
    // The connection reacts to clicks alone, so one direct call brings the box in line with the
    // option the group starts with.
    followExercise();
    // Twelve label fields and three name fields send their events through eventFilter. A field
    // left out here would no longer update its heading when the user leaves it.
    for (int p = 1; p <= lineas::PointCount; ++p)
        find<QLineEdit>(labelField(p))->installEventFilter(this);
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        find<QLineEdit>(nameField(s))->installEventFilter(this);
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Skipping it keeps FormShow from running again over an editor that is already open.
void TALineasW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Watches the label and name fields for loss of focus. Tabbing or clicking to another control
// copies the headings; switching to another window does not, since the user is still in the field.
bool TALineasW::eventFilter(QObject *watched, QEvent *event)
{
    // Another window taking the focus leaves no field.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit *>(watched) &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
        formkit::guarded([this] { X1Exit(); });
    // Copying the headings does not consume the event: the answer is the base class's in every
    // case, so the line edit can still do its own focus handling.
    return formkit::Form::eventFilter(watched, event);
}

// Passes the shared editor routine the list of controls for line charts; it runs on each show that
// the program itself asked for.
void TALineasW::FormShow()
{
    ShowActivityEditor(*this, calculation::LineChartControls());
}

// One handler for all fifteen watched fields, not only X1. It copies every heading again, so it
// need not know which field was left.
void TALineasW::X1Exit()
{
    CopyLabelsToGrid();
}

void TALineasW::CopyLabelsToGrid()
{
    // setCell takes the column first and the row second: the label X3 goes to column 0, row 3, and
    // the name item2 to column 2, row 0. Blank fields are copied too, which clears a heading whose
    // text was deleted.
    for (int p = 1; p <= lineas::PointCount; ++p)
        m_table->setCell(0, p, find<QLineEdit>(labelField(p))->text());
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        m_table->setCell(s, 0, find<QLineEdit>(nameField(s))->text());
}

// The headings are refreshed before Fill, so the grid holds the current labels and names even if
// no field has just lost the focus. FormShow comes before runModal, which holds this method until
// the dialog closes; the dialog is a local object and goes away on return.
void TALineasW::TablaDatosDblClick()
{
    TPonEstatisticaW dialog(*this);
    CopyLabelsToGrid();
    // A value that is no whole number (a damaged project) stops here, reported.
    dialog.Fill();
    dialog.FormShow();
    dialog.runModal();
}

} // namespace activities
