/*
 * Builds the video page's editor from the shared player rows and adds a dialog for one list entry.
 * TablaPaxinasDblClick opens the dialog, whose common fields belong to the base class, while
 * storeExtra and showExtra carry the video's size, mute switch and poster between the controls and
 * columns 4, 5, 7 and 10 of the list. The page writer reads these same columns, so their numbers
 * must stay alike in both files.
 */
#include "mrvideo_editor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/control_table.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;

const common::PlayerTraits &traits()
{
    return common::PlayerTraitsOf("MRVIDEO");
}

// clang-format off
const shell::ControlRow dialogRows[] = {
    {"Label4", Kind::Label, "", "Tama\u00f1o", NoFlag, 0, {}, cell(0, 0)},
    {"ancho", Kind::SpinEdit, "", "", NoFlag, 600, {10, 5000}, cell(0, 1)},
    {"Label5", Kind::Label, "", "X", NoFlag, 0, {}, cell(0, 2)},
    {"alto", Kind::SpinEdit, "", "", NoFlag, 400, {10, 5000}, cell(0, 3)},
    {"mute", Kind::CheckBox, "", "Mute", NoFlag, 0, {}, cell(1, 1)},
    {"Ima1", Kind::Edit, "", "", ReadOnly, 0, {}, cell(2, 1), "Poster"},
    {"Alter1Escolle", Kind::SpeedButton, "", "\u2026", NoFlag, 0, {}, cell(2, 2)},
    {"SpeedButton6", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(2, 3)},
};
// clang-format on

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

} // namespace

TMRVideoW::TMRVideoW(QWidget *parent)
    : formkit::Form(QStringLiteral("MRVideoW"), parent)
{
    std::vector<shell::ControlRow> rows = common::PlayerContentRows(traits());
    for (const shell::ControlRow &row : common::PlayerPageRows())
        rows.push_back(row);
    // The controls have to exist before SetUpPlayerEditor, which gets the built form and a
    // callback that opens the entry dialog.
    common::BuildFrame(*this, common::TraitsOf("MRVIDEO"), rows);
    common::SetUpPlayerEditor(*this, traits(), [this] { TablaPaxinasDblClick(); });
}

void TMRVideoW::TablaPaxinasDblClick()
{
    TPonMRVideoW dialog(*this);
    dialog.open();
}

// Hands the rows above to the shared dialog, whose constructor runs first, so that this body can
// look up their controls by name.
TPonMRVideoW::TPonMRVideoW(formkit::Form &editor)
    : common::PlayerDialog(QStringLiteral("PonMRVideoW"), editor, traits(), dialogRows)
{
    shell::SetTextKey(control<QWidget>(*this, "Label4"), QStringLiteral("Tamano"));
    shell::SetTextKey(control<QWidget>(*this, "mute"), QStringLiteral("PlayerMute"));
    shell::SetHintKey(control<QWidget>(*this, "Alter1Escolle"), QStringLiteral("Alter1Escolle"));
    shell::SetHintKey(control<QWidget>(*this, "SpeedButton6"), QStringLiteral("Borrar"));
    connect(control<QAbstractButton>(*this, "Alter1Escolle"), &QAbstractButton::clicked, this, [this] {
        formkit::guarded([this] {
            // Copied into the working folder under a name of its own, as every picked medium.
            shell::PickMediaFile(QStringLiteral("AbreImaxes"), control<QLineEdit>(*this, "Ima1"));
        });
    });
    // Clearing touches only the field; storeExtra then writes an empty poster cell, which the page
    // takes as no poster.
    connect(control<QAbstractButton>(*this, "SpeedButton6"), &QAbstractButton::clicked, this,
            [this] { control<QLineEdit>(*this, "Ima1")->clear(); });
}

void TPonMRVideoW::storeExtra(formkit::StringGrid &grid, int row)
{
    grid.setCell(4, row, QString::number(control<QSpinBox>(*this, "ancho")->value()));
    grid.setCell(5, row, QString::number(control<QSpinBox>(*this, "alto")->value()));
    grid.setCell(7, row, control<QCheckBox>(*this, "mute")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setCell(10, row, control<QLineEdit>(*this, "Ima1")->text());
}

void TPonMRVideoW::showExtra(const formkit::StringGrid &grid, int row)
{
    const QString width = grid.cell(4, row);
    const QString height = grid.cell(5, row);
    // An empty size cell shows the 600 by 400 a new entry starts with. A filled one passes through
    // toInt, and the spin box holds it within 10 to 5000, so "7" shows as 10.
    control<QSpinBox>(*this, "ancho")->setValue(width.isEmpty() ? 600 : width.toInt());
    control<QSpinBox>(*this, "alto")->setValue(height.isEmpty() ? 400 : height.toInt());
    control<QCheckBox>(*this, "mute")->setChecked(grid.cell(7, row) == QLatin1String("1"));
    control<QLineEdit>(*this, "Ima1")->setText(grid.cell(10, row));
}

} // namespace pages
