// The whiteboard's project: the statement and every file the editor names,
// under the media keys the opener repoints them from.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "project/media_archive_names.h"
#include "project/project_writer.h"
#include "shell/editor_form.h"
#include "shell/globals.h"

#include <QDir>
#include <QLineEdit>

namespace pages::pizarra {

// Gathers two parallel lists, the files to store and the names to store them under, and hands both
// to the archive writer at the end.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    QStringList sources;
    QStringList names;
    const QString work = shell::ProgramFolder + QStringLiteral("Temp");
    QDir().mkpath(work);
    project::WriteRichTexts(form, work, sources, names);
    shell::StoreStatementFont(form);

    project::MediaArchiveNames sounds(QStringLiteral("#pizSon#"));
    project::MediaArchiveNames pictures(QStringLiteral("#pizFiles#"));
    project::MediaArchiveNames media(QStringLiteral("#pizFilesMM#"));
    // A missing or empty field is skipped. The callback lets the collector put the path of a copy
    // back into the field, so the widget must live as long as the collector.
    const auto addEdit = [&form](project::MediaArchiveNames &names, const char *field) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (edit && !edit->text().isEmpty())
            names.add(edit->text(), QString(), [edit](const QString &copy) { edit->setText(copy); });
    };
    // A null grid reads as an empty path. A cell holding just "=" is not a path and is skipped
    // too. Column and row are captured by value, because the loops move on before the callback may
    // run.
    const auto addCell = [](project::MediaArchiveNames &names, formkit::StringGrid *grid, int column, int row) {
        const QString path = grid ? grid->cell(column, row) : QString();
        if (!path.isEmpty() && path != QLatin1String("="))
            names.add(path, QString(), [grid, column, row](const QString &copy) { grid->setCell(column, row, copy); });
    };
    addEdit(sounds, "enunciadoMP3");
    addEdit(sounds, "enunciadoOgg");
    auto *pictureGrid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases1"));
    // The null test sits in the loop condition, so a missing grid gives no rounds.
    for (int row = 1; pictureGrid && row < pictureGrid->rowCount(); ++row) {
        // An empty column 0 drops the whole row, column 3 included.
        if (pictureGrid->cell(0, row).isEmpty())
            continue;
        addCell(pictures, pictureGrid, 0, row);
        addCell(pictures, pictureGrid, 3, row);
    }
    auto *videos = form.find<formkit::StringGrid>(QStringLiteral("PanelVideo"));
    auto *soundGrid = form.find<formkit::StringGrid>(QStringLiteral("PanelSon"));
    // Here blank cells are skipped one by one: a row with a sound but no video still stores the
    // sound.
    for (int row = 1; row < MediaRows; ++row) {
        addCell(media, videos, 0, row);
        addCell(media, soundGrid, 0, row);
    }
    addEdit(pictures, "arquivoFondo");
    // Sources and names are appended in step, so entry i of one list always belongs to entry i of
    // the other.
    for (const project::MediaArchiveNames *archive : {&sounds, &pictures, &media}) {
        sources << archive->sources;
        names << archive->names;
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace pages::pizarra
