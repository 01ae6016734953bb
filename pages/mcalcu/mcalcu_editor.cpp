#include "mcalcu_editor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/control_table.h"
#include "shell/font_picker.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;

constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";

// Colours as the colour buttons keep them (red in the low byte).
constexpr int rgb(int red, int green, int blue)
{
    return red + green * 256 + blue * 65536;
}

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupCores", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "XaCoresBotons"},
    {"FondoMostra", Kind::ColorButton, "GroupCores", "", NoFlag, rgb(0xFF, 0xFF, 0xFF), {}, cell(0, 1), "Fondo"},
    {"botonMostra", Kind::ColorButton, "GroupCores", "", NoFlag, 0, {}, cell(1, 1), "boton"},
    {"FonteMostra", Kind::ColorButton, "GroupCores", "", NoFlag, 0, {}, cell(2, 1), "BFonte"},
    {"SeleccionMostra", Kind::ColorButton, "GroupCores", "", NoFlag, rgb(0xCC, 0xCC, 0x99), {}, cell(3, 1), "Seleccion"},
    {"corResultado", Kind::ColorButton, "GroupCores", "", NoFlag, rgb(0x00, 0x00, 0xFF), {}, cell(4, 1), "CalcCorResultado"},
    // The expression reads on the display's grey (4.5:1 and more).
    {"corInputBox", Kind::ColorButton, "GroupCores", "", NoFlag, rgb(0x00, 0x70, 0x00), {}, cell(5, 1), "CalcCorEntrada"},
    {"corUpit", Kind::ColorButton, "GroupCores", "", NoFlag, rgb(0x00, 0x7A, 0x00), {}, cell(6, 1), "CalcCorUpit"},
    {"GroupDisplay", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "CalcPantalla"},
    {"HaiCientifica", Kind::CheckBox, "GroupDisplay", "Cient\u00edfica", Checked, 0, {}, cell(0, 0, 1, 2)},
    {"AnchoTecla", Kind::SpinEdit, "GroupDisplay", "", NoFlag, 45, {10, 200, 5}, cell(1, 1), "CalcAnchoTecla"},
    {"HaiASF", Kind::CheckBox, "GroupDisplay", "AUTO SCI FIX", Checked, 0, {}, cell(2, 0, 1, 2)},
    {"ComboASF", Kind::ComboBox, "GroupDisplay", "AUTO|SCI|FIX", NoFlag, 0, {}, cell(3, 1), "CalcModoInicial"},
    {"decimala", Kind::SpinEdit, "GroupDisplay", "", NoFlag, 2, {0, 2000}, cell(4, 1), "CalcDecimais"},
    {"haiRDG", Kind::CheckBox, "GroupDisplay", "RAD DEG GRAD", Checked, 0, {}, cell(5, 0, 1, 2)},
    {"ComboRDG", Kind::ComboBox, "GroupDisplay", "RAD|DEG|GRAD", NoFlag, 0, {}, cell(6, 1), "CalcUnidadeInicial"},
    {"HaiUpit", Kind::CheckBox, "GroupDisplay", "", Checked, 0, {}, cell(7, 0, 1, 2)},
    {"HaiZadatak", Kind::CheckBox, "GroupDisplay", "", Checked, 0, {}, cell(8, 0, 1, 2)},
    {"HaiNummem", Kind::CheckBox, "GroupDisplay", "MEM", Checked, 0, {}, cell(9, 0, 1, 2)},
    {"GroupAspecto", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "TemaUI"},
    {"Sombra", Kind::CheckBox, "GroupAspecto", "Sombra", Checked},
    {"Ima_degradadoNon", Kind::SpeedButton, "GroupAspecto", "\u25a0", Flat},
    {"Ima_degradadoLineal", Kind::SpeedButton, "GroupAspecto", "\u25a4", Flat},
    {"Ima_degradadoRadial", Kind::SpeedButton, "GroupAspecto", "\u25c9"},
    {"FonteActividade", Kind::Edit, "GroupAspecto", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupAspecto", "\u2026"},
    {"radiusV", Kind::SpinEdit, "GroupAspecto", "", NoFlag, 10, {0, 2000}, {}, "Radio"},
    {"haiBorde", Kind::CheckBox, "GroupAspecto", "Borde"},
    {"haiSombra", Kind::CheckBox, "GroupAspecto", "Sombra"},
    {"GroupSonEnunciado", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Sons"},
    {"audioClic", Kind::CheckBox, "GroupSonEnunciado", "Clic", Checked | Hidden},
    {"audioOver", Kind::CheckBox, "GroupSonEnunciado", "Over", Hidden},
    {"audioEnter", Kind::CheckBox, "GroupSonEnunciado", "Enter", Hidden},
};
// clang-format on

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

} // namespace

TMCalcuW::TMCalcuW(QWidget *parent)
    : formkit::Form(QStringLiteral("MCalcuW"), parent)
{
    common::BuildFrame(*this, common::TraitsOf("MCALCU"), contentRows);
    shell::SetTextKey(control<QWidget>(*this, "Sombra"), QStringLiteral("MuroSombra"));
    shell::SetHintKey(control<QWidget>(*this, "SpeedButton22"), QStringLiteral("EscollerFonte"));
    shell::SetHintKey(control<QWidget>(*this, "Ima_degradadoNon"), QStringLiteral("Fondo"));
    shell::SetHintKey(control<QWidget>(*this, "Ima_degradadoLineal"), QStringLiteral("Fondo"));
    shell::SetHintKey(control<QWidget>(*this, "Ima_degradadoRadial"), QStringLiteral("Fondo"));
    shell::SetHintKey(control<QWidget>(*this, "radiusV"), QStringLiteral("Radio"));

    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(control<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    const char *gradients[] = {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"};
    for (const char *chosen : gradients)
        onClick(chosen, [this, chosen, gradients] {
            for (const char *name : gradients)
                qobject_cast<formkit::SpeedButton *>(control<QAbstractButton>(*this, name))
                    ->setFlat(std::string_view(name) != chosen);
        });
    onClick("SpeedButton22", [this] {
        auto *edit = control<QLineEdit>(*this, "FonteActividade");
        const QString font = shell::PickFont(edit->text(), window());
        if (!font.isEmpty() && font != QLatin1String("[woff]_"))
            edit->setText(font);
    });
    // Also when a project being opened restores the sounds.
    for (const char *sound : {"enunciadoMP3", "enunciadoOgg"})
        connect(control<QLineEdit>(*this, sound), &QLineEdit::textChanged, this,
                [this] { enunciadoMP3Change(); });
    enunciadoMP3Change();
}

void TMCalcuW::enunciadoMP3Change()
{
    const bool sound = !control<QLineEdit>(*this, "enunciadoMP3")->text().trimmed().isEmpty() ||
                       !control<QLineEdit>(*this, "enunciadoOgg")->text().trimmed().isEmpty();
    for (const char *option : {"audioClic", "audioOver", "audioEnter"})
        control<QWidget>(*this, option)->setVisible(sound);
}

} // namespace pages
