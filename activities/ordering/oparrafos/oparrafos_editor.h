#pragma once
// The order-the-paragraphs editor: up to three texts, each cut into up to ten
// pieces, played on the page one text at a time as a shuffled column of
// pieces to put back in order. Each text lives in its memo (Texto1 to Texto3)
// in piece-list form, every piece followed by "|"; the text dialog writes
// them, so the memos are read-only and a click opens the dialog.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QShowEvent;

namespace activities {

namespace oparrafos {

inline constexpr int TextCount = 3;
inline constexpr int MaxPieces = 10;
// What closes each piece of a text.
inline constexpr QChar Separator = QLatin1Char('|');

// "Texto1" to "Texto3".
QString TextMemoName(int text);
// The pieces of a text in piece-list form as they stand, each up to its "|";
// what follows the last "|" is no piece.
QStringList PiecesOf(const QString &text);
// The piece without the blanks, line breaks and control characters (codes up
// to 32) at its ends.
QString TrimmedPiece(const QString &piece);
// The pieces the page plays of a text: trimmed, the empty ones left out.
QStringList PlayedPieces(const QString &text);
// The played pieces of text n (1 to 3) of the editor.
QStringList PlayedPieces(const formkit::Form &form, int text);
// How many texts have a piece to play.
int PlayedTextCount(const formkit::Form &form);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace oparrafos

class TAOParrafosW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAOParrafosW(QWidget *parent = nullptr);

    QPlainTextEdit *texto(int text) const;

    void FormShow();
    // Opens the text dialog for text 1, 2 or 3.
    void OpenTextDialog(int text);
    void Texto1Click() { OpenTextDialog(1); }
    void Texto2Click() { OpenTextDialog(2); }
    void Texto3Click() { OpenTextDialog(3); }
    // The clear buttons stand at the right of the frames in the reverse
    // order of their numbers: PalabraBorrar3 empties Texto1.
    void PalabraBorrar1Click();
    void PalabraBorrar2Click();
    void PalabraBorrar3Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void clearText(int text);
};

} // namespace activities
