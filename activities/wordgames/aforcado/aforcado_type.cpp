// The hangman among the activity types.

#include "aforcado_editor.h"
#include "aforcado_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::aforcado {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("AFORCADO", "TAAforcadoW", "Aforcado", shell::TypeFamily::Activity);
    type.mediaKeys = "aforIma aforMp3 aforOgg aforSon";
    type.mediaSteps = Steps(
        {rows("PanelPalabras", PictureAndSounds(1, "aforIma", "aforMp3", "aforOgg", "GroupBox4")),
         edits({"botonSonsArquivo"}, "aforIma"), sounds("aforSon")});
    type.pageMarkers = {{"<!--PlexonAforcado-->"}};
    // A double click on the word grid opens the word dialog.
    type.dialogCommands = {"PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAAforcadoW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // The word sounds restored by opening decide the play-sound group.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAAforcadoW *>(&form))
            editor->UpdateSoundGroup();
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::aforcado
