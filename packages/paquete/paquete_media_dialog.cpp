/*
 * Edits the media segment of one activity at a time: its start, its end and a text. The dialog
 * keeps no row of its own; the current row of TablaMedia says which activity is shown, and the
 * same row number in TablaArquivos gives its title. RunMediaDialog chooses that row, ShowRow loads
 * it into the fields, and StoreMediaItem checks the fields, writes them back to the grid and may
 * step to a neighbouring row. Changes therefore reach the editor's grid at each successful store,
 * not when the dialog closes.
 */
#include "paquete_media_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "paquete_dialogs.h"
#include "paquete_editor.h"
#include "shell/dialog_drag.h"
#include "shell/language.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace packages {

using formkit::Kind;
using namespace paquete;

namespace {

// A stored time "m:s": the minutes before the first ":", the seconds the (at
// most two) characters after it.
std::pair<int, int> readTime(const QString &text)
{
    // "2:05" gives 2 and 5, "3" gives 3 and 0. Parts that are not numbers become 0, as toInt does
    // on failure.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {text.trimmed().toInt(), 0};
    return {text.left(colon).trimmed().toInt(), text.mid(colon + 1, 2).trimmed().toInt()};
}

} // namespace

TPonPaqMediaW::TPonPaqMediaW(TAPaqueteW &editor)
    : shell::ModalForm(QStringLiteral("PonPaqMediaW"), editor.window())
    , m_editor(editor)
{
    build();
    shell::TranslateForms();
}

void TPonPaqMediaW::build()
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *handle = shell::AddDragBanner(*this, QStringLiteral("Cab"), this, 420,
                                        m_editor.window());
    outer->addWidget(handle);

    auto *panel = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);
    auto *name = add<QLabel>(QStringLiteral("NomeAct"), Kind::Label, panel);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    grid->addWidget(name, 0, 0, 1, 6);
    const char *headings[] = {"Label1", "Label2"};
    const char *spins[2][2] = {{"InicioMin", "InicioSeg"}, {"FinMin", "FinSeg"}};
    const char *signs[2][2] = {{"Label4", "Label5"}, {"Label6", "Label7"}};
    for (int line = 0; line < 2; ++line) {
        grid->addWidget(add<QLabel>(QString::fromLatin1(headings[line]), Kind::Label, panel), line + 1, 0);
        for (int part = 0; part < 2; ++part) {
            auto *spin = add<QSpinBox>(QString::fromLatin1(spins[line][part]), Kind::SpinEdit, panel);
            // Minutes and seconds share this range, so the latest time is 59:59, and setValue
            // clamps a larger stored number to 59.
            spin->setRange(0, 59);
            grid->addWidget(spin, line + 1, 1 + part * 2);
            auto *sign = add<QLabel>(QString::fromLatin1(signs[line][part]), Kind::Label, panel);
            sign->setText(part == 0 ? QStringLiteral("'") : QStringLiteral("''"));
            grid->addWidget(sign, line + 1, 2 + part * 2);
        }
    }
    grid->addWidget(add<QLabel>(QStringLiteral("Label3"), Kind::Label, panel), 3, 0);
    auto *text = add<QPlainTextEdit>(QStringLiteral("Memo1"), panel);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setMinimumSize(360, 90);
    grid->addWidget(text, 3, 1, 1, 5);
    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 4, 0, 1, 6);
    onClick(foot.accept, &TPonPaqMediaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonPaqMediaW::PalabraCancelarClick);
    // The result can be ignored: a refused store returns before it moves, so the same row stays on
    // screen for correction.
    onClick(foot.previous, [this] { StoreMediaItem(QStringLiteral("Esque")); });
    onClick(foot.next, [this] { StoreMediaItem(QStringLiteral("Dere")); });
    // The three labels repeat the grid's heading row, so each names the column its fields are
    // stored in; StoreMediaItem also uses Label2's text in its message.
    formkit::StringGrid &media = *m_editor.TablaMedia();
    for (int column = 1; column <= 3; ++column)
        find<QLabel>(QStringLiteral("Label%1").arg(column))->setText(media.cell(column, 0));
}

// Loads the current row of TablaMedia. It must be called after every change of that row, since
// nothing here listens to the grid.
void TPonPaqMediaW::ShowRow()
{
    formkit::StringGrid &media = *m_editor.TablaMedia();
    const int row = media.currentRow();
    find<QLabel>(QStringLiteral("NomeAct"))->setText(m_editor.TablaArquivos()->cell(TitleColumn, row));
    // An empty start cell means the row has no segment; the zeros and the empty text then replace
    // what the row shown before left in the fields.
    int values[4] = {0, 0, 0, 0};
    QString text;
    if (!media.cell(1, row).isEmpty()) {
        std::tie(values[0], values[1]) = readTime(media.cell(1, row));
        std::tie(values[2], values[3]) = readTime(media.cell(2, row));
        text = media.cell(3, row);
    }
    const char *spins[] = {"InicioMin", "InicioSeg", "FinMin", "FinSeg"};
    for (int i = 0; i < 4; ++i)
        find<QSpinBox>(QString::fromLatin1(spins[i]))->setValue(values[i]);
    find<QPlainTextEdit>(QStringLiteral("Memo1"))->setPlainText(text);
}

// Checks and stores the fields, then steps: "Dere" to the next row, "Esque" to the previous one,
// an empty direction stays. False means that a check failed and the grid was not touched.
bool TPonPaqMediaW::StoreMediaItem(const QString &direction)
{
    formkit::StringGrid &media = *m_editor.TablaMedia();
    formkit::StringGrid &activities = *m_editor.TablaArquivos();
    const auto spin = [this](const char *name) { return find<QSpinBox>(QString::fromLatin1(name)); };
    const int row = media.currentRow();
    // An end of 0:0 is tested first so that an end never filled in gets its own message instead of
    // the comparison below.
    if (spin("FinMin")->value() == 0 && spin("FinSeg")->value() == 0) {
        formkit::dialogs().error(find<QLabel>(QStringLiteral("Label2"))->text() + QStringLiteral(" = 0"));
        return false;
    }
    // Compared in seconds: 1:50 to 2:05 becomes 110 and 125 and passes. Equal times are refused
    // too, so a stored segment lasts at least one second.
    const int start = spin("InicioMin")->value() * 60 + spin("InicioSeg")->value();
    const int end = spin("FinMin")->value() * 60 + spin("FinSeg")->value();
    if (start >= end) {
        formkit::dialogs().error(spin("FinMin")->text() + QLatin1Char(':') + spin("FinSeg")->text() +
                                 QStringLiteral(" < ") + spin("InicioMin")->text() + QLatin1Char(':') +
                                 spin("InicioSeg")->text());
        return false;
    }
    // The seconds are not padded: 2 and 5 are stored as "2:5", which readTime reads back as 2 and
    // 5.
    media.setCell(1, row, QString::number(spin("InicioMin")->value()) + QLatin1Char(':') +
                              QString::number(spin("InicioSeg")->value()));
    media.setCell(2, row, QString::number(spin("FinMin")->value()) + QLatin1Char(':') +
                              QString::number(spin("FinSeg")->value()));
    media.setCell(3, row, find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText());
    auto *previous = find<QWidget>(QStringLiteral("SpeedButton2"));
    auto *next = find<QWidget>(QStringLiteral("SpeedButton3"));
    // The bound keeps row + 1 within the activity table. The step needs a title in the next row;
    // without one the row stays and the button goes off.
    if (direction == QLatin1String("Dere") && row < ActivityRows) {
        previous->setEnabled(true);
        if (!activities.cell(TitleColumn, row + 1).isEmpty()) {
            media.setCurrentCell(row + 1, media.currentColumn());
            ShowRow();
        } else {
            next->setEnabled(false);
        }
    } else if (direction == QLatin1String("Esque")) {
        // Row 1 is the first activity, as row 0 holds the headings, so there is nothing to step
        // back to.
        if (row < 2) {
            previous->setEnabled(false);
        } else {
            next->setEnabled(true);
            if (!activities.cell(TitleColumn, row - 1).isEmpty()) {
                media.setCurrentCell(row - 1, media.currentColumn());
                ShowRow();
            }
        }
    }
    // True tells that the segment was stored, even when no step was possible.
    return true;
}

void TPonPaqMediaW::PalabraAceptarClick()
{
    // A refused segment keeps the dialog open with the fields as they are.
    if (!StoreMediaItem(QString()))
        return;
    closeForm(QDialog::Accepted);
}

void TPonPaqMediaW::PalabraCancelarClick()
{
    // Drops just what the fields show now; segments already stored by stepping stay in the grid.
    closeForm(QDialog::Rejected);
}

void RunMediaDialog(TAPaqueteW &editor)
{
    formkit::StringGrid &media = *editor.TablaMedia();
    formkit::StringGrid &activities = *editor.TablaArquivos();
    // The current row can be the heading row 0 or, with no selection, negative; both become 1.
    int row = std::max(1, media.currentRow());
    if (activities.cell(TitleColumn, row).isEmpty()) {
        // A row without an activity opens the lowest segment, else the last activity.
        int last = 1;
        for (int r = 1; r <= ActivityRows; ++r)
            if (!activities.cell(TitleColumn, r).isEmpty())
                last = r;
        row = last;
        // Runs downwards without stopping so that the lowest segment wins. With activities in rows
        // 1 to 4, segments in 2 and 3 and row 9 current, row starts at 4, becomes 3 and ends at 2;
        // with no segments it stays 4.
        for (int r = last; r >= 1; --r)
            if (!media.cell(1, r).isEmpty())
                row = r;
    }
    // Must come before ShowRow, which reads the row from the grid.
    media.setCurrentCell(row, std::max(0, media.currentColumn()));
    TPonPaqMediaW dialog(editor);
    dialog.ShowRow();
    // The outcome is not needed, because accepting has already written the segment to the grid.
    dialog.runModal();
}

} // namespace packages
