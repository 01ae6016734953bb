#pragma once
// The relate editor: up to eight pairs, each side a text, a picture with its
// alternative text, or both, with an MP3 and an Ogg sound. Pair n is row n of
// three grids: the visible pair grid and two hidden ones for the sounds and
// the alternative texts. Row 0 of each grid is its heading row. A pair is in
// use when its left text or left picture is set; deleting a pair leaves its
// row empty where it is.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace relacionar {

inline constexpr int Pairs = 8;
inline constexpr int GridRows = Pairs + 1;
// The pair grid "PanelFrases1".
inline constexpr int ColLeftText = 0;
inline constexpr int ColLeftPicture = 1;
inline constexpr int ColSeparator = 2;
inline constexpr int ColRightText = 3;
inline constexpr int ColRightPicture = 4;
inline constexpr int PairColumns = 5;
// The sound grid "PanelFrases2".
inline constexpr int ColLeftMp3 = 0;
inline constexpr int ColLeftOgg = 1;
inline constexpr int ColRightMp3 = 2;
inline constexpr int ColRightOgg = 3;
inline constexpr int SoundColumns = 4;
// The alternative-text grid "PanelAlt".
inline constexpr int ColLeftAlt = 0;
inline constexpr int ColRightAlt = 1;
inline constexpr int AltColumns = 2;

// A cell of one of the three grids ("PanelFrases1", "PanelFrases2",
// "PanelAlt"); empty when the form has no such grid.
QString GridCell(const formkit::Form &form, const char *grid, int column, int row);
// The rows 1 to 8 whose left text or left picture is set, in row order.
QList<int> PairRows(const formkit::Form &form);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace relacionar

class TARFrasesW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TARFrasesW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases1() const { return m_pairs; }
    formkit::StringGrid *PanelFrases2() const { return m_sounds; }
    formkit::StringGrid *PanelAlt() const { return m_alts; }
    void selectRow(int row);

    void FormShow();
    // Opens the pair dialog on all eight pairs.
    void PanelFrases1DblClick();
    void PalabraBorrarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *m_pairs = nullptr;
    formkit::StringGrid *m_sounds = nullptr;
    formkit::StringGrid *m_alts = nullptr;
};

} // namespace activities
