// The relate activity among the activity types.

#include "relacionar_editor.h"
#include "relacionar_page.h"
#include "shell/activity_types.h"

namespace activities::relacionar {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type = shell::DescribeType("RELACIONAR", "TARFrasesW", "MenuFraIma",
                                                     shell::TypeFamily::Activity);
    type.mediaKeys = "relaActSon relaIma relaSon";
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonRel-->"}};
    // A double click on the pair grid opens the pair dialog.
    type.dialogCommands = {"PanelFrases1"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TARFrasesW); };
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

} // namespace activities::relacionar
