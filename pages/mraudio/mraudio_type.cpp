// The audio player page among the page types.

#include "mraudio_editor.h"
#include "shell/activity_types.h"

namespace pages::mraudio {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MRAUDIO", "TMRAudioW", "SSonV", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "auFiles auSon";
    // The opening steps of its row stay in activities/pending.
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

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace pages::mraudio
