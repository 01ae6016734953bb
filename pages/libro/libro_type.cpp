// The flip book among the page types.

#include "libro_editor.h"
#include "libro_page.h"
#include "libro_save.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace pages::libro {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// Every page field of the book is archived with a prefix of its own.
std::vector<Step> openingSteps()
{
    // The prefixes must equal those AppendProjectMedia builds when it saves, such as "Ima%1_" with
    // 3 giving "Ima3_"; a field added to one list has to be added to the other.
    const char *const pictures[] = {"Ima1_", "Ima2_", "Ima3_", "Ima4_", "Ima5_", "Ima6_"};
    const char *const mp3[] = {"mp31_", "mp32_", "mp33_", "mp34_",  "mp35_",  "mp36_",
                               "mp37_", "mp38_", "mp39_", "mp310_", "mp311_", "mp312_"};
    const char *const ogg[] = {"ogg1_", "ogg2_", "ogg3_", "ogg4_",  "ogg5_",  "ogg6_",
                               "ogg7_", "ogg8_", "ogg9_", "ogg10_", "ogg11_", "ogg12_"};
    const auto prefixed = [](int column, const char *prefix) {
        return Cell{.column = column, .key = "fileLibro", .form = PF::Prefixed, .prefix = prefix};
    };
    Grid pages{.name = "datos", .rows = Rows::All, .cells = {c(0, "fileLibro")}};
    // 3 * n - 1 is col::Picture(n): column 2 for picture 1, 17 for picture 6.
    for (int n = 1; n <= 6; ++n)
        pages.cells.push_back(prefixed(3 * n - 1, pictures[n - 1]));
    // The same columns as col::Mp3(n) and col::Ogg(n): 35 and 36 for n = 1, 68 and 69 for n = 12.
    for (int n = 1; n <= 12; ++n) {
        pages.cells.push_back(prefixed(3 * n + 32, mp3[n - 1]));
        pages.cells.push_back(prefixed(3 * n + 33, ogg[n - 1]));
    }
    // 71, 72 and 27 are col::Mp4, col::Ogv and col::Background.
    pages.cells.push_back(prefixed(71, "mp4_"));
    pages.cells.push_back(prefixed(72, "ogv_"));
    pages.cells.push_back(prefixed(27, "backPage_"));

    std::vector<Step> steps = {Step{pages}};
    const char *const bookEdits[][2] = {{"FondoPaxina", "backBody_"},
                                        {"WRFondo", "backD_"},
                                        {"WLFondo", "backE_"},
                                        {"FondoPortada", "FP_"},
                                        {"ImaPortada", "IP_"}};
    // One step for each field, because a step carries a single prefix here and the five fields
    // have different ones.
    for (const auto &edit : bookEdits) {
        steps.push_back(Step{Edits{
            .names = {edit[0]}, .key = "fileLibro", .form = PF::Prefixed, .prefix = edit[1]}});
    }
    return steps;
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MLIBRO", "TMLibroW", "Libro", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "fileLibro";
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonLibro-->"}};
    type.dialogCommands = {"TablaArquivos"};
    // Hands out a bare pointer; nothing here deletes the editor.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMLibroW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its side effect: initialising it registers the type, normally before
// main starts. describe() therefore must not rely on the application object.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::libro
