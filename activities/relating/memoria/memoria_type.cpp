// The memory game among the activity types.

#include "memoria_editor.h"
#include "memoria_page.h"
#include "shell/activity_types.h"

namespace activities::memoria {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("MEMORIA", "TAXogoMemoriaW", "XMemoria",
                                                     shell::TypeFamily::Activity);
    type.mediaKeys = "memoIma memoMp3 memoOgg memoSon";
    // Success, time-out and attempts: the game has no error message.
    type.sharedControls.messageCount = 3;
    // It keeps the opening steps of its row in activities/pending.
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
