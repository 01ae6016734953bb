// The class desktop among the types.

#include "desktop_editor.h"
#include "desktop_kept.h"
#include "desktop_site.h"
#include "project/media_step_table.h"
#include "server/frame/users_copies.h"
#include "shell/activity_types.h"

namespace desktop {

namespace {

using namespace project::steps;
using PF = project::PathForm;

// No message sounds. The folders of its tools, which the project file
// cannot hold, come back from their hidden copies.
std::vector<Step> openingSteps()
{
    const auto tool = [](const char *copy, const char *target, const char *key) {
        return Step{
            RestoreFolder{.copy = copy, .target = target, .key = key, .form = PF::SanitizedFolder}};
    };
    return {
        edits({"EditFondo", "EditFondoNote"}, "oBackFiles"),
        edits({"calctxt"}, "FolCal", PF::FolderMember),
        tool("ChivataXestor", "DirectorioXestor", "FolXes"),
        tool("ChivataMessenger", "DirectorioMessenger", "FolMes"),
        tool("ChivataPizarra", "DirectorioPizarra", "FolPiz"),
    };
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("DESKTOP", "TDesktopW", "mDesktop", shell::TypeFamily::Site);
    type.mediaKeys = "oBackFiles";
    type.mediaSteps = Steps(openingSteps());
    // Its own first tab holds the publishing fields.
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("PanelProp"), QStringLiteral("Propiedades")},
    };
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TDesktopW); };
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TDesktopW *>(&form))
            editor->ShowRestoredState();
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

// The desktop's copy of its users site holds the import in place of the user list.
const bool copyKnown =
    (server::AddUsersCopyKind({IsDesktopUsersCopy, UpdateUsersCopy, QStringLiteral("UsuCopiasEscritorio"), DesktopCopyLogins,
                                DesktopCopyNames, DesktopCopyIdentities}),
     true);

} // namespace

} // namespace desktop
