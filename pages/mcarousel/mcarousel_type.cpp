// The carousel page among the page types: its editor, its project save and
// the opening steps that point the grids at the unpacked media.

#include "formkit/widgets.h"
#include "mcarousel_editor.h"
#include "pages/common/multimedia_frame.h"
#include "project/media_archive_names.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace pages::carousel {

namespace {

using namespace project::steps;

// The codes here repeat the kinds tested in SaveProjectMedia: 1 and 6 use ColTarget, 2 and 3 use
// ColMp and ColTarget, and 5 uses ColTarget as a folder. A kind added in one place needs the same
// columns in the other, or its media would be saved and not pointed at on opening.
std::vector<Step> openingSteps()
{
    Grid items{.name = "Datos",
               .rows = Rows::All,
               .cells = {Cell{.column = ColTarget, .key = "carouselMenu", .test = Test::Always, .codeColumn = ColKind,
                              .codes = "1 6"},
                         Cell{.column = ColMp, .key = "carouselMenu", .codeColumn = ColKind, .codes = "2 3"},
                         Cell{.column = ColTarget, .key = "carouselMenu", .codeColumn = ColKind, .codes = "2 3"},
                         Cell{.column = ColTarget,
                              .key = "carouselFol",
                              .form = project::PathForm::FolderMember,
                              .test = Test::Always,
                              .codeColumn = ColKind,
                              .codes = "5"}},
               .requireFilled = {ColSlide}};
    return {Step{Grid{.name = "PanelFrases", .cells = {c(0, "carouselIma")}}}, Step{items}};
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MCAROUSEL", "TMCarouselW", "Carousel", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    // The same two names, wrapped in # signs, start the archives in SaveProjectMedia and key the
    // cells in openingSteps, so a rename has to reach all three places.
    type.mediaKeys = "carouselIma carouselMenu";
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonCarousel-->"}};
    // A double click on the slide list opens the slide dialog.
    type.dialogCommands = {"PanelFrases"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMCarouselW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The initialiser does the work: describe() runs and its result is registered while the program's
// static objects are being set up, with no call from elsewhere in this code.
const bool registered = shell::RegisterType(describe());

} // namespace

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // The form has to be a TMCarouselW, as createEditor makes it, because the result of the cast
    // is dereferenced at once.
    auto &editor = *qobject_cast<TMCarouselW *>(&form);
    auto &list = editor.slides();
    auto &table = editor.items();
    QStringList sources, names;
    project::MediaArchiveNames pictures(QStringLiteral("#carouselIma#"));
    project::MediaArchiveNames media(QStringLiteral("#carouselMenu#"));
    // An empty cell adds nothing. Otherwise one source and one name are appended together, so
    // equal positions in the two lists belong to the same file.
    const auto add = [&](project::MediaArchiveNames &archive, formkit::StringGrid &grid, int column, int row) {
        const QString path = grid.cell(column, row);
        if (path.isEmpty())
            return;
        // The callback writes the path of the copy back into the cell the file came from, which is
        // why column and row are captured by value.
        archive.add(path, QString(), [&grid, column, row](const QString &copy) { grid.setCell(column, row, copy); });
        sources << archive.sources.last();
        names << archive.names.last();
    };
    for (int row = 1; row <= LastSlide; ++row)
        add(pictures, list, 0, row);
    for (int row = 0; row < ItemRows; ++row) {
        // A row without a slide is left out, in step with requireFilled in openingSteps.
        if (table.cell(ColSlide, row).isEmpty())
            continue;
        const QString kind = table.cell(ColKind, row);
        if (kind == QLatin1String("1") || kind == QLatin1String("6")) {
            add(media, table, ColTarget, row);
        } else if (kind == QLatin1String("2") || kind == QLatin1String("3")) {
            // A row of kind 2 with both cells filled gives two entries, ColMp first and ColTarget
            // after it.
            add(media, table, ColMp, row);
            add(media, table, ColTarget, row);
        } else if (kind == QLatin1String("5") && !table.cell(ColTarget, row).isEmpty()) {
            common::ListFolderForArchive(table.cell(ColTarget, row), QStringLiteral("carouselFol"), sources, names);
        }
    }
    common::SaveFrameProject(form, common::TraitsOf("MCAROUSEL"), saveAs, sources, names);
}

} // namespace pages::carousel
