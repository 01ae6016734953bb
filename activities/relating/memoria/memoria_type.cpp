// The memory game among the activity types.

#include "memoria_editor.h"
#include "memoria_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::memoria {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MEMORIA", "TAXogoMemoriaW", "XMemoria",
                                                     shell::TypeFamily::Activity);
    type.mediaKeys = "memoIma memoMp3 memoOgg memoSon";
    // Success, time-out and attempts: the game has no error message.
    type.sharedControls.messageCount = 3;
    type.mediaSteps =
        Steps({rows("PanelFrases1", {c(1, "memoIma"), c(6, "memoIma"), c(2, "memoMp3"),
                                     c(7, "memoMp3"), c(3, "memoOgg"), c(8, "memoOgg")}),
               sounds("memoSon")});
    type.pageMarkers = {{"<!--PlexonMemo-->"}};
    // A double click on the pair grid opens the pair dialog.
    type.dialogCommands = {"PanelFrases1"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAXogoMemoriaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::memoria
