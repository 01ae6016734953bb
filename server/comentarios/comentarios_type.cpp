// The comments page among the activity types.

#include "comentarios_editor.h"
#include "comentarios_page.h"
#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"

namespace server::comentarios {

namespace {

using namespace project::steps;

// Ties this page to the shell: the lambdas pass the shell's calls on to the editor and the page
// writer.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("COMENTARIOS", "TScomentariosW", "Scomentario",
                                                     shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "imacoment";
    // The four picture fields share the key "imacoment", and GeneratePages reads these same fields
    // when it publishes.
    type.mediaSteps = Steps(
        {edits({"FondoPaxina", "fondoFondo", "avatarFile", "imaxeFondoComentario"}, "imacoment")});
    type.pageMarkers = {{"<!--PlexonComentarios-->"}};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument is not used, so both of its values give the same pages.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) {
        shell::ShowStatementFont(form);
        ShowAvatar(form);
    };
    return type;
}

// Initialising this constant registers the type when the program loads, before main runs.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::comentarios
