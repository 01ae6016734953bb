// The messenger among the activity types.

#include "formkit/form.h"
#include "messenger_editor.h"
#include "messenger_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace server::messenger {

namespace {

using namespace project::steps;

// Ties the messenger's functions to the general shell through lambdas, so callers of the
// descriptor need none of the messenger's own headers.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MESSENGER", "TSmessengerW", "Messenger", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "imaMessenger imaMessengerAvatar";
    // Both keys of mediaKeys return here, each with the form fields whose files it covers. A new
    // key has to be entered in both places.
    type.mediaSteps = Steps({edits({"FondoPaxina"}, "imaMessenger"),
                             edits({"avatarArquivo", "avatarGrupoArquivo"}, "imaMessengerAvatar")});
    type.pageMarkers = {{"<!--PlexonMessenger-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument is left unnamed because GeneratePages has no use for it.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // The avatars the opening re-pointed are shown again.
    type.operations.refresh = [](formkit::Form &form) {
        ShowAvatarImage(form);
        ShowGroupAvatarImage(form);
    };
    return type;
}

// Its initialisation at program start is what registers the type; the value itself is not read
// here.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::messenger
