// Images and sounds among the activity types.

#include "selima_editor.h"
#include "selima_page.h"
#include "shell/activity_types.h"

namespace activities::selima {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("SELIMA", "TASelImaW", "imaxesSon", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "siAudio siIma siSon";
    type.sharedControls.initialsMaxLength = 30;
    // It keeps the opening steps of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonSelIma-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TASelImaW); };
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

} // namespace activities::selima
