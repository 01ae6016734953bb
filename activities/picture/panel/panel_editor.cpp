/*
 * Lets the author load a picture, mark points on it by double click, drag each point's label and
 * choose how the labels look. The controls hold the state: one grid has the points, a hidden one
 * the label positions, and the row number ties a point, its position and its label widget
 * together. Handlers change the controls first, then RedrawPanel rebuilds the whole surface from
 * them. The picture's working size is kept as text, so that a reload restores the scale on which
 * the points were placed.
 */
#include "panel_editor.h"

#include "activities/common/item_grid.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "panel_dialog.h"
#include "panel_points.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;
using shell::inRow;

constexpr int White = shell::clWhite;
// Packs 145, 150 and 47 into one integer with the first in the lowest byte: 145 + 38400 + 3080192
// = 3118737.
constexpr int GuideColour = 145 + 150 * 256 + 47 * 65536;
constexpr int LabelColumns = 2;
constexpr int PointColumns = 3;
// Row 0 of both grids holds the headings, so points use rows 1 to MaxPoints, and the loops over
// them start at 1 and stop before GridRows.
constexpr int GridRows = panel::MaxPoints + 1;
// How near a double click must come to a point's mark (a ring of radius 4
// drawn 2 pixels wide) to edit that point.
constexpr int PointHitRadius = 6;

// The editor's own controls, in the order they are registered; the style
// buttons are shared controls it moves into its tabs.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"@picture", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0)},
    {"PanelPaso1", Kind::SpeedButton, "@picture", "\u2780", NoFlag, 0, {}, inRow()},
    {"LGrafico", Kind::Edit, "@picture", "", ReadOnly, 0, {}, inRow(1)},
    {"Tamano2", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(1, 0)},
    {"anchoIma", Kind::SpinEdit, "Tamano2", "", NoFlag, 600, {100, 1500}, cell(0, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "Tamano2", "", NoFlag, 400, {50, 1500}, cell(1, 1), "alto"},
    // The working picture's size, "534x400": what the points were placed on.
    {"tamaTraballo", Kind::Edit, "Tamano2", "", Hidden, 0, {}, cell(2, 1)},

    {"PanelPuntos", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(2, 0)},
    {"PosPuntos", Kind::StringGrid, "", "", Hidden, 0, {}, cell(3, 0)},
    {"PalabraBorrar", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(4, 0, 1, 1, Qt::AlignLeft)},

    {"@method", Kind::Panel, "", "", Nested, 0, {}, cell(5, 0)},
    {"PanelMetodo", Kind::RadioGroup, "@method",
     "M\u00e9todo|Pulsando sobre palabra|Escribindo palabra (sobre punto)|Escribindo palabra (unida con frecha)",
     NoFlag, 0, {}, inRow()},
    {"ModoPulsar", Kind::GroupBox, "@method", "", NoFlag, 0, {}, inRow()},
    {"Clic", Kind::RadioButton, "ModoPulsar", "", Checked, 0, {}, shell::inColumn()},
    {"Arrastrando", Kind::RadioButton, "ModoPulsar", "", NoFlag, 0, {}, shell::inColumn()},
    {"@checks", Kind::Panel, "", "", Nested, 0, {}, cell(6, 0)},
    {"MayusMin", Kind::CheckBox, "@checks", "Mai\u00fasculas = min\u00fasculas", Disabled, 0, {}, inRow()},
    {"LabelCorrecta", Kind::CheckBox, "@checks", "Fixar correctas", Checked | Disabled, 0, {}, inRow()},
    {"aleatorio", Kind::RadioGroup, "@checks", "Orde|1|2", NoFlag, 0, {}, inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(7, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(8, 0)},
    {"Execucions", Kind::TabSheet, "PageControl2", "Execuci\u00f3ns"},
    {"LabelIncorrectas", Kind::TabSheet, "PageControl2", "\u2610"},
    {"_01LabelCorrecta", Kind::TabSheet, "PageControl2", "\u2611"},
    {"_01Destino", Kind::TabSheet, "PageControl2", "\u2b1a"},
    {"TPunto", Kind::TabSheet, "PageControl2", "\u29bf"},

    {"FonteActividade", Kind::Edit, "Execucions", "Verdana, Geneva, sans-serif", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "FonteActividadeTitulo"},
    {"SpeedButton21", Kind::SpeedButton, "Execucions", "", Shared, 0, {}, cell(0, 3)},
    {"tamaTexto", Kind::SpinEdit, "Execucions", "", NoFlag, 12, {4, 2000}, cell(1, 1), "Tamano"},
    {"CorFonteItems", Kind::ColorButton, "Execucions", "", CaptionAsHint, shell::clBlack, {}, cell(1, 2), "CorDoTexto"},
    {"@alignment", Kind::Panel, "Execucions", "", Nested, 0, {}, cell(2, 0, 1, 3)},
    {"aliLeft", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow()},
    {"aliCenter", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow()},
    {"aliRight", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, inRow(1)},
    {"AnchoAreaTexto", Kind::SpinEdit, "Execucions", "", NoFlag, 150, {5, 800, 5}, cell(3, 1), "Ancho"},
    {"auto", Kind::CheckBox, "Execucions", "Auto", Hidden, 0, {}, cell(3, 2)},
    {"@corners", Kind::Panel, "Execucions", "", Nested, 0, {}, cell(4, 0, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, inRow()},
    {"esquinaRecta1", Kind::SpeedButton, "@corners", "", Shared, 0, {}, inRow(1)},

    {"@labelKinds", Kind::Panel, "LabelIncorrectas", "", Nested, 0, {}, cell(0, 0, 1, 3)},
    {"Ima_degradadoNon", Kind::SpeedButton, "@labelKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@labelKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@labelKinds", "", Shared, 0, {}, inRow(1)},
    {"CorIni1", Kind::ColorButton, "LabelIncorrectas", "", CaptionAsHint, White, {}, cell(1, 0), "Cor"},
    {"CorIni2", Kind::ColorButton, "LabelIncorrectas", "", CaptionAsHint, White, {}, cell(1, 1), "Cor"},
    {"Image12", Kind::Image, "LabelIncorrectas", "", NoFlag, 0, {}, cell(2, 0)},
    {"Transparencia", Kind::SpinEdit, "LabelIncorrectas", "", CaptionAsHint, 10, {0, 10}, cell(2, 1), "TestOpacidade"},
    {"anchoBorde", Kind::SpinEdit, "LabelIncorrectas", "", CaptionAsHint, 1, {0, 30}, cell(3, 1), "KMemoBorder"},
    {"tipoBorde", Kind::ComboBox, "LabelIncorrectas", "dashed|dotted|double|groove|none|ridge|solid", CaptionAsHint, 6, {}, cell(3, 2), "haiBorde"},
    {"borderColor", Kind::ColorButton, "LabelIncorrectas", "", CaptionAsHint, shell::clBlack, {}, cell(3, 3), "MensaxeBorde"},
    {"radIni", Kind::SpinEdit, "LabelIncorrectas", "", CaptionAsHint, 4, {0, 2000, 2}, cell(4, 1), "EncruRadio"},
    {"Sombra", Kind::CheckBox, "LabelIncorrectas", "", Checked | CaptionAsHint, 0, {}, cell(4, 2), "SombraIma"},
    {"Personalizado", Kind::CheckBox, "LabelIncorrectas", "Personalizado", NoFlag, 0, {}, cell(5, 0, 1, 3)},

    {"@okKinds", Kind::Panel, "_01LabelCorrecta", "", Nested, 0, {}, cell(0, 0, 1, 3)},
    {"Ima_degradadoNonFin", Kind::SpeedButton, "@okKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoLinealFin", Kind::SpeedButton, "@okKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoRadialFin", Kind::SpeedButton, "@okKinds", "", Shared, 0, {}, inRow(1)},
    {"CorFin1", Kind::ColorButton, "_01LabelCorrecta", "", CaptionAsHint, White, {}, cell(1, 0), "Cor"},
    {"CorFin2", Kind::ColorButton, "_01LabelCorrecta", "", CaptionAsHint, White, {}, cell(1, 1), "Cor"},
    {"Image13", Kind::Image, "_01LabelCorrecta", "", NoFlag, 0, {}, cell(2, 0)},
    {"TransparenciaOk", Kind::SpinEdit, "_01LabelCorrecta", "", CaptionAsHint, 10, {0, 10}, cell(2, 1), "TestOpacidade"},
    {"anchoBordeFin", Kind::SpinEdit, "_01LabelCorrecta", "", CaptionAsHint, 1, {0, 30}, cell(3, 1), "KMemoBorder"},
    {"tipoBordeFin", Kind::ComboBox, "_01LabelCorrecta", "dashed|dotted|double|groove|none|ridge|solid", CaptionAsHint, 6, {}, cell(3, 2), "haiBorde"},
    {"borderColorFin", Kind::ColorButton, "_01LabelCorrecta", "", CaptionAsHint, shell::clBlack, {}, cell(3, 3), "MensaxeBorde"},
    {"radFin", Kind::SpinEdit, "_01LabelCorrecta", "", CaptionAsHint, 4, {0, 2000, 2}, cell(4, 1), "EncruRadio"},
    {"SombraOk", Kind::CheckBox, "_01LabelCorrecta", "", Checked | CaptionAsHint, 0, {}, cell(4, 2), "SombraIma"},

    {"@targetKinds", Kind::Panel, "_01Destino", "", Nested, 0, {}, cell(0, 0, 1, 3)},
    {"Ima_degradadoNonDestino", Kind::SpeedButton, "@targetKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoLinealDestino", Kind::SpeedButton, "@targetKinds", "", Shared, 0, {}, inRow()},
    {"Ima_degradadoRadialDestino", Kind::SpeedButton, "@targetKinds", "", Shared, 0, {}, inRow(1)},
    {"CorDestino1", Kind::ColorButton, "_01Destino", "", CaptionAsHint, White, {}, cell(1, 0), "Cor"},
    {"CorDestino2", Kind::ColorButton, "_01Destino", "", Hidden | CaptionAsHint, White, {}, cell(1, 1), "Cor"},
    {"Image14", Kind::Image, "_01Destino", "", NoFlag, 0, {}, cell(2, 0)},
    {"TransparenciaDestino", Kind::SpinEdit, "_01Destino", "", CaptionAsHint, 10, {0, 10}, cell(2, 1), "TestOpacidade"},
    {"anchoBordeDestino", Kind::SpinEdit, "_01Destino", "", CaptionAsHint, 1, {0, 30}, cell(3, 1), "KMemoBorder"},
    {"tipoBordeDestino", Kind::ComboBox, "_01Destino", "dashed|dotted|double|groove|none|ridge|solid", CaptionAsHint, 6, {}, cell(3, 2), "haiBorde"},
    {"borderColorDestino", Kind::ColorButton, "_01Destino", "", CaptionAsHint, shell::clBlack, {}, cell(3, 3), "MensaxeBorde"},
    {"radDestino", Kind::SpinEdit, "_01Destino", "", CaptionAsHint, 4, {0, 2000, 2}, cell(4, 1), "EncruRadio"},
    {"SombraDestino", Kind::CheckBox, "_01Destino", "", Checked | CaptionAsHint, 0, {}, cell(4, 2), "SombraIma"},

    {"RadioPunto", Kind::SpinEdit, "TPunto", "", CaptionAsHint, 4, {0, 500, 2}, cell(0, 1), "Tamano"},


    {"Rejilla", Kind::Panel, "", "", NoFlag, 0, {}, cell(9, 0)},
    {"AbreRejilla", Kind::SpeedButton, "Rejilla", "#", NoFlag, 0, {}, cell(0, 0)},
    {"NRejillasHorizontal", Kind::SpinEdit, "Rejilla", "", CaptionAsHint, 0, {0, 100}, cell(0, 1), "LabelColumnas"},
    {"CorRejillaHorizontal", Kind::ColorButton, "Rejilla", "", CaptionAsHint, GuideColour, {}, cell(0, 2), "Cor"},
    {"NRejillasVertical", Kind::SpinEdit, "Rejilla", "", Disabled | CaptionAsHint, 0, {0, 100}, cell(1, 1), "LabelFilas"},
    {"CorRejillaVertical", Kind::ColorButton, "Rejilla", "", Disabled | CaptionAsHint, GuideColour, {}, cell(1, 2), "Cor"},
    {"Propo", Kind::CheckBox, "Rejilla", "\u21c5", Checked | CaptionAsHint, 0, {}, cell(2, 1), "LabelFilas"},

    {"TxtAlt", Kind::Memo, "", "", NoFlag, 0, {}, cell(10, 0), "TextoAlt"},
    {"Imaxen", Kind::Image, "", "", Hidden | Free, 0, {}, shell::at(0, 2000, 1, 1)},
};
// clang-format on

QString named(const char *stem, int n)
{
    // The stem "Eti" with 3 gives the object name "Eti3".
    return QString::fromLatin1(stem) + QString::number(n);
}

// A colour button that the form lacks counts as colour value 0, so drawing can go on without it.
QColor colourOf(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(QString::fromLatin1(name));
    return formkit::toQColor(button ? button->buttonColor() : 0);
}

// The result is used without a check, so the name must be that of a spin box already built on this
// form.
int spin(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<QSpinBox>(form, name)->value();
}

} // namespace

namespace panel {

// Reads the stored text back into a size: "534x400" splits into 534 and 400. An empty text, a
// missing or non-numeric part, or a zero or negative side gives an invalid size, which
// LoadPanelPicture takes to mean a picture not yet fitted.
QSize WorkingSizeOf(const formkit::Form &form)
{
    const QStringList parts = pagekit::FieldText(form, QStringLiteral("tamaTraballo")).split('x');
    if (parts.size() != 2)
        return {};
    bool wideOk = false, highOk = false;
    const QSize size(parts[0].toInt(&wideOk), parts[1].toInt(&highOk));
    return wideOk && highOk && size.width() > 0 && size.height() > 0 ? size : QSize();
}

// Counts rows from 1 up to the first empty x cell, so it relies on the points standing without
// gaps; PalabraBorrarClick keeps them so by moving later rows up. With x in rows 1 to 3 and row 4
// empty the answer is 3. A form without the grid has no points.
int PointCount(const formkit::Form &form)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    if (!grid)
        return 0;
    int n = 0;
    // The limit is tested first, so the last cell read is in row MaxPoints, the grid's last row.
    while (n < MaxPoints && !grid->cell(0, n + 1).isEmpty())
        ++n;
    return n;
}

} // namespace panel

// The shared activity controls come first, because the content built next moves some of them into
// its own tabs. The grids must exist before their headings are written, and the first redraw comes
// last, when all the values it reads are in place.
TAPanelW::TAPanelW(QWidget *parent)
    : formkit::Form(QStringLiteral("APanelW"), parent)
{
    BuildActivityControls(*this, panel::ControlOptions());
    buildContent();
    shell::ControlNamed<QSpinBox>(*this, "tamaMensaxe")->setValue(14);
    shell::ControlNamed<QSpinBox>(*this, "tamaFonteAutor")->setValue(10);
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings go in row 0, which the point loops skip.
    m_points->setCell(0, 0, QStringLiteral("X"));
    m_points->setCell(1, 0, QStringLiteral("Y"));
    shell::SetHeadingKey(*m_points, 2, QStringLiteral("PanelPuntos"));
    m_positions->setCell(0, 0, QStringLiteral("X"));
    m_positions->setCell(1, 0, QStringLiteral("Y"));
    PanelMetodoClick();
    RedrawPanel();
}

// Builds the controls from the table beside the drawing surface, keeps pointers to the two grids,
// then sets captions and connects the handlers. Each name used here must match a row of the table,
// a shared control or a widget made by buildSurface.
void TAPanelW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("PanelContent"));
    auto *outer = new QHBoxLayout(content);
    auto *controls = new QWidget(content);
    new QGridLayout(controls);
    outer->addWidget(controls);
    shell::BuildControls(*this, contentRows, controls);
    // The stretch of 1 gives the extra width of the window to the surface, not to the controls.
    outer->addWidget(buildSurface(), 1);

    m_points = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPuntos");
    m_positions = shell::ControlNamed<formkit::StringGrid>(*this, "PosPuntos");
    const int pointWidths[PointColumns] = {40, 40, 230};
    const int labelWidths[LabelColumns] = {40, 40};
    SetUpItemGrid(m_points, GridRows, pointWidths);
    SetUpItemGrid(m_positions, GridRows, labelWidths);
    // The three columns take 40 + 40 + 230 = 310 pixels, which leaves 20 of the minimum width
    // over.
    m_points->setMinimumSize(330, 18 * 8);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PanelPaso1"),
                      QStringLiteral("PanelPaso1"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Tamano2"), QStringLiteral("Tamano"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar"),
                      QStringLiteral("Borrar"));
    for (const char *mode : {"Clic", "Arrastrando"})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, mode), QString::fromLatin1(mode));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "LGrafico"),
                      QStringLiteral("KMemoImageFile"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "AbreRejilla"),
                      QStringLiteral("EncruGrella"));
    shell::ControlNamed<QWidget>(*this, "TxtAlt")->setMaximumHeight(60);
    // The group's caption is bold, its items are not.
    auto *method = shell::ControlNamed<formkit::RadioGroup>(*this, "PanelMetodo");
    for (int item = 0; item < method->count(); ++item) {
        QFont plain = method->button(item)->font();
        plain.setBold(false);
        method->button(item)->setFont(plain);
    }
    if (auto *tabs = find<QTabWidget>(QStringLiteral("PageControl2")))
        tabs->setCurrentIndex(0);

    onClick(shell::ControlNamed<QAbstractButton>(*this, "PanelPaso1"), &TAPanelW::PanelPaso1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TAPanelW::PalabraBorrarClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "AbreRejilla"),
            &TAPanelW::AbreRejillaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Propo"), &TAPanelW::PropoClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "Personalizado"),
            &TAPanelW::PersonalizadoClick);
    // These two buttons and the method items below share one handler, because what is enabled
    // depends on both choices together.
    for (const char *name : {"Clic", "Arrastrando"})
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), &TAPanelW::PanelMetodoClick);
    for (int item = 0; item < method->count(); ++item)
        onClick(method->button(item), &TAPanelW::PanelMetodoClick);
    OnRowDoubleClick(m_points, [this] { PanelPuntosDblClick(); });
    // Connected only after BuildControls has given the controls their starting values, so filling
    // them in does not redraw a half-built editor.
    auto redraw = [this] { formkit::guarded([this] { RedrawPanel(); }); };
    for (const char *name :
         {"tamaTexto", "AnchoAreaTexto", "NRejillasVertical", "anchoIma", "altoIma"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this, redraw);
    // The rows follow the columns while they are proportional.
    auto followColumns = [this] {
        formkit::guarded([this] {
            if (shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked())
                PropoClick();
            RedrawPanel();
        });
    };
    // The column count and colour use followColumns instead of the plain redraw, since the rows
    // may have to copy them first.
    connect(shell::ControlNamed<QSpinBox>(*this, "NRejillasHorizontal"), &QSpinBox::valueChanged,
            this, followColumns);
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "CorRejillaHorizontal"),
            &formkit::ColorButton::colorChanged, this, followColumns);
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "CorRejillaVertical"),
            &formkit::ColorButton::colorChanged, this, redraw);
    for (const char *name : {"aliLeft", "aliCenter", "aliRight"})
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                redraw);
}

// Builds the scrolled drawing area: an image at the bottom and one hidden label for each possible
// point. The labels are made once and reused, so a redraw only fills, places and shows those it
// needs.
QWidget *TAPanelW::buildSurface()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setMinimumSize(400, 300);
    m_surfaceHolder = new QWidget;
    m_surfaceHolder->setObjectName(QStringLiteral("SurfaceHolder"));
    auto *base = add<formkit::ImageView>(QStringLiteral("Base"), Kind::Image, m_surfaceHolder);
    // With the image at 0, 0 of the holder, a label's position, a point's x and y and a pixel of
    // the drawing share one coordinate system and need no conversion.
    base->move(0, 0);
    // Without tracking, Qt reports moves only while a button is held, and m_pointer would not
    // follow a free cursor.
    base->setMouseTracking(true);
    base->installEventFilter(this);
    // Labels are appended in row order, so Eti1 at index 0 belongs to grid row 1. label and
    // EtiquetasMouseUp depend on this shift by one.
    for (int n = 1; n <= panel::MaxPoints; ++n) {
        auto *label = new QLabel(m_surfaceHolder);
        label->setObjectName(named("Eti", n));
        label->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 0); color: black;"));
        label->setCursor(Qt::SizeAllCursor);
        label->installEventFilter(this);
        label->hide();
        m_labels << label;
    }
    // The scroll area takes ownership of the holder, which was created without a parent, and with
    // it of the image and the labels inside.
    scroll->setWidget(m_surfaceHolder);
    return scroll;
}

// Turns a grid row into its label; the heading row 0 and rows past the last label give null.
QLabel *TAPanelW::label(int row) const
{
    return row >= 1 && row <= m_labels.size() ? m_labels[row - 1] : nullptr;
}

// Returns the drawing as RedrawPanel last left it, with point marks and guide lines. The labels
// are widgets lying over the image and are not part of it.
QImage TAPanelW::surface() const
{
    return shell::ControlNamed<formkit::ImageView>(*this, "Base")->image();
}

// Sorts the mouse events of the image and the labels, and leaves other events to the base class.
// Returning true ends the handling of an event here.
bool TAPanelW::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return formkit::Form::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == find<QObject>(QStringLiteral("Base"))) {
        // The position is only noted; the move still goes on to the base class.
        if (type == QEvent::MouseMove)
            m_pointer = mouse->position().toPoint();
        if (type == QEvent::MouseButtonDblClick) {
            const QPoint at = mouse->position().toPoint();
            formkit::guarded([this, at] { BaseDblClick(at); });
            return true;
        }
    } else if (auto *label = qobject_cast<QLabel *>(watched); label && m_labels.contains(label)) {
        // Screen coordinates are used because the label moves under the cursor during a drag,
        // which would shift positions measured from the label itself.
        const QPoint screen = mouse->globalPosition().toPoint();
        // Only the left button starts a drag, though the release of any button ends one.
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            EtiquetasMouseDown(label, screen);
            return true;
        }
        if (type == QEvent::MouseMove) {
            EtiquetasMouseMove(label, screen);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            formkit::guarded([this, label] { EtiquetasMouseUp(label); });
            return true;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

void TAPanelW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not run the setup again.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the dependent controls into line with values that may have been set since construction,
// then puts the picture on the surface.
void TAPanelW::FormShow()
{
    ShowActivityEditor(*this, panel::ControlOptions());
    PersonalizadoClick();
    PropoClick();
    PanelMetodoClick();
    const QString picture = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    // The picture is read from disk only when a name is set and none is in memory; later shows
    // just redraw.
    if (!picture.isEmpty() && m_picture.isNull())
        LoadPanelPicture(picture);
    else
        RedrawPanel();
}

// Takes a new picture and starts afresh, since the old points mean nothing on it. The author is
// asked first when a picture was already loaded, and backing out of the question or the file
// dialog changes nothing.
void TAPanelW::PanelPaso1Click()
{
    if (property("PictureLoaded").toBool() &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MPa1"))))
        return;
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    // A picture of the same name from elsewhere gets a copy of its own.
    const QString copy = shell::CopyToPickedMedia(chosen);
    find<QLineEdit>(QStringLiteral("LGrafico"))->setText(copy);
    // Points and label positions are emptied together, because a position left in a row would be
    // taken up by the next point placed there.
    for (int row = 1; row < GridRows; ++row) {
        for (int column = 0; column < PointColumns; ++column)
            m_points->setCell(column, row, QString());
        for (int column = 0; column < LabelColumns; ++column)
            m_positions->setCell(column, row, QString());
    }
    // A new picture takes the box as it stands now.
    find<QLineEdit>(QStringLiteral("tamaTraballo"))->clear();
    LoadPanelPicture(copy);
}

// Reads the picture, shrinks it if needed, keeps the result as the working picture and redraws.
// Reading comes first, so when it throws, this method has not yet changed any state.
void TAPanelW::LoadPanelPicture(const QString &path)
{
    const QImage original = shell::LoadPicture(path);
    // A picture loaded before keeps the size its points were placed on; a new
    // one is shrunk into the box, which then shows the working size.
    const QSize kept = panel::WorkingSizeOf(*this);
    // With "534x400" stored, the box is 534 by 400 whatever the spin boxes say, so a point at 200,
    // 100 stays on the same detail. With nothing stored, the spin boxes give the box.
    const QSize box =
        kept.isValid() ? kept : QSize(spin(*this, "anchoIma"), spin(*this, "altoIma"));
    QImage working = original;
    // One side over the box is enough to shrink, and a smaller picture is never enlarged: 300 by
    // 200 in a box of 600 by 400 stays as it is.
    if (original.width() > box.width() || original.height() > box.height()) {
        const QSize fitted = shell::FitToBox(original.size(), box.width(), box.height());
        working = shell::ScalePicture(original, fitted);
    }
    m_picture = working.convertToFormat(QImage::Format_RGB32);
    // The hidden image control gets the working picture alone, without the marks and guides that
    // are drawn on the surface.
    shell::ControlNamed<formkit::ImageView>(*this, "Imaxen")->setImage(m_picture);
    // Only a first load records the size. A working picture of 300 by 200 sets the spin boxes to
    // 300 and 200 and the stored text to "300x200".
    if (!kept.isValid()) {
        // Each spin box redraws when its value changes; blocked, they leave it to the single
        // redraw below, which sees width and height together.
        const QSignalBlocker quietWidth(find<QSpinBox>(QStringLiteral("anchoIma")));
        const QSignalBlocker quietHeight(find<QSpinBox>(QStringLiteral("altoIma")));
        find<QSpinBox>(QStringLiteral("anchoIma"))->setValue(m_picture.width());
        find<QSpinBox>(QStringLiteral("altoIma"))->setValue(m_picture.height());
        find<QLineEdit>(QStringLiteral("tamaTraballo"))
            ->setText(QStringLiteral("%1x%2").arg(m_picture.width()).arg(m_picture.height()));
    }
    RedrawPanel();
    // PanelPaso1Click reads this to decide whether choosing another picture needs a confirmation.
    setProperty("PictureLoaded", true);
}

// Reads the picture again from the field, for when the controls have changed behind the editor's
// back.
void TAPanelW::Reload()
{
    // Dropped first, so that an empty field leaves a blank surface and not the earlier picture.
    m_picture = QImage();
    const QString picture = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    if (picture.isEmpty())
        RedrawPanel();
    else
        LoadPanelPicture(picture);
}

// Rebuilds the surface from nothing: white ground, picture, points with their lines and labels,
// then the guide lines. It keeps nothing from the previous drawing, so any handler may call it
// after a change. Its one side effect on the data is giving a position to labels that have none.
void TAPanelW::RedrawPanel()
{
    // The surface takes its size from the spin boxes, not from the picture, which is drawn
    // unscaled at the top left. At 800 by 400, a picture of 534 by 400 leaves a white strip on its
    // right; a smaller surface cuts the picture off.
    const int width = spin(*this, "anchoIma");
    const int height = spin(*this, "altoIma");
    QImage drawing(width, height, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
    // A label without a point is out of sight.
    for (QLabel *label : std::as_const(m_labels))
        label->hide();

    const int textSize = spin(*this, "tamaTexto");
    const int boxWidth = spin(*this, "AnchoAreaTexto");
    // Vertical centring holds in every case; the pressed button adds the horizontal side.
    Qt::Alignment alignment = Qt::AlignVCenter;
    if (pagekit::ButtonDown(*this, "aliCenter"))
        alignment = Qt::AlignCenter;
    if (pagekit::ButtonDown(*this, "aliLeft"))
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (pagekit::ButtonDown(*this, "aliRight"))
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 1; row < GridRows; ++row) {
        if (m_points->cell(0, row).isEmpty())
            continue;
        const int x = m_points->cell(0, row).toInt();
        const int y = m_points->cell(1, row).toInt();
        // A label without a position starts 5 pixels right of its point: a point at 120, 80 gets
        // 125, 80. It is written to the grid, so it stays put when the point is later edited.
        if (m_positions->cell(0, row).isEmpty()) {
            m_positions->setCell(0, row, QString::number(x + 5));
            m_positions->setCell(1, row, m_points->cell(1, row));
        }
        const QPoint corner(m_positions->cell(0, row).toInt(), m_positions->cell(1, row).toInt());
        painter.setPen(QPen(colourOf(*this, "botonMostra"), 1));
        painter.setBrush(colourOf(*this, "SeleccionMostra"));
        // The line runs from the label's top left corner to the point and is drawn before the
        // mark, so the filled ring covers its end.
        painter.drawLine(corner, QPoint(x, y));
        painter.setPen(QPen(colourOf(*this, "botonMostra"), 2));
        // Four pixels each way from the centre: a point at 120, 80 has its mark in the box from
        // 116, 76 to 124, 84. PointHitRadius must be kept in step with this size.
        painter.drawEllipse(QRect(QPoint(x - 4, y - 4), QPoint(x + 4, y + 4)));
        QLabel *label = this->label(row);
        label->setText(panel::LabelText(m_points->cell(2, row)));
        QFont font = label->font();
        font.setPixelSize(textSize);
        label->setFont(font);
        label->setAlignment(alignment);
        // The height follows the text, so a size of 12 makes a label 20 pixels high; the width is
        // the same for every label.
        label->setGeometry(corner.x(), corner.y(), boxWidth, textSize + 8);
        label->show();
        // Raised in row order, so where labels overlap, the one of the later row lies on top.
        label->raise();
    }
    const int columns = spin(*this, "NRejillasHorizontal");
    // Zero columns means no guides, and the test also keeps the division below from dividing by
    // zero.
    if (columns > 0) {
        painter.setPen(QPen(colourOf(*this, "CorRejillaHorizontal"), 1));
        // Whole pixels only: 600 across 7 columns gives a step of 85, with lines at 0, 85 and so
        // on to 595. The line at 680 falls outside the image and is clipped.
        const int step = width / columns;
        for (int j = 0; j <= columns + 1; ++j)
            painter.drawLine(j * step, 0, j * step, height);
    }
    const int rows = spin(*this, "NRejillasVertical");
    // The same scheme for the horizontal lines: a height of 400 with 4 rows gives a step of 100.
    if (rows > 0) {
        painter.setPen(QPen(colourOf(*this, "CorRejillaVertical"), 1));
        const int step = height / rows;
        for (int j = 0; j <= rows + 1; ++j)
            painter.drawLine(0, j * step, width, j * step);
    }
    // Painting is finished before the image is handed to the view.
    painter.end();
    auto *base = shell::ControlNamed<formkit::ImageView>(*this, "Base");
    base->setImage(drawing);
    base->setFixedSize(width, height);
    // The scroll area does not resize its widget by itself, so the holder must take the drawing's
    // size for the scroll bars to reach all of it.
    m_surfaceHolder->setFixedSize(std::max(width, 1), std::max(height, 1));
}

// Opens the dialog for a new point, with row 0, or for the point in the given row. The dialog
// writes into the points grid itself, so only a redraw is left to do here, harmless after a
// cancel.
void TAPanelW::openPointDialog(int row, QPoint point)
{
    TponPalabraW dialog(*m_points, window());
    dialog.setEditedRow(row);
    // The limits come before the point, so that its coordinates are clamped to the picture. A
    // double click on pixel 0 therefore gives coordinate 1.
    dialog.setPointLimits(m_picture.width(), m_picture.height());
    dialog.setPoint(point.x(), point.y());
    if (row > 0) {
        const panel::PointText text = panel::SplitPointText(m_points->cell(2, row));
        dialog.find<QLineEdit>(QStringLiteral("Edit1"))->setText(text.answer);
        // The dialog numbers its fields from 1 and the list counts from 0; value gives an empty
        // text past the end, so a point with one alternative leaves the other fields blank.
        for (int k = 1; k <= panel::MaxAlternatives; ++k)
            dialog.find<QLineEdit>(named("Alter", k))->setText(text.alternatives.value(k - 1));
    }
    dialog.runModal();
    RedrawPanel();
}

// Decides between editing and adding: near an existing mark it opens that point, elsewhere on the
// picture it asks for a new one.
void TAPanelW::BaseDblClick(QPoint position)
{
    m_pointer = position;
    // Points are allowed only on the picture itself. On a surface wider than the picture, a double
    // click in the white margin does nothing.
    if (m_picture.isNull() || position.x() >= m_picture.width() ||
        position.y() >= m_picture.height() || position.x() < 0 || position.y() < 0)
        return;
    // A double click on a point's mark edits that point, the nearest when
    // marks overlap, rather than laying a second point over it.
    int hit = 0;
    // Squared distances avoid a square root. The start value of 37 lets through at most 36, which
    // is 6 pixels: an offset of 4, 4 gives 32 and hits, while 5, 4 gives 41 and misses.
    int nearest = PointHitRadius * PointHitRadius + 1;
    for (int row = 1; row < GridRows; ++row) {
        if (m_points->cell(0, row).isEmpty())
            continue;
        const QPoint offset =
            position - QPoint(m_points->cell(0, row).toInt(), m_points->cell(1, row).toInt());
        const int distance = QPoint::dotProduct(offset, offset);
        // The strict comparison keeps the earlier row when two points are equally near.
        if (distance < nearest) {
            nearest = distance;
            hit = row;
        }
    }
    if (hit > 0) {
        // Here the row comes first and the column second, the reverse of cell and setCell.
        // Selecting the row is what tells PanelPuntosDblClick which point to open.
        m_points->setCurrentCell(hit, 0);
        PanelPuntosDblClick();
        return;
    }
    // With every row in use no dialog is opened, as there would be no row to write the new point
    // into.
    if (panel::PointCount(*this) >= panel::MaxPoints)
        return;
    openPointDialog(0, position);
}

// The result may be the heading row or no row at all, so callers test for a row below 1 before
// using it.
int TAPanelW::selectedRow() const
{
    return m_points->currentRow();
}

// Opens the selected point for editing, both for a double click in the grid and for one on a mark.
// The heading and empty rows are ignored.
void TAPanelW::PanelPuntosDblClick()
{
    const int row = selectedRow();
    if (row < 1 || m_points->cell(0, row).isEmpty())
        return;
    openPointDialog(row, QPoint(m_points->cell(0, row).toInt(), m_points->cell(1, row).toInt()));
}

// Removes the selected point after asking, with the point's text in the question. Points and label
// positions must close up alike, since both grids are matched by row.
void TAPanelW::PalabraBorrarClick()
{
    const int row = selectedRow();
    if (row < 1 || m_points->cell(0, row).isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MPa3")));
        return;
    }
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MPa4")) +
                                              QLatin1Char(' ') + m_points->cell(2, row) +
                                              QLatin1Char('?')))
        return;
    // Each later row moves up by one and the last is emptied. Deleting row 2 of 4 puts row 3 in 2
    // and row 4 in 3, leaving row 4 blank, so PointCount then finds 3.
    for (int i = row; i < GridRows; ++i)
        for (int column = 0; column < PointColumns; ++column)
            m_points->setCell(column, i,
                              i + 1 < GridRows ? m_points->cell(column, i + 1) : QString());
    // Only the deleted point's position is cleared here; compacting the grid lets the later
    // positions move up with their points.
    for (int column = 0; column < LabelColumns; ++column)
        m_positions->setCell(column, row, QString());
    shell::CompactGridRows(*m_positions);
    RedrawPanel();
}

// Starts a drag from the cursor's screen position; the moves that follow are measured from there.
void TAPanelW::EtiquetasMouseDown(QLabel *, QPoint screen)
{
    m_labelDragging = true;
    m_lastCursorPos = screen;
}

void TAPanelW::EtiquetasMouseMove(QLabel *label, QPoint screen)
{
    if (!m_labelDragging)
        return;
    // Adds only the step since the last event, so the label keeps its place under the cursor: from
    // 500, 300 to 507, 298 it moves 7 right and 2 up. The connecting line stays behind until the
    // release.
    label->move(label->pos() + screen - m_lastCursorPos);
    m_lastCursorPos = screen;
}

// Ends the drag and stores where the label came to rest. Nothing reaches the grid before this, so
// a redraw during a drag would put the label back.
void TAPanelW::EtiquetasMouseUp(QLabel *label)
{
    if (!m_labelDragging)
        return;
    m_labelDragging = false;
    // Index 0 is row 1; a label that is not in the list gives -1 and so row 0, which the test
    // below rejects.
    const int row = m_labels.indexOf(label) + 1;
    if (row < 1 || m_points->cell(0, row).isEmpty())
        return;
    m_positions->setCell(0, row, QString::number(label->x()));
    m_positions->setCell(1, row, QString::number(label->y()));
    // Draws the line again from the label's new corner to its point.
    RedrawPanel();
}

// Enables the options that fit the answering method. It depends on both the method and the click
// or drag choice, so either of them must call it.
void TAPanelW::PanelMetodoClick()
{
    const int method = shell::ControlNamed<formkit::RadioGroup>(*this, "PanelMetodo")->itemIndex();
    // Items 1 and 2 are the two methods where the answer is written; item 0, or no item, counts as
    // pressing.
    const bool typing = method == 1 || method == 2;
    // The drag button may stay checked while writing is chosen, but then it has no effect. With
    // item 0 and dragging, the target tab is enabled; with item 2 it is not, whatever the button
    // says.
    const bool dragging =
        !typing && shell::ControlNamed<QRadioButton>(*this, "Arrastrando")->isChecked();
    shell::ControlNamed<QWidget>(*this, "ModoPulsar")->setEnabled(!typing);
    shell::ControlNamed<QWidget>(*this, "MayusMin")->setEnabled(typing);
    shell::ControlNamed<QWidget>(*this, "LabelCorrecta")->setEnabled(typing || dragging);
    shell::ControlNamed<QWidget>(*this, "_01Destino")->setEnabled(!typing && dragging);
    shell::ControlNamed<QWidget>(*this, "auto")->setVisible(typing);
}

// While proportional, the rows copy the count and colour of the columns and cannot be edited: 12
// columns give 12 rows. When switched off, the rows keep their last values and become editable.
void TAPanelW::PropoClick()
{
    const bool proportional = shell::ControlNamed<QCheckBox>(*this, "Propo")->isChecked();
    auto *rows = shell::ControlNamed<QSpinBox>(*this, "NRejillasVertical");
    auto *colour = shell::ControlNamed<formkit::ColorButton>(*this, "CorRejillaVertical");
    rows->setEnabled(!proportional);
    colour->setEnabled(!proportional);
    if (!proportional)
        return;
    // Both controls redraw on a change; blocked, they leave it to the one redraw at the end, after
    // count and colour have both been copied.
    const QSignalBlocker quietRows(rows);
    const QSignalBlocker quietColour(colour);
    rows->setValue(spin(*this, "NRejillasHorizontal"));
    colour->setButtonColor(
        shell::ControlNamed<formkit::ColorButton>(*this, "CorRejillaHorizontal")->buttonColor());
    RedrawPanel();
}

// The two colours of the first label tab can be chosen only while this box is ticked; the values
// they hold are left alone.
void TAPanelW::PersonalizadoClick()
{
    const bool own = shell::ControlNamed<QCheckBox>(*this, "Personalizado")->isChecked();
    for (const char *name : {"CorIni1", "CorIni2"})
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(own);
}

void TAPanelW::AbreRejillaClick()
{
    // The guide grid's settings fold away behind their button.
    bool folded = false;
    for (const char *name : {"NRejillasHorizontal", "CorRejillaHorizontal", "NRejillasVertical",
                             "CorRejillaVertical", "Propo"}) {
        auto *widget = shell::ControlNamed<QWidget>(*this, name);
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also be
        // false while its window is not shown. Each widget is turned over from its own state.
        folded = !widget->isHidden();
        widget->setVisible(!folded);
    }
}

} // namespace activities

namespace activities::panel {

// Describes this editor to the shared activity code. The constructor and FormShow both pass it on,
// so the controls are built and later shown from the same description.
const ActivityEditorOptions &ControlOptions()
{
    auto texts = [](std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list << QString::fromLatin1(name);
        return list;
    };
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The names must match those in the control table. The first tab's fill buttons
    // stand in the main fields, and those of the correct and target tabs form the two gradient
    // groups, each with its starting button, its second colour and its picture and opacity
    // controls.
    static const ActivityEditorOptions options{
        .typeCode = "PANEL",
        .titleLabel = "PanelG",
        .descriptionLabel = "LabelActividade",
        .gradients = texts({"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"}),
        .chosenGradient = QStringLiteral("Ima_degradadoNon"),
        .decoration = "esquinaRecta1",
        .buttonGroups = {{texts({"aliLeft", "aliCenter", "aliRight"}),
                          QStringLiteral("aliCenter")}},
        .pictureButtonNames = true,
        .gradientWithGradient = texts({"CorIni2"}),
        .gradientWithPlain = texts({"Image12", "Transparencia"}),
        .gradientGroups = {{texts({"Ima_degradadoNonFin", "Ima_degradadoLinealFin",
                                   "Ima_degradadoRadialFin"}),
                            QStringLiteral("Ima_degradadoNonFin"), texts({"CorFin2"}),
                            texts({"Image13", "TransparenciaOk"})},
                           {texts({"Ima_degradadoNonDestino", "Ima_degradadoLinealDestino",
                                   "Ima_degradadoRadialDestino"}),
                            QStringLiteral("Ima_degradadoNonDestino"), texts({"CorDestino2"}),
                            texts({"Image14", "TransparenciaDestino"})}},
    };
    return options;
}

} // namespace activities::panel
