// Images and sounds among the activity types.

#include "project/media_step_table.h"
#include "selima_editor.h"
#include "selima_page.h"
#include "shell/activity_types.h"
#include "shell/main_window.h"

#include <QLabel>

namespace activities::selima {

namespace {

using namespace project::steps;
using shell::MenuStep;

// The same header text the menu command sets.
void setImagesAndSoundsCaption(Context &context)
{
    // A form without this label is left as it is.
    if (auto *label = context.editor.find<QLabel>(QStringLiteral("SelImaAudio"))) {
        label->setText(shell::MenuItemCaption(QStringLiteral("Sel1")) + QStringLiteral(": ") +
                       shell::MenuItemCaption(QStringLiteral("imaxesSon")));
    }
}

// Describes the activity to the shell as plain data plus three operations, which lead to the
// editor, the save code and the page generator.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("SELIMA", "TASelImaW", "imaxesSon", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "siAudio siIma siSon";
    type.sharedControls.initialsMaxLength = 30;
    // Columns and tags must agree with those SaveProjectMedia uses when it names the files: siIma
    // for pictures, siAudio for the sounds in the grids, siSon for the feedback sounds. A column
    // moved in one place has to move in the other.
    type.mediaSteps =
        Steps({rows("PanelPalabras", {c(2, "siIma"), c(3, "siAudio"), c(4, "siAudio")}),
               rows("Preguntas", {c(4, "siAudio"), c(5, "siAudio"), c(6, "siIma")}),
               edits({"botonSonsArquivo"}, "siIma"), sounds("siSon"),
               Step{Custom{setImagesAndSoundsCaption}}});
    type.menuDefaults = {{MenuStep::MenuCaption, "SelImaAudio", 0, "Sel1", ": ", "imaxesSon"}};
    type.pageMarkers = {{"<!--PlexonSelIma-->"}};
    type.dialogCommands = {"Preguntas", "PanelPalabras"};
    // The cast gives the lambda the base pointer as its return type.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TASelImaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument is ignored, in keeping with generateTakesSiteFlag, and the result of
    // GeneratePages is dropped.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant is what registers the type, as the program starts; nothing else here
// calls describe().
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::selima
