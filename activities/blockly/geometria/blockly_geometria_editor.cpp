/*
 * Builds the geometry editor's form from a table of control rows and the controls shared with the
 * other Blockly activities, then keeps a few of them in step with one another. The constructor
 * builds and connects the controls once, while FormShow refreshes texts, selected tabs and
 * visibility whenever the program shows the window. The mode is not stored in a member:
 * ConditionsMode reads it from the radio group TipoAcGeo, and the page generator asks the same
 * function. Controls are looked up by name, so a name in contentRows has to match the strings used
 * in the methods below and in the page generator.
 */
#include "blockly_geometria_editor.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/common/activity_controls.h"
#include "activities/common/sound_project.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace blockly_geometria {

namespace {

// The mode switch's table: what only the conditions mode needs. The error
// message, the message size, time and font, the colours, the points and the
// SCORM settings are left alone.
const char *const conditionsModeControls[] = {
    "GroupTempo", "GroupIntentos",
    // The success message.
    "Felicitacion", "MensaxeFelicitacion", "Label5", "URLFelicitacion", "ComboFelicitacion",
    "ImaxenVEscolle", "ImaxenVEscolle1", "Label11", "Label12", "felicitacionAudioMP3",
    "felicitacionAudioOgg", "SpeedButton11", "SpeedButton10", "bordeFeli",
    // The time-out message.
    "LTempo", "MensaxeTempo", "Label13", "URLTempo", "ComboTempo", "ImaxenVEscolle2",
    "ImaxenVEscolle3", "Label14", "Label15", "tempoAudioMP3", "tempoAudioOgg", "SpeedButton12",
    "SpeedButton13", "bordeTempo",
    // The attempts-exhausted message.
    "LIntentos", "MensaxeIntentos", "Label16", "URLIntentos", "ComboIntentos", "SpeedButton4",
    "ImaxenVEscolle4", "Label19", "Label20", "IntentosAudioMP3", "intentosAudioOgg",
    "SpeedButton15", "SpeedButton14", "bordeIntentos"};

} // namespace

// The span views a constant array that lives as long as the program, so a caller may keep it. A
// name added to the array is enough for TipoAcGeoClick to switch that control and its caption.
std::span<const char *const> ConditionsModeControls()
{
    return conditionsModeControls;
}

// Drawing is the fallback mode: a missing radio group, no selection or any index but 1 gives
// false.
bool ConditionsMode(const formkit::Form &form)
{
    const auto *mode = form.find<formkit::RadioGroup>(QStringLiteral("TipoAcGeo"));
    return mode && mode->itemIndex() == 1;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    SaveProjectWithSounds(form, QStringLiteral("Blockly_GeometriaSon"), saveAs);
}

} // namespace blockly_geometria

namespace {

using namespace blockly_geometria;
using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons hold them (blue, green, red from the top byte down).
constexpr int Silver = 0xC0C0C0;
// Read by that byte order, 0x0080FF is blue 00, green 80 and red FF.
constexpr int Orange = 0x0080FF;
constexpr int Black = 0x000000;

// The content grid's rows: the mode, the drawing, the start and the conditions in column 0, the
// workspace's tabs below them across the grid.
constexpr int ConditionsRow = 3;
// Derived from ConditionsRow, 3 + 1 = 4, so moving the conditions group down moves the tabs with
// it and the two cannot share a row.
constexpr int TabsRow = ConditionsRow + 1;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"TipoAcGeo", Kind::RadioGroup, "", "TipoAcGeo|1|2", NoFlag, 0, {}, cell(0, 0)},

    // How the surface is drawn.
    {"GroupBox1", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0, 1, 1, Qt::AlignTop), "BlocklyDebuxo"},
    {"anchoCela", Kind::SpinEdit, "GroupBox1", "", NoFlag, 30, {10, 2000, 2}, cell(0, 1), "anchoCela"},
    {"Shape1", Kind::Shape, "GroupBox1", "", NoFlag, 0, {}, cell(0, 2)},
    {"CorPunto", Kind::ColorButton, "GroupBox1", "", NoFlag, Silver, {}, cell(1, 1), "CorPunto"},
    {"punto", Kind::Shape, "GroupBox1", "", NoFlag, 0, {}, cell(1, 2)},
    {"anchoBoton", Kind::SpinEdit, "GroupBox1", "", NoFlag, 2, {0, 9}, cell(2, 1), "BlocklyGrosor"},
    {"CorLinea", Kind::ColorButton, "GroupBox1", "", NoFlag, Orange, {}, cell(3, 1), "corLinea"},
    {"Shape3", Kind::Shape, "GroupBox1", "", NoFlag, 0, {}, cell(3, 2)},
    {"step", Kind::SpinEdit, "GroupBox1", "", NoFlag, 10, {1, 2000}, cell(4, 1), "BlocklyPaso"},
    {"@stepSample", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(4, 2)},
    {"punto1", Kind::Shape, "@stepSample", "", NoFlag, 0, {}, shell::inRow()},
    {"Image12", Kind::Label, "@stepSample", "\u27F6", NoFlag, 0, {}, shell::inRow()},
    {"punto2", Kind::Shape, "@stepSample", "", NoFlag, 0, {}, shell::inRow(1)},

    // Where the turtle starts and where it looks.
    {"PosiIni", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 0, 1, 1, Qt::AlignTop), "DireccionInicial"},
    {"D0", Kind::RadioButton, "PosiIni", "\u2191", NoFlag, 0, {}, cell(0, 0)},
    {"D1", Kind::RadioButton, "PosiIni", "\u2192", Checked, 0, {}, cell(0, 1)},
    {"D2", Kind::RadioButton, "PosiIni", "\u2193", NoFlag, 0, {}, cell(0, 2)},
    {"D3", Kind::RadioButton, "PosiIni", "\u2190", NoFlag, 0, {}, cell(0, 3)},
    {"@start", Kind::Panel, "PosiIni", "", Nested, 0, {}, cell(1, 0, 1, 5, Qt::AlignLeft)},
    {"Label3", Kind::Label, "@start", "(", NoFlag, 0, {}, shell::inRow()},
    {"pos0X", Kind::SpinEdit, "@start", "", NoFlag, 2, {1, 9}, shell::inRow()},
    {"Label10", Kind::Label, "@start", ",", NoFlag, 0, {}, shell::inRow()},
    {"pos0Y", Kind::SpinEdit, "@start", "", NoFlag, 2, {1, 9}, shell::inRow()},
    {"Label6", Kind::Label, "@start", ")", NoFlag, 0, {}, shell::inRow(1)},

    // What the closed figure must be, in conditions mode: below the drawing's groups and above
    // the workspace's tabs (a row of its own, which the tabs never cover), so that showing it
    // widens nothing.
    {"GrupoCondicions", Kind::GroupBox, "", "", Hidden, 0, {}, cell(ConditionsRow, 0, 1, 1, Qt::AlignTop)},
    {"CondicionaLados", Kind::CheckBox, "GrupoCondicions", "", NoFlag, 0, {}, cell(0, 0)},
    {"NLados", Kind::SpinEdit, "GrupoCondicions", "", CaptionAsHint, 3, {3, 2000}, cell(0, 1), "CondicionaLados"},
    {"Reg", Kind::CheckBox, "GrupoCondicions", "", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"CondicionaFigura", Kind::CheckBox, "GrupoCondicions", "", NoFlag, 0, {}, cell(2, 0)},
    {"ComboFigura", Kind::ComboBox, "GrupoCondicions", "", CaptionAsHint, 0, {}, cell(2, 1), "BlocklyFigura"},
    {"CondicionaPerimetro", Kind::CheckBox, "GrupoCondicions", "", NoFlag, 0, {}, cell(3, 0)},
    {"V_perimetro", Kind::SpinEdit, "GrupoCondicions", "", CaptionAsHint, 3, {3, 1000}, cell(3, 1), "CondicionaPerimetro"},
    {"CondicionaArea", Kind::CheckBox, "GrupoCondicions", "", NoFlag, 0, {}, cell(4, 0)},
    {"v_area", Kind::FloatSpinEdit, "GrupoCondicions", "", CaptionAsHint, 1, {1, 2000}, cell(4, 1), "CondicionaArea"},
    {"txtNota", Kind::Memo, "GrupoCondicions", "", ReadOnly, 0, {}, cell(5, 0, 1, 2)},
};
// clang-format on

// A sample shape: its outline (and fill) in a colour button's colour.
formkit::Shape *sample(formkit::Form &form, const char *name)
{
    return shell::ControlNamed<formkit::Shape>(form, name);
}

// The label the control table put in front of widget (the grid cell to its
// left), if that label is no component of its own: a caption that follows
// its field's state.
QWidget *captionOf(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    auto *grid = parent ? qobject_cast<QGridLayout *>(parent->layout()) : nullptr;
    const int index = grid ? grid->indexOf(widget) : -1;
    // indexOf gives -1 when the widget's parent has a grid but the widget is not placed directly
    // in it, and there is then no cell to look beside.
    if (index < 0)
        return nullptr;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Column 0 has nothing to its left, and an empty cell gives null. For a widget at row 2,
    // column 1, the item looked at is the one covering row 2, column 0.
    QLayoutItem *left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    auto *label = left ? qobject_cast<QLabel *>(left->widget()) : nullptr;
    // An object name marks a label as a control in its own right, which conditionsModeControls can
    // list and switch by itself. An unnamed label can be reached only through its field.
    return label && label->objectName().isEmpty() ? label : nullptr;
}

} // namespace

// The order matters: the controls common to the activities come first, then this editor's content,
// and the general set-up runs when both exist. The tab is chosen last, and quietly left as it is
// if either name is not found.
TBlockly_geometriaW::TBlockly_geometriaW(QWidget *parent)
    : formkit::Form(QStringLiteral("Blockly_geometriaW"), parent)
{
    BuildActivityControls(*this, *blockly::GeometryVariant().controls);
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TBlockly_geometriaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("BlocklyGeometriaContent"));
    // Constructing the grid with content installs it as that widget's layout. BuildControls is
    // handed content and not the grid, so the grid has to be in place before the call.
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    blockly::BuildBlocklyControls(*this, blockly::GeometryVariant(), contentGrid, 0, 2, TabsRow);
    contentGrid->setColumnStretch(3, 1);
    // rowCount() is one past the last row, so with rows 0 to 4 the stretch goes to the empty row
    // 5. Spare height then gathers at the bottom instead of spreading the groups apart. This has
    // to follow the calls that add rows, or the stretch would fall on a row in use.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // The starting point's two boxes between "(", "," and ")": each says which it is.
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "pos0X"), QStringLiteral("LineasEixoX"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "pos0Y"), QStringLiteral("LineasEixoY"));
    auto *mode = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoAcGeo");
    mode->setColumns(2);
    for (int k = 0; k < mode->count(); ++k) {
        // The font is copied from the button and only its weight changed, so family and size stay
        // as they were.
        QFont regular = mode->button(k)->font();
        regular.setBold(false);
        mode->button(k)->setFont(regular);
    }
    // Passing this as the context object ends the connection when the form is destroyed, so the
    // lambda cannot run on a dead form.
    connect(mode, &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TipoAcGeoClick(); }); });
    // The figure check box takes a key of its own: its name's text is the
    // regular-polygon option's caption.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "CondicionaFigura"),
                      QStringLiteral("BlocklyFigura"));
    // Item 0 stands for no particular figure: FigureCheckOf writes a test for items 1 to 11 only,
    // so ticking the check box without choosing a figure adds no condition.
    shell::ControlNamed<QComboBox>(*this, "ComboFigura")->setCurrentIndex(0);
    auto *note = shell::ControlNamed<QPlainTextEdit>(*this, "txtNota");
    note->setFrameShape(QFrame::NoFrame);
    note->setFixedHeight(60);
    // valueChanged is emitted only when the number really changes. The initial 3 was set before
    // this connection, which is why FormShow calls NLadosChange itself.
    connect(shell::ControlNamed<QSpinBox>(*this, "NLados"), &QSpinBox::valueChanged, this,
            [this] { formkit::guarded([this] { NLadosChange(); }); });

    // The samples beside the drawing settings.
    const auto shapeOf = [this](const char *name, formkit::Shape::Form form, QSize size) {
        formkit::Shape *shape = sample(*this, name);
        shape->setForm(form);
        shape->setFixedSize(size);
        return shape;
    };
    formkit::Shape *square = shapeOf("Shape1", formkit::Shape::Form::Rectangle, {20, 20});
    square->setPenColor(Black);
    // The three dots start out alike, in the default colour of CorPunto. Later colour changes
    // reach punto alone; punto1 and punto2, the two ends of the step sample, stay silver.
    for (const char *dot : {"punto", "punto1", "punto2"}) {
        formkit::Shape *shape = shapeOf(dot, formkit::Shape::Form::Ellipse, {10, 10});
        shape->setPenColor(Black);
        shape->setBrushColor(Silver);
    }
    formkit::Shape *line = shapeOf("Shape3", formkit::Shape::Form::Rectangle, {40, 3});
    line->setPenWidth(3);
    // The buttons already hold their default colours and the signals are connected further down,
    // so the samples are coloured by hand here. Without these calls Shape3 would not take the
    // orange of CorLinea until the author picked another colour.
    CorLineaColorChanged();
    CorPuntoColorChanged();
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "CorLinea"),
            &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { CorLineaColorChanged(); }); });
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "CorPunto"),
            &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { CorPuntoColorChanged(); }); });
}

void TBlockly_geometriaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Skipping it keeps the tab the author was working in, since FormShow goes back
    // to the first one.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Can run many times on the same form, so each step sets a state outright instead of adding to the
// one before.
void TBlockly_geometriaW::FormShow()
{
    shell::ControlNamed<QPlainTextEdit>(*this, "txtNota")
        ->setPlainText(shell::UiText(QStringLiteral("NotaCondicion")));
    QString regular = shell::UiText(QStringLiteral("CondicionaFigura"));
    // chop removes the last character whatever it is: "Abc:" becomes "Abc", and an empty text
    // stays empty. The text behind this key therefore needs one closing character to lose in every
    // language.
    regular.chop(1);
    shell::ControlNamed<QCheckBox>(*this, "Reg")->setText(regular);
    NLadosChange();
    shell::ControlNamed<QTabWidget>(*this, "PageControl2")->setCurrentIndex(0);
    blockly::ShowBlocklyEditor(*this, blockly::GeometryVariant());
    // Comes last so that the mode decides the final state of the controls it governs, after the
    // shared Blockly part has been shown.
    TipoAcGeoClick();
}

// Reads the mode afresh and sets both states from it, so it can be called at any time and repeated
// without harm.
void TBlockly_geometriaW::TipoAcGeoClick()
{
    const bool conditions = ConditionsMode(*this);
    shell::ControlNamed<QWidget>(*this, "GrupoCondicions")->setVisible(conditions);
    // Names with no widget in the form are passed over. Disabling a container also disables the
    // widgets inside it, so a group needs no entries for its children.
    for (const char *name : ConditionsModeControls())
        if (auto *widget = find<QWidget>(QString::fromLatin1(name))) {
            widget->setEnabled(conditions);
            // The caption is a neighbour of the field in the grid, not its child, so it does not
            // follow the field's enabled state by itself.
            if (QWidget *caption = captionOf(widget))
                caption->setEnabled(conditions);
        }
}

// With 4 sides the option is hidden, with 5 it is shown. Hiding does not untick it, so
// FigureCheckOf tests the same limit again before it uses the tick; the two limits have to change
// together.
void TBlockly_geometriaW::NLadosChange()
{
    shell::ControlNamed<QWidget>(*this, "Reg")
        ->setVisible(shell::ControlNamed<QSpinBox>(*this, "NLados")->value() > 4);
}

void TBlockly_geometriaW::CorLineaColorChanged()
{
    sample(*this, "Shape3")
        ->setPenColor(shell::ControlNamed<formkit::ColorButton>(*this, "CorLinea")->buttonColor());
}

// Only the fill follows the button; the outline keeps the black given in buildContent.
void TBlockly_geometriaW::CorPuntoColorChanged()
{
    sample(*this, "punto")
        ->setBrushColor(shell::ControlNamed<formkit::ColorButton>(*this, "CorPunto")->buttonColor());
}

} // namespace activities
