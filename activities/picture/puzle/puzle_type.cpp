// The picture puzzle among the activity types.

#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "puzle_editor.h"
#include "puzle_page.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/media.h"

namespace activities::puzle {

namespace {

using namespace project::steps;

// The editor draws its grid over a 240 x 240 copy of the picture.
void setPuzzlePreview(Context &context)
{
    // Sends the copy's path to the refresh registered under this name below. That one ignores the
    // path and has the editor make its own copies.
    CallRefresh(context, QStringLiteral("PreviewPicturePath"),
                shell::WorkingPictureCopy(TextOf(context.editor, QStringLiteral("LGrafico")),
                                          puzle::PreviewSize, puzle::PreviewSize));
}

std::vector<Step> openingSteps()
{
    // Passed as the condition of the steps that deal with the picture.
    const char *when = "LGrafico";
    // The order matters: the picture's path is restored before it is loaded, and the preview is
    // made before DrawPuzzleGrid draws on it. Turning the wait cursor off hangs on no field.
    return {
        Step{WaitCursor{true}, when},
        edits({"LGrafico"}, "puzleIma"),
        Step{LoadPicture{.image = "ImaComodin",
                         .source = "LGrafico",
                         .widthFrom = "anchoIma1",
                         .heightFrom = "altoIma1"},
             when},
        Step{Custom{setPuzzlePreview}, when},
        call("DrawPuzzleGrid", when),
        Step{ProcessEvents{}, when},
        Step{WaitCursor{false}},
        sounds("puzleSon"),
    };
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PUZLE", "TAPuzleW", "Puzle", shell::TypeFamily::Activity);
    // These keys must match the prefixes written by puzle_save.cpp and the ones used in the
    // opening steps.
    type.mediaKeys = "puzleIma puzleSon";
    type.texts = true;
    type.sharedControls.scormTabName = QStringLiteral("tabSCORM");
    type.mediaSteps = Steps(openingSteps());
    type.pageMarkers = {{"<!--PlexonPuzle-->"}};
    // The editor is made without a parent, so the caller has to take ownership of it.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPuzleW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The operation returns nothing, so the true or false of GeneratePages goes no further.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// What project opening calls once the form is restored. The opening steps
// hand over the preview; the editor takes both its copies again, by what the
// picture holds.
const bool registered = [] {
    // Runs during static initialisation, before any project can be opened. The two refresh names
    // have to be the ones the opening steps call, or those steps would not reach the editor.
    project::RegisterRefreshWithValue(QStringLiteral("APuzleW"),
                                      QStringLiteral("PreviewPicturePath"),
                                      [](formkit::Form &form, const QVariant &) {
                                          // MakeWorkingCopies throws when the picture cannot be
                                          // read; nothing is caught here, so the error goes on to
                                          // the code that opens the project.
                                          if (auto *editor = qobject_cast<TAPuzleW *>(&form))
                                              editor->MakeWorkingCopies();
                                      });
    project::RegisterRefresh(QStringLiteral("APuzleW"), QStringLiteral("DrawPuzzleGrid"),
                             [](formkit::Form &form) {
                                 if (auto *editor = qobject_cast<TAPuzleW *>(&form))
                                     editor->DrawPuzzleGrid();
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::puzle
