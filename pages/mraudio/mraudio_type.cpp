// The audio player page among the page types.

#include "mraudio_editor.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace pages::mraudio {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MRAUDIO", "TMRAudioW", "SSonV", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "auFiles auSon";
    // Columns 1 and 2 of the list share the key auFiles, the key SaveProjectMedia collects them
    // under, so a change in one place needs the other.
    type.mediaSteps =
        Steps({sounds("auSon"),
               rows("TablaPaxinas",
                    {c(1, "auFiles"), Cell{.column = 2, .key = "auFiles", .keep = "="}})});
    type.pageMarkers = {{"<!--PlexonMRAudio-->"}};
    type.dialogCommands = {"TablaPaxinas"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMRAudioW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, at program start. describe() therefore
// creates no widget itself; the editor is built only when createEditor is called, once Qt's
// application object can exist.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::mraudio
