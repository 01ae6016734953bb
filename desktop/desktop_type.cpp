// The class desktop among the types.

#include "desktop_editor.h"
#include "desktop_site.h"
#include "shell/activity_types.h"

namespace desktop {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("DESKTOP", "TDesktopW", "mDesktop", shell::TypeFamily::Site);
    type.mediaKeys = "oBackFiles";
    // The opening steps of its row stay in activities/pending. Its own first
    // tab holds the publishing fields.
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

} // namespace

} // namespace desktop
