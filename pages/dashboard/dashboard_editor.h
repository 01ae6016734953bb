#pragma once

// The dashboard page editor: a table of up to 15 x 15 cells, neighbours merged
// into rectangles, each cell with its text, one content, its looks and its
// click. Every cell lives in one record (a row) of the hidden grid tablaDatos;
// records are found by the rectangle in their first four columns, never by
// their row, which only names the cell's files and elements on the page.

#include "formkit/form.h"
#include "shell/publish_mode.h"

#include <QPoint>

class QPainter;
class QRect;

namespace formkit {
class StringGrid;
}

namespace pages {

namespace dashboard {

inline constexpr int MaxSide = 15;
inline constexpr int Records = MaxSide * MaxSide;
inline constexpr int Columns = 68;
// A preview cell's side in pixels; the header strips are as wide.
inline constexpr int CellPixels = 20;
// The coordinates of a record that lies inside a merged cell.
inline constexpr const char *FreeMark = "30";
// Column letters, "A" for column 1.
inline constexpr const char *Letters = "ABCDEFGHIJKLMNOPQRST";

// The record whose rectangle holds the position (column, row), from 1; -1 for none.
int RecordAt(const formkit::StringGrid &cells, int column, int row);

} // namespace dashboard

class TMDashboardW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMDashboardW(QWidget *parent = nullptr);

    formkit::StringGrid &cells() const;
    int shownColumns() const;
    int shownRows() const;

    // Repaints the preview from the records and the table size.
    void PaintDashboardPreview();
    // The preview's mouse, in its pixels.
    void baseMouseMove(QPoint at);
    // Opens the cell under the last pointer position in the cell dialog.
    void baseDblClick();
    void SpeedButton7Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What a filled cell holds, drawn inside its box of the preview: its picture, its text.
    void paintCellContent(QPainter &painter, int record, const QRect &inside) const;

    QPoint m_lastMousePos;
};

namespace dashboard {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the page. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace dashboard

} // namespace pages
