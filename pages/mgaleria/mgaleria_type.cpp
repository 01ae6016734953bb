// The gallery page among the page types: its editor, its project save and the
// row the project opening shows.

#include "formkit/widgets.h"
#include "mgaleria_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

#include <QLineEdit>
#include <QPoint>

namespace pages::galeria {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// The gallery shows its first picture in the editing fields.
void selectFirstGalleryPicture(Context &context)
{
    // The point names column 0 and row 1, the first picture row. The handler registered at the end
    // of this file ignores the value and calls ShowRestoredState.
    CallRefresh(context, QStringLiteral("PanelFrases1SelectCell"), QPoint(0, 1));
}

// The steps that bring the media back when a project opens. Selecting the first picture must stay
// last: it shows row 1 in the entry fields, so the grids have to be filled by then.
std::vector<Step> openingSteps()
{
    const char *extras = "arquivosContido";
    // The pictures go to the list itself and the other cells to the companion grid, named by
    // extras. Files and folder pages share column 3, so the code in column 2 tells them apart: 2
    // reads the key galeriaCon, 3 reads galeriaFol. These keys must match the ones
    // SaveProjectMedia stores under.
    Grid pictures{.name = "PanelFrases1",
                  .cells = {
                      c(0, "galeriaIma"),
                      Cell{.column = 0, .key = "galeriaSon", .grid = extras},
                      Cell{.column = 1, .key = "galeriaSon", .grid = extras},
                      Cell{.column = 3,
                           .key = "galeriaCon",
                           .test = Test::NonBlank,
                           .grid = extras,
                           .codeColumn = 2,
                           .codes = "2"},
                      Cell{.column = 3,
                           .key = "galeriaFol",
                           .form = PF::FolderMember,
                           .test = Test::NonBlank,
                           .grid = extras,
                           .codeColumn = 2,
                           .codes = "3"},
                  }};
    return {
        Step{pictures},
        sounds("galeriaSon"),
        Step{Edits{.names = {"EditFondoNote"}, .key = "GaleriaBac", .test = Test::NonBlank}},
        Step{Custom{selectFirstGalleryPicture}},
    };
}

// Collects what the rest of the program needs to handle a gallery: the media keys and opening
// steps, and the operations that create the editor, save and publish.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MGALERIA", "TMGaleriaW", "GaleriaImaxes",
                                                     shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "GaleriaBac galeriaCon galeriaIma galeriaSon";
    type.mediaSteps = Steps(openingSteps());
    type.menuDefaults = {{shell::MenuStep::Clear, "EditTitulo"}};
    type.pageMarkers = {{"<!--PlexonGaleria-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMGaleriaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the gallery, while the program's static objects are
// set up, so no other code has to call it. The refresh handler goes in before the type whose
// opening steps rely on it, and it ignores a form that is not a gallery.
const bool registered = [] {
    project::RegisterRefreshWithValue(QStringLiteral("MGaleriaW"), QStringLiteral("PanelFrases1SelectCell"),
                                      [](formkit::Form &editor, const QVariant &) {
                                          if (auto *gallery = qobject_cast<TMGaleriaW *>(&editor))
                                              gallery->ShowRestoredState();
                                      });
    return shell::RegisterType(describe());
}();

} // namespace

// Gathers the files the project must keep as two parallel lists, sources and archive names, and
// passes them to the shared save at the end. An entry added to one list needs its partner in the
// other. The form must be a TMGaleriaW.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    auto &editor = *qobject_cast<TMGaleriaW *>(&form);
    auto &list = editor.pictures();
    auto &more = editor.extras();
    QStringList sources, names;
    // One archive per key, so that a name taken under one key is free under
    // another; the lists keep the order of the rows.
    project::MediaArchiveNames pictures(QStringLiteral("#galeriaIma#"));
    project::MediaArchiveNames sounds(QStringLiteral("#galeriaSon#"));
    project::MediaArchiveNames contents(QStringLiteral("#galeriaCon#"));
    // Files one cell under the given archive and copies the new entry to the common lists; an
    // empty cell adds nothing. The callback writes the copy's path back into the cell it came
    // from, so it holds the column and row by value.
    const auto add = [&](project::MediaArchiveNames &archive, formkit::StringGrid &grid, int column, int row) {
        const QString path = grid.cell(column, row);
        if (path.isEmpty())
            return;
        archive.add(path, QString(), [&grid, column, row](const QString &copy) { grid.setCell(column, row, copy); });
        sources << archive.sources.last();
        names << archive.names.last();
    };
    // The sounds and contents of every row, a row without a picture included: the page
    // publishes them all, so the project keeps them all.
    for (int row = 1; row <= LastRow; ++row) {
        add(pictures, list, 0, row);
        add(sounds, more, 0, row);
        add(sounds, more, 1, row);
        // An address or embed code is plain text in the grid and has no file to archive. A folder
        // page is listed through its own helper, which adds to both lists directly.
        const QString kind = more.cell(2, row);
        if (kind == QLatin1String("2"))
            add(contents, more, 3, row);
        else if (kind == QLatin1String("3") && !more.cell(3, row).isEmpty())
            common::ListFolderForArchive(more.cell(3, row), QStringLiteral("galeriaFol"), sources, names);
    }
    // The spelling the opening step reads the background under.
    if (auto *background = form.find<QLineEdit>(QStringLiteral("EditFondoNote")); !background->text().isEmpty()) {
        // The background gets an archive of its own, and its callback updates the field instead of
        // a grid cell.
        project::MediaArchiveNames archive(QStringLiteral("#GaleriaBac#"));
        archive.add(background->text(), QString(), [background](const QString &copy) { background->setText(copy); });
        sources << archive.sources;
        names << archive.names;
    }
    common::SaveFrameProject(form, common::TraitsOf("MGALERIA"), saveAs, sources, names);
}

} // namespace pages::galeria
