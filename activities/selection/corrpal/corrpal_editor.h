#pragma once
// The correct-the-words editor: a sentence of up to 99 words on one or more
// lines, and for each word that is wrong its right form. The sentence and the
// right forms are entered in the word-correction dialog (TPonCorrPalW); the
// editor keeps the sentence three times: Frase as the learner reads it,
// FraseGarda on one line (the project file joins a memo's lines), and the
// derived FraseCopia and token list Grupo1Copia the page writer reads.

#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace corrpal {

// The word list: the heading row and up to 100 word rows.
inline constexpr int ListRows = 101;
inline constexpr int MaxTokens = ListRows - 1;
// The dialog takes at most 99 words.
inline constexpr int MaxWords = 99;
inline constexpr int ColWord = 0;
inline constexpr int ColRight = 1;

// The sentence as its page lays it out, one token per row of Grupo1Copia:
// its words, cut at blanks, carriage returns and line feeds (runs of them
// give no empty word, punctuation stays in its word), and a line-break token
// "~" for each line feed. The dialog, the editor and the generator count a
// sentence with it alone.
QStringList SentenceTokens(const QString &text);
inline const QString LineBreakToken = QStringLiteral("~");
// Why a page could not show the sentence, as the message that refuses it
// (more than 99 words, more than 100 tokens, a word "~" the page would take
// for a line break); empty when it can.
QString SentenceProblem(const QString &text);

// The rows 1 to 100 of Grupo1 that hold a word, in order.
QList<int> WordRows(const formkit::Form &form);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace corrpal

class TACorrPalW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TACorrPalW(QWidget *parent = nullptr);

    QPlainTextEdit *Frase() const { return m_sentence; }
    formkit::StringGrid *Grupo1() const { return m_words; }
    formkit::StringGrid *Grupo1Copia() const { return m_tokens; }

    void FormShow();
    // Rebuilds Frase from its one-line copy FraseGarda (when showing the
    // editor and after a project is opened).
    void ShowSentence();
    // Frase changed: FraseCopia and the token list follow it.
    void FraseChange();
    // Runs the word-correction dialog, then closes the gaps in the word list.
    void Grupo1DblClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    QPlainTextEdit *m_sentence = nullptr;
    formkit::StringGrid *m_words = nullptr;
    formkit::StringGrid *m_tokens = nullptr;
};

} // namespace activities
