/*
 * Edits one row of the dictation grid at a time: its two recordings and its accepted sentences.
 * TargetRow is the row being edited; open() chooses it, ShowRow() copies the row into the fields
 * and store() copies the fields back. Accept and the two step buttons check the entry before
 * storing it, so a half filled entry does not reach the grid.
 */
#include "ditado_dialog.h"

#include "activities/common/activity_controls.h"
#include "ditado_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace activities {

using formkit::Kind;

TPonDitadosW::TPonDitadosW(TADitadosW &editor)
    : shell::ModalForm(QStringLiteral("PonDitadosW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 6}, editor.window());

    // Builds the label, field and two buttons of one recording. The caption is compared through
    // string_view because == on two char pointers would compare addresses.
    auto recording = [&](int column, const char *caption, const char *field, const char *pick,
                         const char *clear, void (TPonDitadosW::*handler)()) {
        auto *label = add<QLabel>(QString::fromLatin1(caption == std::string_view("mp3")
                                                          ? "Label24"
                                                          : "Label25"),
                                  panel);
        shell::SetTextKey(label, caption == std::string_view("mp3") ? QStringLiteral("SonMP3")
                                                                     : QStringLiteral("SonOgg"));
        grid->addWidget(label, 1, column);
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), panel);
        // Typing is blocked, so the path changes only through the pick and clear buttons or when a
        // row is shown.
        edit->setReadOnly(true);
        grid->addWidget(edit, 1, column + 1);
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("\u2026"));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("\u2716"));
        shell::SetHintKey(clearButton, QStringLiteral("QuitarSon"));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(pickButton);
        buttons->addWidget(clearButton);
        grid->addLayout(buttons, 1, column + 2);
        onClick(pickButton, handler);
        // Clears the field alone; the grid keeps its path until store() runs.
        connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
    };
    // Each recording takes three columns, 0 to 2 and 3 to 5, which together fill the six columns
    // that the rows below span.
    recording(0, "mp3", "Dmp1", "bDMp1", "BDQuitaMp1", &TPonDitadosW::bDMp1Click);
    recording(3, "ogg", "Dogg1", "bDOgg1", "bDQuitaOgg1", &TPonDitadosW::bDOgg1Click);
    auto *heading = add<QLabel>(QStringLiteral("LabelCorrecta"), panel);
    grid->addWidget(heading, 2, 0, 1, 6);
    // Sentence k sits in grid row 2 + k, so the five fields fill rows 3 to 7 and the foot buttons
    // follow in row 8.
    for (int k = 1; k <= 5; ++k) {
        auto *number = new QLabel(QString::number(k), panel);
        grid->addWidget(number, 2 + k, 0, Qt::AlignRight);
        grid->addWidget(add<QLineEdit>(QStringLiteral("DPal") + QString::number(k), panel), 2 + k,
                        1, 1, 5);
    }
    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 8, 0, 1, 6);
    onClick(foot.accept, &TPonDitadosW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonDitadosW::PalabraCancelarClick);
    onClick(foot.previous, &TPonDitadosW::SpeedButton2Click);
    onClick(foot.next, &TPonDitadosW::SpeedButton3Click);
    // Comes last, when all the widgets with text and hint keys exist.
    shell::TranslateForms();
}

// Finds a field by its object name. Callers use the result unchecked, so the names must match
// those given in the constructor.
QLineEdit *TPonDitadosW::edit(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name));
}

// A click on a filled row edits that row; any other click goes to the row after the last filled
// one. With sentences in rows 1, 2 and 4 that is row 5, and with none it is row 1. The loop stops
// before LastRow, so row + 1 stays inside the grid.
void TPonDitadosW::open(int clickedRow)
{
    if (ditado::IsSentenceRow(m_editor, clickedRow)) {
        TargetRow = clickedRow;
    } else {
        TargetRow = 1;
        for (int row = 1; row < ditado::LastRow; ++row)
            if (ditado::IsSentenceRow(m_editor, row))
                TargetRow = row + 1;
    }
    ShowRow();
}

void TPonDitadosW::ShowRow()
{
    const formkit::StringGrid &grid = *m_editor.tablaDatos();
    edit("Dmp1")->setText(grid.cell(ditado::ColMp3, TargetRow));
    edit("Dogg1")->setText(grid.cell(ditado::ColOgg, TargetRow));
    // Reads fields DPal1 to DPal(Variants + 1). The constructor creates five, so Variants may be
    // at most 4 without adding fields there.
    for (int k = 0; k <= ditado::Variants; ++k)
        find<QLineEdit>(QStringLiteral("DPal") + QString::number(k + 1))
            ->setText(grid.cell(ditado::ColSentence + k, TargetRow));
}

// One of the two formats is enough.
bool TPonDitadosW::hasRecording() const
{
    return !edit("Dmp1")->text().isEmpty() || !edit("Dogg1")->text().isEmpty();
}

// Only the first field is required, and spaces alone do not count; the other four are optional.
bool TPonDitadosW::hasSentence() const
{
    return !edit("DPal1")->text().trimmed().isEmpty();
}

// Writes empty fields too, so a sentence deleted in the dialog also disappears from its cell.
// Callers check completeness first.
void TPonDitadosW::store()
{
    formkit::StringGrid &grid = *m_editor.tablaDatos();
    grid.setCell(ditado::ColMp3, TargetRow, edit("Dmp1")->text());
    grid.setCell(ditado::ColOgg, TargetRow, edit("Dogg1")->text());
    for (int k = 0; k <= ditado::Variants; ++k)
        grid.setCell(ditado::ColSentence + k, TargetRow,
                     find<QLineEdit>(QStringLiteral("DPal") + QString::number(k + 1))
                         ->text()
                         .trimmed());
}

// Both messages appear, one after the other, when both parts are missing, and the focus then ends
// on the sentence.
void TPonDitadosW::tellMissing()
{
    if (!hasRecording()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MFaltaSon")));
        edit("Dmp1")->setFocus();
    }
    if (!hasSentence()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MFrase")));
        edit("DPal1")->setFocus();
    }
}

void TPonDitadosW::PalabraAceptarClick()
{
    if (hasRecording() && hasSentence()) {
        store();
        closeForm(QDialog::Accepted);
        return;
    }
    tellMissing();
}

// Drops only the fields on screen. Rows stored earlier by stepping up or down stay changed in the
// grid.
void TPonDitadosW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Distinguishes three states: a complete entry is stored, an empty one is left with its grid row
// untouched, and a half filled one is refused. In row 1 the step ends where it began and the row
// is simply shown again.
void TPonDitadosW::SpeedButton2Click()
{
    const bool empty = !hasRecording() && !hasSentence();
    if (!empty && !(hasRecording() && hasSentence())) {
        tellMissing();
        return;
    }
    // An empty entry can be left backwards without storing it.
    if (!empty)
        store();
    if (TargetRow > 1)
        --TargetRow;
    ShowRow();
}

// Stricter than stepping back: an empty entry is refused too, so going forward cannot leave a gap.
// In the last row the entry is stored and shown again.
void TPonDitadosW::SpeedButton3Click()
{
    if (!(hasRecording() && hasSentence())) {
        tellMissing();
        return;
    }
    store();
    if (TargetRow < ditado::LastRow)
        ++TargetRow;
    ShowRow();
}

void TPonDitadosW::bDMp1Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("Dmp1"));
}

void TPonDitadosW::bDOgg1Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("Dogg1"));
}

} // namespace activities
