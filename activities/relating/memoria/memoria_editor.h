#pragma once
// The memory game's editor: up to eight pairs of cards, one pair a row of the
// pair grid, card A in columns 0 to 3 and card B in columns 5 to 8 (text,
// picture, MP3 and Ogg sound each), column 4 an empty separator; the hidden
// grid "TablaAlternativas" holds the pictures' alternative texts by row.
// Rows never move: clearing a pair leaves its row empty where it was. The
// cards' size keeps 4 : 3 while "Propo" is ticked.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace memoria {

inline constexpr int Pairs = 8;
inline constexpr int GridRows = Pairs + 1;
inline constexpr int GridColumns = 9;
// The cells of one card: its first column is ColCardA or ColCardB.
inline constexpr int ColCardA = 0;
inline constexpr int ColCardB = 5;
inline constexpr int ColSeparator = 4;
inline constexpr int Text = 0;
inline constexpr int Picture = 1;
inline constexpr int Mp3 = 2;
inline constexpr int Ogg = 3;
// "TablaAlternativas": the alternative text of card A's picture, of card B's.
inline constexpr int ColAltA = 0;
inline constexpr int ColAltB = 1;

// A cell of the pair grid, or of the alternative texts (empty when missing).
QString PairCell(const formkit::Form &form, int column, int row);
QString AltCell(const formkit::Form &form, int column, int row);
// Whether a card (its first column) of row has any of its four cells set.
bool CardFilled(const formkit::Form &form, int card, int row);
// The rows 1 to 8 that hold a pair (any cell of either card set), in order.
QList<int> PairRows(const formkit::Form &form);

// n * numerator / denominator rounded to the nearest whole number, halves to
// the even one (the card size lock's rounding).
int RoundHalfEven(int n, int numerator, int denominator);

// Saves the memory game as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace memoria

class TAXogoMemoriaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAXogoMemoriaW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases1() const { return m_pairs; }
    formkit::StringGrid *TablaAlternativas() const { return m_alts; }
    void selectRow(int row);

    void FormShow();
    // Opens the pair dialog on the selected row, or on the first free row
    // after the last pair when the selected row is below it.
    void PanelFrases1DblClick();
    void PalabraBorrar1Click();
    void PropoClick();
    void anchoImaChange();
    void altoImaChange();
    // The card sample takes the chosen corners.
    void cornersChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void showHeadings();
    formkit::StringGrid *m_pairs = nullptr;
    formkit::StringGrid *m_alts = nullptr;
};

} // namespace activities
