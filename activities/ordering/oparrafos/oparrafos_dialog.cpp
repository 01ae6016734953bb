/*
 * Edits one text as a column of memos, one piece in each. loadText splits the text and remembers
 * its number in a hidden label; accept trims the memos, joins them with the separator and writes
 * the result to the text of that number. In between, m_focused tells the move buttons which piece
 * to shift, and focusMemo keeps it, the keyboard focus and the yellow background in step. Nothing
 * reaches the editor before accept, so cancel has nothing to undo.
 */
#include "oparrafos_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "oparrafos_editor.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

// The memo that has the focus is painted pale yellow.
const QColor FocusColour(249, 255, 225);

// Memos are counted from 1, and the constructor and memo() both take the name from here, so they
// cannot drift apart.
QString memoName(int n)
{
    return QStringLiteral("Memo%1").arg(n);
}

void paint(QPlainTextEdit *memo, const QColor &colour)
{
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, colour);
    memo->setPalette(palette);
}

} // namespace

TTextosParraW::TTextosParraW(TAOParrafosW &editor)
    : shell::ModalForm(QStringLiteral("TextosParraW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(*this,
                                               {.bannerName = QStringLiteral("Image2"),
                                                .bannerColumns = 2,
                                                .background = QColor(243, 243, 243)},
                                               editor.window());

    auto *note = add<QLabel>(QStringLiteral("NotaOrdena1"), panel);
    note->setWordWrap(true);
    grid->addWidget(note, 1, 0, 1, 2);
    auto *line = add<QFrame>(QStringLiteral("Bevel1"), panel);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 2, 0, 1, 2);

    for (int n = 1; n <= oparrafos::MaxPieces; ++n) {
        // The number labels are named one behind their memo: piece 1 has t1, piece 2 has Label1.
        auto *number = add<QLabel>(
            n == 1 ? QStringLiteral("t1") : QStringLiteral("Label%1").arg(n - 1), panel);
        number->setText(QString::number(n));
        auto *piece = add<QPlainTextEdit>(memoName(n), panel);
        piece->setMinimumWidth(513);
        piece->setFixedHeight(40);
        // Tab goes on to the next piece instead of typing a tab character into the text.
        piece->setTabChangesFocus(true);
        // Lets eventFilter notice when the user enters a memo by mouse or keyboard.
        piece->installEventFilter(this);
        number->setBuddy(piece);
        // Rows 0 to 2 hold the banner, the note and the line, so piece 1 goes to row 3.
        grid->addWidget(number, 2 + n, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(piece, 2 + n, 1);
    }
    // The text being edited.
    m_chivato = add<QLabel>(QStringLiteral("Chivato"), panel);
    m_chivato->hide();

    auto *moves = new QHBoxLayout;
    const std::pair<const char *, const char *> buttons[] = {{"SpeedButton1", "▼"},
                                                             {"SpeedButton2", "▲"}};
    for (const auto &[name, glyph] : buttons) {
        auto *button = add<formkit::SpeedButton>(QString::fromLatin1(name), panel);
        button->setText(QString::fromUtf8(glyph));
        // The piece being moved keeps the focus.
        button->setFocusPolicy(Qt::NoFocus);
        moves->addWidget(button);
    }
    moves->addStretch(1);
    grid->addLayout(moves, 3 + oparrafos::MaxPieces, 1);
    shell::SetHintKey(find<QWidget>(QStringLiteral("SpeedButton1")),
                      QStringLiteral("ParrafosBaixar"));
    shell::SetHintKey(find<QWidget>(QStringLiteral("SpeedButton2")),
                      QStringLiteral("ParrafosSubir"));
    onClick(find<QAbstractButton>(QStringLiteral("SpeedButton1")),
            &TTextosParraW::SpeedButton1Click);
    onClick(find<QAbstractButton>(QStringLiteral("SpeedButton2")),
            &TTextosParraW::SpeedButton2Click);

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 4 + oparrafos::MaxPieces, 0, 1, 2);
    onClick(foot.accept, &TTextosParraW::PalabraAceptarClick);
    onClick(foot.cancel, &TTextosParraW::PalabraCancelarClick);

    shell::TranslateForms();
}

QPlainTextEdit *TTextosParraW::memo(int n) const
{
    return find<QPlainTextEdit>(memoName(n));
}

// Has to run before the dialog is accepted, because the number it leaves in the label decides
// where the result goes. A text of two pieces fills memos 1 and 2; value() gives an empty string
// past the end of the list, which clears the memos left over.
void TTextosParraW::loadText(int text)
{
    const QStringList pieces = oparrafos::PiecesOf(m_editor.texto(text)->toPlainText());
    for (int n = 1; n <= oparrafos::MaxPieces; ++n)
        memo(n)->setPlainText(pieces.value(n - 1));
    m_chivato->setText(QString::number(text));
}

void TTextosParraW::focusMemo(int n)
{
    if (n < 1 || n > oparrafos::MaxPieces)
        return;
    // Set before setFocus, whose focus event comes back through eventFilter: with m_focused
    // already equal to n the filter does not call this method a second time.
    m_focused = n;
    memo(n)->setFocus();
    // All memos are repainted, so the one focused before loses its colour without having to be
    // remembered.
    for (int k = 1; k <= oparrafos::MaxPieces; ++k)
        paint(memo(k), k == n ? FocusColour : QColor(Qt::white));
}

bool TTextosParraW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        for (int n = 1; n <= oparrafos::MaxPieces; ++n)
            if (watched == memo(n) && m_focused != n)
                focusMemo(n);
    // The event is only observed and goes on to the memo, which still needs it to show its cursor.
    return shell::ModalForm::eventFilter(watched, event);
}

// Checks and joins in one pass but writes only at the end, so a refused piece leaves the editor's
// text as it was. Empty memos are skipped and each kept piece is followed by a separator: A,
// nothing, B becomes A, separator, B, separator. If all are empty the text becomes empty.
void TTextosParraW::PalabraAceptarClick()
{
    QString result;
    for (int n = 1; n <= oparrafos::MaxPieces; ++n) {
        const QString piece = oparrafos::TrimmedPiece(memo(n)->toPlainText());
        // The separator inside a piece would cut it in two on the page.
        if (piece.contains(oparrafos::Separator)) {
            focusMemo(n);
            formkit::dialogs().error(shell::UiText(QStringLiteral("ParrafosBarra")));
            return;
        }
        if (!piece.isEmpty())
            result += piece + oparrafos::Separator;
    }
    // A label that holds no number gives 0; when the editor has no text for the number, the dialog
    // closes without writing.
    const int text = m_chivato->text().toInt();
    if (QPlainTextEdit *target = m_editor.texto(text))
        target->setPlainText(result);
    closeForm(QDialog::Accepted);
}

void TTextosParraW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Swaps the piece with the one below and lets the focus follow it: from memo 2 the text goes to
// memo 3, which is then the focused one, so further clicks carry it on. The last memo has nowhere
// to go. An empty memo counts as a place like any other.
void TTextosParraW::SpeedButton1Click()
{
    const int n = m_focused;
    if (n < 1 || n >= oparrafos::MaxPieces)
        return;
    const QString moved = memo(n)->toPlainText();
    memo(n)->setPlainText(memo(n + 1)->toPlainText());
    memo(n + 1)->setPlainText(moved);
    focusMemo(n + 1);
}

// The mirror of the move down; the first memo stays where it is.
void TTextosParraW::SpeedButton2Click()
{
    const int n = m_focused;
    if (n <= 1 || n > oparrafos::MaxPieces)
        return;
    const QString moved = memo(n)->toPlainText();
    memo(n)->setPlainText(memo(n - 1)->toPlainText());
    memo(n - 1)->setPlainText(moved);
    focusMemo(n - 1);
}

} // namespace activities
