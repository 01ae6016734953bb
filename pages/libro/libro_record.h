#pragma once
// One page of a flip book as the editor keeps it: a row in each of four
// string grids (the visible page list "TablaArquivos", the page data "datos",
// the pictures' alternative texts "Alternativas" and the links "Ligazons")
// and a rich-text file with the page text. The page dialog, the editor, the
// project save and the page writer all read and write rows through this one
// codec, so a column number is spelt in this file only.

#include <QString>
#include <array>

namespace formkit {
class StringGrid;
}

namespace pages::libro {

inline constexpr int PageCount = 100;
inline constexpr int PictureCount = 6;
inline constexpr int SoundCount = 12;
inline constexpr int LinkCount = 7;

inline constexpr int ListColumns = 3;
inline constexpr int DataColumns = 77;
inline constexpr int AltColumns = PictureCount;
inline constexpr int LinkColumns = 4 * LinkCount;

namespace col {
inline constexpr int Text = 0;
inline constexpr int Embed = 1;
// Picture k (1 to 6): path, width, height.
constexpr int Picture(int k) { return 2 + 3 * (k - 1); }
inline constexpr int Align = 20;
// "I", "D" or "C" for picture k.
constexpr int Placement(int k) { return 20 + k; }
inline constexpr int Background = 27;
inline constexpr int BackPosition = 28;
inline constexpr int BackRepeat = 29;
inline constexpr int BackColor = 30;
inline constexpr int NoHeader = 31;
inline constexpr int Blank = 33;
inline constexpr int OwnBackground = 34;
// Sound k (1 to 12): MP3 path, Ogg path, how it shows.
constexpr int Mp3(int k) { return 35 + 3 * (k - 1); }
constexpr int Ogg(int k) { return 36 + 3 * (k - 1); }
constexpr int SoundShow(int k) { return 37 + 3 * (k - 1); }
inline constexpr int Mp4 = 71;
inline constexpr int Ogv = 72;
inline constexpr int VideoWidth = 73;
inline constexpr int VideoHeight = 74;
// Link k (1 to 7) in "Ligazons": address, pop-up flag, width, height.
constexpr int Link(int k) { return 4 * (k - 1); }
} // namespace col

// The page list's columns 1 and 2.
inline constexpr int ListSummary = 1;
inline constexpr int ListPictures = 2;

struct BookPicture
{
    QString path;
    QString width;
    QString height;
    QString placement; // "I", "D" or "C"
    QString alt;       // one line
};

struct BookSound
{
    QString mp3;
    QString ogg;
    // "1": a small play button in the text; "0": an audio player.
    QString show = QStringLiteral("1");
};

struct BookLink
{
    QString url; // as typed: "#", "@" and "}" are encoded only in the grid
    bool popup = true;
    QString width;
    QString height;
};

// Everything the dialog edits. Texts are stored as they are.
struct BookPage
{
    QString textFile;
    QString embed;
    std::array<BookPicture, PictureCount> pictures;
    QString align = QStringLiteral("3");
    QString background;
    QString backPosition;
    QString backRepeat;
    QString backColor;
    QString noHeader; // "1": this page shows no running header
    bool ownBackground = false;
    std::array<BookSound, SoundCount> sounds;
    QString mp4;
    QString ogv;
    QString videoWidth;
    QString videoHeight;
    std::array<BookLink, LinkCount> links;
    QString summary;

    // A page with no text file, no embedded fragment and no picture opens
    // as a blank page.
    bool hasContent() const;
};

// The four grids of the editor.
struct BookGrids
{
    formkit::StringGrid *list = nullptr;
    formkit::StringGrid *data = nullptr;
    formkit::StringGrid *alts = nullptr;
    formkit::StringGrid *links = nullptr;
};

// Row r as stored. A field whose cell is empty reads as empty: the caller
// keeps its own defaults for sizes and flags where the cell is empty.
BookPage ReadBookPage(const BookGrids &grids, int row);
// Writes a page with content into row r: every data column it owns, the
// alternative texts (line breaks become spaces, trimmed), the links (the
// address with "#", "@", "}" encoded) and the list's summary (without "#")
// and picture names.
void WriteBookPage(const BookGrids &grids, int row, const BookPage &page);
// A blank page: the data row and the list's columns 1 and 2 emptied; the
// alternative texts and links stay.
void WriteBlankPage(const BookGrids &grids, int row);
// Deleting a page: every cell of the row but the page number emptied.
void EmptyBookPage(const BookGrids &grids, int row);
// Exchanges two pages whole; the page numbers stay.
void SwapBookPages(const BookGrids &grids, int a, int b);
// Whether the row holds anything in any grid.
bool IsEmptySlot(const BookGrids &grids, int row);

// The list's summary of a page text given as plain text: the first 40
// characters of its first line, trimmed, then, when there are more lines or
// the one line is longer than 40, "..." and the last 10 characters of the
// trimmed last line. Counted in characters as the author sees them (an emoji
// is one).
QString PageSummary(const QString &plainText);

// The file name of a new page text: the page number, "b" repeated, ".rtf",
// the first such name no row's text file has.
QString FreeTextFileName(const BookGrids &grids, int pageNumber);

// Colour texts of the page background cell: "$00" and six hexadecimal digits
// blue-green-red, or a named colour ("clWhite"). Reading an unknown text
// gives white.
QString ColorCellText(int colorValue);
int ColorFromCellText(const QString &text);

} // namespace pages::libro
