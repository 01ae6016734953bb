// The dictation among the activity types.

#include "activities/common/sound_button.h"
#include "ditado_editor.h"
#include "ditado_page.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace activities::ditado {

namespace {

using namespace project::steps;

std::vector<Step> openingSteps()
{
    // The sentences' sound edits fill the grid before the grid itself is walked.
    const char *const mp3[] = {"Dmp1", "Dmp2", "Dmp3", "Dmp4", "Dmp5",
                               "Dmp6", "Dmp7", "Dmp8", "Dmp9", "Dmp10"};
    const char *const ogg[] = {"Dogg1", "Dogg2", "Dogg3", "Dogg4", "Dogg5",
                               "Dogg6", "Dogg7", "Dogg8", "Dogg9", "Dogg10"};
    std::vector<Step> steps;
    for (int k = 1; k <= 10; ++k)
        steps.push_back(Step{EditIntoCell{mp3[k - 1], "tablaDatos", 0, k, "ditASon"}});
    for (int k = 1; k <= 10; ++k)
        steps.push_back(Step{EditIntoCell{ogg[k - 1], "tablaDatos", 1, k, "ditASon"}});
    steps.push_back(rows("tablaDatos", {c(0, "ditASon"), c(1, "ditASon")}));
    steps.push_back(call("haiBotonSonClick"));
    steps.push_back(edits({"botonSonsArquivo"}, "ditadoIma"));
    steps.push_back(call("ShowSoundButtonIcon", "botonSonsArquivo"));
    steps.push_back(sounds("ditSon"));
    return steps;
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("DITADO", "TADitadosW", "AutoDi", shell::TypeFamily::Activity);
    type.mediaKeys = "ditASon ditSon ditadoIma";
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonDitados-->"}};
    // A double click on the sentence grid opens the sentence dialog.
    type.dialogCommands = {"tablaDatos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TADitadosW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// What project opening calls once the form is restored: the play button's
// controls follow its check box, and its preview shows the restored picture
// (values set by opening leave the project saved).
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("ADitadosW"), QStringLiteral("haiBotonSonClick"),
                             [](formkit::Form &form) {
                                 if (auto *editor = qobject_cast<TADitadosW *>(&form))
                                     editor->haiBotonSonClick();
                             });
    project::RegisterRefresh(QStringLiteral("ADitadosW"), QStringLiteral("ShowSoundButtonIcon"),
                             [](formkit::Form &form) {
                                 if (qobject_cast<TADitadosW *>(&form))
                                     ShowSoundButtonIcon(form);
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::ditado
