/*
 * Holds the operations that keep the text-and-image book's grids in step when pages or items are
 * moved, stored or deleted. Book keeps no data of its own: it looks up the editor form's grids by
 * name and changes their cells in place. A page operation first treats the grids whose row is the
 * page number, then rewrites the page number in column 0 of the item grids. Item numbers count
 * within a page and match the numbers in the text's inline tags, which the free functions here
 * build and renumber.
 */
#include "texima_book.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QRegularExpression>

namespace pages::texima {

// Indexes the table by the enum's value, so TagKinds must list its rows in the order TagKind
// declares them.
const TagKindInfo &InfoOf(TagKind kind)
{
    return TagKinds[int(kind)];
}

// Image has no letters, so picture 3 gives "[*3]", while tooltip 2 gives "[*TT2]".
QString OpeningTag(TagKind kind, int n)
{
    return QStringLiteral("[*") + QLatin1String(InfoOf(kind).letters) + QString::number(n) +
           QLatin1Char(']');
}

QString ClosingTag(TagKind kind, int n)
{
    if (!InfoOf(kind).paired)
        return {};
    return QStringLiteral("[*/") + QLatin1String(InfoOf(kind).letters) + QString::number(n) +
           QLatin1Char(']');
}

QString RemoveTagNumber(const QString &text, TagKind kind, int n, int highest)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // The closing bracket belongs to the match, so removing "[*1]" leaves "[*12]" alone.
        line.remove(OpeningTag(kind, n));
        if (InfoOf(kind).paired)
            line.remove(ClosingTag(kind, n));
        // Rising order: each tag moves down once.
        for (int k = n + 1; k <= highest; ++k) {
            // With n 2 and highest 4, "[*3]" becomes "[*2]" and then "[*4]" becomes "[*3]"; in
            // falling order a 4 would slide on to 2.
            line.replace(OpeningTag(kind, k), OpeningTag(kind, k - 1));
            if (InfoOf(kind).paired)
                line.replace(ClosingTag(kind, k), ClosingTag(kind, k - 1));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

Book::Book(const formkit::Form &editor)
    : m_editor(editor)
{}

// The lookup's result is dereferenced at once, so name must be that of a string grid on the form.
// Callers get the live grid, hence a const Book can still change cells.
formkit::StringGrid &Book::grid(const char *name) const
{
    return *shell::ControlNamed<formkit::StringGrid>(m_editor, name);
}

void Book::headGrids() const
{
    for (const GridShape &shape : HiddenGrids) {
        if (shape.name == std::string_view("DBAccesibilidade"))
            continue; // page-indexed from row 1, never compacted
        auto &table = grid(shape.name);
        for (int column = 0; column < table.colCount(); ++column)
            if (table.cell(column, 0).isEmpty())
                table.setCell(column, 0, QStringLiteral("0"));
    }
}

bool Book::filled(int row) const
{
    return !pageTable().cell(1, row).isEmpty() || !pageTable().cell(2, row).isEmpty();
}

void Book::swapPages(int a, int b) const
{
    const auto swapRow = [a, b](formkit::StringGrid &table, int firstColumn, int lastColumn) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QString kept = table.cell(column, a);
            table.setCell(column, a, table.cell(column, b));
            table.setCell(column, b, kept);
        }
    };
    // Column 0 of the page table is the number of the place, so it stays put and only columns 1
    // and 2 change places.
    swapRow(pageTable(), 1, 2);
    swapRow(records(), 0, 4);
    swapRow(aids(), 0, aids().colCount() - 1);
}

// The items of page moved take page to; those of page to take page moved.
void Book::renumberKeyedRows(int moved, int to) const
{
    // Moving page 3 to 2 parks the rows of 3 as "999", then turns 2 into 3 and 999 into 2. Written
    // as 2 straight away, they would be taken for the other page's rows in the second pass.
    const QString from = QString::number(moved);
    const QString other = QString::number(to);
    for (const char *name : PageKeyedGrids) {
        auto &table = grid(name);
        for (int row = 1; row < table.rowCount(); ++row)
            if (table.cell(0, row) == from)
                table.setCell(0, row, ParkedPage);
        for (int row = 1; row < table.rowCount(); ++row) {
            if (table.cell(0, row) == ParkedPage)
                table.setCell(0, row, other);
            else if (table.cell(0, row) == other)
                table.setCell(0, row, from);
        }
    }
}

// Both places must be filled, so a page never moves into a gap. The number from column 0 serves
// for the item rows and for the row to select, which relies on row and number being equal.
bool Book::movePageUp(int row) const
{
    if (row <= 1 || row > LastPage || !filled(row) || !filled(row - 1))
        return false;
    const int n = pageTable().cell(0, row).toInt();
    swapPages(row, row - 1);
    renumberKeyedRows(n, n - 1);
    pageTable().setCurrentCell(n - 1, 0);
    return true;
}

bool Book::movePageDown(int row) const
{
    if (row < 1 || row >= LastPage || !filled(row) || !filled(row + 1))
        return false;
    const int n = pageTable().cell(0, row).toInt();
    swapPages(row, row + 1);
    renumberKeyedRows(n, n + 1);
    pageTable().setCurrentCell(n + 1, 0);
    return true;
}

void Book::deletePage(int row) const
{
    if (row < 1 || row > LastPage)
        return;
    const int n = pageTable().cell(0, row).toInt();
    const auto shift = [](formkit::StringGrid &table, int from, int firstColumn, int lastColumn) {
        // Copies each row from the one below up to row 48, then empties row 49; deleting the last
        // page only does the emptying.
        for (int r = from; r < LastPage; ++r)
            for (int column = firstColumn; column <= lastColumn; ++column)
                table.setCell(column, r, table.cell(column, r + 1));
        for (int column = firstColumn; column <= lastColumn; ++column)
            table.setCell(column, LastPage, QString());
    };
    shift(pageTable(), row, 1, 2);
    shift(records(), row, 0, 4);
    shift(aids(), row, 0, aids().colCount() - 1);
    const QString page = QString::number(n);
    for (const char *name : PageKeyedGrids) {
        auto &table = grid(name);
        for (int r = 1; r < table.rowCount(); ++r) {
            const QString cell = table.cell(0, r);
            if (cell.isEmpty())
                continue;
            if (cell == page) {
                for (int column = 0; column < table.colCount(); ++column)
                    table.setCell(column, r, QString());
            } else if (cell.toInt() > n) {
                table.setCell(0, r, QString::number(cell.toInt() - 1));
            }
        }
        // Emptied rows are closed up after the loop, so the scan never works on rows that shift
        // under it.
        shell::CompactGridRows(table);
    }
}

// Compares texts, so a cell with "01" is not item 1. Duplicates are all returned, in row order.
QList<int> Book::itemRows(const char *gridName, int page, int n) const
{
    QList<int> rows;
    const auto &table = grid(gridName);
    const QString p = QString::number(page), number = QString::number(n);
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(0, row) == p && table.cell(1, row) == number)
            rows << row;
    return rows;
}

int Book::freeRow(const char *gridName) const
{
    const auto &table = grid(gridName);
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(0, row).isEmpty())
            return row;
    return -1;
}

int Book::lowestItem(const char *gridName, int page) const
{
    const auto &table = grid(gridName);
    const QString p = QString::number(page);
    int lowest = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(0, row) == p) {
            const int n = table.cell(1, row).toInt();
            // Numbers of 0 or less, and text that is no number, are passed over; 0 stays free to
            // mean that the page has none.
            if (n > 0 && (lowest == 0 || n < lowest))
                lowest = n;
        }
    return lowest;
}

int Book::highestItem(const char *gridName, int page) const
{
    const auto &table = grid(gridName);
    const QString p = QString::number(page);
    int highest = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(0, row) == p)
            highest = std::max(highest, table.cell(1, row).toInt());
    return highest;
}

void Book::storeItem(const char *gridName, int page, int n, const QStringList &data) const
{
    auto &table = grid(gridName);
    QList<int> rows = itemRows(gridName, page, n);
    if (rows.isEmpty()) {
        const int row = freeRow(gridName);
        if (row < 0)
            throw formkit::Error(shell::UiText(QStringLiteral("TexImaChea")));
        table.setCell(0, row, QString::number(page));
        table.setCell(1, row, QString::number(n));
        rows << row;
    }
    // Values beyond the grid's last column are dropped without an error, so HiddenGrids and the
    // callers' lists must agree in length.
    for (int row : rows)
        for (int k = 0; k < data.size() && k + 2 < table.colCount(); ++k)
            table.setCell(k + 2, row, data[k]);
}

void Book::deleteItem(const char *gridName, int page, int n) const
{
    auto &table = grid(gridName);
    const QString p = QString::number(page);
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.cell(0, row) != p)
            continue;
        const int number = table.cell(1, row).toInt();
        if (number == n) {
            for (int column = 0; column < table.colCount(); ++column)
                table.setCell(column, row, QString());
        } else if (number > n) {
            // After item 2 goes, 3 becomes 2 and 4 becomes 3 on this page; RemoveTagNumber does
            // the same to the tags in the text.
            table.setCell(1, row, QString::number(number - 1));
        }
    }
    shell::CompactGridRows(table);
}

QList<int> Book::pagesWithText() const
{
    QList<int> pages;
    for (int row = 1; row < records().rowCount(); ++row)
        if (!records().cell(0, row).isEmpty())
            pages << row;
    return pages;
}

QString PageSummary(const QString &plainText)
{
    QStringList lines = plainText.split(QLatin1Char('\n'));
    if (plainText.isEmpty())
        return {};
    const QString first = lines.first();
    QString summary = first.left(40).trimmed();
    const QString last = lines.last().trimmed();
    // A text of the two lines "Title" and "see page twelve" gives "Title...age twelve".
    if (lines.size() > 1 || first.trimmed().size() > 40)
        summary += QStringLiteral("...") + last.right(10);
    // The numbered forms go first; with "#" removed before them, their digits would stay behind.
    summary.remove(QStringLiteral("#10"));
    summary.remove(QStringLiteral("#13"));
    summary.remove(QLatin1Char('#'));
    return summary;
}

QString FreeTextFileName(const formkit::StringGrid &records, int page)
{
    QStringList used;
    for (int row = 1; row < records.rowCount(); ++row)
        if (!records.cell(0, row).isEmpty())
            used << shell::FileNamePart(records.cell(0, row));
    QString name = QString::number(page) + QStringLiteral(".rtf");
    // With "3.rtf" taken it tries "3b.rtf", then "3bb.rtf"; the letter goes in before the four
    // characters of ".rtf".
    while (used.contains(name))
        name.insert(name.size() - 4, QLatin1Char('b'));
    return name;
}

} // namespace pages::texima
