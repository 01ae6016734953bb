// The text-and-image book among the page types.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "shell/grids.h"
#include "texima_editor.h"

namespace pages::texima {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// Menu rows without a text are emptied and the rest moved up over them;
// the walk that follows re-points every remaining row, the moved ones too.
void emptyMenuRowsWithoutText(Context &context)
{
    // The grid is looked up by name, and an editor without it is left untouched.
    auto *menu = context.editor.find<formkit::StringGrid>(QStringLiteral("DBMenu"));
    if (!menu)
        return;
    bool emptied = false;
    // Row 0 is passed over, so its texts survive even if its first cell is empty.
    for (int row = 1; row < menu->rowCount(); ++row) {
        if (!menu->cell(0, row).isEmpty())
            continue;
        // The whole row is cleared, not just its text, so no media name of a dropped entry stays
        // behind.
        for (int column = 0; column < menu->colCount(); ++column)
            menu->setCell(column, row, QString());
        emptied = true;
    }
    // Rows are moved up only after the loop. Moving them inside it would shift unseen rows past
    // the index.
    if (emptied)
        shell::CompactGridRows(*menu);
}

std::vector<Step> openingSteps()
{
    // The code in column 3 decides how a row's files are treated. With 5, column 4 is a member of
    // a folder under MenuFol; with 1, 2, 3 or 6, columns 4 and 5 are files under menuImaText.
    // Column 0 must be filled.
    Grid menu{
        .name = "DBMenu",
        .cells = {Cell{.column = 4,
                       .key = "MenuFol",
                       .form = PF::FolderMember,
                       .codeColumn = 3,
                       .codes = "5"},
                  Cell{.column = 4, .key = "menuImaText", .codeColumn = 3, .codes = "1 2 3 6"},
                  Cell{.column = 5, .key = "menuImaText", .codeColumn = 3, .codes = "1 2 3 6"}},
        .requireFilled = {0}};
    // The order counts: empty menu rows are removed before the menu step walks the grid, and the
    // icon is refreshed after the step for its file name.
    return {
        sounds("texImaSon"),
        rows("DBPaxinas", {c(0, "texImaText")}),
        rows("DBImaxes", {c(2, "imaImaText")}),
        edits({"EditFondo"}, "fonImaText"),
        Step{Custom{emptyMenuRowsWithoutText}},
        Step{menu},
        rows("DBSons", {c(2, "sonImaText"), c(3, "sonImaText")}),
        edits({"botonSonsArquivo"}, "butImaText"),
        call("ShowSoundButtonIcon", "botonSonsArquivo"),
        rows("DBVideos", {c(2, "videoImaText"), c(3, "videoImaText")}),
        rows("DBCarpetas", {Cell{.column = 2, .key = "folImaText", .form = PF::FolderMember}}),
    };
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MTEXIMA", "TMTexImaW", "TexIma", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "butImaText fonImaText imaImaText menuImaText sonImaText texImaText videoImaText";
    // The steps are built once, when the type is described, and hold no reference to an open
    // editor.
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonTexIma-->"}};
    type.dialogCommands = {"TablaPaxinas"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMTexImaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument has no name because this type makes no use of it.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its initializer, which registers the type while the program's statics
// are set up. Nothing has to call it.
const bool registered = [] {
    // The second name must equal the one in the call step above, which refers to this refresh by
    // text.
    project::RegisterRefresh(QStringLiteral("MTexImaW"), QStringLiteral("ShowSoundButtonIcon"),
                             [](formkit::Form &editor) {
                                 // A button picture that cannot be read leaves the
                                 // book open with the built-in preview.
                                 if (auto *book = qobject_cast<TMTexImaW *>(&editor))
                                     try {
                                         book->ShowSoundButtonIcon();
                                     } catch (const formkit::Error &) {
                                     }
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace pages::texima
