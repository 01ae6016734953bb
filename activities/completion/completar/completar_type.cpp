// The gap text among the activity types.

#include "completar_editor.h"
#include "completar_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::completar {

namespace {

using namespace project::steps;
using shell::MenuStep;

// Builds the steps for the gap text's media when a project is opened. The keys must equal those
// that completar_save.cpp puts between "#" signs, or the saved names and these steps no longer
// match.
std::vector<Step> openingSteps()
{
    std::vector<Step> steps = {
        edits({"botonSonsArquivo"}, "completaIma"),
        call("ShowSoundButtonIcon", "botonSonsArquivo"),
        edits({"jpg1", "jpg2", "jpg3", "jpg4"}, "completaIma"),
    };
    const char *const pictures[][2] = {
        {"Ima1", "jpg1"}, {"Ima2", "jpg2"}, {"Ima3", "jpg3"}, {"Ima4", "jpg4"}};
    for (const auto &picture : pictures) {
        // The pointers taken from the table refer to string literals, which outlive this function;
        // the table itself does not.
        steps.push_back(Step{
            LoadPicture{.image = picture[0], .source = picture[1], .width = 136, .height = 104},
            picture[1]});
    }
    steps.push_back(
        edits({"mp31", "mp32", "mp33", "mp34", "ogg1", "ogg2", "ogg3", "ogg4"}, "completaSon"));
    steps.push_back(sounds("completaSon"));
    return steps;
}

// Fills in the descriptor through which the shell reaches this type: its media keys and steps, its
// menu defaults and the operations that create, save and publish.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("COMPLETAR", "TACompletaW", "Texto", shell::TypeFamily::Activity);
    type.mediaKeys = "completaIma completaSon";
    type.mediaSteps = Steps(openingSteps());
    type.menuDefaults = shell::JoinMenuDefaults(
        {{{MenuStep::ClearFeedback},
          {MenuStep::MenuCaption, "LabelActividade", 1, "Clasificar", " - ", "Texto"}},
         shell::PlainActivityStart()});
    type.pageMarkers = {{"<!--PlexonCompletar-->"}};
    type.dialogCommands = {"Texto1"};
    type.texts = true;
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TACompletaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The last argument is ignored, and the result is dropped because GeneratePages itself shows
    // the message when it refuses.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant performs the registration during static initialisation, so describe()
// must not depend on dynamically initialised globals of other source files.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::completar
