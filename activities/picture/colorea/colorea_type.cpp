// The colouring among the activity types.

#include "colorea_editor.h"
#include "colorea_page.h"
#include "formkit/guard.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

namespace activities::colorea {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("COLOREA", "TAColoreaW", "Color2", shell::TypeFamily::Activity);
    type.mediaKeys = "coloreaIma coloreaSon";
    type.texts = true;
    type.mediaSteps = Steps({
        Step{WaitCursor{true}, "LGrafico"},
        edits({"LGrafico"}, "coloreaIma"),
        call("LoadPicture", "LGrafico"),
        call("PaintColouringLayer", "LGrafico"),
        call("MarkSelectedLegend", "LGrafico"),
        Step{WaitCursor{false}},
        sounds("coloreaSon"),
    });
    type.pageMarkers = {{"<!--PlexonColorea-->"}};
    type.dialogCommands = {"CheckLenda+CapaPintura!44,14"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAColoreaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

void withEditor(formkit::Form &form, const std::function<void(TAColoreaW &)> &routine)
{
    if (auto *editor = qobject_cast<TAColoreaW *>(&form))
        routine(*editor);
}

// What project opening calls once the form is restored. A picture that is
// gone from the project leaves the editor without its paint layer: the
// project opens, and publishing names the picture it cannot read.
const bool registered = [] {
    const QString form = QStringLiteral("AColoreaW");
    project::RegisterRefresh(form, QStringLiteral("LoadPicture"), [](formkit::Form &f) {
        withEditor(f, [](TAColoreaW &editor) {
            try {
                editor.LoadPicture();
            } catch (const formkit::Error &) {
                // No working picture: the layer stays empty.
            }
        });
    });
    project::RegisterRefresh(form, QStringLiteral("PaintColouringLayer"), [](formkit::Form &f) {
        withEditor(f, [](TAColoreaW &editor) { editor.PaintColouringLayer(); });
    });
    project::RegisterRefresh(form, QStringLiteral("MarkSelectedLegend"), [](formkit::Form &f) {
        withEditor(f, [](TAColoreaW &editor) { editor.MarkSelectedLegend(); });
    });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::colorea
