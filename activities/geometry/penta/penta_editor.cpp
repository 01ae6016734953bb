/*
 * Builds the editor of the piece-covering activity and keeps its controls, picture and solution in
 * line with each other. The controls come from a table of rows and are afterwards found by name.
 * The hidden grid "pezas" is the source for the figure: the designer writes it, and
 * PaintPentaBoard derives from it the picture, the shared solution grid and, when the figure is to
 * be rebuilt, the piece counts. Changes to most board settings repaint at once, but only after the
 * first FormShow has finished, since values set earlier would cause needless repaints.
 */
#include "penta_editor.h"

#include "activities/geometry/common/geometry_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "penta_designer.h"
#include "penta_picture.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace penta {

// One grid for the whole program, made on first use from an empty list of pieces. It is returned
// by reference so that PaintPentaBoard can replace its contents; whichever editor painted last has
// set it.
SolutionGrid &PentaSolutionGrid()
{
    static SolutionGrid grid = SolutionFromPieces({});
    return grid;
}

} // namespace penta

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Orange = 0x0080FF;
// Red is the lowest byte: 0x00FFFF has no blue and full green and red, which makes yellow. Read as
// the usual red, green, blue it would be cyan.
constexpr int Yellow = 0x00FFFF;
constexpr int Grey = 0x808080;
constexpr int LightGrey = 0xD4D4D4;
constexpr int Black = 0x000000;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"TangraRadio", Kind::RadioGroup, "", "Activity|Free covering|Rebuild the figure", NoFlag, 1, {}, cell(0, 1)},
    {"@board", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 6, 1, Qt::AlignTop)},
    {"Base", Kind::Image, "@board", "", NoFlag, 0, {}, shell::inColumn()},
    {"pezas", Kind::StringGrid, "@board", "", Hidden, 0, {}, shell::inColumn()},
    {"@steps", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0, 1, 1, Qt::AlignLeft)},
    {"Label6", Kind::Label, "@steps", "➀", NoFlag, 0, {}, shell::inRow()},
    {"EtiquetaSolucion", Kind::Label, "@steps", "Mode and options", NoFlag, 0, {}, shell::inRow()},
    {"Label7", Kind::Label, "@steps", "➁", NoFlag, 0, {}, shell::inRow()},
    {"EtiquetaTanCli", Kind::Label, "@steps", "Double-click the board to design the figure", NoFlag, 0, {}, shell::inRow(1)},

    {"GroupBox1", Kind::GroupBox, "", "Pieces", NoFlag, 0, {}, cell(1, 1)},
    {"Image1", Kind::Image, "GroupBox1", "", NoFlag, 0, {}, cell(0, 0, 1, 6)},
    {"nump1", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
    {"nump2", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(1, 3)},
    {"nump3", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(1, 5)},
    {"nump4", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(2, 1)},
    {"nump5", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(2, 3)},
    {"nump6", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(2, 5)},
    {"nump7", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(3, 1)},
    {"nump8", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(3, 3)},
    {"nump9", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(3, 5)},
    {"nump10", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(4, 1)},
    {"nump11", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(4, 3)},
    {"nump12", Kind::SpinEdit, "GroupBox1", "", NoFlag, 1, {0, 1000}, cell(4, 5)},
    {"CheckBox1", Kind::CheckBox, "GroupBox1", "All pieces in one colour", Checked, 0, {}, cell(5, 0, 1, 4)},
    {"FondoMostra1", Kind::ColorButton, "GroupBox1", "", NoFlag, Orange, {}, cell(5, 4, 1, 2)},
    {"@colours", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(6, 0, 1, 6, Qt::AlignLeft)},
    {"corp1", Kind::ColorButton, "@colours", "1", Disabled, Orange, {}, shell::inRow()},
    {"corp2", Kind::ColorButton, "@colours", "2", Disabled, Orange, {}, shell::inRow()},
    {"corp3", Kind::ColorButton, "@colours", "3", Disabled, Orange, {}, shell::inRow()},
    {"corp4", Kind::ColorButton, "@colours", "4", Disabled, Orange, {}, shell::inRow()},
    {"corp5", Kind::ColorButton, "@colours", "5", Disabled, Orange, {}, shell::inRow()},
    {"corp6", Kind::ColorButton, "@colours", "6", Disabled, Orange, {}, shell::inRow()},
    {"@colours2", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(7, 0, 1, 6, Qt::AlignLeft)},
    {"corp7", Kind::ColorButton, "@colours2", "7", Disabled, Orange, {}, shell::inRow()},
    {"corp8", Kind::ColorButton, "@colours2", "8", Disabled, Orange, {}, shell::inRow()},
    {"corp9", Kind::ColorButton, "@colours2", "9", Disabled, Orange, {}, shell::inRow()},
    {"corp10", Kind::ColorButton, "@colours2", "10", Disabled, Orange, {}, shell::inRow()},
    {"corp11", Kind::ColorButton, "@colours2", "11", Disabled, Orange, {}, shell::inRow()},
    {"corp12", Kind::ColorButton, "@colours2", "12", Disabled, Orange, {}, shell::inRow()},
    {"posicion", Kind::GroupBox, "GroupBox1", "Pieces start", NoFlag, 0, {}, cell(8, 0, 1, 6)},
    {"posDereita", Kind::RadioButton, "posicion", "→", Checked, 0, {}, cell(0, 0)},
    {"posAbaixo", Kind::RadioButton, "posicion", "↓", NoFlag, 0, {}, cell(0, 1)},
    {"@corners", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(9, 0, 1, 6, Qt::AlignLeft)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"_01Fondo", Kind::GroupBox, "", "Board", NoFlag, 0, {}, cell(2, 1)},
    {"RadioButton1", Kind::RadioButton, "_01Fondo", "Grid of lines", Checked, 0, {}, cell(0, 0)},
    {"RadioButton2", Kind::RadioButton, "_01Fondo", "Grid of dots", NoFlag, 0, {}, cell(0, 1)},
    {"corRejilla", Kind::ColorButton, "_01Fondo", "", NoFlag, Grey, {}, cell(1, 1), "Cor"},
    {"anchoLinea", Kind::SpinEdit, "_01Fondo", "", NoFlag, 1, {0, 30}, cell(2, 1), "Ancho"},
    {"NumCol", Kind::SpinEdit, "_01Fondo", "", NoFlag, 20, {3, 2000}, cell(3, 1), "PentaColumnas"},
    {"NumFil", Kind::SpinEdit, "_01Fondo", "", NoFlag, 20, {3, 2000}, cell(4, 1), "PentaFilas"},
    {"tamCela", Kind::SpinEdit, "_01Fondo", "", NoFlag, 20, {5, 200, 5}, cell(5, 1), "PentaCela"},

    {"Min", Kind::GroupBox, "", "Miniature", NoFlag, 0, {}, cell(3, 1)},
    {"Miniatura", Kind::CheckBox, "Min", "Show a miniature", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"cFondoExemplo", Kind::ColorButton, "Min", "", NoFlag, Yellow, {}, cell(1, 1), "Fondo"},
    {"TangraLinea", Kind::CheckBox, "Min", "Outline every piece", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"cBordeExemplo", Kind::ColorButton, "Min", "", Disabled, Black, {}, cell(3, 1), "Cor"},

    {"GroupBox3", Kind::GroupBox, "", "Guide", NoFlag, 0, {}, cell(4, 1)},
    {"PorSol", Kind::CheckBox, "GroupBox3", "Show the solution", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Transparencia", Kind::SpinEdit, "GroupBox3", "", Disabled, 7, {0, 10}, cell(1, 1), "TangramOpacidade"},
    {"cFondoGuia", Kind::ColorButton, "GroupBox3", "", Disabled, LightGrey, {}, cell(2, 1), "Fondo"},
    {"TangraGuia", Kind::CheckBox, "GroupBox3", "Outline every piece", Disabled, 0, {}, cell(3, 0, 1, 2)},
    {"cBordeGuia", Kind::ColorButton, "GroupBox3", "", Disabled, Black, {}, cell(4, 1), "Cor"},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
    {"FonteActividade", Kind::Edit, "GroupPun", "Verdana, Geneva, sans-serif", Hidden | ReadOnly, 0, {}, cell(2, 0)},
    {"tamaTexto", Kind::SpinEdit, "GroupPun", "", Hidden, 4, {4, 2000}, cell(2, 1)},
};
// clang-format on

// The editor's picture: the board with its last grid line.
constexpr int PictureSide = penta::BoardSize + 1;

} // namespace

TAPentaW::TAPentaW(QWidget *parent)
    : formkit::Form(QStringLiteral("APentaW"), parent)
{
    // The shared controls come first, then this editor's own, and the general set-up last, when
    // both sets exist.
    BuildActivityControls(*this, penta::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Opens on the activity's own page, if the form has both the page control and that page.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Creates the controls of contentRows, then gives them what the rows cannot express: table size,
// language keys, pictures and connections.
void TAPentaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("PentaContent"));
    auto *contentGrid = new QGridLayout(content);
    // Has to run before the lookups below, which find the controls by the names in the rows.
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is one past the last row in use, so an empty row takes the spare height and the
    // controls stay together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // Kept here as PaintPentaBoard reads it at each repaint. It is a store and not a display.
    m_table = shell::ControlNamed<formkit::StringGrid>(*this, "pezas");
    m_table->setColCount(penta::TableColumns);
    // The number of rows is the limit on pieces: the designer adds none when no row is free.
    m_table->setRowCount(penta::TableRows);
    // Without fixed rows and columns there are no headers: row 0 can hold a piece, and column 0
    // holds the placement numbers.
    m_table->setFixedRows(0);
    m_table->setFixedCols(0);
    m_table->setEditable(false);

    auto *base = shell::ControlNamed<formkit::ImageView>(*this, "Base");
    // The widget is exactly as large as the board picture with its last line.
    base->setFixedSize(PictureSide, PictureSide);
    base->setCursor(Qt::PointingHandCursor);
    // Double clicks on the picture reach BaseDblClick through eventFilter.
    base->installEventFilter(this);
    shell::SetHintKey(base, QStringLiteral("EtiquetaTanCli"));
    const std::pair<const char *, const char *> captions[] = {
        {"GroupBox3", "TangramGuia"},   {"Min", "TangramMiniatura"}, {"GroupBox1", "PentaPezas"},
        {"_01Fondo", "PentaTaboleiro"}, {"RadioButton1", "TangramLineas"},
        {"RadioButton2", "TangramPuntos"}, {"CheckBox1", "PentaUnhaCor"},
        {"posicion", "PentaPosicion"}, {"EtiquetaTanCli", "PentaDobreClic"}};
    // From here on the captions come from the language texts; the English ones in the rows are
    // what the controls were created with.
    for (const auto &[field, key] : captions)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // Each count shows the number of its piece in the picture above.
    for (int k = 1; k <= penta::TypeCount; ++k) {
        auto *count = find<QSpinBox>(QStringLiteral("nump%1").arg(k));
        // A prefix is shown but is no part of value(): piece 3 with a count of 2 reads "3: 2" and
        // still gives 2.
        count->setPrefix(QStringLiteral("%1: ").arg(k));
        shell::SetHintKey(count, QStringLiteral("PentaPezas"));
        shell::SetHintKey(find<QWidget>(QStringLiteral("corp%1").arg(k)), QStringLiteral("Cor"));
    }
    auto *pieces = shell::ControlNamed<formkit::ImageView>(*this, "Image1");
    pieces->setAutoSize(true);
    pieces->setImage(penta::PieceSetPicture());
    // Called with the default group, the mode choice.
    geometry::PlainModeChoices(*this);
    auto *mode = shell::ControlNamed<formkit::RadioGroup>(*this, "TangraRadio");

    connect(mode, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TangraRadioClick(); }); });
    // These three options change which other controls are open, not the board picture, so they
    // need no repaint.
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PorSol"), &TAPentaW::PorSolClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "TangraGuia"), &TAPentaW::TangraGuiaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "TangraLinea"),
            &TAPentaW::TangraLineaClick);
    // Qt sends toggled and valueChanged also when code sets the value, as while a form is being
    // filled. That is why these handlers go through whileShowing.
    connect(shell::ControlNamed<QCheckBox>(*this, "CheckBox1"), &QCheckBox::toggled, this,
            [this] { whileShowing(&TAPentaW::CheckBox1Change); });
    connect(shell::ControlNamed<QSpinBox>(*this, "anchoLinea"), &QSpinBox::valueChanged, this,
            [this] { whileShowing(&TAPentaW::PaintPentaBoard); });
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "corRejilla"),
            &formkit::ColorButton::colorChanged, this,
            [this] { whileShowing(&TAPentaW::PaintPentaBoard); });
    // The two grid buttons share one parent and exclude each other, so a switch either way toggles
    // this one. Connecting both would paint twice.
    connect(shell::ControlNamed<QRadioButton>(*this, "RadioButton2"), &QRadioButton::toggled, this,
            [this] { whileShowing(&TAPentaW::PaintPentaBoard); });
}

// Runs the handler only once FormShow has finished for the first time. Until then changes are
// ignored, because FormShow itself brings everything up to date. Errors are caught by guarded and
// do not pass into Qt's signal code.
void TAPentaW::whileShowing(void (TAPentaW::*handler)())
{
    if (m_showing)
        formkit::guarded([&] { (this->*handler)(); });
}

bool TAPentaW::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double click on the board picture is taken and ends here; other events go on as
    // usual.
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched == find<QWidget>(QStringLiteral("Base"))) {
        formkit::guarded([this] { BaseDblClick(); });
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TAPentaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // They must not run the set-up again.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the whole form in line with the values it now holds. The shared part comes first, since
// it fills in choices that are not yet set.
void TAPentaW::FormShow()
{
    geometry::ShowGeometryEditor(*this, penta::ControlOptions());
    applyDependents();
    CheckBox1Change();
    PaintPentaBoard();
    // Set last, so that changes made by the steps above do not each start a repaint during the
    // first showing.
    m_showing = true;
}

// Derives everything from the table anew and keeps nothing from the last painting, so it can be
// called after any change. Picture and solution come from the same list of pieces and cannot
// differ.
void TAPentaW::PaintPentaBoard()
{
    const std::vector<penta::PieceRow> pieces = penta::PlacedPieces(*m_table);
    // Assigns through the returned reference and so replaces the shared grid, even when the table
    // is empty.
    penta::PentaSolutionGrid() = penta::SolutionFromPieces(pieces);
    shell::ControlNamed<formkit::ImageView>(*this, "Base")
        ->setImage(penta::BoardPicture(pieces, penta::BoardLookOf(*this),
                                       penta::PieceColoursOf(*this),
                                       penta::ButtonColour(*this, QStringLiteral("cBordeGuia"))));
    // The counts follow the laid-out figure only when it is to be rebuilt;
    // for free covering they are the author's own choice of pieces. Setting
    // them is no change of the author's: the saved flag stays.
    if (!penta::RebuildsFigure(*this))
        return;
    // All twelve counts are set, also those of types not on the board: a figure of two pieces of
    // type 3 and one of type 5 gives 2, 1 and ten zeros. Counts typed by the author are
    // overwritten in this mode.
    const std::array<int, penta::TypeCount> counts = penta::PlacedCounts(*m_table);
    for (int k = 1; k <= penta::TypeCount; ++k)
        find<QSpinBox>(QStringLiteral("nump%1").arg(k))->setValue(counts[k - 1]);
}

// Opens the designer on the current counts and waits until it is closed.
void TAPentaW::BaseDblClick()
{
    {
        // The inner block destroys the designer before the repaint below.
        TponPentaW designer(*this);
        // The full counts have to be in place before runModal, because the designer takes the
        // pieces already laid out off them when it is shown. With nump5 at 4 and three such pieces
        // on the board, one is left in the stock.
        for (int k = 1; k <= penta::TypeCount; ++k)
            designer.setStock(k, find<QSpinBox>(QStringLiteral("nump%1").arg(k))->value());
        designer.runModal();
    }
    // There is no cancel: however the designer was left, the picture, the
    // solution and the counts follow the table.
    PaintPentaBoard();
}

// The one place that decides which controls are shown or open. It works from the present state and
// not from what was clicked, so running it again changes nothing and the click handlers can share
// it.
void TAPentaW::applyDependents()
{
    const bool rebuild = penta::RebuildsFigure(*this);
    // Board picture, miniature, guide and the step label with its hint matter only for a figure to
    // rebuild, so they go together.
    for (const char *name : {"Base", "Min", "GroupBox3", "Label7", "EtiquetaTanCli"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(rebuild);
    geometry::EnableGuideControls(*this);
    // The miniature's outline colour is open only while its pieces are outlined.
    shell::ControlNamed<QWidget>(*this, "cBordeExemplo")
        ->setEnabled(shell::ControlNamed<QCheckBox>(*this, "TangraLinea")->isChecked());
}

// With one colour for all pieces the twelve single colour buttons are closed. They are only
// disabled, so the colours chosen in them are still there when the box is cleared.
void TAPentaW::CheckBox1Change()
{
    const bool one = shell::ControlNamed<QCheckBox>(*this, "CheckBox1")->isChecked();
    for (int k = 1; k <= penta::TypeCount; ++k)
        find<QWidget>(QStringLiteral("corp%1").arg(k))->setEnabled(!one);
}

// Opens or closes the guide's settings through EnableGuideControls.
void TAPentaW::PorSolClick()
{
    applyDependents();
}

void TAPentaW::TangraGuiaClick()
{
    applyDependents();
}

// Opens or closes the miniature's outline colour.
void TAPentaW::TangraLineaClick()
{
    applyDependents();
}

void TAPentaW::TangraRadioClick()
{
    // Hiding keeps every value: switching back shows them as they were.
    applyDependents();
}

} // namespace activities

namespace activities::penta {

// The constructor and FormShow both pass these options, so the controls are built and shown by the
// same settings. The object is created once and lives until the program ends, so the reference
// stays valid.
const ActivityEditorOptions &ControlOptions()
{
    // Fields not named here keep the defaults of ActivityEditorOptions.
    static const ActivityEditorOptions options{
        .typeCode = "PENTA",
        .titleLabel = "MenuPenta",
        .descriptionLabel = "DescribePenta",
        // Its activity font is a fixed, hidden setting.
        .activityFontButton = false,
    };
    return options;
}

} // namespace activities::penta
