// The gap text among the activity types.

#include "completar_editor.h"
#include "completar_page.h"
#include "shell/activity_types.h"

namespace activities::completar {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("COMPLETAR", "TACompletaW", "Texto", shell::TypeFamily::Activity);
    type.mediaKeys = "completaIma completaSon";
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonCompletar-->"}};
    type.texts = true;
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TACompletaW); };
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

} // namespace activities::completar
