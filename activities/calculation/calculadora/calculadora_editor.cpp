/*
 * Builds the calculator editor from a table of controls and reads the target numbers back from it.
 * The constructor makes the shared controls, then the calculator's own through buildContent, which
 * also paints the picture and adds the target slots. Switches and painted keys take their places
 * from the same BoxOf, which keeps each switch on its key. Controls are tied together by name:
 * Targets, the key functions and the page writers look them up by the names given here, so
 * renaming one means changing its readers too.
 */
#include "calculadora_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "calculadora_keys.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QTabWidget>
#include <array>

namespace activities {

using formkit::Kind;

namespace calculadora {

// A slot at 0 counts as empty. Slots 5, 0, 0, 2.5 and four more zeros give "5", "2.5"; with
// haiCero checked they give "5", "0", "2.5", because the first empty slot takes the zero and
// zeroWritten stops a second one.
QStringList Targets(const formkit::Form &form)
{
    QStringList targets;
    const bool zero = pagekit::FieldChecked(form, QStringLiteral("haiCero"));
    bool zeroWritten = false;
    for (int slot = 1; slot <= TargetSlots; ++slot) {
        const auto *spin = form.find<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit%1").arg(slot));
        // A slot whose spin box is missing is treated as empty.
        const double value = spin ? spin->value() : 0;
        if (value != 0) {
            // Fifteen digits hold the slots' largest numbers, ten digits before the point and four
            // after it, without showing binary rounding: 0.1 stays "0.1". Within that range no
            // exponent appears either; 0.0001 is still written plainly.
            targets << QString::number(value, 'g', 15);
        } else if (zero && !zeroWritten) {
            targets << QStringLiteral("0");
            zeroWritten = true;
        }
    }
    // Reached with the zero still due when all eight slots are filled, so the list can hold nine
    // entries.
    if (zero && !zeroWritten)
        targets << QStringLiteral("0");
    return targets;
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    calculation::SaveProjectMedia(form, QStringLiteral("CALCULADORA"), saveAs);
}

} // namespace calculadora

namespace {

using enum shell::ControlFlag;
using shell::cell;
namespace calc = calculadora;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// A switch on the picture, at the left end of its key.
constexpr shell::Place switchOn(int row, int column)
{
    // The switch is 18 pixels square, 2 pixels in from the key's left edge and centred in its
    // height. Row 0, column 1 has its box at 60, 70 with height 24, so the switch goes to 62, 73;
    // row 3, column 0 starts at 10, 162 with height 34 and gives 12, 170.
    const calc::KeyBox box = calc::BoxOf(row, column);
    return shell::at(box.x + 2, box.y + (box.height - 18) / 2, 18, 18);
}

// Colours as the colour buttons keep them (red in the low byte).
constexpr int rgb(int red, int green, int blue)
{
    // Blue has the highest weight: rgb(0x00, 0x00, 0xFF) is 16711680, which read as the usual
    // RRGGBB would be red.
    return red + green * 256 + blue * 65536;
}

// A switch is a child of Image1, so its place is in pixels of the picture. The row and column
// given here have to match those of the key with the same switch name in Keys, as nothing else
// ties them. Where two keys share a switch, as with hmen and hparentesis, it sits on the left one.
#define SWITCH(name, row, column, flags)                                                          \
    {name, Kind::CheckBox, "Image1", "", flags, 0, {}, switchOn(row, column)}

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Label18trr", Kind::Label, "", "\u2780", NoFlag, 0, {}, cell(0, 0)},
    {"LabelGeo1", Kind::Label, "", "", NoFlag, 0, {}, cell(0, 1)},
    {"PanelCalcula", Kind::Panel, "", "", NoFlag, 0, {}, cell(1, 0, 2, 2)},
    {"Image1", Kind::Image, "PanelCalcula", "", NoFlag, 0, {}, shell::at(0, 0, calc::PictureWidth, calc::PictureHeight)},
    SWITCH("hf13", 0, 0, Checked), SWITCH("hf14", 0, 1, Checked), SWITCH("hf15", 0, 2, Checked),
    SWITCH("hf16", 0, 3, Checked), SWITCH("hf17", 0, 4, Checked), SWITCH("hf18", 0, 5, Checked),
    SWITCH("hf7", 1, 0, Checked), SWITCH("hf8", 1, 1, Checked), SWITCH("hf9", 1, 2, Checked),
    SWITCH("hf10", 1, 3, Checked), SWITCH("hf11", 1, 4, Checked), SWITCH("hf12", 1, 5, Checked),
    SWITCH("hf1", 2, 0, Checked), SWITCH("hf2", 2, 1, Checked), SWITCH("hf3", 2, 2, Checked),
    SWITCH("hf4", 2, 3, Checked), SWITCH("hf5", 2, 4, Checked), SWITCH("hf6", 2, 5, Checked),
    SWITCH("h7", 3, 0, Checked), SWITCH("h8", 3, 1, Checked), SWITCH("h9", 3, 2, Checked),
    SWITCH("hdiv", 3, 3, Checked), SWITCH("hdel", 3, 4, Checked), SWITCH("hres", 3, 5, Checked),
    SWITCH("h4", 4, 0, Checked), SWITCH("h5", 4, 1, Checked), SWITCH("h6", 4, 2, Checked),
    SWITCH("hpor", 4, 3, Checked), SWITCH("hmen", 4, 4, NoFlag),
    SWITCH("h1", 5, 0, Checked), SWITCH("h2", 5, 1, Checked), SWITCH("h3", 5, 2, Checked),
    SWITCH("hmenos", 5, 3, Checked), SWITCH("hparentesis", 5, 4, Checked),
    SWITCH("hpi", 6, 0, Checked), SWITCH("h0", 6, 1, Checked), SWITCH("hdec", 6, 2, Checked),
    SWITCH("hmais", 6, 3, Checked),

    {"GroupDisplay", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 2), "CalcPantalla"},
    {"HaiCientifica", Kind::CheckBox, "GroupDisplay", "Cient\u00edfica", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"HaiASF", Kind::CheckBox, "GroupDisplay", "AUTO SCI FIX", Checked, 0, {}, cell(1, 0, 1, 2)},
    {"ComboASF", Kind::ComboBox, "GroupDisplay", "AUTO|SCI|FIX", NoFlag, 0, {}, cell(2, 1), "CalcModoInicial"},
    {"decimala", Kind::SpinEdit, "GroupDisplay", "", NoFlag, 2, {0, 2000}, cell(3, 1), "CalcDecimais"},
    {"haiRDG", Kind::CheckBox, "GroupDisplay", "RAD DEG GRAD", Checked, 0, {}, cell(4, 0, 1, 2)},
    {"ComboRDG", Kind::ComboBox, "GroupDisplay", "RAD|DEG|GRAD", NoFlag, 0, {}, cell(5, 1), "CalcUnidadeInicial"},
    {"HaiUpit", Kind::CheckBox, "GroupDisplay", "", Checked, 0, {}, cell(6, 0)},
    {"corUpit", Kind::ColorButton, "GroupDisplay", "", CaptionAsHint, rgb(0x00, 0x7A, 0x00), {}, cell(6, 1), "CalcCorUpit"},
    {"HaiZadatak", Kind::CheckBox, "GroupDisplay", "", Checked, 0, {}, cell(7, 0)},
    // The expression reads on the display's grey (4.5:1 and more).
    {"corInputBox", Kind::ColorButton, "GroupDisplay", "", CaptionAsHint, rgb(0x00, 0x70, 0x00), {}, cell(7, 1), "CalcCorEntrada"},
    {"HaiNummem", Kind::CheckBox, "GroupDisplay", "MEM", NoFlag, 0, {}, cell(8, 0, 1, 2)},
    {"corResultado", Kind::ColorButton, "GroupDisplay", "", NoFlag, rgb(0x00, 0x00, 0xFF), {}, cell(9, 1), "CalcCorResultado"},
    {"corOff", Kind::ColorButton, "GroupDisplay", "", NoFlag, rgb(0xC0, 0xC0, 0xC0), {}, cell(10, 1), "CalcCorOff"},
    {"AnchoTecla", Kind::SpinEdit, "GroupDisplay", "", NoFlag, 45, {10, 200, 5}, cell(11, 1), "CalcAnchoTecla"},
    {"@styles", Kind::Panel, "GroupDisplay", "", Nested, 0, {}, cell(12, 0, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "@styles", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@styles", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@styles", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@styles", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@styles", "", Shared, 0, {}, shell::inRow(1)},
    {"Sombra", Kind::CheckBox, "GroupDisplay", "Sombra", Checked, 0, {}, cell(13, 0, 1, 2)},
    {"FonteActividade", Kind::Edit, "GroupDisplay", DefaultFont, ReadOnly, 0, {}, cell(14, 1), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupDisplay", "", Shared, 0, {}, cell(14, 2)},
    {"radiusV", Kind::SpinEdit, "GroupDisplay", "", NoFlag, 10, {0, 2000}, cell(15, 1), "Radio"},
    {"esquinaCurva1", Kind::Label, "GroupDisplay", "\u256d", NoFlag, 0, {}, cell(15, 2)},

    {"GroupNumeros", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 3), "CalcObxectivos"},
    {"Label29", Kind::Label, "GroupNumeros", "\u2781", NoFlag, 0, {}, cell(0, 0)},
    {"EscribaDatos", Kind::Label, "GroupNumeros", "Escriba os datos", NoFlag, 0, {}, cell(0, 1, 1, 2)},
    {"haiCero", Kind::CheckBox, "GroupNumeros", "0", NoFlag, 0, {}, cell(9, 1)},
    {"aleatorio", Kind::RadioGroup, "GroupNumeros", "Orde|Ao chou|Orde da grella", NoFlag, 0, {}, cell(10, 0, 1, 3)},
    {"anchoLinea", Kind::SpinEdit, "GroupNumeros", "", NoFlag, 1, {0, 30}, cell(11, 1), "KMemoBorder"},
    {"borderSele", Kind::ComboBox, "GroupNumeros", "dashed|dotted|double|groove|none|ridge|solid", NoFlag, 1, {}, cell(12, 1), "haiBorde"},
    {"colorBorde", Kind::ColorButton, "GroupNumeros", "", NoFlag, 0, {}, cell(13, 1), "MensaxeBorde"},
    {"radiusNum", Kind::SpinEdit, "GroupNumeros", "", NoFlag, 10, {0, 2000}, cell(14, 1), "Radio"},
    {"esquinaRecta1", Kind::Label, "GroupNumeros", "\u250c", Disabled, 0, {}, cell(14, 2)},
    {"@shadows", Kind::Panel, "GroupNumeros", "", Nested, 0, {}, cell(15, 0, 1, 3)},
    {"sombra01", Kind::SpeedButton, "@shadows", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@shadows", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@shadows", "", Shared, 0, {}, shell::inRow(1)},
    {"corFlecha", Kind::ColorButton, "GroupNumeros", "", NoFlag, rgb(0xFF, 0x00, 0x00), {}, cell(16, 1), "CalcCorFrecha"},
    {"LFlecha", Kind::Label, "GroupNumeros", "\u27a1", NoFlag, 0, {}, cell(16, 2)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 2)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

#undef SWITCH

// Reads the layout that rgb writes, with red in the low byte.
QColor colourOf(int value)
{
    return formkit::toQColor(value);
}

} // namespace

TACalculadoraW::TACalculadoraW(QWidget *parent)
    : formkit::Form(QStringLiteral("ACalculadoraW"), parent)
{
    // The shared controls come first, the calculator's own next, and SetUpEditorForm runs once
    // both exist.
    calculation::BuildCalculationControls(*this, QStringLiteral("CALCULADORA"));
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // If the tab control or the tab is missing, the form keeps whatever tab it shows.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TACalculadoraW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("CalculadoraContent"));
    auto *grid = new QGridLayout(content);
    // Has to come before the lookups below, which expect the controls of the table to exist.
    shell::BuildControls(*this, contentRows, content);
    // The groups take columns 0 to 3; the empty column 4 swallows spare width, so they keep
    // together at the left.
    grid->setColumnStretch(4, 1);

    auto *panel = shell::ControlNamed<QWidget>(*this, "PanelCalcula");
    // The switches stand at fixed pixels of the picture, so the panel is held to the picture's
    // exact size instead of following the layout.
    panel->setFixedSize(calc::PictureWidth, calc::PictureHeight);
    drawCalculator();
    // Each switch is named by the faces of its keys ("MS MR" for the memory).
    for (const calc::Key &key : calc::Keys())
        if (auto *box = *key.switchName ? find<QCheckBox>(QString::fromLatin1(key.switchName)) : nullptr)
            box->setToolTip(box->toolTip().isEmpty()
                                ? QString::fromUtf8(key.picture)
                                : box->toolTip() + QLatin1Char(' ') + QString::fromUtf8(key.picture));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "LabelGeo1"), QStringLiteral("CalcTeclas"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Sombra"), QStringLiteral("SombraIma"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "haiCero"), QStringLiteral("CalcCero"));

    // The eight target slots: decimal numbers with four places.
    // The slots go into the targets' group, which is a plain holder.
    QWidget *targets = shell::ControlNamed<QWidget>(*this, "Label29")->parentWidget();
    // Null when the group has another kind of layout; the slots are then still created, so Targets
    // finds them, but they are not placed in a grid.
    auto *targetGrid = qobject_cast<QGridLayout *>(targets->layout());
    // Slot numbers serve as grid rows 1 to 8, between the heading in row 0 and haiCero in row 9.
    // More slots would run into haiCero unless the table rows below move down.
    for (int slot = 1; slot <= calc::TargetSlots; ++slot) {
        // Targets builds the same name to find the slot again.
        const QString name = QStringLiteral("FloatSpinEdit%1").arg(slot);
        auto *spin = add<QDoubleSpinBox>(name, Kind::FloatSpinEdit, targets);
        spin->setDecimals(4);
        // A QDoubleSpinBox starts with a range of 0 to 99.99, which would shut out negative and
        // larger targets.
        spin->setRange(-1000000000, 1000000000);
        spin->setValue(0);
        if (targetGrid) {
            targetGrid->addWidget(new QLabel(QString::number(slot), targets), slot, 0);
            targetGrid->addWidget(spin, slot, 1, 1, 2);
        }
    }

    auto *arrow = shell::ControlNamed<formkit::ColorButton>(*this, "corFlecha");
    connect(arrow, &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { corFlechaColorChanged(); }); });
    // The signal reports later changes, so the label gets its first colour from this direct call.
    corFlechaColorChanged();
}

void TACalculadoraW::drawCalculator()
{
    // A new QImage has uninitialised pixels, so the whole picture is filled before anything is
    // drawn on it.
    QImage picture(calc::PictureWidth, calc::PictureHeight, QImage::Format_RGB32);
    picture.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    painter.setBrush(QColor(0xDD, 0xDD, 0xDD));
    // The outline is set in by 2 pixels so that its pen of the same width is not cut off at the
    // picture's edge.
    painter.drawRoundedRect(QRectF(2, 2, calc::PictureWidth - 4, calc::PictureHeight - 4), 10, 10);
    // The display: the query line over the result.
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
    // Top 10 and height 56 repeat the margin and display height inside BoxOf, which puts the first
    // key row at 10 + 56 + 4 = 70. Changing one without the other makes keys overlap the display
    // or drift from it.
    painter.drawRoundedRect(QRectF(10, 10, calc::PictureWidth - 20, 56), 6, 6);
    QFont font = painter.font();
    // The font is a copy, so each new size takes effect only after another setFont.
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(0x00, 0xCE, 0x00));
    painter.drawText(QRectF(16, 12, calc::PictureWidth - 32, 16), Qt::AlignLeft, QStringLiteral("2+3"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    painter.drawText(QRectF(16, 28, calc::PictureWidth - 32, 34), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("5"));
    for (const calc::Key &key : calc::Keys()) {
        // The span widens a key over the gaps it covers: "=" in row 6, column 4 with span 2 starts
        // at x 210 and is 2 * 46 + 4 = 96 wide, ending at 306, one margin short of the picture's
        // edge.
        const calc::KeyBox box = calc::BoxOf(key.row, key.column, key.span);
        const QString kind = QString::fromLatin1(key.kind);
        // White is kept by kinds that match no prefix below, such as "b_num". Functions and memory
        // turn blue, operators and delete orange; "=" is blue because its kind starts with
        // "b_fun".
        QColor fill(0xFF, 0xFF, 0xFF);
        if (kind.startsWith(QLatin1String("b_fun")) || kind.startsWith(QLatin1String("b_mem")))
            fill = QColor(0xCC, 0xDD, 0xFF);
        else if (kind.startsWith(QLatin1String("b_ope")) || kind.startsWith(QLatin1String("b_del")))
            fill = QColor(0xFF, 0xE8, 0xC0);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(box.x, box.y, box.width, box.height), 5, 5);
        // Scientific keys are 24 pixels high against 34 for the main ones, hence the smaller face.
        font.setPixelSize(key.row < calc::ScientificRows ? 11 : 15);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Faces go right of the switch, which covers the key's left corner.
        const int left = *key.switchName ? 18 : 0;
        // A single key with a switch centres its face in the remaining 46 - 18 = 28 pixels; "="
        // has no switch and uses its full width.
        painter.drawText(QRectF(box.x + left, box.y, box.width - left, box.height), Qt::AlignCenter,
                         QString::fromUtf8(key.picture));
    }
    // Painting has to be finished before the image is handed on, since the painter still works on
    // it until then.
    painter.end();
    shell::ControlNamed<formkit::ImageView>(*this, "Image1")->setImage(picture);
}

void TACalculadoraW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Skipping it keeps FormShow to shows asked for by the program, though it runs for each of
    // those and not just the first.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TACalculadoraW::FormShow()
{
    ShowActivityEditor(*this, calculation::CalculatorControls());
}

void TACalculadoraW::corFlechaColorChanged()
{
    const QColor colour =
        colourOf(shell::ControlNamed<formkit::ColorButton>(*this, "corFlecha")->buttonColor());
    // The name has the form "#rrggbb", which a style sheet takes directly: the starting red gives
    // "#ff0000".
    shell::ControlNamed<QLabel>(*this, "LFlecha")
        ->setStyleSheet(QStringLiteral("color: %1; font-size: 20pt;").arg(colour.name()));
}

} // namespace activities
