// The join activity among the activity types.

#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "unir_editor.h"
#include "unir_page.h"

namespace activities::unir {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("UNIR", "TARVariosW", "RMemoria", shell::TypeFamily::Activity);
    type.mediaKeys = "unirSon variosIma";
    type.mediaSteps = Steps({sounds("unirSon"), edits({"imaIz"}, "variosIma")});
    // Showing the editor draws the joins of an opened project.
    type.pageMarkers = {{"<!--PlexonUnir-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TARVariosW); };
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

} // namespace activities::unir
