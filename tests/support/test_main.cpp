#include "doubles.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Every test starts with fresh doubles: an empty dialog script, a fixed clock
// and recorders, whatever the previous test left behind.
class FreshDoubles : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { testsupport::installFreshDoubles(); }
};

// A modal window shown by code under test would wait for a person that never
// comes: fail the test and close the window instead of hanging.
class ModalWindowGuard : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !testsupport::modalWindowsAllowed()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->windowModality() == Qt::ApplicationModal) {
                ADD_FAILURE() << "A modal window was shown outside the dialog service: "
                              << dialog->metaObject()->className() << " \""
                              << dialog->windowTitle().toStdString() << "\"";
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// Whether <name> matches one of the ':'-separated patterns of <patterns>, where '*' stands for
// any text and '?' for one character, as in gtest's filter.
bool matchesPattern(std::string_view pattern, std::string_view name)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return matchesPattern(pattern.substr(1), name) ||
               (!name.empty() && matchesPattern(pattern, name.substr(1)));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matchesPattern(pattern.substr(1), name.substr(1));
}

bool matchesPatterns(std::string_view patterns, std::string_view name)
{
    for (;;) {
        const std::size_t end = patterns.find(':');
        if (matchesPattern(patterns.substr(0, end), name))
            return true;
        if (end == std::string_view::npos)
            return false;
        patterns.remove_prefix(end + 1);
    }
}

// gtest's filter: positive patterns, then after a '-' negative ones; no positive one is '*'.
bool matchesFilter(std::string_view filter, std::string_view name)
{
    const std::size_t dash = filter.find('-');
    const std::string_view positive = filter.substr(0, dash);
    if (!matchesPatterns(positive.empty() ? std::string_view("*") : positive, name))
        return false;
    return dash == std::string_view::npos || !matchesPatterns(filter.substr(dash + 1), name);
}

// A program holds the tests of several sources (one per folder, see tests/CMakeLists.txt);
// PLEXON_TEST_SOURCE, the path of one of them from the top of the tree, keeps that source's tests
// alone. They become the filter by their full names, of those the filter given kept, so that
// gtest's shards then divide them as they divided the program that source was alone in.
// A benchmark's source (*_benchmark.cpp) is in its folder's program too, and runs only when
// named so: a run of the whole program is a run of its tests.
void keepTheSourcesTests()
{
    const QByteArray wanted = qgetenv("PLEXON_TEST_SOURCE");
    const std::string suffix = '/' + wanted.toStdString();
    const auto kept = [&](std::string_view file) {
        if (wanted.isEmpty())
            return !file.ends_with("_benchmark.cpp");
        return file == wanted.constData() || file.ends_with(suffix);
    };
    const std::string given = GTEST_FLAG_GET(filter);
    std::string filter;
    bool left = false;
    const ::testing::UnitTest &tests = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const ::testing::TestSuite &suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo &test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + '.' + test.name();
            if (!kept(test.file()))
                left = true;
            else if (matchesFilter(given, name))
                filter += (filter.empty() ? "" : ":") + name;
        }
    }
    if (wanted.isEmpty() && !left)
        return;
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    // The name the program had, which Qt's defaults (temporary folders) go by.
    if (!wanted.isEmpty())
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(qgetenv("PLEXON_TEST")));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps its own dialogs' state (a file dialog's places and columns) in the user's
    // configuration: each test program has one of its own, so that no test sees what another
    // program running beside it, or the machine's user, left there.
    const QTemporaryDir configHome(QDir::tempPath() + QStringLiteral("/plexon-test-config-XXXXXX"));
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    ModalWindowGuard guard;
    app.installEventFilter(&guard);
    ::testing::InitGoogleTest(&argc, argv);
    keepTheSourcesTests();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDoubles);
    testsupport::installFreshDoubles();
    return RUN_ALL_TESTS();
}
