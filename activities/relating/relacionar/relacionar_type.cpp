// The relate activity among the activity types.

#include "project/media_step_table.h"
#include "relacionar_editor.h"
#include "relacionar_page.h"
#include "shell/activity_types.h"

namespace activities::relacionar {

namespace {

using namespace project::steps;
using shell::MenuStep;

// Gathers what the shell needs to handle this type: its media, menu entry and page marker, and the
// functions to create, save and publish it.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("RELACIONAR", "TARFrasesW", "MenuFraIma",
                                                     shell::TypeFamily::Activity);
    // These are the keys SaveProjectMedia puts before the file names; a change here needs the same
    // change there.
    type.mediaKeys = "relaActSon relaIma relaSon";
    type.mediaSteps = Steps(
        {rows("PanelFrases1", {c(4, "relaIma"), c(1, "relaIma")}),
         Step{Grid{.name = "PanelFrases2", .cells = {c(0, "relaActSon")}, .everyColumn = true}},
         sounds("relaSon")});
    type.menuDefaults = {
        {MenuStep::MenuCaption, "LRelacionar", 1, "Relacionar", ": ", "MenuFraIma"}};
    type.pageMarkers = {{"<!--PlexonRel-->"}};
    // A double click on the pair grid opens the pair dialog.
    type.dialogCommands = {"PanelFrases1"};
    // The cast gives the lambda the base pointer as its return type. The new editor has no parent.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TARFrasesW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// The initialiser registers the type at program start, without any call from elsewhere.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::relacionar
