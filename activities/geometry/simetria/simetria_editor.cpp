/*
 * Builds the symmetry editor from a table of controls and shows a figure beside its transformed
 * copy. The figure lives in two hidden string grids, one for shape codes and one for colours; the
 * solution is not stored but computed from the grids and the choices whenever the pictures are
 * painted. Showing the form, a new choice of transformation or angle, and accepting the drawing
 * dialog all end in PaintSymmetryGrids. The functions at the end find the controls by name on a
 * plain Form, so they do not depend on the editor class.
 */
#include "simetria_editor.h"

#include "activities/geometry/common/geometry_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "simetria_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"@steps", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0, 1, 2, Qt::AlignLeft)},
    {"Label6", Kind::Label, "@steps", "➀", NoFlag, 0, {}, shell::inRow()},
    {"OrdenaC", Kind::Label, "@steps", "Double-click a picture to draw the figure", NoFlag, 0, {}, shell::inRow(1)},
    {"@pictures", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 5, 1, Qt::AlignTop)},
    {"Base", Kind::Image, "@pictures", "", NoFlag, 0, {}, shell::inRow()},
    {"Shape3", Kind::Shape, "@pictures", "", NoFlag, 0, {}, shell::inRow()},
    {"BaseSimetria", Kind::Image, "@pictures", "", NoFlag, 0, {}, shell::inRow()},
    {"@choices", Kind::Panel, "", "", Nested, 0, {}, cell(1, 1, 2, 1, Qt::AlignLeft)},
    {"TipoSimetria", Kind::RadioGroup, "@choices", "Transformation|Reflection|Translation|Rotation", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Grados", Kind::ComboBox, "@choices", "90|180|270", NoFlag, 0, {}, cell(1, 1), "SimetriaGrados"},
    {"parrilla", Kind::StringGrid, "", "", Hidden, 0, {}, cell(6, 0)},
    {"cores", Kind::StringGrid, "", "", Hidden, 0, {}, cell(6, 1)},

    {"Tamano", Kind::GroupBox, "", "Size", NoFlag, 0, {}, cell(3, 1)},
    {"Image1", Kind::Image, "Tamano", "", NoFlag, 0, {}, cell(0, 0)},
    {"anchoCelda", Kind::SpinEdit, "Tamano", "", NoFlag, 20, {5, 200, 5}, cell(0, 2), "anchoCelda"},

    {"GroupBox1", Kind::GroupBox, "", "Grid", NoFlag, 0, {}, cell(4, 1)},
    {"Image9", Kind::Image, "GroupBox1", "", NoFlag, 0, {}, cell(0, 0)},
    {"haiRejilla", Kind::CheckBox, "GroupBox1", "Outline the model's cells", NoFlag, 0, {}, cell(0, 1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Correct answer", NoFlag, 0, {}, cell(0, 0)},
    {"Label8", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 1)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 2)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Wrong answer", NoFlag, 0, {}, cell(1, 0)},
    {"Label9", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 1)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 2)},
    {"FonteActividade", Kind::Edit, "GroupPun", "Verdana, Geneva, sans-serif", Hidden | ReadOnly, 0, {}, cell(2, 0)},
    {"tamaTexto", Kind::SpinEdit, "GroupPun", "", Hidden, 12, {4, 2000}, cell(2, 1)},

    {"GroupBox3", Kind::GroupBox, "", "Corners", NoFlag, 0, {}, cell(6, 1)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox3", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox3", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

// The cell-size picture: a cell with its width marked under it.
QImage cellSizePicture()
{
    QImage picture(40, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    painter.setBrush(QColor(0x33, 0x66, 0xCC));
    painter.drawRect(10, 2, 20, 20);
    painter.setPen(QPen(Qt::black, 1));
    // The measure line runs from x 10 to 30, the left and right edges of the 20-pixel cell above
    // it, and the next two lines put a tick at each end.
    painter.drawLine(10, 27, 30, 27);
    painter.drawLine(10, 24, 10, 30);
    painter.drawLine(30, 24, 30, 30);
    return picture;
}

// The grid picture: four cells, one filled and outlined once more.
QImage gridPicture()
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    // Three lines each way, at 1, 16 and 31, enclose two by two cells of 15 pixels.
    for (int i = 0; i <= 2; ++i) {
        painter.drawLine(1 + 15 * i, 1, 1 + 15 * i, 31);
        painter.drawLine(1, 1 + 15 * i, 31, 1 + 15 * i);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xCC, 0x33, 0x33));
    // Position (1, 1) and side 15 place the triangle exactly in the top left cell of the lines
    // drawn above.
    painter.drawPolygon(simetria::ShapeCorners(QStringLiteral("T4"), 1, 1, 15));
    return picture;
}

} // namespace

TASimetriaW::TASimetriaW(QWidget *parent)
    : formkit::Form(QStringLiteral("ASimetriaW"), parent)
{
    // The order matters: the shared controls come first, then this editor's own content, and the
    // common form set-up runs once both exist.
    BuildActivityControls(*this, simetria::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // The editor opens on its activity tab; if either the tab control or the tab is not found, the
    // current page is left alone.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TASimetriaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("SimetriaContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(1, 1);
    // The table fills rows 0 to 6, so rowCount() names the row below them. As the only row with a
    // stretch it takes the spare height and keeps the groups together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // These pointers serve parrilla() and cores(), through which the drawing dialog writes.
    // ModelFigure looks the same two controls up by name, so a renamed row in the table has to be
    // renamed there as well.
    m_codes = shell::ControlNamed<formkit::StringGrid>(*this, "parrilla");
    m_colours = shell::ControlNamed<formkit::StringGrid>(*this, "cores");
    // Without fixed rows and columns, grid cell (0, 0) is the figure's first cell and the indexes
    // of both agree. Editing is switched off because the hidden grids are storage, not input.
    for (formkit::StringGrid *grid : {m_codes, m_colours}) {
        grid->setColCount(simetria::GridSize);
        grid->setRowCount(simetria::GridSize);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setEditable(false);
    }
    // The grids must have their size before this. Writing a blank figure gives each cell a code
    // and a colour, so a figure can be read back before anything has been drawn.
    simetria::WriteFigureToGrids(simetria::Figure::blank(), *m_codes, *m_colours);

    for (const char *name : {"Base", "BaseSimetria"}) {
        auto *picture = shell::ControlNamed<formkit::ImageView>(*this, name);
        picture->setFixedSize(simetria::PictureSide, simetria::PictureSide);
        picture->setCursor(Qt::PointingHandCursor);
        // An image view is watched from outside here; eventFilter picks the double clicks out of
        // its events.
        picture->installEventFilter(this);
        shell::SetHintKey(picture, QStringLiteral("SimetriaDobreClic"));
    }
    auto *line = shell::ControlNamed<QWidget>(*this, "Shape3");
    // The dividing line between the pictures is one pixel wide and two pixels shorter than they
    // are.
    line->setFixedSize(1, simetria::PictureSide - 2);
    shell::ControlNamed<formkit::ImageView>(*this, "Image1")->setImage(cellSizePicture());
    shell::ControlNamed<formkit::ImageView>(*this, "Image1")->setFixedSize(40, 32);
    shell::ControlNamed<formkit::ImageView>(*this, "Image9")->setImage(gridPicture());
    shell::ControlNamed<formkit::ImageView>(*this, "Image9")->setFixedSize(32, 32);

    // These captions come from language keys instead of the text in the control table. OrdenaC
    // shares its key with the hint of the two pictures, so the instruction and the hint read the
    // same.
    const std::pair<const char *, const char *> captions[] = {
        {"OrdenaC", "SimetriaDobreClic"}, {"GroupBox1", "SimetriaRejilla"},
        {"GroupBox3", "SimetriaEsquinas"}};
    for (const auto &[field, key] : captions)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    geometry::PlainModeChoices(*this, "TipoSimetria");

    // Only the author's choices repaint: restoring a project or setting the
    // design values runs neither handler.
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "TipoSimetria"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TipoSimetriaClick(); }); });
    // Qt emits activated for a choice made by the user, not for setCurrentIndex. It also comes
    // when the same angle is picked again, which merely paints the same pictures once more.
    connect(shell::ControlNamed<QComboBox>(*this, "Grados"), &QComboBox::activated, this,
            [this] { formkit::guarded([this] { GradosChange(); }); });
}

bool TASimetriaW::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees every event of the pictures, so the cheap test of the type comes first and
    // the lookups by name run for double clicks alone. A control that is not found gives null,
    // which cannot equal watched.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == find<QWidget>(QStringLiteral("Base")) ||
         watched == find<QWidget>(QStringLiteral("BaseSimetria")))) {
        formkit::guarded([this] { BaseDblClick(); });
        // The double click ends here; everything else goes on to the base class.
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TASimetriaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Those are passed over, so the set-up in FormShow runs when the program itself
    // shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TASimetriaW::FormShow()
{
    // The shared set-up goes first, so that the pictures are painted from the grids and choices as
    // it leaves them.
    geometry::ShowGeometryEditor(*this, simetria::ControlOptions());
    PaintSymmetryGrids();
    m_showing = true;
}

void TASimetriaW::PaintSymmetryGrids()
{
    // Repainting is no change of the author's: the saved flag stays as it is.
    const bool rotation = simetria::IsRotation(simetria::TransformationOf(*this));
    // The solution is worked out afresh from the grids on each call, so it cannot fall behind the
    // drawing or the choices.
    const simetria::Figure solution = simetria::ComputeSolutionFigure(*this);
    // The same rotation flag goes to both pictures, so the centre cross appears on both or on
    // neither.
    shell::ControlNamed<formkit::ImageView>(*this, "Base")
        ->setImage(simetria::FigurePicture(simetria::ModelFigure(*this), rotation));
    shell::ControlNamed<formkit::ImageView>(*this, "BaseSimetria")
        ->setImage(simetria::FigurePicture(solution, rotation));
}

void TASimetriaW::BaseDblClick()
{
    // The result of runModal is not needed: by the time it returns, accepting has repainted the
    // pictures and cancelling has restored the grids. The dialog keeps a reference to this editor,
    // which outlives it because the call blocks.
    TPonSimetriasW dialog(*this);
    dialog.runModal();
}

void TASimetriaW::TipoSimetriaClick()
{
    PaintSymmetryGrids();
}

void TASimetriaW::GradosChange()
{
    PaintSymmetryGrids();
}

} // namespace activities

namespace activities::simetria {

const ActivityEditorOptions &ControlOptions()
{
    // The options are built once, on the first call, and the same object is returned from then on.
    // The constructor and FormShow both use it, so the controls are built and shown under the same
    // settings. Fields not named here keep their defaults.
    static const ActivityEditorOptions options{
        .typeCode = "SIMETRIAS",
        .titleLabel = "Sime1",
        .descriptionLabel = "LabelRSime",
        // Its activity font is a fixed, hidden setting.
        .activityFontButton = false,
    };
    return options;
}

Figure ModelFigure(const formkit::Form &form)
{
    auto *codes = form.find<formkit::StringGrid>(QStringLiteral("parrilla"));
    auto *colours = form.find<formkit::StringGrid>(QStringLiteral("cores"));
    // If either grid is missing the figure counts as blank, since codes without colours, or the
    // reverse, make no drawing. The result is a separate value, so changing it does not touch the
    // grids; BaseMouseUp in the dialog relies on that.
    return codes && colours ? FigureFromGrids(*codes, *colours) : Figure::blank();
}

Transformation TransformationOf(const formkit::Form &form)
{
    auto *type = form.find<formkit::RadioGroup>(QStringLiteral("TipoSimetria"));
    auto *degrees = form.find<QComboBox>(QStringLiteral("Grados"));
    // The choices are passed on as positions, not as texts: in Grados index 0 is 90 degrees, 1 is
    // 180 and 2 is 270. Reordering the entries in the control table would thus change what a
    // choice means. A missing control counts as its first entry.
    return simetria::TransformationOf(type ? type->itemIndex() : 0,
                                      degrees ? degrees->currentIndex() : 0);
}

Figure ComputeSolutionFigure(const formkit::Form &form)
{
    // Both inputs are read from the form at the moment of the call, so the caller needs no
    // preparation beyond having the grids and choices set.
    return SolutionFigure(ModelFigure(form), TransformationOf(form));
}

} // namespace activities::simetria
