// The table among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "tablas_editor.h"
#include "tablas_page.h"

namespace activities::tablas {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TABLAS", "TATablasW", "Tablas", shell::TypeFamily::Activity);
    type.mediaKeys = "tablaMedia tablaSon";
    // These keys are the ones SaveProjectMedia puts between the # signs of the archive names; a
    // key renamed on one side must be renamed on the other.
    type.mediaSteps =
        Steps({sounds("tablaSon"), allRows("Media", {c(2, "tablaMedia"), c(3, "tablaMedia")}),
               edits({"botonSonsArquivo"}, "tablaMedia")});
    type.pageMarkers = {{"<!--PlexonTablas-->"}};
    type.dialogCommands = {"base!10,10"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TATablasW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The result is dropped here: a refused table has already shown its own message.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, during static initialisation, so nothing
// has to call describe().
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::tablas
