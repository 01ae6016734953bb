// The audio player page: the shared player with an audio element, the
// tracks' sounds copied beside the page.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "mraudio_editor.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "shell/paths.h"

namespace pages::mraudio {

namespace {

const common::PlayerTraits &traits()
{
    return common::PlayerTraitsOf("MRAUDIO");
}

// The rules of the player element: an audio element of its own width.
const QStringList idVideoRules = {
    QStringLiteral("#idVideo{margin-top:-20px;margin-left:-150px;position:absolute;text-align:justify;top:50%;left:50%;}")};

} // namespace

// Walks the entry rows from 1 to LastEntryRow and collects the files in columns 1 and 2, skipping
// empty cells. Along with its path, a cell hands over a callback that can write a new name back
// into that same cell, and so captures column and row by value.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    formkit::StringGrid &grid = common::EntryGrid(form);
    project::MediaArchiveNames files(QStringLiteral("#auFiles#"));
    for (int row = 1; row <= common::LastEntryRow; ++row)
        for (int column : {1, 2})
            if (!grid.cell(column, row).isEmpty())
                files.add(grid.cell(column, row), QString(),
                          [&grid, column, row](const QString &copy) { grid.setCell(column, row, copy); });
    common::SaveFrameProject(form, common::TraitsOf("MRAUDIO"), saveAs, files.sources, files.names);
}

// Puts the page's own work into a Generation, a check of the entries and a writer, and leaves the
// running of both to GenerateFramePage, whose result is returned.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    generation.check = [](formkit::Form &editor) { return common::CheckEntries(editor); };
    generation.write = [&form](const common::PageBuild &build) {
        const common::PlayerPage page{build.folder, build.pageName, build.resources};
        pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"),
                              {pagekit::FieldText(form, QStringLiteral("FonteActividade")),
                               pagekit::FieldText(form, QStringLiteral("FonteMenu"))});
        const formkit::StringGrid &grid = common::EntryGrid(form);
        QList<pagekit::ItemMedia> media;
        // Gathers the same cells as SaveProjectMedia and pairs a file with its target: a.mp3 goes
        // to media/a.mp3 under the page's resources.
        for (int row = 1; row <= common::LastEntryRow; ++row)
            for (int column : {1, 2})
                if (!grid.cell(column, row).isEmpty())
                    media.append({grid.cell(column, row),
                                  page.resources + QStringLiteral("media/") + shell::FileNamePart(grid.cell(column, row))});
        pagekit::CopyItemMedia(media);
        common::WritePlayerPage(form, traits(), page);
        common::WritePlayerStyleSheet(form, traits(), page, idVideoRules);
        // The empty list means that this page adds no script values of its own to those of the
        // shared player; the video page passes four here.
        common::WritePlayerScript(form, traits(), page, {});
    };
    return common::GenerateFramePage(form, mode, common::TraitsOf("MRAUDIO"), generation);
}

} // namespace pages::mraudio
