// The flip book among the page types.

#include "libro_editor.h"
#include "libro_page.h"
#include "libro_save.h"
#include "shell/activity_types.h"

namespace pages::libro {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MLIBRO", "TMLibroW", "Libro", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "fileLibro";
    // The opening steps of its row stay in activities/pending.
    type.pageMarkers = {{"<!--PlexonLibro-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMLibroW); };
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

} // namespace pages::libro
