// Order the words among the activity types.

#include "ordenar_editor.h"
#include "ordenar_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::ordenar {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("ORDENAR", "TAOrdenaW", "Frases", shell::TypeFamily::Activity);
    type.mediaKeys = "ordeIma ordeMp3 ordeOgg ordeSon";
    type.mediaSteps = Steps(
        {rows("PanelFrases", PictureAndSounds(1, "ordeIma", "ordeMp3", "ordeOgg", "GroupBox4")),
         edits({"botonSonsArquivo"}, "ordeIma"), sounds("ordeSon")});
    type.pageMarkers = {{"<!--PlexonOrdenar-->"}};
    // A double click on the phrase grid opens the phrase dialog.
    type.dialogCommands = {"PanelFrases"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAOrdenaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // The phrase sounds restored by opening decide the play-button group.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAOrdenaW *>(&form))
            editor->UpdateSoundGroup();
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::ordenar
