#pragma once
// The table editor: a table of up to 11 x 11 cells, each a text (compared
// with or without letter case), a check box, a list, a picture or a sound,
// shown to the learner or hidden for the learner to fill in. The cells live
// in hidden grids indexed [column, row] (Tipos, Valores, Oculta,
// Alternativas1..3) and, for pictures and sounds, one row of the grid Media
// per cell. The author edits a cell by clicking it in the preview, which
// opens the cell dialog (TPonTablasW).

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QImage>
#include <QString>
#include <optional>

class QShowEvent;

namespace formkit {
class StringGrid;
} // namespace formkit

namespace activities {

namespace tablas {

// The table's largest size and the rows every cell grid has (rows 11 to 14 are never used).
inline constexpr int MaxColumns = 11;
inline constexpr int MaxRows = 11;
inline constexpr int StoreRows = 15;
// One Media row per picture or sound cell.
inline constexpr int MediaRows = 100;
inline constexpr int MediaColumns = 8;
// A preview cell.
inline constexpr int PreviewCellWidth = 90;
inline constexpr int PreviewCellHeight = 30;

// The columns of a Media row.
inline constexpr int MediaColumn = 0;
inline constexpr int MediaRow = 1;
inline constexpr int MediaPath = 2; // the picture, or the MP3 sound
inline constexpr int MediaOgg = 3;
inline constexpr int MediaWidth = 4;
inline constexpr int MediaLabel = 5;
inline constexpr int MediaExtra = 6; // a picture's description, a sound's "0" player / "1" icon

// The kind codes of Tipos.
inline const QString TextKind = QStringLiteral("0");
inline const QString CaseFreeTextKind = QStringLiteral("1");
inline const QString CheckKind = QStringLiteral("2");
inline const QString ListKind = QStringLiteral("3");
inline const QString PictureKind = QStringLiteral("5");
inline const QString SoundKind = QStringLiteral("6");

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The table's size (subeColumnas x subeFilas).
int ColumnCount(const formkit::Form &form);
int RowCount(const formkit::Form &form);

// A cell of one of the cell grids ("Tipos", "Valores", ...); empty outside.
QString CellOf(const formkit::Form &form, const char *grid, int column, int row);

// Whether the learner fills the cell in: it is hidden ("1") and of a kind
// that is answered (a text, a check box or a list).
bool IsAnswered(const formkit::Form &form, int column, int row);
// A hidden text or list cell without an answer could never be solved: the
// first such cell of the table, column by column.
std::optional<std::pair<int, int>> UnanswerableCell(const formkit::Form &form);

// The cell's Media row: the last one naming its column and row; -1 when none.
int MediaRowOf(const formkit::Form &form, int column, int row);
// The first Media row that holds no cell; -1 when all are taken.
int FreeMediaRow(const formkit::Form &form);

// Saves the table as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace tablas

class TATablasW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TATablasW(QWidget *parent = nullptr);

    formkit::StringGrid *grid(const char *name) const;

    // The preview cell under the pointer, or chosen by the arrow keys (-1, -1
    // when none).
    int HoverColumn = -1;
    int HoverRow = -1;

    void FormShow();
    // Empties the cells outside the table and draws the preview on "base".
    void DrawTablePreview();
    // The cell a point of the preview lies in (a point on an edge between
    // two cells belongs to the one right of it or below it); none outside.
    std::optional<std::pair<int, int>> CellAt(int x, int y) const;
    void baseMouseMove(int x, int y);
    // Opens the cell dialog on the cell under the point.
    void baseMouseDown(int x, int y);
    // The arrow keys on the preview: the chosen cell moves by a step, within
    // the table (from the first cell when none is chosen).
    void MoveChosenCell(int columns, int rows);
    // Opens the cell dialog on the chosen cell (the first when none is).
    void OpenChosenCell();
    void subeColumnasChange();
    void engade13Click();
    void engade14Click();
    void engade15Click();
    void haiAnchoClick();
    void haiAnchoFixoClick();
    void porAnchoChange();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    // The button picture's preview; one that can no longer be read shows the standard icon.
    void showButtonPicture();
};

} // namespace activities
