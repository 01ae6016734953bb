// The classification among the activity types.

#include "clasifi_editor.h"
#include "clasifi_page.h"
#include "shell/activity_types.h"

namespace activities::clasifi {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CLASIFI", "TAClasifiW", "Clasificar", shell::TypeFamily::Activity);
    type.mediaKeys = "clasiAud clasiAudCr clasiImg clasiImgCr clasiSon clasiVid";
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonClasifi-->"}};
    // A double click on either grid opens its dialog.
    type.dialogCommands = {"panelCriterios", "PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAClasifiW); };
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

} // namespace activities::clasifi
