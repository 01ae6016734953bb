#pragma once

// The form designer's data: seven hidden grids, one per kind of designed
// control, each row of which describes one control (row 0 is a heading, a row
// with an empty name is free, rows never move). The live controls on the
// design surface are drawn from the rows and are never components of the
// editor: the project file, the languages and name look-ups see only the
// grids.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QWidget;

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace server::formulario {

enum class ControlKind { Paragraph, Input, Check, Radio, Combo, Image, Line };

inline constexpr int GridRows = 100;
inline constexpr int KindCount = 7;

// What tells the kinds apart: the name prefix, the grid and its width.
struct KindInfo
{
    ControlKind kind;
    const char *prefix;
    const char *grid;
    int columns;
};
const std::array<KindInfo, KindCount> &Kinds();
const KindInfo &InfoOf(ControlKind kind);

// Columns of the five 22-column grids.
namespace col {
inline constexpr int name = 0, x = 1, y = 2, fontSize = 3, fontName = 4, bold = 5, italic = 6,
                     align = 7, textColor = 8, textShadow = 9, width = 10, height = 11,
                     borderWidth = 12, borderStyle = 13, borderColor = 14, borderShadow = 15,
                     content = 16, label = 17, backColor = 18, htmlId = 19, opacity = 20,
                     required = 21;
} // namespace col
// Columns of the images' grid.
namespace imagecol {
inline constexpr int name = 0, x = 1, y = 2, width = 3, height = 4, borderWidth = 5,
                     borderStyle = 6, borderColor = 7, borderShadow = 8, imageFile = 9,
                     imageSize = 10, title = 11;
} // namespace imagecol
// Columns of the lines' grid.
namespace linecol {
inline constexpr int name = 0, y = 1, thickness = 5, lineStyle = 6, lineColor = 7,
                     lineShadow = 8;
} // namespace linecol

// The options of an option list: each option ends with "|"; text after the
// last "|" is dropped.
QStringList OptionsOf(const QString &content);

// A paragraph's text in its content cell and back. Line breaks become "~";
// a "~" the author typed is kept as "\~" (and a backslash as "\\"), so it
// comes back as itself.
QString ParagraphContent(const QString &text);
QString ParagraphText(const QString &content);

// The grid of a kind on the editor form.
formkit::StringGrid *GridOf(const formkit::Form &form, ControlKind kind);

// The design surface's state: where the page lies in the design area and the
// selected control. It lives as a child of the editor form.
struct DesignState
{
    int originX = 0;
    int originY = 0;
    // Watched: the author's or a test's delete of a control leaves nothing dangling.
    QPointer<QWidget> selected;
    // The control just added: the next click on the page places it there.
    QPointer<QWidget> placing;
    // A panel is being filled from its row: its change signals apply nothing.
    bool loadingPanel = false;
};
DesignState &StateOf(formkit::Form &form);

// The widget the designed controls and the page picture lie on.
QWidget *DesignSurface(const formkit::Form &form);
// The live control of a row, when it is drawn.
QWidget *LiveControl(const formkit::Form &form, const QString &name);
// The row of grid that names the control name (-1 for none).
int RowNamed(const formkit::StringGrid &grid, const QString &name);

// Places the control just added where the author clicked on the page (the
// point in the design surface; kept on the page), or the nearest place there
// where it covers no other; false when no control waits to be placed.
bool PlaceNewControl(formkit::Form &form, QPoint at);

// Re-centres the page in the design area and paints it (border and the dots
// of the alignment grid while haiRexilla is raised). Only the page moves.
void LayoutDesignArea(formkit::Form &form);
// Draws one live control for every used row, grids in kind order and rows in
// order; the first one drawn is selected.
void RecreateDesignControls(formkit::Form &form);
// Writes the live positions, sizes and texts back into the rows.
void StoreDesignGeometry(formkit::Form &form);

// Adds a control of kind at the centre of the design area (or the nearest
// place where it covers no other), numbered one above the largest number of
// its kind, in the first free row, selected and taking the keys typed next;
// the next click on the page moves it there. Refused with a message when the
// grid is full. Returns the new name (empty when refused).
QString AddControl(formkit::Form &form, ControlKind kind);
// Deletes the selected control of kind after the question "EliminarC1": its
// row is emptied, the control destroyed, nothing stays selected.
void DeleteSelected(formkit::Form &form, ControlKind kind);
// Selects a live control (it becomes the one the commands act on): its
// handles and its kind's property panel show.
void Select(formkit::Form &form, QWidget *control);
// Puts the handles around a live control, leaving its panel as it is.
void PlaceHandles(formkit::Form &form, QWidget *control);
// The text the author typed on a check box on the page: into its row, onto the
// box and its panel.
// The width a check box takes to show its caption whole, as far as the page's edge (never
// narrower than it is).
int CheckWidthForCaption(const QCheckBox &box);
void SetCaptionOnSurface(formkit::Form &form, QCheckBox *box, const QString &text);
// Nothing selected: the handles and the control panels hide, the page panel
// shows (a click on the page does this).
void ShowPagePanel(formkit::Form &form);
// Makes a click on page show the page panel.
void WatchPage(formkit::Form &form, QWidget *page);

// The order list of the answers: user name, date, then the identifier of each
// input, in grid order; the choice is taken back from IndexForms. Runs no
// handler of the list.
void RebuildOrderList(formkit::Form &form);

// A column's alignment code ("1" right, "2" centre, anything else left).
Qt::Alignment AlignmentOf(const QString &align);

} // namespace server::formulario
