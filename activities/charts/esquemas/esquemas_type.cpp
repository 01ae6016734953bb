// The type ESQUEMAS among the activity types.

#include "esquemas_editor.h"
#include "esquemas_page.h"
#include "shell/activity_types.h"

namespace activities::esquemas {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("ESQUEMAS", "TAEsquemasW", "MEsquemas", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "EsquemaSon";
    type.sharedControls.initialsMaxLength = 30;
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonEsquema-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAEsquemasW); };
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

} // namespace activities::esquemas
