// The Blockly movement activity among the activity types.

#include "blockly_mover_editor.h"
#include "blockly_mover_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::blockly_mover {

namespace {

using namespace project::steps;

// Fills in what sets this activity apart; the callbacks at the end tie the descriptor to the
// editor class and to GeneratePages.
shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("BLOCKLY_MOVER", "TBlockly_moverW",
                                                     "Movemento", shell::TypeFamily::Activity);
    type.package = shell::PackageCommands::Both;
    type.texts = false;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "Blockly_MoverSon";
    type.sharedControls.initialsMaxLength = 30;
    type.mediaSteps = Steps({sounds("Blockly_MoverSon")});
    // Has to equal the marker that PageHtmlLines passes on for the page.
    type.pageMarkers = {{"<!--PlexonBlocklyMover-->"}};
    // A double click on a cell of the board opens the cell dialog.
    type.dialogCommands = {"tablaDatos"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TBlockly_moverW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The unnamed flag is ignored, in line with generateTakesSiteFlag being false, and the result
    // of GeneratePages is dropped.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Runs while static objects are initialised, so describe must not rely on static objects of other
// source files being ready.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::blockly_mover
