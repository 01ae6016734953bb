#pragma once

// The value each kind of component keeps in a project file, and how a stored
// value is put back. One line of "parametros.cfg" is Name#value@; the kind of
// the component (never its Qt class) decides what the value is:
//
//   edit                 its text
//   colour button        "#RRGGBB" (upper-case hexadecimal)
//   radio group, combo   the chosen index, -1 for none
//   radio/check box      "1" checked, "0" not; anything but "0" reads as checked
//   speed button         "1" drawn flat, "0" not (the flat state, not pressed)
//   up-down, spin edit   the whole number
//   float spin edit      up to 15 significant digits, "." as decimal separator
//   memo                 its lines joined with nothing (reads back as one line);
//                        a memo whose widget has the property KeepsLineBreaks
//                        set: its text as the grid code writes a cell, so its
//                        line breaks come back
//   string grid          the grid code below
//   directory edit       its text when it is kept in the project (the folder a
//                        project is published into), else empty: other
//                        folders are kept in a hidden twin edit
//   everything else      empty
//
// No value holds a line break, since one record is one line: line breaks in an
// edit's text become blanks.
//
// The grid code walks the columns from the first to the last and within each
// the rows from the first to the last (fixed ones included): every cell's text
// trimmed of blanks and control characters at both ends, followed by "#"; after
// each column "}". The reader splits at "#" and "}" and stops at "@", so a cell
// cannot carry those characters as they are. Inside a cell:
//   "&#" is written "|¬", as the format always did;
//   "#" "@" "}" a line feed, a carriage return and a literal "|¬" are written
//   "|¬h;" "|¬a;" "|¬c;" "|¬n;" "|¬r;" "|¬p;".
// A grid whose widget has the property KeepsBlanks set keeps the blanks and
// tabs at the ends of its cells, which the trimming would take away, as
// "|¬s;" and "|¬t;" (for data whose blanks the author typed on purpose).
// Reading turns "|¬" followed by one of the letters h a c n r p s t and ";" back
// into that character and any other "|¬" into "&#". A "&#" whose next characters
// would read as such an escape is written "&|¬h;" instead. Files made before the
// escapes existed decode exactly as before, unless a cell held the text "&#"
// directly followed by one of those letters and ";", which is no character
// reference and does not occur in practice.

#include "component.h"
#include "widgets.h" // colorToHexText, hexTextToColor

#include <QString>

namespace formkit {

class StringGrid;

// The widget property that makes a memo keep its line breaks in the project
// file (see above): for a memo whose text is data cut at line breaks.
inline constexpr char KeepsLineBreaks[] = "plexonKeepsLineBreaks";
// The widget property that makes a grid keep the blanks around its cells in
// the project file (see above).
inline constexpr char KeepsBlanks[] = "plexonKeepsBlanks";

// The value written for component; empty for kinds without one.
QString storedValue(const Component &component);

// Puts a stored value back into component. A kind without a value ignores it.
// Throws ConversionError for a value that is not a number where one is
// needed, a colour that is not hexadecimal or an index outside the choices,
// and Error for a grid cell outside the grid.
void restoreValue(const Component &component, const QString &value);

QString encodeGrid(const StringGrid &grid);
// Fills the grid from its code, cell by cell, from the first column and row;
// the grid's size never changes. Decoding stops at the first "@". Throws Error
// naming the cell when the code holds a cell outside the grid (cells before it
// are already set).
void decodeGrid(StringGrid &grid, const QString &code);

// One cell's text as the grid code writes it (before its "#") and back;
// keepBlanks keeps the blanks and tabs at its ends.
QString encodeGridCell(const QString &text, bool keepBlanks = false);
QString decodeGridCell(const QString &code);


// A float spin edit's value: general format, at most 15 significant digits,
// "." as the decimal separator whatever the locale.
QString floatValueText(double value);
// Reads "." or "," as the decimal separator; throws ConversionError otherwise.
double parseFloatValue(const QString &text);

} // namespace formkit
