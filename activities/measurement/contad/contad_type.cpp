// Money counting among the activity types.

#include "activities/common/sound_button.h"
#include "contad_editor.h"
#include "contad_page.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

#include <QFileInfo>
#include <QLineEdit>

namespace activities::contad {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CARTOS", "TAContaDW", "ContaD", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "ContaDIma ContaDSon ContaDSonAct";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps(
        {sounds("ContaDSon"),
         rows("PanelPalabras", {c(3, "ContaDIma"), c(4, "ContaDSonAct"), c(5, "ContaDSonAct")}),
         edits({"botonSonsArquivo"}, "ContaDIma"), call("LoadCurrencyCoins")});
    type.pageMarkers = {{"<!--PlexonCartos-->"}};
    type.dialogCommands = {"PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAContaDW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// What the opening steps call once the form is restored: the slots of the
// restored currency, with the restored counts and table, and the play-sound
// picture. A project written before the picture travelled with it names a
// file that is gone: the field is emptied. Nothing marks the project unsaved.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("AContaDW"), QStringLiteral("LoadCurrencyCoins"),
                             [](formkit::Form &form) {
                                 auto *editor = qobject_cast<TAContaDW *>(&form);
                                 if (!editor)
                                     return;
                                 auto *picture = form.find<QLineEdit>(
                                     QStringLiteral("botonSonsArquivo"));
                                 if (picture && !picture->text().isEmpty() &&
                                     !QFileInfo::exists(picture->text()))
                                     picture->clear();
                                 ShowSoundButtonIcon(form);
                                 editor->LoadCurrencyCoins();
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::contad
