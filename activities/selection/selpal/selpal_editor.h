#pragma once
// The select-words editor: a sentence of up to 99 words and up to three
// named kinds of word, each with up to eight words of the sentence and its
// background and text colours. The content is entered in the word-group
// dialog (TPonSelPalW); the editor shows it, deletes single words and keeps
// the sentence on one line in FraseCopia, since the project file joins a
// memo's lines.

#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace selpal {

inline constexpr int Kinds = 3;
// Row 0 names the kind, rows 1 to 8 hold its words.
inline constexpr int KindRows = 9;
inline constexpr int WordsPerKind = KindRows - 1;
inline constexpr int MaxWords = 99;
// The design colours of the kinds: background, then text.
inline const QString DefaultBackgrounds[Kinds] = {QStringLiteral("#FF8000"),
                                                  QStringLiteral("#91962F"),
                                                  QStringLiteral("#F4EF13")};
inline const QString DefaultTexts[Kinds] = {QStringLiteral("#000000"), QStringLiteral("#000000"),
                                            QStringLiteral("#000000")};

// The grid of kind k (1 to 3), "Grupo" + k.
QString KindGrid(int kind);
// The kinds whose name is not empty, lowest first: the page's kind buttons.
QList<int> NamedKinds(const formkit::Form &form);
// The words listed under the named kinds, as pairs of word and kind.
QList<std::pair<QString, int>> ListedWords(const formkit::Form &form);

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace selpal

class TASelPalW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TASelPalW(QWidget *parent = nullptr);

    QPlainTextEdit *Frase() const { return m_sentence; }
    formkit::StringGrid *Grupo(int kind) const { return m_kinds[kind - 1]; }

    void FormShow();
    // Rebuilds Frase from its one-line copy (also after a project is opened).
    void ShowSentence();
    // Runs the word-group dialog, then packs the grids and keeps the one-line copy.
    void FraseDblClick();
    // Deletes the selected word of kind's grid (1 to 3).
    void deleteWord(int kind);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    QPlainTextEdit *m_sentence = nullptr;
    formkit::StringGrid *m_kinds[selpal::Kinds] = {};
};

} // namespace activities
