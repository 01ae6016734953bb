// The form designer among the activity types.

#include "formkit/form.h"
#include "formulario_design.h"
#include "formulario_editor.h"
#include "formulario_site.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace server::formulario {

namespace {

using namespace project::steps;

// Only settings and callbacks are filled in here. No editor is built and no page written until the
// shell calls one of the lambdas, each of which forwards to a function of this namespace.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("FORMULARIO", "TSFormularioW", "Formulario", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = true;
    type.sharedControls.initialsMaxLength = 12;
    type.mediaKeys = "imaForm imaFormIma";
    type.mediaSteps = Steps({edits({"EditFondoForm", "EditFondoFormFora"}, "imaForm"),
                             rows("imaxes", {c(9, "imaFormIma")})});
    type.pageMarkers = {{"<!--PlexonFormularios-->"}};
    type.dialogCommands = {"SpeedButton14"};
    type.operations.createEditor = [] { return CreateEditor(); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The trailing bool is left unnamed and dropped, so it has no effect on the pages generated.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    type.operations.refresh = [](formkit::Form &form) { ShowEditor(form); };
    return type;
}

// Initialising this constant runs the registration during static initialisation, so describe()
// shouldn't depend on another source file's dynamically initialised globals.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server::formulario
