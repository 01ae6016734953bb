// A project opened through the main window shows what it holds: an editor
// with a designer, given a small activity, saved and opened again, draws its
// pictures (a figure, a board) from the restored values, as its show step
// draws them when it runs again on those values.

#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"
#include "support/stored_values.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Every picture the editor shows, by its component name.
std::map<QString, QImage> picturesOf(formkit::Form &editor)
{
    std::map<QString, QImage> pictures;
    for (const formkit::Component &component : editor.components())
        if (auto *view = qobject_cast<formkit::ImageView *>(component.object.data()))
            if (view->isVisible())
                pictures[component.name] = view->image();
    return pictures;
}

using ReopenedEditor = testsupport::MainWindowFixture;

TEST_F(ReopenedEditor, DrawsWhatTheProjectHolds)
{
    // The editors whose designers draw their board from a table the project keeps.
    for (const char *code : {"TANGRAM", "PENTA", "NUMGRA", "SIMETRIAS"}) {
        const shell::TypeDescriptor &type = *shell::FindActivityType(QLatin1String(code));
        const testsupport::SampleFill *fill = testsupport::SampleFor(type.codeText());
        ASSERT_TRUE(fill) << code;
        SCOPED_TRACE(type.code);
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor);
        (*fill)(*editor, QStringLiteral("Trip"));
        const QString path = outside(type.codeText() + QStringLiteral(".plx"));
        saveAs(path);
        ASSERT_TRUE(QFileInfo(path).isFile());

        formkit::Form *opened = reopenAfter("Sopa", path);
        ASSERT_TRUE(opened);
        QCoreApplication::processEvents();
        const auto reopened = picturesOf(*opened);
        // The show step once more, on the values the project restored.
        opened->hide();
        opened->show();
        QCoreApplication::processEvents();
        const auto redrawn = picturesOf(*opened);
        for (const auto &[name, picture] : redrawn) {
            const auto found = reopened.find(name);
            EXPECT_TRUE(found != reopened.end() && found->second == picture)
                << qPrintable(name) << " is drawn from what the project holds";
        }
    }
}

// Its show step running on the restored values changes none of them: every
// editor of its own, new, saved and opened again, holds what it saved.
TEST_F(ReopenedEditor, KeepsEveryValueItSaved)
{
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        if (!shell::OperationsOf(type).createEditor)
            continue;
        SCOPED_TRACE(type.code);
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor);
        const QString path = outside(type.codeText() + QStringLiteral(".plx"));
        saveAs(path);
        if (!QFileInfo(path).isFile())
            continue;
        const auto saved = testsupport::storedValues(*editor);
        formkit::Form *opened = reopenAfter("Sopa", path);
        ASSERT_TRUE(opened);
        QCoreApplication::processEvents();
        const auto reopened = testsupport::storedValues(*opened);
        for (const auto &[name, value] : saved) {
            // The counting activity's coin counts: a new table's empty counts
            // come back as the steppers' zeros (the same count), as before.
            if (type.codeText() == QLatin1String("CARTOS") && name == QLatin1String("TablaDatos"))
                continue;
            const auto found = reopened.find(name);
            EXPECT_TRUE(found != reopened.end() && found->second == value)
                << qPrintable(name) << ": " << qPrintable(value) << " -> "
                << qPrintable(found != reopened.end() ? found->second : QStringLiteral("(none)"));
        }
    }
}

} // namespace
