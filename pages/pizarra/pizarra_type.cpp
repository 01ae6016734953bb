// The whiteboard among the page types.

#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "shell/activity_types.h"

namespace pages::pizarra {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MPIZARRA", "TMPizarraW", "Pizarra", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "pizFiles pizFilesMM pizSon";
    // The opening steps of its row stay in activities/pending.
    type.pageMarkers = {{"<!--PlexonMPizarra-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMPizarraW); };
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

} // namespace pages::pizarra
