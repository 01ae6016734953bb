// The test among the activity types.

#include "shell/activity_types.h"
#include "test_editor.h"
#include "test_page.h"

namespace activities::test {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TEST", "TATestW", "Test", shell::TypeFamily::Activity);
    type.mediaKeys = "testIma testMp3 testMp4 testOgg testOgv testSon";
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonTest-->"}};
    // A double click on the question grid opens the question dialog.
    type.dialogCommands = {"PanelFrases1"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TATestW); };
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

} // namespace activities::test
