// The test among the activity types.

#include "formkit/widgets.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"
#include "test_editor.h"
#include "test_page.h"

namespace activities::test {

namespace {

using namespace project::steps;

// The number the editor reads from a version text: the digits before the
// first "." followed by the first character after it ("7.3" gives 73, "10.1"
// gives 101). -1 when the text is not of that form.
int versionNumber(const QString &version)
{
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot + 1 >= version.size())
        return -1;
    const QString digits = version.left(dot) + version.at(dot + 1);
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : -1;
}

// Projects written before 7.4 ended each answer field with "/"; the editor
// now uses "~". A version text that cannot be read counts as current.
void convertOldAnswerSeparators(Context &context, formkit::StringGrid &grid, int row)
{
    const int version = versionNumber(context.versionText);
    if (version < 0 || version >= 74)
        return;
    for (int column : {1, 2}) {
        QString text = grid.cell(column, row);
        grid.setCell(column, row, text.replace(QLatin1Char('/'), QLatin1Char('~')));
    }
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("TEST", "TATestW", "Test", shell::TypeFamily::Activity);
    type.mediaKeys = "testIma testMp3 testMp4 testOgg testOgv testSon";
    type.mediaSteps = Steps({Step{Grid{.name = "PanelFrases1",
                                       .cells = {c(4, "testIma"), c(5, "testMp3"), c(6, "testOgg"),
                                                 c(7, "testMp4"), c(8, "testOgv")},
                                       .beforeRow = convertOldAnswerSeparators}},
                             sounds("testSon")});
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
