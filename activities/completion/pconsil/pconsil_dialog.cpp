/*
 * Edits one row of the editor's word grid in a modal dialog. ShowRow copies the row numbered
 * EditedRow into the fields, and StoreRow checks the fields and writes them back, optionally
 * moving to a neighbouring row. Both work directly on the grid that the editor owns, so a stored
 * row is changed there at once. Fields are looked up by the names the constructor gives them,
 * which ties the constructor, the column lists and the click handlers together.
 */
#include "pconsil_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pconsil_editor.h"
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

namespace activities {

using formkit::Kind;

// Builds the widgets and connects the buttons, but loads no row: the fields stay empty until
// ShowRow runs. The editor is kept by reference and must outlive the dialog.
TPonsilabasW::TPonsilabasW(TACompletaSilabasW &editor)
    : shell::ModalForm(QStringLiteral("PonsilabasW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 6}, editor.window());

    // The word and its syllables, each under the grid's heading of its column.
    for (int k = 1; k <= 5; ++k) {
        auto *label = add<QLabel>(QStringLiteral("Label") + QString::number(k), panel);
        auto *field = add<QLineEdit>(QStringLiteral("DPal") + QString::number(k), panel);
        label->setBuddy(field);
        // The first field spans columns 0 and 1, so the others start at their own number: k = 2
        // goes to column 2 and k = 5 to column 5, filling the six columns.
        const int column = k == 1 ? 0 : k;
        grid->addWidget(label, 1, column, 1, k == 1 ? 2 : 1);
        grid->addWidget(field, 2, column, 1, k == 1 ? 2 : 1);
    }
    // One line: a wrapped label leaves the grid's rows too little height.
    auto *note = add<QLabel>(QStringLiteral("NotaPonSil"), panel);
    grid->addWidget(note, 3, 0, 1, 6);

    // Lays out one media row and returns its pick and clear buttons for connecting later. The
    // default capture takes in panel and grid, which are structured bindings, so this needs C++20.
    auto mediaRow = [&](int row, const char *caption, const char *field, const char *pick,
                        const char *clear, const char *hint) {
        auto *label = new QLabel(panel);
        shell::SetTextKey(label, QString::fromLatin1(caption));
        grid->addWidget(label, row, 0);
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), panel);
        // Blocks typing only; setText and clear still work, so ShowRow and the buttons can change
        // the path.
        edit->setReadOnly(true);
        label->setBuddy(edit);
        grid->addWidget(edit, row, 1, 1, 4);
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("…"));
        shell::SetHintKey(pickButton, QString::fromLatin1(hint));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("✖"));
        shell::SetHintKey(clearButton, QStringLiteral("BaleirarCampo"));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(pickButton);
        buttons->addWidget(clearButton);
        grid->addLayout(buttons, row, 5);
        return std::pair{pickButton, clearButton};
    };
    const auto [pickPicture, clearPicture] =
        mediaRow(4, "SIma2", "DIma1", "bDIma1", "bDQuitaIma1", "SIma2");
    const auto [pickMp3, clearMp3] = mediaRow(5, "SonMP3", "Dmp1", "bDMp1", "BDQuitaMp1", "EscollerMP3");
    const auto [pickOgg, clearOgg] =
        mediaRow(6, "SonOgg", "Dogg1", "bDOgg1", "bDQuitaOgg1", "EscollerOgg");

    auto *messageLabel = add<QLabel>(QStringLiteral("MErro"), panel);
    grid->addWidget(messageLabel, 7, 0);
    auto *message = add<QLineEdit>(QStringLiteral("MensaErro"), panel);
    message->setMaxLength(300);
    messageLabel->setBuddy(message);
    grid->addWidget(message, 7, 1, 1, 5);
    // The picture's description, named in the interface language.
    auto *altLabel = add<QLabel>(QStringLiteral("Label6"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("AltEti"));
    grid->addWidget(altLabel, 8, 0);
    m_alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), panel);
    m_alt->setFixedHeight(40);
    altLabel->setBuddy(m_alt);
    shell::SetHintKey(m_alt, QStringLiteral("AltEti"));
    grid->addWidget(m_alt, 8, 1, 1, 5);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 9, 0, 1, 6);
    onClick(foot.accept, &TPonsilabasW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonsilabasW::PalabraCancelarClick);
    onClick(foot.previous, &TPonsilabasW::SpeedButton2Click);
    onClick(foot.next, &TPonsilabasW::SpeedButton3Click);
    onClick(pickPicture, &TPonsilabasW::bDIma1Click);
    onClick(clearPicture, &TPonsilabasW::bDQuitaIma1Click);
    onClick(pickMp3, &TPonsilabasW::bDMp1Click);
    onClick(pickOgg, &TPonsilabasW::bDOgg1Click);
    // The sound fields have nothing attached to them, so their buttons call QLineEdit::clear
    // directly; the picture has its own handler because its description goes with it.
    connect(clearMp3, &QAbstractButton::clicked, edit("Dmp1"), &QLineEdit::clear);
    connect(clearOgg, &QAbstractButton::clicked, edit("Dogg1"), &QLineEdit::clear);
    // Comes last, once the widgets and their text and hint keys exist.
    shell::TranslateForms();
}

// The name must be one that the constructor gave to a QLineEdit; TxtAlt1 is a QPlainTextEdit and
// is reached through m_alt instead.
QLineEdit *TPonsilabasW::edit(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name));
}

// Loads row EditedRow into the fields, replacing what they held, and makes it the grid's current
// row. EditedRow must already be a valid row.
void TPonsilabasW::ShowRow()
{
    const formkit::StringGrid &grid = *m_editor.PanelPalabras();
    // The position in this list is the grid column, so "DIma1" is column 5 and "MensaErro" column
    // 8. StoreRow repeats the list, and both must change together.
    const char *const fields[] = {"DPal1", "DPal2", "DPal3", "DPal4", "DPal5",
                                  "DIma1", "Dmp1",  "Dogg1", "MensaErro"};
    for (int column = 0; column < 9; ++column)
        edit(fields[column])->setText(grid.cell(column, EditedRow));
    m_alt->setPlainText(grid.cell(pconsil::ColAlt, EditedRow));
    m_editor.PanelPalabras()->setCurrentCell(EditedRow, 0);
}

void TPonsilabasW::refuse(const char *key, QWidget *field)
{
    formkit::dialogs().error(shell::UiText(QString::fromLatin1(key)));
    field->setFocus();
}

// Checks the fields, then writes them to row EditedRow. On a refusal it returns false with the
// grid and EditedRow untouched. "Dere" then moves one row on and "Esque" one row back; an empty
// direction stores without moving.
bool TPonsilabasW::StoreRow(const QString &direction)
{
    // The word has to be typed with a hyphen: "ca-sa" passes, "casa" is refused.
    if (!edit("DPal1")->text().contains(QLatin1Char('-'))) {
        refuse("MPonSilErro", edit("DPal1"));
        return false;
    }
    if (edit("DPal2")->text().trimmed().isEmpty()) {
        refuse("MPonSinSil", edit("DPal2"));
        return false;
    }
    // One filled field among these three is enough, whichever it is: "ca" in DPal2 and "sa" in
    // DPal4 pass with DPal3 empty.
    if (edit("DPal3")->text().trimmed().isEmpty() && edit("DPal4")->text().trimmed().isEmpty() &&
        edit("DPal5")->text().trimmed().isEmpty()) {
        refuse("MPonSinSil", edit("DPal3"));
        return false;
    }
    formkit::StringGrid &grid = *m_editor.PanelPalabras();
    const char *const fields[] = {"DPal1", "DPal2", "DPal3", "DPal4", "DPal5",
                                  "DIma1", "Dmp1",  "Dogg1", "MensaErro"};
    for (int column = 0; column < 9; ++column)
        grid.setCell(column, EditedRow, edit(fields[column])->text());
    // The description is the one field that accepts several lines, so its breaks are removed
    // before it goes into the cell.
    grid.setCell(pconsil::ColAlt, EditedRow, shell::RemoveLineBreaks(m_alt->toPlainText()));
    if (direction == QLatin1String("Dere") || direction == QLatin1String("Esque")) {
        // Rows run from 1 to LastRow without wrapping round. At either end EditedRow stays put,
        // and ShowRow just reloads the row that was stored.
        if (direction == QLatin1String("Dere") && EditedRow < pconsil::LastRow)
            ++EditedRow;
        if (direction == QLatin1String("Esque") && EditedRow > 1)
            --EditedRow;
        ShowRow();
    }
    return true;
}

// Closes only after a successful store; after a refusal the dialog stays open with the focus on
// the field to correct.
void TPonsilabasW::PalabraAceptarClick()
{
    if (!StoreRow(QString()))
        return;
    closeForm(QDialog::Accepted);
}

// Drops only what is in the fields now. Rows already stored by stepping with the previous and next
// buttons keep their new contents.
void TPonsilabasW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonsilabasW::SpeedButton2Click()
{
    // The result is not needed: on a refusal StoreRow has shown the message and stays on the same
    // row.
    StoreRow(QStringLiteral("Esque"));
}

void TPonsilabasW::SpeedButton3Click()
{
    StoreRow(QStringLiteral("Dere"));
}

void TPonsilabasW::bDIma1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), edit("DIma1"));
}

// Clears the description together with the picture, so that no text is left describing a picture
// that is gone.
void TPonsilabasW::bDQuitaIma1Click()
{
    edit("DIma1")->clear();
    m_alt->clear();
}

void TPonsilabasW::bDMp1Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("Dmp1"));
}

void TPonsilabasW::bDOgg1Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("Dogg1"));
}

} // namespace activities
