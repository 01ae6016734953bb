// The users site's operations, registered while the program starts.

#include "formkit/form.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "users_site.h"
#include "usuarios_editor.h"

namespace server {

namespace {

formkit::Form *createEditor()
{
    // Project opening calls the refresh by name once the grids are restored.
    project::RegisterRefresh(QStringLiteral("SusuariosW"), QStringLiteral("RefreshStudentsGrid"),
                             [](formkit::Form &form) {
                                 if (auto *handlers = UsuariosEditor::of(form))
                                     handlers->RefreshStudentsGrid();
                             });
    return CreateUsuariosEditor();
}

[[maybe_unused]] const bool registered = shell::RegisterBuiltInOperations(
    "USUARIOS",
    shell::TypeOperations{
        createEditor,
        [](formkit::Form &form, const QString &saveAs) { SaveUsersProject(form, saveAs); },
        [](formkit::Form &form, const QString &mode, bool) { GenerateUsersSite(form, mode); },
        [](formkit::Form &form) {
            if (auto *handlers = UsuariosEditor::of(form))
                handlers->RefreshStudentsGrid();
        }});

} // namespace

} // namespace server
