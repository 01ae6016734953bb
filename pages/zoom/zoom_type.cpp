// The zoom page among the page types.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "zoom_editor.h"

#include <QLineEdit>

namespace pages::zoom {

namespace {

using namespace project::steps;

// An opened zoom shows its picture again and takes the widths' maxima from
// it; the widths themselves stay as the project saved them.
void showPicture(Context &context)
{
    auto *editor = qobject_cast<TMzoomW *>(&context.editor);
    if (!editor)
        return;
    // A picture that cannot be read leaves the project open without its preview.
    try {
        editor->ShowPicture(TextOf(context.editor, QStringLiteral("LGrafico")));
    } catch (const formkit::Error &) {
    }
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MZOOM", "TMzoomW", "Zoom1", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.mediaKeys = "zoomImg zoomSon";
    type.mediaSteps = Steps({sounds("zoomSon"), edits({"LGrafico"}, "zoomImg"),
                             Step{Custom{showPicture}, "LGrafico"}});
    type.pageMarkers = {{"<!--PlexonMZoom-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMzoomW); };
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

} // namespace pages::zoom
