/*
 * Carries a key typed on a control into the dialog that key opens, and lets drawn boards answer
 * the keyboard. Keys are classified first; a printable one puts an event filter on the application
 * while the open callback runs, and the filter queues the key for the first dialog window shown.
 * Delivery then picks a field, focuses it, sets its selection or cursor and sends the key. The
 * callback has to show its dialog before it returns, because the filter is removed at that point.
 */
#include "typed_key.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace formkit {

QWidget *SelectForTyping(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        if (line->isReadOnly())
            return nullptr;
        line->selectAll();
        return line;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        if (spin->isReadOnly())
            return nullptr;
        spin->selectAll();
        // The spin box itself is the receiver, since it passes key events on to its inner line.
        return spin;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (!combo->isEditable() || !combo->lineEdit())
            return nullptr;
        combo->lineEdit()->selectAll();
        return combo->lineEdit();
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        if (plain->isReadOnly())
            return nullptr;
        plain->selectAll();
        return plain;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        if (rich->isReadOnly())
            return nullptr;
        rich->selectAll();
        return rich;
    }
    return nullptr;
}

// Handles just the multi-line types itself: moving the cursor to the end also drops any selection.
// The rest falls through to SelectForTyping.
QWidget *StartEditing(QWidget *widget)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        if (plain->isReadOnly())
            return nullptr;
        plain->moveCursor(QTextCursor::End);
        return plain;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        if (rich->isReadOnly())
            return nullptr;
        rich->moveCursor(QTextCursor::End);
        return rich;
    }
    return SelectForTyping(widget);
}

// Accepts the same types as SelectForTyping but leaves the selection alone, so fields can be
// tested during a search. Keep the two in step: a type accepted only here would get the focus in
// handTo and then no key.
bool TakesTypedText(const QWidget *widget)
{
    if (!widget)
        return false;
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return false;
}

namespace {

bool reachable(const QWidget *widget, const QWidget *dialog)
{
    // isVisibleTo asks whether the widget would show if the dialog did, so a field on a hidden
    // page is passed over.
    return widget->isVisibleTo(dialog) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

// Waits for the first dialog window shown and hands it the key.
class TypedKeyHandOver : public QObject
{
public:
    // Copies the key's parts, because delivery happens later, when the event may no longer exist.
    explicit TypedKeyHandOver(const QKeyEvent &key)
        : m_key(key.key())
        , m_modifiers(key.modifiers())
        , m_text(key.text())
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        // Set before queuing, so that a second dialog shown while open still runs does not receive
        // the key too.
        m_done = true;
        // Once the dialog is up: showing it gives its first field the focus
        // as Tab does, which selects that field's text (the typed key would
        // be selected and overwritten by the next one).
        QMetaObject::invokeMethod(
            dialog,
            [dialog, key = m_key, modifiers = m_modifiers, text = m_text] {
                // The dialog may have been hidden again since its show event. If it was deleted,
                // Qt drops the call, as the dialog is its context object. The lambda holds copies
                // and not the filter, which may be gone by now.
                if (dialog->isVisible())
                    handTo(dialog, key, modifiers, text);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static void handTo(QDialog *dialog, int key, Qt::KeyboardModifiers modifiers,
                       const QString &text)
    {
        QWidget *field = TypedKeyField(dialog);
        if (!field)
            return;
        field->setFocus(Qt::OtherFocusReason);
        // Runs after setFocus, so the selection set here is the one the key meets. Typing 7 on a
        // line holding 12 leaves 7; in a plain-text box holding 12 it leaves 127.
        QWidget *receiver = StartEditing(field);
        if (!receiver)
            return;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // sendEvent delivers before it returns, which is why the event can live on the stack.
        QCoreApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(receiver, &release);
    }

    int m_key;
    Qt::KeyboardModifiers m_modifiers;
    QString m_text;
    bool m_done = false;
};

// The keys of a board: arrows move its chosen cell, the rest opens it.
class BoardKeys : public QObject
{
public:
    BoardKeys(QWidget &board, std::function<void(int, int)> move, std::function<void()> open)
        : QObject(&board)
        , m_move(std::move(move))
        , m_open(std::move(open))
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto &key = *static_cast<QKeyEvent *>(event);
        int columns = 0, rows = 0;
        // A command key becomes 0, which matches no arrow. Ctrl+Left therefore moves nothing, and
        // since OpensDialog refuses it as well, it goes on to the board.
        switch (IsCommandKey(key) ? 0 : key.key()) {
        case Qt::Key_Left: columns = -1; break;
        case Qt::Key_Right: columns = 1; break;
        case Qt::Key_Up: rows = -1; break;
        case Qt::Key_Down: rows = 1; break;
        default: break;
        }
        if (columns || rows) {
            m_move(columns, rows);
            return true;
        }
        // Keys such as Tab and Escape pass through here, so the focus can still leave the board.
        if (!OpensDialog(key))
            return QObject::eventFilter(watched, event);
        OpenByKey(key, m_open);
        return true;
    }

private:
    std::function<void(int, int)> m_move;
    std::function<void()> m_open;
};

} // namespace

bool IsCommandKey(const QKeyEvent &key)
{
    // Shift and the keypad flag are not in the mask: Shift+A still counts as text, and the
    // keypad's Enter still opens.
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool IsOpeningKey(const QKeyEvent &key)
{
    return !IsCommandKey(key) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                        key.key() == Qt::Key_F2);
}

bool OpensDialog(const QKeyEvent &key)
{
    return IsTypedCharacter(key) || IsOpeningKey(key);
}

void OpenByKey(const QKeyEvent &key, const std::function<void()> &open)
{
    if (IsTypedCharacter(key))
        OpenWithTypedKey(key, open);
    else
        open();
}

void TakeBoardKeys(QWidget &board, std::function<void(int columns, int rows)> move,
                   std::function<void()> open)
{
    board.setFocusPolicy(Qt::StrongFocus);
    // The filter is a child of the board and is deleted with it, so nobody else has to keep it.
    board.installEventFilter(new BoardKeys(board, std::move(move), std::move(open)));
}

bool IsTypedCharacter(const QKeyEvent &key)
{
    // Judged by the text, not the key code. Arrows give empty text, so isEmpty has to come before
    // at(0); Return and Escape give control characters, which isPrint rejects. Space is printable
    // and counts as typed.
    return !IsCommandKey(key) && !key.text().isEmpty() && key.text().at(0).isPrint();
}

QWidget *TypedKeyField(QWidget *dialog)
{
    if (!dialog)
        return nullptr;
    QWidget *focused = dialog->focusWidget();
    if (focused && reachable(focused, dialog) && TakesTypedText(focused))
        return focused;
    // The focus chain is a ring, so the walk ends when it returns to the dialog. A dialog embedded
    // in another window shares that window's ring, hence the ancestor test.
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if (dialog->isAncestorOf(w) && reachable(w, dialog) && TakesTypedText(w))
            return w;
    return nullptr;
}

void OpenWithTypedKey(const QKeyEvent &key, const std::function<void()> &open)
{
    if (!qApp) {
        open();
        return;
    }
    TypedKeyHandOver handOver(key);
    qApp->installEventFilter(&handOver);
    // Takes the filter off however open ends, even by an exception. Declared after handOver, it is
    // destroyed first, while the filter still exists.
    struct Removal
    {
        TypedKeyHandOver &filter;
        ~Removal() { qApp->removeEventFilter(&filter); }
    } removal{handOver};
    open();
}

} // namespace formkit
