// The word search among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "sopa_editor.h"
#include "sopa_page.h"

#include <memory>

namespace activities::sopa {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("SOPA", "TASopaW", "Sopa", shell::TypeFamily::Activity);
    type.texts = true;
    type.mediaKeys = "sopaIma sopaMp3 sopaOgg sopaSon";
    type.sharedControls.messageCount = 2;
    type.menuDefaults = shell::PlainActivityStart();
    // Columns and keys must match the tags SaveProjectMedia puts before the archive names: column
    // 4 is the picture, 3 the Ogg, 2 the MP3, and sopaSon covers the message and statement sounds.
    type.mediaSteps =
        Steps({rows("PanelPuntos", {c(4, "sopaIma"), c(3, "sopaOgg"), c(2, "sopaMp3")}),
               sounds("sopaSon")});
    type.pageMarkers = {{"<!--PlexonSopa-->"}};
    // A double click on the word list opens the word dialog.
    type.dialogCommands = {"PanelPuntos"};
    // FormCreate runs before the form is handed out. The release gives up ownership, so the caller
    // has to delete the editor.
    type.operations.createEditor = [] {
        auto editor = std::make_unique<TASopaW>();
        editor->FormCreate();
        return static_cast<formkit::Form *>(editor.release());
    };
    type.operations.saveProjectMedia = SaveProjectMedia;
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // A form of another class is left untouched.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TASopaW *>(&form))
            editor->RefreshAfterOpening();
    };
    return type;
}

// Registers the type during static initialisation; the constant exists only for that effect.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::sopa
