// The dictation among the activity types.

#include "activities/common/sound_button.h"
#include "ditado_editor.h"
#include "ditado_page.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace activities::ditado {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("DITADO", "TADitadosW", "AutoDi", shell::TypeFamily::Activity);
    type.mediaKeys = "ditASon ditSon ditadoIma";
    // It keeps the opening steps and menu defaults of its row in activities/pending.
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
