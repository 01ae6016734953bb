// The book's project: every component, the pages' texts and every file the
// pages show, under the archive names the opening steps put back.

#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/control_table.h"
#include "texima_book.h"
#include "texima_editor.h"

#include <QLineEdit>

namespace pages::texima {

// Collects the paths group by group into two lists that grow together, then writes the archive
// once. Paths from cells and fields are handed over with a setter that can put the archive name in
// their place, which is why form is not const.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    const Book book(form);
    QStringList sources, names;
    // One naming per key: two different files of one name get two names.
    project::MediaArchiveNames texts(QStringLiteral("#texImaText#"));
    project::MediaArchiveNames pictures(QStringLiteral("#imaImaText#"));
    project::MediaArchiveNames backgrounds(QStringLiteral("#fonImaText#"));
    project::MediaArchiveNames menuFiles(QStringLiteral("#menuImaText#"));
    project::MediaArchiveNames sounds(QStringLiteral("#sonImaText#"));
    project::MediaArchiveNames buttons(QStringLiteral("#butImaText#"));
    project::MediaArchiveNames videos(QStringLiteral("#videoImaText#"));
    // The setter refers to the grid itself but takes column and row by value, since those
    // parameters are gone once cell returns. An empty cell adds nothing.
    const auto cell = [&book](const char *gridName, int column, int row, project::MediaArchiveNames &archive) {
        auto &table = book.grid(gridName);
        const QString path = table.cell(column, row);
        if (!path.isEmpty())
            archive.add(path, QString(), [&table, column, row](const QString &copy) {
                table.setCell(column, row, copy);
            });
    };
    const auto edit = [&form](const char *name, project::MediaArchiveNames &archive) {
        auto *field = shell::ControlNamed<QLineEdit>(form, name);
        if (!field->text().isEmpty())
            archive.add(field->text(), QString(), [field](const QString &copy) { field->setText(copy); });
    };
    // Emptying the archive's lists keeps a later flush from adding the same files again: menuFiles
    // is flushed row by row, so otherwise row 2 would bring the files of row 1 along a second
    // time. The object itself stays in use for the whole group.
    const auto flush = [&](project::MediaArchiveNames &archive) {
        sources << archive.sources;
        names << archive.names;
        archive.sources.clear();
        archive.names.clear();
    };
    for (int row = 1; row < book.records().rowCount(); ++row)
        cell("DBPaxinas", 0, row, texts);
    flush(texts);
    for (int row = 1; row < ItemRows; ++row)
        cell("DBImaxes", 2, row, pictures);
    flush(pictures);
    edit("EditFondo", backgrounds);
    flush(backgrounds);
    const auto &menu = book.grid("DBMenu");
    for (int row = 1; row < menu.rowCount(); ++row) {
        if (menu.cell(0, row).isEmpty())
            continue;
        const QString kind = menu.cell(3, row);
        // These are the kinds that WriteBook copies as single files. Kinds 0 and 4 hold an address
        // or embed code in column 4, which must not be taken for a path.
        if (kind == QLatin1String("1") || kind == QLatin1String("2") || kind == QLatin1String("3") ||
            kind == QLatin1String("6")) {
            cell("DBMenu", 4, row, menuFiles);
            cell("DBMenu", 5, row, menuFiles);
            // Flushing here rather than after the loop keeps the lists in table order where file
            // and folder entries alternate.
            flush(menuFiles);
        } else if (kind == QLatin1String("5") && !menu.cell(4, row).isEmpty()) {
            // A folder's files go straight into the two lists, past the naming objects, and no
            // setter is passed for the cell.
            common::ListFolderForArchive(menu.cell(4, row), QStringLiteral("MenuFol"), sources, names);
        }
    }
    for (int row = 1; row < ItemRows; ++row) {
        cell("DBSons", 2, row, sounds);
        cell("DBSons", 3, row, sounds);
    }
    flush(sounds);
    edit("botonSonsArquivo", buttons);
    flush(buttons);
    for (int row = 1; row < ItemRows; ++row) {
        cell("DBVideos", 2, row, videos);
        cell("DBVideos", 3, row, videos);
    }
    flush(videos);
    const auto &folders = book.grid("DBCarpetas");
    for (int row = 1; row < folders.rowCount(); ++row)
        if (!folders.cell(2, row).isEmpty())
            common::ListFolderForArchive(folders.cell(2, row), QStringLiteral("folImaText"), sources, names);
    // Comes last because the lists have to be complete: the archive is written in this one call.
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace pages::texima
