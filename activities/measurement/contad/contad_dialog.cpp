/*
 * Builds the form for one item of the money-counting list and moves its data between the fields
 * and the editor's grid. The fields are found by name, and TargetRow links the form to one grid
 * row: loadRow fills the fields from it, StoreItemAndStep writes them back, may change TargetRow
 * and loads again. The caller sets TargetRow and calls loadRow before the form is shown. The grid
 * is written at once on each store, so closing the form has nothing left to hand over.
 */
#include "contad_dialog.h"

#include "activities/common/activity_controls.h"
#include "contad_editor.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace activities {

using formkit::Kind;

// Creates the fields under the names that edit() and stepper() later look up, then connects the
// foot buttons, and asks for translation last, when the caption keys are set.
TPonContaDW::TPonContaDW(TAContaDW &editor)
    : shell::ModalForm(QStringLiteral("PonContaDW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] =
        MakeDialogPanel(*this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 4,
                                .minimumWidth = 331},
                        editor.window());

    // The amount between the previous and next buttons.
    auto *units = add<QLabel>(QStringLiteral("Unidades"), panel);
    shell::SetTextKey(units, QStringLiteral("Unidades"));
    auto *euros = add<QSpinBox>(QStringLiteral("euros"), Kind::SpinEdit, panel);
    // At most 10000 units and 99 hundredths, which is 10000990 in thousandths of a unit and far
    // inside an int.
    euros->setRange(0, 10000);
    auto *cents = add<QLabel>(QStringLiteral("Label2"), panel);
    shell::SetTextKey(cents, QStringLiteral("ContaDCentimos"));
    auto *centimos = add<QSpinBox>(QStringLiteral("centimos"), Kind::SpinEdit, panel);
    centimos->setRange(0, 99);
    units->setBuddy(euros);
    cents->setBuddy(centimos);
    grid->addWidget(units, 1, 0);
    grid->addWidget(euros, 1, 1);
    grid->addWidget(cents, 1, 2);
    grid->addWidget(centimos, 1, 3);

    auto *textLabel = add<QLabel>(QStringLiteral("Texto"), panel);
    shell::SetTextKey(textLabel, QStringLiteral("Texto"));
    auto *text = add<QLineEdit>(QStringLiteral("t1"), panel);
    textLabel->setBuddy(text);
    grid->addWidget(textLabel, 2, 0);
    grid->addWidget(text, 2, 1, 1, 3);

    // Makes one row of caption, read-only path, pick button and clear button. The user can change
    // the path only through the two buttons. The caption is returned so that each call can give it
    // its own text key.
    auto fileRow = [&](int row, const char *caption, const char *field, const char *pick,
                       const char *clear, void (TPonContaDW::*handler)()) {
        auto *label = add<QLabel>(QString::fromLatin1(caption), panel);
        grid->addWidget(label, row, 0);
        auto *line = add<QLineEdit>(QString::fromLatin1(field), panel);
        line->setReadOnly(true);
        label->setBuddy(line);
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("\u2026"));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("\u2716"));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(line, 1);
        buttons->addWidget(pickButton);
        buttons->addWidget(clearButton);
        grid->addLayout(buttons, row, 1, 1, 3);
        onClick(pickButton, handler);
        connect(clearButton, &QAbstractButton::clicked, line, &QLineEdit::clear);
        return label;
    };
    shell::SetTextKey(fileRow(3, "LabelImagen", "g1", "Alter1Escolle", "PalabraBorrar",
                              &TPonContaDW::Alter1EscolleClick),
                      QStringLiteral("Imagen"));
    auto *altLabel = add<QLabel>(QStringLiteral("PaquetePe1"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("EncruAltImaxe"));
    grid->addWidget(altLabel, 4, 0);
    m_alt = add<QPlainTextEdit>(QStringLiteral("Alttxt1"), Kind::Memo, panel);
    m_alt->setFixedHeight(48);
    altLabel->setBuddy(m_alt);
    grid->addWidget(m_alt, 4, 1, 1, 3);
    shell::SetTextKey(
        fileRow(5, "Label24", "Dmp1", "bDMp1", "BDQuitaMp1", &TPonContaDW::bDMp1Click),
        QStringLiteral("SonMP3"));
    shell::SetTextKey(
        fileRow(6, "Label25", "Dogg1", "bDOgg1", "bDQuitaOgg1", &TPonContaDW::bDOgg1Click),
        QStringLiteral("SonOgg"));

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 7, 0, 1, 4);
    onClick(foot.accept, &TPonContaDW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonContaDW::PalabraCancelarClick);
    onClick(foot.previous, &TPonContaDW::SpeedButton2Click);
    onClick(foot.next, &TPonContaDW::SpeedButton3Click);
    shell::TranslateForms();
}

QLineEdit *TPonContaDW::edit(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name));
}

QSpinBox *TPonContaDW::stepper(const char *name) const
{
    return find<QSpinBox>(QString::fromLatin1(name));
}

void TPonContaDW::loadRow()
{
    const formkit::StringGrid &items = *m_editor.PanelPalabras();
    const int row = TargetRow;
    // The units cell marks a row as used. An amount of 0.50 is stored as "0" and "50", so its
    // units cell is not empty and the row loads as an item.
    const bool item = !items.cell(contad::ColUnits, row).isEmpty();
    stepper("euros")->setValue(item ? items.cell(contad::ColUnits, row).toInt() : 0);
    stepper("centimos")->setValue(item ? items.cell(contad::ColCents, row).toInt() : 0);
    edit("t1")->setText(item ? items.cell(contad::ColText, row) : QString());
    edit("g1")->setText(item ? items.cell(contad::ColPicture, row) : QString());
    edit("Dmp1")->setText(item ? items.cell(contad::ColMp3, row) : QString());
    edit("Dogg1")->setText(item ? items.cell(contad::ColOgg, row) : QString());
    m_alt->setPlainText(item ? items.cell(contad::ColAlt, row) : QString());
}

void TPonContaDW::StoreItemAndStep(const QString &direction)
{
    int row = TargetRow;
    const bool next = direction == QLatin1String("Dere");
    if (row > 0 && row <= contad::LastItemRow) {
        // A zero amount skips the write and leaves the row's cells as they were; loadRow below
        // then replaces what was typed with the stored state. Next stays on the row, previous may
        // still leave it.
        if (stepper("euros")->value() > 0 || stepper("centimos")->value() > 0) {
            formkit::StringGrid &items = *m_editor.PanelPalabras();
            // The order must follow the column constants loadRow reads by, since the loop below
            // uses the array position as column number.
            const QString cells[contad::ColumnCount] = {
                stepper("euros")->text(), stepper("centimos")->text(), edit("t1")->text(),
                edit("g1")->text(),       edit("Dmp1")->text(),        edit("Dogg1")->text(),
                shell::RemoveLineBreaks(m_alt->toPlainText())};
            for (int column = 0; column < contad::ColumnCount; ++column) {
                items.setCell(column, row, cells[column]);
            }
            // From the last row next stays put, and from row 1 previous does, so TargetRow keeps
            // within 1 to LastItemRow.
            if (next && row < contad::LastItemRow)
                ++row;
            else if (!next && row > 1)
                --row;
        } else if (!next && row > 1) {
            --row;
        }
        TargetRow = row;
    }
    loadRow();
}

void TPonContaDW::PalabraAceptarClick()
{
    // An empty direction is not "Dere", so this stores the row and steps back one before closing.
    // The step has no lasting effect, as the editor makes a new dialog with its own TargetRow for
    // each visit.
    StoreItemAndStep(QString());
    closeForm(QDialog::Accepted);
}

// Drops only the row on show; items stored earlier by previous or next stay in the editor's grid.
void TPonContaDW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonContaDW::SpeedButton2Click()
{
    StoreItemAndStep(QStringLiteral("Esque"));
}

void TPonContaDW::SpeedButton3Click()
{
    StoreItemAndStep(QStringLiteral("Dere"));
}

void TPonContaDW::Alter1EscolleClick()
{
    shell::PickMediaFile(QStringLiteral("AbreImaxes"), edit("g1"));
}

void TPonContaDW::bDMp1Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("Dmp1"));
}

void TPonContaDW::bDOgg1Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("Dogg1"));
}

} // namespace activities
