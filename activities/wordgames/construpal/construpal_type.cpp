// Build-the-word among the activity types.

#include "construpal_editor.h"
#include "construpal_page.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace activities::construpal {

namespace {

using namespace project::steps;

// Called once, from the initialiser of registered, so it must not rely on an editor or a window
// being there.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("CONSTRUPAL", "TAConstruPalW", "Construie",
                                                     shell::TypeFamily::Activity);
    type.mediaKeys = "conspalIma conspalMp3 conspalOgg conspalSon";
    std::vector<Cell> cells =
        PictureAndSounds(1, "conspalIma", "conspalMp3", "conspalOgg", "_01Sons");
    cells[0].thumbnail = QSize(150, 100);
    // The media come first and the three enabling rules last, so the rules see the restored form.
    // Their names must match those given to registerRefresh below.
    type.mediaSteps = Steps({rows("PanelPalabras", cells), edits({"botonSonsArquivo"}, "conspalIma"),
                             sounds("conspalSon"), call("EngadirClick"), call("AcertosClick"),
                             call("TipoXogoClick")});
    type.pageMarkers = {{"<!--PlexonConstruPal-->"}};
    // A double click on the word grid opens the word dialog.
    type.dialogCommands = {"PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAConstruPalW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The result is dropped, since GeneratePages has already told the user about a refusal.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // The word sounds restored by opening decide the play-sound group.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAConstruPalW *>(&form))
            editor->UpdateSoundGroup();
    };
    return type;
}

// The enabling rules that project opening runs once the form is restored.
void registerRefresh(const char *name, void (TAConstruPalW::*routine)())
{
    // The routine is captured by value, because the stored function outlives this call. A form of
    // another class makes the cast null and is left alone.
    project::RegisterRefresh(QStringLiteral("AConstruPalW"), QString::fromLatin1(name),
                             [routine](formkit::Form &form) {
                                 if (auto *editor = qobject_cast<TAConstruPalW *>(&form))
                                     (editor->*routine)();
                             });
}

// The initialiser does the work during static initialisation. It registers the routines before the
// type whose steps call them by name.
const bool registered = [] {
    registerRefresh("EngadirClick", &TAConstruPalW::EngadirClick);
    registerRefresh("AcertosClick", &TAConstruPalW::AcertosClick);
    registerRefresh("TipoXogoClick", &TAConstruPalW::TipoXogoClick);
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::construpal
