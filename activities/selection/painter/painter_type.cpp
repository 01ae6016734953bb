// The interactive picture among the activity types.

#include "formkit/guard.h"
#include "painter_editor.h"
#include "painter_page.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace activities::painter {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PAINTER", "TAPaInterW", "PaInter", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = true;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "paInterFiles paInterIma paInterSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps =
        Steps({edits({"LGrafico"}, "paInterIma"), edits({"botonSonsArquivo"}, "paInterIma"),
               allRows("datos", {c(2, "paInterFiles"), c(3, "paInterFiles")}), sounds("paInterSon"),
               call("LoadBaseImage")});
    type.pageMarkers = {{"<!--PlexonPainter-->"}};
    type.dialogCommands = {"PanelPuntos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPaInterW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Project opening loads the picture once the form is restored. A picture
// that is gone from the project leaves the editor without it: the project
// opens, and publishing names the picture it cannot read.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("APaInterW"), QStringLiteral("LoadBaseImage"),
                             [](formkit::Form &form) {
                                 if (auto *editor = qobject_cast<TAPaInterW *>(&form)) {
                                     try {
                                         editor->LoadBaseImage();
                                     } catch (const formkit::Error &) {
                                     }
                                 }
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::painter
