// Select words among the activity types.

#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "selpal_editor.h"
#include "selpal_page.h"
#include "shell/activity_types.h"

namespace activities::selpal {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("SELPAL", "TASelPalW", "SelPal", shell::TypeFamily::Activity);
    type.mediaKeys = "spSon";
    type.mediaSteps = Steps({sounds("spSon"), call("ShowSentence")});
    type.pageMarkers = {{"<!--PlexonSelPal-->"}};
    // A double click on the sentence opens the word-group dialog.
    type.dialogCommands = {"Frase"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TASelPalW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Project opening rebuilds the visible sentence from its one-line copy.
const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("ASelPalW"), QStringLiteral("ShowSentence"),
                             [](formkit::Form &form) {
                                 if (auto *editor = qobject_cast<TASelPalW *>(&form))
                                     editor->ShowSentence();
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace activities::selpal
