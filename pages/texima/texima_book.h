#pragma once

// The text-and-image book's data: the page table, the two page-indexed grids
// (one row per page, the row being the page number) and the page-keyed grids
// (column 0 the page, column 1 the item number), the eight kinds of inline
// tag the page texts carry, and the operations on them that need no form:
// moving and deleting pages, storing an item, renumbering the tags of a text.

#include <QString>
#include <QStringList>
#include <array>

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace pages::texima {

// 49 page places below the heading row.
inline constexpr int PageRows = 50;
inline constexpr int LastPage = PageRows - 1;
// Item grids: a heading row and 199 items of each kind for the whole book.
inline constexpr int ItemRows = 200;
// A page number no page has, for the moves.
inline const QString ParkedPage = QStringLiteral("999");

// The page-keyed grids in the order every page operation treats them.
inline constexpr std::array<const char *, 9> PageKeyedGrids = {
    "DBImaxes", "DBSons", "DBEmbeds", "DBVideos", "DBLigazons",
    "DBMenu", "DBCarpetas", "DBColumnas", "DBTooltips"};

struct GridShape
{
    const char *name;
    int columns;
    int rows;
};
inline constexpr GridShape HiddenGrids[] = {
    {"DBPaxinas", 5, PageRows}, {"DBImaxes", 12, ItemRows},  {"DBSons", 5, ItemRows},
    {"DBVideos", 7, ItemRows},  {"DBLigazons", 4, ItemRows}, {"DBEmbeds", 4, ItemRows},
    {"DBCarpetas", 9, ItemRows}, {"DBColumnas", 7, ItemRows}, {"DBTooltips", 3, ItemRows},
    {"DBMenu", 9, ItemRows},    {"DBAccesibilidade", 7, ItemRows},
};

// The inline tag kinds, in the order the page writer expands them.
enum class TagKind { Image, Sound, Video, Link, Embed, Folder, Columns, Tooltip };
inline constexpr int TagKindCount = 8;

struct TagKindInfo
{
    TagKind kind;
    const char *letters; // after "[*": none for a picture
    bool paired;         // a closing tag "[*/" + letters + n + "]"
    const char *grid;
};
inline constexpr TagKindInfo TagKinds[TagKindCount] = {
    {TagKind::Image, "", false, "DBImaxes"},     {TagKind::Sound, "S", false, "DBSons"},
    {TagKind::Video, "V", false, "DBVideos"},    {TagKind::Link, "L", true, "DBLigazons"},
    {TagKind::Embed, "E", false, "DBEmbeds"},    {TagKind::Folder, "F", false, "DBCarpetas"},
    {TagKind::Columns, "C", true, "DBColumnas"}, {TagKind::Tooltip, "TT", true, "DBTooltips"},
};
const TagKindInfo &InfoOf(TagKind kind);

QString OpeningTag(TagKind kind, int n);
// Empty for a kind without a closing tag.
QString ClosingTag(TagKind kind, int n);

// The text (the page's RTF source) with the tags of number n removed and,
// for k from n + 1 to highest in rising order, the tags of k made those of
// k - 1. Matching is exact on the whole tag, line by line of the source, so
// a tag split by a line end or a formatting change is left alone.
QString RemoveTagNumber(const QString &text, TagKind kind, int n, int highest);

// The book's grids on the editor form.
class Book
{
public:
    explicit Book(const formkit::Form &editor);
    formkit::StringGrid &grid(const char *name) const;
    formkit::StringGrid &pageTable() const { return grid("TablaPaxinas"); }
    formkit::StringGrid &records() const { return grid("DBPaxinas"); }
    formkit::StringGrid &aids() const { return grid("DBAccesibilidade"); }

    // Row 0 of every hidden grid holds "0" in every cell, so that compacting a
    // grid never moves an item into it.
    void headGrids() const;

    // A row of the page table counts as a page for the moves when it has a
    // title or a summary.
    bool filled(int row) const;
    // Moves the page of row one place up or down; false when nothing moved.
    bool movePageUp(int row) const;
    bool movePageDown(int row) const;
    // Deletes the page of row: later pages move up one place, its items go,
    // the later pages' items follow them.
    void deletePage(int row) const;

    // Rows of a page-keyed grid holding page and item number n (as texts).
    QList<int> itemRows(const char *gridName, int page, int n) const;
    // The first free row (column 0 empty) from row 1; -1 when none.
    int freeRow(const char *gridName) const;
    // The lowest item number of the page in the grid; 0 when it has none.
    int lowestItem(const char *gridName, int page) const;
    // The highest item number of the page in the grid; 0 when it has none.
    int highestItem(const char *gridName, int page) const;

    // Writes data (columns 2 on) into every row of page and number n, or the
    // first free row. A full grid refuses with the message "MaxElementos"
    // (formkit::Error) and overwrites nothing.
    void storeItem(const char *gridName, int page, int n, const QStringList &data) const;
    // Empties the rows of page and number n, numbers the page's later items
    // one lower and compacts the grid.
    void deleteItem(const char *gridName, int page, int n) const;

    // The page rows that have a text file, in row order.
    QList<int> pagesWithText() const;

private:
    void swapPages(int a, int b) const;
    void renumberKeyedRows(int moved, int to) const;
    const formkit::Form &m_editor;
};

// The page-table summary of a plain text: the first 40 characters of the
// first line, trimmed, then, for a longer or several-line text, "..." and the
// last 10 characters of the trimmed last line; "#10", "#13" and "#" removed.
QString PageSummary(const QString &plainText);

// A text file name for page n no row of DBPaxinas uses: n + "b"* + ".rtf".
QString FreeTextFileName(const formkit::StringGrid &records, int page);

} // namespace pages::texima
