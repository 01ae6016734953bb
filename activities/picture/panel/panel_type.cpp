// The graphic panel among the activity types.

#include "panel_editor.h"
#include "panel_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::panel {

namespace {

using namespace project::steps;
using shell::MenuStep;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PANEL", "TAPanelW", "PanelG", shell::TypeFamily::Activity);
    type.mediaKeys = "panelIma panelSon";
    type.texts = true;
    type.mediaSteps = Steps({edits({"LGrafico"}, "panelIma"), sounds("panelSon")});
    type.menuDefaults =
        shell::JoinMenuDefaults({{{MenuStep::ClearFeedback}}, shell::PlainActivityStart()});
    type.pageMarkers = {{"<!--PlexonPanel-->"}};
    // A label of the list opens its dialog (a new one opens on the picture).
    type.dialogCommands = {"PanelPuntos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPanelW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // Project opening restores the components; the picture is loaded again at
    // the working size the project kept, so the points stay on it.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAPanelW *>(&form))
            editor->Reload();
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::panel
