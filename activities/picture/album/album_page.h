#pragma once
// Publishing a photo album: the type's part of the shared generation flow
// (the pictures shrunk into the media folder under their item numbers), the
// grid the items are laid out in, the cell tables the page plays from and
// the four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>
#include <array>

namespace formkit {
class Form;
}

namespace activities::album {

// The columns of the page grid for n items (at most 4 columns and 4 rows).
int ColumnsFor(int n);

// The page's tables, indexed [page row - 1][page column - 1], "0" at a
// position without an item: each item's picture address from the page, its
// name, its five further answers (only in the typing mode) and its
// description. Made from the editor's grids, so that the page and its
// settings script of one generation always agree.
struct AlbumCellTables
{
    using Table = std::array<std::array<QString, 4>, 4>;
    Table board, answers, balt;
    std::array<Table, 5> alternatives;
};
AlbumCellTables CellTables(const formkit::Form &form, const QString &pageName);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType();

// Publishes the editor's album in mode. An album without an item is refused
// outside the preview. True when published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::album
