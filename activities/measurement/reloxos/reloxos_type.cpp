// The clocks among the activity types.

#include "activities/common/sound_button.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "reloxos_editor.h"
#include "reloxos_page.h"
#include "shell/activity_types.h"

namespace activities::reloxos {

namespace {

using namespace project::steps;

// Gathers what the program needs to create, open, save and publish this type without knowing its
// editor class.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("RELOXOS", "TAReloxosW", "Reloxos", shell::TypeFamily::Activity);
    type.mediaKeys = "ReloxosSon butSon relSon";
    // The keys are those AppendProjectMedia puts between # signs, so renaming one means changing
    // both places. The item fields come before UpdateSoundButtonGroup because that call decides
    // from their contents, and the picture field comes before ShowSoundButtonIcon for the same
    // reason.
    type.mediaSteps = Steps({edits({"Dmp1",  "Dmp2",  "Dmp3",  "Dmp4",  "Dmp5",  "Dmp6",  "Dmp7",
                                    "Dmp8",  "Dmp9",  "Dmp10", "Dogg1", "Dogg2", "Dogg3", "Dogg4",
                                    "Dogg5", "Dogg6", "Dogg7", "Dogg8", "Dogg9", "Dogg10"},
                                   "relSon"),
                             edits({"botonSonsArquivo"}, "butSon"), call("UpdateSoundButtonGroup"),
                             call("ShowSoundButtonIcon"), sounds("ReloxosSon")});
    type.pageMarkers = {{"<!--PlexonReloxos-->"}};
    // The editor is created without a parent, so whoever calls this takes charge of it. The cast
    // fixes the lambda's return type to the base form.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAReloxosW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// What the opening steps call once the form is restored: the item sounds
// decide the play-sound group, whose picture is shown again. Neither marks
// the project unsaved: a project just opened is saved.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("AReloxosW"), QStringLiteral("UpdateSoundButtonGroup"),
                             [](formkit::Form &form) {
                                 // The cast gives null for a form of another class, and the step
                                 // then does nothing.
                                 if (auto *editor = qobject_cast<TAReloxosW *>(&form))
                                     editor->UpdateSoundButtonGroup();
                             });
    project::RegisterRefresh(QStringLiteral("AReloxosW"), QStringLiteral("ShowSoundButtonIcon"),
                             [](formkit::Form &form) {
                                 if (qobject_cast<TAReloxosW *>(&form))
                                     ShowSoundButtonIcon(form);
                             });
    // Runs while the program's static objects are set up, after both refresh calls are registered
    // under the names used in mediaSteps.
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::reloxos
