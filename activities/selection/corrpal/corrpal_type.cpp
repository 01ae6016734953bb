// Correct the words among the activity types.

#include "corrpal_editor.h"
#include "corrpal_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::corrpal {

namespace {

using namespace project::steps;
using shell::MenuStep;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CORRPAL", "TACorrPalW", "PalCorr", shell::TypeFamily::Activity);
    type.mediaKeys = "cpSon";
    type.mediaSteps = Steps({sounds("cpSon")});
    type.menuDefaults = {{MenuStep::Heading, "Grupo1", 0, "Texto"},
                         {MenuStep::Heading, "Grupo1", 1, "Correcto"}};
    type.pageMarkers = {{"<!--PlexonCorrPal-->"}};
    // A double click on the word list opens the word-correction dialog.
    type.dialogCommands = {"Grupo1"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TACorrPalW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    // Opening restores the memo's lines joined; its one-line copy has them.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TACorrPalW *>(&form))
            editor->ShowSentence();
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::corrpal
