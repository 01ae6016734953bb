/*
 * Edits one row of the editor's word grid at a time. The editor calls loadRow before running the
 * dialog; after that the current row is always asked from the editor, so the dialog keeps no row
 * number of its own. Accept, previous and next pass through checkWord before storeRow, and the two
 * steppers then move the editor's selection and reload the fields from the new row.
 */
#include "morferi_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"
#include "morferi_editor.h"
#include "shell/dialog_drag.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;

// Holds the editor by reference, so the editor has to outlive the dialog. The fields stay empty
// until loadRow is called.
TPonMortosFeridosW::TPonMortosFeridosW(TAMortosFeridosW &editor)
    : shell::ModalForm(QStringLiteral("PonMortosFeridosW"), editor.window())
    , m_editor(editor)
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    panel->setPalette(grey);
    panel->setMinimumWidth(560);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    auto *handle = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, panel);
    MakeDialogBanner(handle);
    handle->setCursor(Qt::SizeAllCursor);
    grid->addWidget(handle, 0, 0, 1, 2);
    // Dragging the banner moves the top-level window if there is one, otherwise the form itself;
    // the window has no title bar to drag by.
    QWidget *frame = window() ? static_cast<QWidget *>(window()) : this;
    new shell::DialogDragHandle(handle, frame, editor.window());

    auto *wordLabel = add<QLabel>(QStringLiteral("Label1"), panel);
    m_word = add<QLineEdit>(QStringLiteral("Edit1"), panel);
    m_word->setMaxLength(morferi::WordLimit);
    formkit::KeepUpperCase(m_word);
    wordLabel->setBuddy(m_word);
    grid->addWidget(wordLabel, 1, 0);
    grid->addWidget(m_word, 1, 1);
    auto *clueLabel = add<QLabel>(QStringLiteral("Label4"), panel);
    m_clue = add<QLineEdit>(QStringLiteral("Frase1"), panel);
    m_clue->setMaxLength(morferi::ClueLimit);
    clueLabel->setBuddy(m_clue);
    grid->addWidget(clueLabel, 2, 0);
    grid->addWidget(m_clue, 2, 1);
    grid->setColumnStretch(1, 1);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 3, 0, 1, 2);
    onClick(foot.accept, &TPonMortosFeridosW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonMortosFeridosW::PalabraCancelarClick);
    onClick(foot.previous, &TPonMortosFeridosW::SpeedButton2Click);
    onClick(foot.next, &TPonMortosFeridosW::SpeedButton3Click);
    shell::TranslateForms();
}

void TPonMortosFeridosW::loadRow(int row)
{
    const formkit::StringGrid &words = *m_editor.PanelPalabras();
    m_word->setText(words.cell(morferi::ColWord, row));
    m_clue->setText(words.cell(morferi::ColClue, row));
    // Row 0 of the grid holds the column headings, so the captions here follow whatever the editor
    // shows above its columns.
    find<QLabel>(QStringLiteral("Label1"))->setText(words.cell(morferi::ColWord, 0));
    find<QLabel>(QStringLiteral("Label4"))->setText(words.cell(morferi::ColClue, 0));
}

bool TPonMortosFeridosW::checkWord()
{
    // Full upper-casing here too: a letter that reached the field some other
    // way could never match what the learner types on the page.
    const QString word = formkit::UpperCase(m_word->text().trimmed());
    // The normalised word goes back into the field because storeRow reads the field: " sol " is
    // stored as "SOL".
    m_word->setText(word);
    const QString problem = morferi::WordProblem(word);
    // WordProblem returns a text key, empty when the word is accepted; the key is translated only
    // for the message.
    if (problem.isEmpty())
        return true;
    formkit::dialogs().error(QStringLiteral("(") + word + QStringLiteral(") - ") +
                             shell::UiText(problem));
    m_word->setFocus();
    return false;
}

// Writes the fields as they stand, without a check, so callers run checkWord first.
void TPonMortosFeridosW::storeRow(int row)
{
    formkit::StringGrid &words = *m_editor.PanelPalabras();
    words.setCell(morferi::ColWord, row, m_word->text());
    words.setCell(morferi::ColClue, row, m_clue->text());
}

// An empty word does nothing and leaves the dialog open without a message; a refused one keeps it
// open after the error.
void TPonMortosFeridosW::PalabraAceptarClick()
{
    m_word->setText(m_word->text().trimmed());
    if (m_word->text().isEmpty() || !checkWord())
        return;
    storeRow(m_editor.selectedRow());
    closeForm(QDialog::Accepted);
}

// Drops only what is in the fields now; rows already stored by previous or next stay in the grid.
void TPonMortosFeridosW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonMortosFeridosW::SpeedButton2Click()
{
    if (!checkWord())
        return;
    const int row = m_editor.selectedRow();
    storeRow(row);
    // Row 1 is the first word, as row 0 is the heading. There the word is stored but the dialog
    // stays on it.
    if (row > 1) {
        m_editor.selectRow(row - 1);
        loadRow(row - 1);
    }
}

void TPonMortosFeridosW::SpeedButton3Click()
{
    m_word->setText(m_word->text().trimmed());
    if (m_word->text().isEmpty() || !checkWord())
        return;
    const int row = m_editor.selectedRow();
    storeRow(row);
    // On the last row the word is stored and the fields stay put. Elsewhere the selection moves
    // before loading, so the next store, which asks selectedRow, hits the row on display.
    if (row < morferi::LastWordRow) {
        m_editor.selectRow(row + 1);
        loadRow(row + 1);
    }
}

} // namespace activities
