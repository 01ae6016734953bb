#pragma once
// The order-the-images editor: up to sixteen pictures in their right order,
// each with its description, shown on the page shuffled in one row for the
// learner to put back in order. The picture list is the grid "PanelFrases":
// column 0 the picture's path, column 1 its description; the filled rows run
// from row 1 without a gap, and their order is the solution.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace oimaxes {

// The heading row and sixteen picture rows.
inline constexpr int GridRows = 17;
inline constexpr int LastRow = GridRows - 1;
inline constexpr int GridColumns = 2;
inline constexpr int ColPicture = 0;
inline constexpr int ColAlt = 1;

// The rows whose picture cell is set, in grid order.
QList<int> PictureRows(const formkit::Form &form);

// The media an order-the-images project archives, in archive order: the
// message and statement sounds, then each row's picture.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace oimaxes

class TAOImaxesW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAOImaxesW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases() const { return m_grid; }
    // The selected row; 1 when no picture row is selected.
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void arribaClick();
    void abaixoClick();
    void PalabraBorrar1Click();
    void PanelFrasesClick();
    void PanelFrasesDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    bool holdsPicture(int row) const;
    void swapRows(int a, int b);
    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
