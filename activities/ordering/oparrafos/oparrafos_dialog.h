#pragma once
// The text dialog of the order-the-paragraphs editor: one text as up to ten
// pieces, one memo each, in their right order. The two buttons under the
// memos move the piece that has the focus down or up, and the focus follows
// it. Accept writes the pieces back into the editor's memo, trimmed, the
// empty ones left out, each followed by "|"; a piece holding a "|" is refused
// with a message, since the "|" would cut it in two. Cancel writes nothing.

#include "shell/modal_form.h"

class QLabel;
class QPlainTextEdit;

namespace activities {

class TAOParrafosW;

class TTextosParraW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TTextosParraW(TAOParrafosW &editor);

    // Fills the memos with the pieces of text n (1 to 3) of the editor.
    void loadText(int text);

    // Memo 1 to 10.
    QPlainTextEdit *memo(int n) const;
    // The memo that has the focus (1 to 10), 0 for none; giving one the focus.
    int focusedMemo() const { return m_focused; }
    void focusMemo(int n);

    void PalabraAceptarClick();
    void PalabraCancelarClick();
    // Move the focused piece one place down or up.
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TAOParrafosW &m_editor;
    QLabel *m_chivato = nullptr;
    int m_focused = 0;
};

} // namespace activities
