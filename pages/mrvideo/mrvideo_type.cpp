// The video player page among the page types.

#include "mrvideo_editor.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace pages::mrvideo {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MRVIDEO", "TMRVideoW", "Video", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "imaFiles vidFiles vidSon";
    // Mirrors the cells SaveProjectMedia collects: columns 1 and 2 under vidFiles, column 10 under
    // imaFiles. A new media column has to be added in both places.
    type.mediaSteps = Steps(
        {sounds("vidSon"),
         rows("TablaPaxinas", {c(1, "vidFiles"), Cell{.column = 2, .key = "vidFiles", .keep = "="},
                               c(10, "imaFiles")})});
    type.pageMarkers = {{"<!--PlexonMRVideo-->"}};
    type.dialogCommands = {"TablaPaxinas"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMRVideoW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The third argument has no effect for this page, and the result of GeneratePages is not
    // passed on.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The registration is a side effect of initialising this constant at program start.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::mrvideo
