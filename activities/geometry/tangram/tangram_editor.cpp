/*
 * Builds the form on which a tangram activity is set up and keeps its controls, its preview and
 * the stored figure in step. The figure lives twice: in the hidden grid puntosTabla and in the
 * piece table that the designer edits. Showing the form reads the grid into the table, and
 * PaintTangramFigure writes the table back, so a load has to come before the first paint. The
 * click handlers refresh what is shown or enabled from the controls' values, and some also
 * repaint. A double click on the preview runs the designer and then repaints.
 */
#include "tangram_editor.h"

#include "activities/geometry/common/geometry_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "tangram_designer.h"
#include "tangram_figure.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Yellow = 0x00FFFF;
// The greys and black read the same from either end, so only Yellow shows the byte order: in this
// notation 0xFFFF00 would be blue and green, which is cyan.
constexpr int Grey = 0x808080;
constexpr int LightGrey = 0xD4D4D4;
constexpr int Black = 0x000000;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"TangraRadio", Kind::RadioGroup, "", "Activity|Free composition|Rebuild the figure", NoFlag, 1, {}, cell(0, 1)},
    {"@figure", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 6, 1, Qt::AlignTop)},
    {"Base", Kind::Image, "@figure", "", NoFlag, 0, {}, shell::inColumn()},
    {"puntosTabla", Kind::StringGrid, "@figure", "", Hidden, 0, {}, shell::inColumn()},
    {"SpeedButton2", Kind::SpeedButton, "@figure", "↻", NoFlag, 0, {}, shell::inColumn()},
    {"@steps", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0, 1, 1, Qt::AlignLeft)},
    {"Label6", Kind::Label, "@steps", "➀", NoFlag, 0, {}, shell::inRow()},
    {"EtiquetaSolucion", Kind::Label, "@steps", "Mode and options", NoFlag, 0, {}, shell::inRow()},
    {"Label7", Kind::Label, "@steps", "➁", NoFlag, 0, {}, shell::inRow()},
    {"EtiquetaTanCli", Kind::Label, "@steps", "Double-click the figure to design it", NoFlag, 0, {}, shell::inRow(1)},

    {"GroupBox1", Kind::GroupBox, "", "Guide", NoFlag, 0, {}, cell(1, 1)},
    {"PorSol", Kind::CheckBox, "GroupBox1", "Show the solution", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Transparencia", Kind::SpinEdit, "GroupBox1", "", Disabled, 7, {0, 10}, cell(1, 1), "TangramOpacidade"},
    {"cFondoGuia", Kind::ColorButton, "GroupBox1", "", Disabled, LightGrey, {}, cell(2, 1), "Fondo"},
    {"TangraGuia", Kind::CheckBox, "GroupBox1", "Outline every piece", Disabled, 0, {}, cell(3, 0, 1, 2)},
    {"cBordeGuia", Kind::ColorButton, "GroupBox1", "", Disabled, Black, {}, cell(4, 1), "Cor"},

    {"Min", Kind::GroupBox, "", "Miniature", NoFlag, 0, {}, cell(2, 1)},
    {"Miniatura", Kind::CheckBox, "Min", "Show a miniature", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"cFondoExemplo", Kind::ColorButton, "Min", "", NoFlag, Yellow, {}, cell(1, 1), "Fondo"},
    {"TangraLinea", Kind::CheckBox, "Min", "Outline every piece", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"cBordeExemplo", Kind::ColorButton, "Min", "", Disabled, Black, {}, cell(3, 1), "Cor"},

    {"GroupBox3", Kind::GroupBox, "", "Pieces", NoFlag, 0, {}, cell(3, 1)},
    {"Image1", Kind::Image, "GroupBox3", "", NoFlag, 0, {}, cell(0, 0, 1, 8)},
    {"CheckColor", Kind::CheckBox, "GroupBox3", "One colour per piece", NoFlag, 0, {}, cell(1, 0, 1, 8)},
    {"c_gt", Kind::ColorButton, "GroupBox3", "", NoFlag, Yellow, {}, cell(2, 0)},
    {"c_gt1", Kind::ColorButton, "GroupBox3", "1", Disabled, Yellow, {}, cell(2, 1)},
    {"c_gt2", Kind::ColorButton, "GroupBox3", "2", Disabled, Yellow, {}, cell(2, 2)},
    {"c_gt3", Kind::ColorButton, "GroupBox3", "3", Disabled, Yellow, {}, cell(2, 3)},
    {"c_gt4", Kind::ColorButton, "GroupBox3", "4", Disabled, Yellow, {}, cell(2, 4)},
    {"c_gt5", Kind::ColorButton, "GroupBox3", "5", Disabled, Yellow, {}, cell(2, 5)},
    {"c_gt6", Kind::ColorButton, "GroupBox3", "6", Disabled, Yellow, {}, cell(2, 6)},
    {"c_gt7", Kind::ColorButton, "GroupBox3", "7", Disabled, Yellow, {}, cell(2, 7)},
    {"@corners", Kind::Panel, "GroupBox3", "", Nested, 0, {}, cell(3, 0, 1, 8, Qt::AlignLeft)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"_01Fondo", Kind::GroupBox, "", "Background", NoFlag, 0, {}, cell(4, 1)},
    {"RadioButton1", Kind::RadioButton, "_01Fondo", "Grid of lines", Checked, 0, {}, cell(0, 0)},
    {"RadioButton2", Kind::RadioButton, "_01Fondo", "Grid of dots", NoFlag, 0, {}, cell(0, 1)},
    {"corRejilla", Kind::ColorButton, "_01Fondo", "", NoFlag, Grey, {}, cell(1, 1), "Cor"},
    {"anchoLinea", Kind::SpinEdit, "_01Fondo", "", NoFlag, 1, {0, 30}, cell(2, 1), "Ancho"},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
};
// clang-format on

// The preview: the figure area with its last grid line.
constexpr int PreviewSize = tangram::AreaSize + 1;

QColor colourOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(QString::fromLatin1(name));
    return formkit::toQColor(button ? button->buttonColor() : 0);
}

// The seven pieces as they wait in the designer's tray, each numbered as its
// colour button: the picture over the piece colours.
QImage piecesPicture()
{
    // Indexed by figure row, giving the number of the colour button: row 2, the medium triangle,
    // is 6, and row 6, the square, is 5. This is the inverse of the rows in pagePieces of
    // tangram_page.cpp; if one order changes without the other, the picture shows numbers that
    // colour other pieces on the page.
    static const int pageOrder[tangram::PieceCount] = {1, 2, 6, 3, 4, 7, 5};
    QImage picture(180, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(0.45, 0.45);
    painter.translate(-405, 5);
    const tangram::TangramFigure &start = tangram::StartLayout();
    for (int index = 0; index < tangram::PieceCount; ++index) {
        const QPolygon polygon(start[index].points);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(0xFF, 0xFF, 0x00));
        painter.drawPolygon(polygon);
        // At the piece's centre (its corners' mean), not its bounding box's:
        // two triangles that share a square would print on each other.
        QPointF centre;
        // For the two small triangles the bounding boxes have their centres at (445, 185) and
        // (455, 185), ten units apart, while the means lie near (433, 173) and (467, 197).
        for (const QPoint &corner : polygon)
            centre += corner;
        centre /= std::max<qsizetype>(1, polygon.size());
        painter.setFont(QFont(QStringLiteral("Sans"), 22, QFont::Bold));
        painter.drawText(QRectF(centre - QPointF(40, 40), QSizeF(80, 80)), Qt::AlignCenter,
                         QString::number(pageOrder[index]));
    }
    return picture;
}

} // namespace

TATangramW::TATangramW(QWidget *parent)
    : formkit::Form(QStringLiteral("ATangramW"), parent)
{
    BuildActivityControls(*this, tangram::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Makes the controls from contentRows, then fetches them by name to add what the table does not
// say: sizes, pictures, text keys and handlers. A row renamed in the table must be renamed in
// these lookups, in the handlers and in the page writers, which read the fields by the same names.
void TATangramW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("TangramContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(1, 1);
    // The empty row after the last takes the spare height, which keeps the groups together at the
    // top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "puntosTabla");
    m_grid->setColCount(tangram::GridColumns);
    m_grid->setRowCount(tangram::PieceCount);
    // Without fixed rows or columns the grid has no header cells: row 0 is piece 0 and column 0
    // its first x, as FigureFromGrid reads them.
    m_grid->setFixedRows(0);
    m_grid->setFixedCols(0);
    m_grid->setEditable(false);

    auto *base = shell::ControlNamed<formkit::ImageView>(*this, "Base");
    base->setFixedSize(PreviewSize, PreviewSize);
    // A first picture for the time before FormShow paints the stored figure. The start pieces
    // begin at x 410 and the picture ends at 400, so it shows the bare grid.
    base->setImage(tangram::FigurePicture(tangram::StartLayout(), {PreviewSize, PreviewSize},
                                          QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0x00),
                                          QColor(0xFF, 0xFF, 0x00)));
    base->installEventFilter(this);
    shell::SetHintKey(base, QStringLiteral("EtiquetaTanCli"));
    // Groups and options whose names other editors use for other things
    // take their captions from keys of their own.
    const std::pair<const char *, const char *> captions[] = {
        {"GroupBox1", "TangramGuia"},     {"Min", "TangramMiniatura"},
        {"_01Fondo", "TangramFondo"},     {"RadioButton1", "TangramLineas"},
        {"RadioButton2", "TangramPuntos"}};
    for (const auto &[field, key] : captions)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    auto *pieces = shell::ControlNamed<formkit::ImageView>(*this, "Image1");
    pieces->setAutoSize(true);
    pieces->setImage(piecesPicture());
    geometry::PlainModeChoices(*this);
    auto *mode = shell::ControlNamed<formkit::RadioGroup>(*this, "TangraRadio");

    connect(mode, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TangraRadioClick(); }); });
    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton2"),
            &TATangramW::SpeedButton2Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PorSol"), &TATangramW::PorSolClick);
    // Two steps in this order: the first brings the dependent controls up to date, the second
    // repaints, because the preview's outline colour follows this box.
    onClick(shell::ControlNamed<QAbstractButton>(*this, "TangraGuia"), [this] {
        TangraGuiaClick();
        TangraGuiaMouseUp();
    });
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Miniatura"), &TATangramW::MiniaturaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "TangraLinea"),
            &TATangramW::TangraLineaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "CheckColor"),
            &TATangramW::CheckColorClick);
}

bool TATangramW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched == find<QWidget>(QStringLiteral("Base"))) {
        formkit::guarded([this] { BaseDblClick(); });
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TATangramW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window returns. Running
    // FormShow then would reload the pieces in the middle of the work, so it is left to shows the
    // program asks for.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Loading must precede painting: the piece table is shared and outlives this form, and
// PaintTangramFigure writes it into the grid. Painting first would replace a restored figure with
// the pieces of whichever editor used the table last.
void TATangramW::FormShow()
{
    // The start caption is left as the author or the project set it.
    geometry::ShowGeometryEditor(*this, tangram::ControlOptions());
    LoadTangramPieces();
    applyDependents();
    PaintTangramFigure();
}

// FigureFromGrid builds the whole figure before the assignment, so a damaged cell throws with the
// table unchanged. FormShow then stops before it paints, and the grid keeps its text too.
void TATangramW::LoadTangramPieces()
{
    tangram::TangramPieces() = tangram::FigureFromGrid(*m_grid);
}

// Pieces are drawn at their stored corners, without the moving and dropping that PageFigure does
// for the page. Writing back also fills an empty grid: after the first paint of a new activity its
// first cell holds 410, the start layout's first x.
void TATangramW::PaintTangramFigure()
{
    // Checked gives black outlines whatever cBordeGuia holds; unchecked, the outline takes the
    // fill's yellow and neighbouring pieces merge into one shape.
    const bool outlines = shell::ControlNamed<QCheckBox>(*this, "TangraGuia")->isChecked();
    const QColor yellow(0xFF, 0xFF, 0x00);
    auto *base = shell::ControlNamed<formkit::ImageView>(*this, "Base");
    base->setImage(tangram::FigurePicture(tangram::TangramPieces(), {PreviewSize, PreviewSize},
                                          colourOf(*this, "corRejilla"),
                                          outlines ? QColor(Qt::black) : yellow, yellow));
    tangram::WriteFigureToGrid(tangram::TangramPieces(), *m_grid);
}

// Works from the current values, so it can be run again without harm; PorSolClick and
// MiniaturaClick reach it twice in one click. Changes of value belong in the handlers, as in
// MiniaturaClick.
void TATangramW::applyDependents()
{
    const bool rebuild = tangram::RebuildsFigure(*this);
    for (const char *name : {"TangraLinea", "TangraGuia", "Base", "Min", "GroupBox1"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(rebuild);
    shell::ControlNamed<QWidget>(*this, "EtiquetaTanCli")->setEnabled(rebuild);

    geometry::EnableGuideControls(*this);

    const bool miniature = shell::ControlNamed<QCheckBox>(*this, "Miniatura")->isChecked();
    auto *miniatureLines = shell::ControlNamed<QCheckBox>(*this, "TangraLinea");
    shell::ControlNamed<QWidget>(*this, "cFondoExemplo")->setEnabled(miniature);
    miniatureLines->setEnabled(miniature);
    // Looks at TangraLinea alone. MiniaturaClick clears that box when the miniature is switched
    // off, which is what disables this colour button too.
    shell::ControlNamed<QWidget>(*this, "cBordeExemplo")->setEnabled(miniatureLines->isChecked());

    const bool ownColours = shell::ControlNamed<QCheckBox>(*this, "CheckColor")->isChecked();
    shell::ControlNamed<QWidget>(*this, "c_gt")->setEnabled(!ownColours);
    // The temporary Latin-1 array lives to the end of the full expression, long enough for the
    // lookup; a pointer kept from it in a variable of its own would dangle.
    for (int k = 1; k <= tangram::PieceCount; ++k)
        shell::ControlNamed<QWidget>(*this, QStringLiteral("c_gt%1").arg(k).toLatin1().constData())
            ->setEnabled(ownColours);
}

void TATangramW::TangraRadioClick()
{
    // Hiding keeps every value: switching back shows them as they were.
    applyDependents();
}

void TATangramW::BaseDblClick()
{
    {
        TponTangramW designer(*this);
        designer.runModal();
    }
    // The designer moves the pieces live and has no cancel: however it was
    // left, the stored figure (which guide, miniature and target matrix are
    // all written from) follows the pieces.
    PaintTangramFigure();
}

// buildContent connects no handler to the colour button corRejilla, so a new grid colour shows in
// the preview at the next repaint, which this button forces.
void TATangramW::SpeedButton2Click()
{
    PaintTangramFigure();
}

void TATangramW::TangraGuiaMouseUp()
{
    PaintTangramFigure();
}

void TATangramW::PorSolClick()
{
    applyDependents();
    TangraGuiaClick();
}

void TATangramW::TangraGuiaClick()
{
    applyDependents();
}

// Switching the miniature off also drops its outlines, and switching it on again does not bring
// them back. setChecked emits toggled but not clicked, so TangraLineaClick has to be called by
// hand.
void TATangramW::MiniaturaClick()
{
    if (!shell::ControlNamed<QCheckBox>(*this, "Miniatura")->isChecked())
        shell::ControlNamed<QCheckBox>(*this, "TangraLinea")->setChecked(false);
    applyDependents();
    TangraLineaClick();
}

void TATangramW::TangraLineaClick()
{
    applyDependents();
}

void TATangramW::CheckColorClick()
{
    applyDependents();
}

} // namespace activities

namespace activities::tangram {

// The same object serves the constructor and FormShow. It is made on the first call and lives
// until the program ends, so the reference may be kept.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "TANGRAM",
        .titleLabel = "MTangram",
        .descriptionLabel = "DescribeTangram",
        // Its only text is the statement's: no activity font.
        .activityFontButton = false,
    };
    return options;
}

} // namespace activities::tangram
