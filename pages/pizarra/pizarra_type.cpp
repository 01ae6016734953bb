// The whiteboard among the page types.

#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace pages::pizarra {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MPIZARRA", "TMPizarraW", "Pizarra", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.appliesEditorDefaults = false;
    // Three keys parted by blanks; each of them is named again by at least one media step below,
    // so a key renamed here must be renamed there too.
    type.mediaKeys = "pizFiles pizFilesMM pizSon";
    type.mediaSteps = Steps({
        sounds("pizSon"),
        rows("PanelFrases1", {c(0, "pizFiles"), Cell{.column = 3, .key = "pizFiles", .keep = "="}}),
        rows("PanelVideo",
             {c(0, "pizFilesMM"), Cell{.column = 0, .key = "pizFilesMM", .grid = "PanelSon"}}),
        edits({"arquivoFondo"}, "pizFiles"),
        Step{LoadPicture{.image = "ImageFondo", .source = "arquivoFondo"}, "arquivoFondo"},
    });
    type.pageMarkers = {{"<!--PlexonMPizarra-->"}};
    type.dialogCommands = {"PanelVideo", "PanelSon"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMPizarraW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument is not named, so both of its values give the same pages; only the mode
    // reaches GeneratePages.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, so describe() runs during static
// initialisation and must not lean on objects other source files set up then.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::pizarra
