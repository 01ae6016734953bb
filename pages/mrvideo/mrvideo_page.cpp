// The video player page: the shared player with a video element of the
// entry's size, muted or not, under its poster; the videos copied beside the
// page and each poster shrunk to its entry's size.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "mrvideo_editor.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "shell/paths.h"

namespace pages::mrvideo {

namespace {

const common::PlayerTraits &traits()
{
    return common::PlayerTraitsOf("MRVIDEO");
}

const QStringList idVideoRules = {
    QStringLiteral("#idVideo{position:absolute;top:50%;left:50%;margin-top:-10px;margin-left:-20px;text-align:justify;}")};

// A size cell as the page's number; a cell that holds no number gives the default.
QString size(const formkit::StringGrid &grid, int column, int row, int fallback)
{
    // toInt reports through ok whether the cell was a number: "640" gives 640, while "abc", an
    // empty cell, "0" and "-5" give the fallback.
    bool ok = false;
    const int value = grid.cell(column, row).toInt(&ok);
    return QString::number(ok && value > 0 ? value : fallback);
}

// The leading number keeps two entries that share a poster file apart, since each may need its own
// size: row 3 with casa.png gives 2_casa.png. The copy and the script both take the name from
// here, so the page asks for the file that was written.
QString posterName(const formkit::StringGrid &grid, int row)
{
    return QString::number(row - 1) + QLatin1Char('_') + shell::FileNamePart(grid.cell(10, row));
}

} // namespace

// Videos in columns 1 and 2 and posters in column 10 go to two collections with keys of their own,
// the same keys as in the type's media steps. The callback captures column and row by value, so it
// writes to the cell the file came from.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    formkit::StringGrid &grid = common::EntryGrid(form);
    project::MediaArchiveNames videos(QStringLiteral("#vidFiles#"));
    project::MediaArchiveNames posters(QStringLiteral("#imaFiles#"));
    for (int row = 1; row <= common::LastEntryRow; ++row)
        for (int column : {1, 2, 10})
            if (!grid.cell(column, row).isEmpty())
                (column == 10 ? posters : videos)
                    .add(grid.cell(column, row), QString(),
                         [&grid, column, row](const QString &copy) { grid.setCell(column, row, copy); });
    // Sources and names are joined in the same order, videos first, so that a source and its name
    // keep the same position.
    common::SaveFrameProject(form, common::TraitsOf("MRVIDEO"), saveAs, videos.sources + posters.sources,
                             videos.names + posters.names);
}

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
        const QString folder = page.resources + QStringLiteral("media/");
        QList<pagekit::ItemMedia> media;
        for (int row = 1; row <= common::LastEntryRow; ++row) {
            for (int column : {1, 2})
                if (!grid.cell(column, row).isEmpty())
                    media.append({grid.cell(column, row), folder + shell::FileNamePart(grid.cell(column, row))});
            // A poster that cannot be read stops the publication with a message;
            // the old page stays as it was.
            if (!grid.cell(10, row).isEmpty())
                media.append({grid.cell(10, row), folder + posterName(grid, row), true,
                              size(grid, 4, row, 600).toInt(), size(grid, 5, row, 400).toInt()});
        }
        // The media are copied before the page, its style sheet and its script are written, so a
        // failure here leaves those three untouched.
        pagekit::CopyItemMedia(media);
        common::WritePlayerPage(form, traits(), page);
        common::WritePlayerStyleSheet(form, traits(), page, idVideoRules);
        // The page name is copied for the poster lambda, which then holds nothing that belongs to
        // the local page.
        const QString name = page.pageName;
        common::WritePlayerScript(
            form, traits(), page,
            {{QStringLiteral("fileW"), [](const formkit::StringGrid &g, int row) { return size(g, 4, row, 600); }},
             {QStringLiteral("fileH"), [](const formkit::StringGrid &g, int row) { return size(g, 5, row, 400); }},
             {QStringLiteral("fileMute"),
              [](const formkit::StringGrid &g, int row) { return pagekit::BoolText(g.cell(7, row) == QLatin1String("1")); }},
             {QStringLiteral("filePoster"), [name](const formkit::StringGrid &g, int row) {
                  // An apostrophe in the address becomes %27, its URL form, so that none is left
                  // inside the quoted script text. An entry without a poster gives a quoted empty
                  // string.
                  return pagekit::Quoted(g.cell(10, row).isEmpty()
                                             ? QString()
                                             : pagekit::MediaAddress(name, posterName(g, row)).replace(QLatin1Char('\''), QLatin1String("%27")));
              }}});
    };
    return common::GenerateFramePage(form, mode, common::TraitsOf("MRVIDEO"), generation);
}

} // namespace pages::mrvideo
