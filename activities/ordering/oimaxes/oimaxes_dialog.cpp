/*
 * Keeps no copy of the picture list: what the user sees lives in two widgets, and loadEntry and
 * store carry it from and to the grid row that currentRow names. Changing row therefore has a
 * fixed order: store the fields, move the editor's selection, load the fields again. The row is
 * asked for afresh in each step, because selectRow changes the answer. An empty picture field
 * stops storing, so stepping through blank rows writes nothing. Accept goes through the same path
 * as the next button, while cancel only closes.
 */
#include "oimaxes_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "oimaxes_editor.h"
#include "shell/control_table.h"
#include "shell/dialog_drag.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace activities {

using formkit::Kind;

TPonImaxesW::TPonImaxesW(TAOImaxesW &editor)
    : shell::ModalForm(QStringLiteral("PonImaxesW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .bannerColumns = 4,
                                                .background = QColor(0xF3, 0xF3, 0xF3),
                                                .minimumWidth = 362},
                                               editor.window());
    QWidget *frame = window() ? static_cast<QWidget *>(window()) : this;
    // A second strip of no height, kept for its name.
    auto *strip = add<formkit::ImageView>(QStringLiteral("Image3"), Kind::Image, panel);
    strip->setFixedHeight(0);
    grid->addWidget(strip, 1, 0, 1, 4);
    new shell::DialogDragHandle(strip, frame, editor.window());

    auto *pick = add<formkit::SpeedButton>(QStringLiteral("bDIma1"), panel);
    pick->setText(QStringLiteral("…"));
    shell::SetHintKey(pick, QStringLiteral("EscollerImaxes"));
    grid->addWidget(pick, 2, 0);
    auto *path = add<QLineEdit>(QStringLiteral("DIma1"), panel);
    // Read-only because a path must come from the file choice, which copies the picture before its
    // name reaches the grid.
    path->setReadOnly(true);
    shell::SetHintKey(path, QStringLiteral("SIma2"));
    grid->addWidget(path, 2, 1, 1, 2);
    auto *clear = add<formkit::SpeedButton>(QStringLiteral("bDQuitaIma1"), panel);
    clear->setText(QStringLiteral("✖"));
    shell::SetHintKey(clear, QStringLiteral("PalabraBorrar4"));
    grid->addWidget(clear, 2, 3);
    auto *altLabel = add<QLabel>(QStringLiteral("PaquetePe1"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("AltEti"));
    grid->addWidget(altLabel, 3, 0, Qt::AlignRight | Qt::AlignTop);
    auto *alt = add<QPlainTextEdit>(QStringLiteral("Alttxt1"), panel);
    alt->setFixedHeight(60);
    alt->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F9FFE1; }"));
    shell::SetHintKey(alt, QStringLiteral("TextoAlt"));
    altLabel->setBuddy(alt);
    grid->addWidget(alt, 3, 1, 1, 3);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 4, 0, 1, 4);
    onClick(pick, &TPonImaxesW::bDIma1Click);
    onClick(clear, &TPonImaxesW::bDQuitaIma1Click);
    onClick(foot.previous, &TPonImaxesW::SpeedButton2Click);
    onClick(foot.next, &TPonImaxesW::SpeedButton3Click);
    onClick(foot.accept, &TPonImaxesW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonImaxesW::PalabraCancelarClick);
    // Runs once the controls exist and their text and hint keys are set.
    shell::TranslateForms();
}

int TPonImaxesW::currentRow() const
{
    return m_editor.selectedRow();
}

QString TPonImaxesW::pictureField() const
{
    return find<QLineEdit>(QStringLiteral("DIma1"))->text();
}

// The description is typed in a memo of several lines but kept in one grid cell, so its line
// breaks are removed on the way out.
QString TPonImaxesW::altField() const
{
    return shell::RemoveLineBreaks(find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->toPlainText());
}

void TPonImaxesW::loadEntry()
{
    const formkit::StringGrid &grid = *m_editor.PanelFrases();
    const int row = currentRow();
    find<QLineEdit>(QStringLiteral("DIma1"))->setText(grid.cell(oimaxes::ColPicture, row));
    find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->setPlainText(grid.cell(oimaxes::ColAlt, row));
}

// Writes whatever the fields hold, an empty picture included; the callers check for that first,
// since a blank picture cell inside the list would break its unbroken run of filled rows.
void TPonImaxesW::store()
{
    formkit::StringGrid &grid = *m_editor.PanelFrases();
    const int row = currentRow();
    const QString picture = pictureField();
    const QString alt = altField();
    grid.setCell(oimaxes::ColPicture, row, picture);
    grid.setCell(oimaxes::ColAlt, row, alt);
}

// When the file choice is cancelled the row is loaded again, which also drops a description typed
// but not yet stored.
void TPonImaxesW::bDIma1Click()
{
    if (shell::RunMainFileDialog(QStringLiteral("AbreJPGpngMulti")))
        FillPictureRows(shell::MainFileDialog(QStringLiteral("AbreJPGpngMulti")).files);
    else
        loadEntry();
}

void TPonImaxesW::FillPictureRows(const QStringList &files)
{
    formkit::StringGrid &grid = *m_editor.PanelFrases();
    const int first = currentRow();
    const QString alt = altField();
    // Loaded again even when a copy fails: the rows before it are written.
    const auto reload = qScopeGuard([this] { loadEntry(); });
    // Stops at the end of the files or of the grid, whichever comes first: five files chosen on
    // row 14 fill rows 14, 15 and 16, and the last two are left out.
    for (qsizetype k = 0; k < files.size() && first + k <= oimaxes::LastRow; ++k) {
        const int row = first + int(k);
        const QString copy = shell::CopyToPickedMedia(files[k]);
        grid.setCell(oimaxes::ColPicture, row, copy);
        grid.setCell(oimaxes::ColAlt, row, alt);
    }
}

// Empties the field alone; the grid row keeps its picture, and loadEntry would bring it back.
void TPonImaxesW::bDQuitaIma1Click()
{
    find<QLineEdit>(QStringLiteral("DIma1"))->clear();
}

void TPonImaxesW::SpeedButton2Click()
{
    if (!pictureField().isEmpty())
        store();
    const int row = currentRow();
    // Row 0 is the heading, so the first picture row has no previous one; there the fields are
    // simply loaded again.
    if (row > 1)
        m_editor.selectRow(row - 1);
    loadEntry();
}

void TPonImaxesW::SpeedButton3Click()
{
    // Without a picture there is nothing to step past.
    if (pictureField().isEmpty())
        return;
    store();
    const int row = currentRow();
    // On the last row the entry is stored but the selection stays where it is.
    if (row < oimaxes::LastRow)
        m_editor.selectRow(row + 1);
    loadEntry();
}

void TPonImaxesW::PalabraAceptarClick()
{
    // Stores the row and, as a side effect, leaves the selection one row further down: accepting
    // on row 3 closes with row 4 selected.
    SpeedButton3Click();
    closeForm(QDialog::Accepted);
}

void TPonImaxesW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
