// Order the images among the activity types.

#include "oimaxes_editor.h"
#include "oimaxes_page.h"
#include "shell/activity_types.h"

namespace activities::oimaxes {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("OIMAXES", "TAOImaxesW", "Ima", shell::TypeFamily::Activity);
    type.mediaKeys = "oimaIma oimaSon";
    // It keeps the opening steps of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonOImaxes-->"}};
    // A double click on the picture list opens the picture dialog.
    type.dialogCommands = {"PanelFrases"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAOImaxesW); };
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

} // namespace activities::oimaxes
