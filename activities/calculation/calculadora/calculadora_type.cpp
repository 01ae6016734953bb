// The type CALCULADORA among the activity types.

#include "calculadora_editor.h"
#include "calculadora_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::calculadora {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CALCULADORA", "TACalculadoraW", "Calculadora", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "calculadoraSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("calculadoraSon")});
    type.pageMarkers = {{"<!--PlexonCalculadora-->"}};
    // A widget needs a QApplication, and describe() runs before one exists, so the editor is
    // created only when this lambda is called. The pointer handed out has no parent.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TACalculadoraW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        calculadora::SaveProjectMedia(form, saveAs);
    };
    // The last argument is ignored, in line with generateTakesSiteFlag, and the bool that
    // GeneratePages returns goes no further.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The constant exists for its initializer, which registers the type during static initialisation.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::calculadora
