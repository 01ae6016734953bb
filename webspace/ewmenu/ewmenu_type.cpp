// The web space among the types.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "ewmenu_save.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace webspace::ewmenu {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("EWMENU", "TEWmenuW", "ConWeb", shell::TypeFamily::Site);
    // The site also goes to Moodle as a package.
    type.package = shell::PackageCommands::MoodleOnly;
    type.texts = false;
    type.appliesEditorDefaults = false;
    type.generateTakesSiteFlag = true;
    type.mediaKeys = "datMGraFiles datMGraPic datMenuFiles oFondoFiles oIniFiles";
    // The opening steps and menu defaults of its row stay in activities/pending.
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("DestinoPestana"), QStringLiteral("Destino")},
    };
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TEWmenuW); };
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *space = qobject_cast<TEWmenuW *>(&form))
            space->ApplyRestoredState();
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        static const char *const modes[] = {"index", "publica", "scorm", "moodle"};
        if (auto *space = qobject_cast<TEWmenuW *>(&form))
            GeneratePages(*space, QLatin1String(modes[int(mode)]));
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

const bool refreshRegistered = [] {
    project::RegisterRefresh(QStringLiteral("EWmenuW"), QStringLiteral("RebuildMenuTree"),
                             [](formkit::Form &editor) {
                                 if (auto *space = qobject_cast<TEWmenuW *>(&editor))
                                     space->RebuildMenuTree();
                             });
    return true;
}();

} // namespace

} // namespace webspace::ewmenu
