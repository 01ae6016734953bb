// The picture puzzle among the activity types.

#include "project/media_steps.h"
#include "puzle_editor.h"
#include "puzle_page.h"
#include "shell/activity_types.h"

namespace activities::puzle {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PUZLE", "TAPuzleW", "Puzle", shell::TypeFamily::Activity);
    type.mediaKeys = "puzleIma puzleSon";
    type.texts = true;
    type.sharedControls.scormTabName = QStringLiteral("tabSCORM");
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonPuzle-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPuzleW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// What project opening calls once the form is restored. The opening steps
// hand over a preview they made under the picture's own name; the editor
// makes both its copies again under names of their own, so that no later
// copy or piece file of the working folder can replace them.
const bool registered = [] {
    project::RegisterRefreshWithValue(QStringLiteral("APuzleW"),
                                      QStringLiteral("PreviewPicturePath"),
                                      [](formkit::Form &form, const QVariant &) {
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
