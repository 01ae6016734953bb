#pragma once
// The symmetry drawing: a 10 x 10 grid whose cells are empty ("0"), a whole
// square ("C") or one of four half-square triangles ("T1" to "T4", named by
// the corner of their right angle: bottom-right, top-right, top-left,
// bottom-left), each with a colour text "r/g/b" in decimal ("255/255/255" for
// an empty cell). The editor keeps it in its hidden grids "parrilla" (codes)
// and "cores" (colours), cell [column, row]; the page's solution is the
// drawing under the author's transformation.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

namespace formkit {
class StringGrid;
}

namespace activities::simetria {

inline constexpr int GridSize = 10;
// The editor's and the dialog's pictures: cells of 25 pixels and the last grid line.
inline constexpr int CellSide = 25;
inline constexpr int PictureSide = GridSize * CellSide + 1;
inline const QString EmptyCode = QStringLiteral("0");
inline const QString WhiteText = QStringLiteral("255/255/255");
// The page lays at most this many colours' swatches out above one another
// inside its canvas.
inline constexpr int MaxPaletteColours = 11;

// Codes and colour texts indexed [column][row].
struct Figure
{
    std::array<std::array<QString, GridSize>, GridSize> codes;
    std::array<std::array<QString, GridSize>, GridSize> colours;

    // The blank drawing: every cell "0" in white.
    static Figure blank();
    bool operator==(const Figure &) const = default;
};

enum class Transformation { Reflection, Translation, Rotation90, Rotation180, Rotation270 };

inline bool IsRotation(Transformation transformation)
{
    return transformation != Transformation::Reflection &&
           transformation != Transformation::Translation;
}

// The transformation of "TipoSimetria" (0 reflection, 1 translation, 2
// rotation) and, for a rotation, "Grados" (0 "90", 1 "180", 2 "270").
Transformation TransformationOf(int typeIndex, int degreesIndex);

struct MappedCell
{
    int column;
    int row;
    QString code;
};

// Where the cell at (column, row) with code goes and what code it becomes:
// reflection in the vertical line through the centre, the same place, or a
// turn clockwise about the grid's centre.
MappedCell MapCell(Transformation transformation, int column, int row, const QString &code);

// The model under transformation; each colour travels with its cell.
Figure SolutionFigure(const Figure &model, Transformation transformation);

Figure FigureFromGrids(const formkit::StringGrid &codes, const formkit::StringGrid &colours);
void WriteFigureToGrids(const Figure &figure, formkit::StringGrid &codes,
                        formkit::StringGrid &colours);

// The colour of a colour text; throws formkit::Error when the text is not
// three decimal numbers joined by "/".
QColor ColourOfText(const QString &text);
// "r/g/b" of a colour value as the colour buttons hold it (red in the low
// byte), read back from its "#RRGGBB" text.
QString ColourTextOf(int colorValue);

// The distinct colours other than white, in the order they first appear
// reading the grid column by column from the left, each from the top.
QStringList Palette(const Figure &figure);
// A cell is drawn (its code is not "0").
bool AnyShapeDrawn(const Figure &figure);
// A drawn cell whose colour is white, which no palette offers.
bool AnyWhiteShape(const Figure &figure);

// The corners of code's shape in the square at (x, y) of side: empty for "0".
QPolygonF ShapeCorners(const QString &code, double x, double y, double side);

// The figure as the editor and the dialog show it: white, silver grid lines at
// every 25 pixels, squares filled, triangles filled and outlined in silver;
// with the centre cross in black for a rotation.
QImage FigurePicture(const Figure &figure, bool centreCross);

} // namespace activities::simetria
