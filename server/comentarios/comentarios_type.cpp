#include "comentarios_editor.h"
#include "comentarios_page.h"
#include "formkit/form.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"

namespace server::comentarios {
namespace {

const bool registered = shell::RegisterBuiltInOperations(
    "COMENTARIOS",
    shell::TypeOperations{
        [] { return CreateEditor(); },
        [](formkit::Form &form, const QString &saveAs) { SaveProjectMedia(form, saveAs); },
        [](formkit::Form &form, const QString &mode, bool) { GeneratePages(form, mode); },
        [](formkit::Form &form) {
            shell::ShowStatementFont(form);
            ShowAvatar(form);
        }});

} // namespace
} // namespace server::comentarios
