#include "web2_editor.h"

#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/settings.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Codigo", Kind::GroupBox, "Contido", "C\u00f3digo"},
    {"Memo2", Kind::Memo, "Codigo", "", NoFlag, 0, {}, shell::cell(0, 0)},
    {"PalabraBorrar", Kind::SpeedButton, "Codigo", "\u2716", NoFlag, 0, {}, shell::cell(0, 1, 1, 1, Qt::AlignTop)},
    {"Cor", Kind::GroupBox, "Contido", "Cores"},
    {"FondoMostra", Kind::ColorButton, "Cor", "", NoFlag, 0, {}, {}, "Fondo"},
};
// clang-format on

// The two defaults this editor takes from the settings file itself: the page
// colour (lines 4 to 6) and the statement's alignment (line 19), each the
// three characters from the 8th on.
void readDefaults(formkit::Form &form)
{
    const std::optional<QStringList> file = shell::LoadSettingsLines();
    if (!file || file->size() <= 5)
        return;
    const QStringList &lines = *file;
    const auto number = [&lines](int line) -> std::optional<int> {
        if (line >= lines.size())
            return std::nullopt;
        return formkit::parseInt(formkit::byteField(lines[line], 8, 3).trimmed());
    };
    const std::optional<int> red = number(4), green = number(5), blue = number(6);
    if (red && green && blue)
        shell::ControlNamed<formkit::ColorButton>(form, "FondoMostra")
            ->setButtonColor(shell::RgbToColor(*red & 0xFF, *green & 0xFF, *blue & 0xFF));
    auto *alignment = shell::ControlNamed<formkit::RadioGroup>(form, "AlineaEnunciado");
    if (const std::optional<int> item = number(19); item && *item >= 0 && *item < alignment->count())
        alignment->setItemIndex(*item);
}

} // namespace

TMWeb2W::TMWeb2W(QWidget *parent)
    : formkit::Form(QStringLiteral("MWeb2W"), parent)
{
    common::BuildFrame(*this, common::TraitsOf("MWEB2"), contentRows);
    auto *code = shell::ControlNamed<QPlainTextEdit>(*this, "Memo2");
    // Pasted embed code keeps its lines in the project file.
    code->setProperty(formkit::KeepsLineBreaks, true);
    code->setMinimumSize(520, 220);
    readDefaults(*this);
    // The texts the interface layer put there are no title or author of the page.
    shell::ControlNamed<QLineEdit>(*this, "EditTitulo")->clear();
    shell::ControlNamed<QLineEdit>(*this, "EditAutor")->clear();
    connect(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"), &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrarClick(); }); });
}

void TMWeb2W::PalabraBorrarClick()
{
    auto *code = shell::ControlNamed<QPlainTextEdit>(*this, "Memo2");
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    code->clear();
}

} // namespace pages
