// The activity package among the types.

#include "paquete_editor.h"
#include "paquete_pages.h"
#include "paquete_save.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace packages::paquete {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PAQUETE", "TAPaqueteW", "PaquetePlexon", shell::TypeFamily::Site);
    // A package also goes to a learning platform, as SCORM or for Moodle.
    type.package = shell::PackageCommands::Both;
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.generateTakesSiteFlag = true;
    type.mediaKeys = "datMenuFiles filMultimedia";
    // The opening steps and menu defaults of its row stay in activities/pending.
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("TabXera"), QStringLiteral("1.- Actividades")},
        {QStringLiteral("DirectorioGardar"), QStringLiteral("Directorio"), QString()},
    };
    type.dialogCommands = {"TablaArquivos", "TablaMenuPri", "TablaMenuLat"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPaqueteW); };
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAPaqueteW *>(&form))
            editor->ApplyRestoredState();
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        if (auto *editor = qobject_cast<TAPaqueteW *>(&form))
            GeneratePages(*editor, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

// Project opening hands over the restored theme before it reloads the
// theme, so that the reload keeps the colours the project stored.
const bool themeIndexRegistered = [] {
    project::RegisterRefreshWithValue(
        QStringLiteral("APaqueteW"), QStringLiteral("LastThemeIndex"),
        [](formkit::Form &editor, const QVariant &value) {
            if (auto *package = qobject_cast<TAPaqueteW *>(&editor))
                package->SetAppliedThemeIndex(value.toInt());
        });
    project::RegisterRefresh(QStringLiteral("APaqueteW"), QStringLiteral("ComboTemaChange"),
                             [](formkit::Form &editor) {
                                 if (auto *package = qobject_cast<TAPaqueteW *>(&editor))
                                     package->ComboTemaChange();
                             });
    return true;
}();

} // namespace

} // namespace packages::paquete
