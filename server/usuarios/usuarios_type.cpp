// The users site among the activity types.

#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "users_site.h"
#include "usuarios_editor.h"

namespace server {

namespace {

using namespace project::steps;

// Fills a descriptor and returns it by value. The operations are captureless lambdas or plain
// functions, so the form they work on comes from the call.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("USUARIOS", "TSusuariosW", "Usuarios", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "imaUsu";
    type.mediaSteps = Steps({edits({"FondoPaxina"}, "imaUsu")});
    type.pageMarkers = {{"<!--PlexonUsuarios-->"}};
    // The pupil import and the pupil list.
    type.dialogCommands = {"bCargaArquivo", "SpeedButton20"};
    type.operations.createEditor = CreateUsuariosEditor;
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveUsersProject(form, saveAs);
    };
    // The unnamed third argument is ignored.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GenerateUsersSite(form, mode);
    };
    // The grid is rebuilt before TakeProjectRecord runs, and a form without handlers still gets
    // that last call.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *handlers = UsuariosEditor::of(form))
            handlers->RefreshStudentsGrid();
        TakeProjectRecord(form);
    };
    return type;
}

// The initializer does the work: the type is registered when this constant is initialised, and
// nothing here reads the bool.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server
