#pragma once
// The join editor: texts in fifty boxes, five columns A to E of ten rows,
// laid over a picture on which the joins are drawn. In "Escribe" the author
// types the texts; in "Une" a click on a filled box picks the first end of a
// join and a click on a box of a neighbouring column makes the join. The
// joins are the rows of the hidden grid "Unions" (the boxes' names, left
// column first) mirrored by "PanelFrases1" (the boxes' texts). An optional
// picture stands beside the columns on the page.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>
#include <utility>

class QLineEdit;
class QShowEvent;

namespace formkit {
class StringGrid;
class ImageView;
} // namespace formkit

namespace activities {

namespace unir {

inline constexpr int Columns = 5;
inline constexpr int RowsPerColumn = 10;
inline constexpr int JoinRows = 50;
// Where the boxes lie over the picture.
inline constexpr int ColumnLeft[Columns] = {18, 194, 378, 554, 746};
inline constexpr int BoxTop = 87;
inline constexpr int BoxStep = 24;
inline constexpr int BoxWidth = 121;
inline constexpr int BoxHeight = 21;
// Box colours, and the colour of the drawn joins.
inline constexpr int NormalBox = 0xF9FFE1;
inline constexpr int SelectedBox = 0xCCCC99;
inline constexpr int CancelledBox = 0xFFFFFF;
inline constexpr int JoinLine = 0xCCCC99;

// "A01" .. "E10": the box of column (0-4) and row (1-10).
QString BoxName(int column, int row);
// The column (0-4) of a box name; -1 for a name that is no box's.
int ColumnOfBox(const QString &name);

// The first end picked in "Une", or "XXX" when none is.
extern QString JoinSelection;

// The single-line edit named exactly name (case counts); null when none is.
QLineEdit *FindGridEdit(const formkit::Form &form, const QString &name);

// The joins as text pairs, built from "Unions" and the boxes' current texts
// (trimmed), in row order; a join one of whose ends has no text is left out.
QList<std::pair<QString, QString>> JoinPairs(const formkit::Form &form);
// The items of a column (0-4): the texts of its boxes that are not empty,
// trimmed, in row order.
QStringList ColumnItems(const formkit::Form &form, int column);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

const ActivityEditorOptions &ControlOptions();

} // namespace unir

class TARVariosW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TARVariosW(QWidget *parent = nullptr);

    formkit::StringGrid *Unions() const { return m_unions; }
    formkit::StringGrid *PanelFrases1() const { return m_texts; }
    formkit::ImageView *lienzo() const { return m_canvas; }

    void FormShow();
    // "Escribe" (0) or "Une" (1) chosen in EscribirUnir.
    void EscribirUnirClick();
    // A01Click to E10Click: in "Une" the box takes part in a join.
    void gridEditClick(const QString &boxName);
    // The shared exit handler of the fifty boxes.
    void A01Exit();
    // Redraws every join and mirrors "Unions" into "PanelFrases1", trimming
    // the joined boxes' texts; a join with exactly one empty end is dropped.
    void DrawJoinPreview();
    void SelectOrJoinEdit(const QString &boxName);
    void PalabraBorrarClick();
    // The picture beside the activity: choose, remove, edit.
    void Alter1EscolleClick();
    void PalabraBorrar4Click();
    void Label10Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void showPictureDetails();
    void paintEdits(int colour, const QString &except = {}, int exceptColour = 0);
    formkit::StringGrid *m_unions = nullptr;
    formkit::StringGrid *m_texts = nullptr;
    formkit::ImageView *m_canvas = nullptr;
};

} // namespace activities
