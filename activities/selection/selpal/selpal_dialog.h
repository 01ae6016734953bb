#pragma once
// The word-group dialog: the sentence, the names of up to three kinds, up to
// eight words of each and each kind's background and text colours. Accept
// checks the input in a fixed order, reports the first problem with the
// focus on its field, and only when all holds writes the content straight
// into the editor and closes; cancel writes nothing.

#include "shell/modal_form.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace formkit {
class ColorButton;
}

namespace activities {

class TASelPalW;

class TPonSelPalW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonSelPalW(TASelPalW &editor);

    QPlainTextEdit *Frase() const { return m_sentence; }
    // The name box of kind k (1 to 3), the box of its word n (1 to 8) and its
    // background and text colour buttons.
    QLineEdit *name(int kind) const;
    QLineEdit *word(int kind, int n) const;
    formkit::ColorButton *background(int kind) const;
    formkit::ColorButton *textColour(int kind) const;

    // Takes the editor's sentence, kinds and colours.
    void Fill();
    // The words of a sentence as the dialog cuts them: at blanks, line
    // breaks and , ; . " ? ! : ("¿" and "¡" belong to their word).
    static QStringList SentenceWords(const QString &sentence);
    void PalabraAceptarClick();
    void PalabraCancelarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse(const QString &text, QWidget *field);

    TASelPalW &m_editor;
    QPlainTextEdit *m_sentence = nullptr;
};

} // namespace activities
