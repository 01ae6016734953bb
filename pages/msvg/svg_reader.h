#pragma once

// Reading an SVG drawing for the SVG page editor: its text cut into the lines
// the page writes, the elements that carry an id, the drawing's size and view
// box, and the texts of its titles. The text scans stop at the end of their
// line, and a value that is no number once its unit and decimals are cut is
// left out, so a damaged file never stops the reading half-way.

#include <QList>
#include <QString>
#include <QStringList>

namespace pages::msvg {

// The units a width or a height may carry, as the unit lists hold them.
inline const QStringList LengthUnits = {QStringLiteral("em"), QStringLiteral("ex"),
                                        QStringLiteral("px"), QStringLiteral("pt"),
                                        QStringLiteral("pc"), QStringLiteral("cm"),
                                        QStringLiteral("mm"), QStringLiteral("m"),
                                        QStringLiteral("in")};

struct SvgElement
{
    QString id;
    QString kind; // "g", "path", "rect", ...
};

struct SvgReading
{
    // The file's lines, trimmed, each cut once before a "<" that does not begin it.
    QStringList lines;
    // From the first element opening on, a line holds "id=".
    bool hasIds = false;
    // A line begins "<svg"; lines before it are dropped from lines once found.
    bool hasSvgStart = false;
    int width = 0, height = 0;       // anchoSVG, altoSVG
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the view box
    QString widthUnit = QStringLiteral("px"), heightUnit = QStringLiteral("px");
    QList<SvgElement> elements;
    // Every title's text, in the order of the lines, empty ones included.
    QStringList titles;
};

// The file's text cut into trimmed lines (line ends CR, LF or CR LF).
QStringList SvgLines(const QString &text);

// The number part of a width or height and the unit it carries ("px" when none).
QString StripLengthUnit(const QString &value, QString *unit);

// Reads the text as ParseSvgFile does: the lines, the id check, the drawing
// from its "<svg" line on, its size, view box, elements and titles. Without
// ids or without a "<svg" line only lines, titles and the two flags are set.
SvgReading ReadSvg(const QString &text);

} // namespace pages::msvg
