/*
 * Runs the Qt process launcher and dialogs against real programs, files and windows, and checks
 * how a replaced clock is handed back. The launcher tests keep a process id and ask the system
 * about it through processExists, so the result doesn't rest on the child object's own word alone.
 * Dialog calls block until the window closes, so each dialog test queues a zero timer first, and
 * its callback runs inside the dialog's own event loop to inspect and close it. The clock test
 * expects the shared fixed clock to be installed when it starts and puts it back at the end.
 */
#include "formkit/services.h"
#include "support/doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#include <gtest/gtest.h>

using namespace formkit;

namespace {

// A process that has ended but waits to be reaped (by init, when its parent
// ended first) counts as gone.
bool processExists(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the id can be signalled.
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    // A process that has ended but isn't reaped still accepts signal 0, so its state letter has to
    // be read as well.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The command name stands in parentheses and may itself contain spaces or ")", so the search
    // runs from the end. In "42 (sleep) Z 1" the last ")" is at 9 and the state letter at 11.
    const qsizetype state = fields.lastIndexOf(')') + 2;
    // Without a ")", as in an empty read, lastIndexOf gives -1 and state becomes 1, which fails
    // the first test and counts as gone.
    return state >= 2 && state < fields.size() && fields[state] != 'Z';
}

} // namespace

TEST(ProcessLauncher, StartsAProgramAndStopEndsIt)
{
    auto launcher = makeQtProcessLauncher();
    QString error;
    // A stop that waited for the program to end by itself would hold the test
    // far beyond its time limit.
    auto child = launcher->start(QStringLiteral("/bin/sleep"), {QStringLiteral("100000")},
                                 QDir::tempPath(), &error);
    ASSERT_NE(child, nullptr) << error.toStdString();
    EXPECT_TRUE(child->isRunning());
    const qint64 pid = child->processId();
    // Id 0 would make kill address the test's own process group and succeed, so processExists
    // would no longer be asking about the child.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(processExists(pid));

    child->stop();
    // There is no waiting here: stop must have ended the program by the time it returns.
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(processExists(pid));
}

TEST(ProcessLauncher, DestroyingARunningChildEndsIt)
{
    auto launcher = makeQtProcessLauncher();
    auto child = launcher->start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}, nullptr);
    ASSERT_NE(child, nullptr);
    const qint64 pid = child->processId();
    // Only the destructor runs, without a call to stop, and it too must have ended the program
    // before it returns.
    child.reset();
    EXPECT_FALSE(processExists(pid));
}

TEST(ProcessLauncher, PassesArgumentsLiterallyInTheWorkingFolder)
{
    QTemporaryDir dir;
    // A shell would split this name and run the part after ";".
    const QString name = QStringLiteral("a b;touch injected");
    auto launcher = makeQtProcessLauncher();
    auto child = launcher->start(QStringLiteral("/usr/bin/touch"), {name}, dir.path(), nullptr);
    ASSERT_NE(child, nullptr);
    // Allows up to 100 x 20 ms, about two seconds. The sleeping loop processes no Qt events, so
    // isRunning has to notice the exit without them.
    for (int i = 0; i < 100 && child->isRunning(); ++i)
        QThread::msleep(20);
    EXPECT_FALSE(child->isRunning());
    // One comparison proves both points: the relative name landed in the given folder, and it
    // stayed whole. A shell would have left "a", "b" and "injected".
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

TEST(ProcessLauncher, AProgramThatCannotStartIsReportedThroughTheErrorText)
{
    auto launcher = makeQtProcessLauncher();
    QString error;
    auto child = launcher->start(QStringLiteral("/nonexistent/php"), {QStringLiteral("-S")},
                                 QDir::tempPath(), &error);
    EXPECT_EQ(child, nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/php"))) << error.toStdString();

    QTemporaryDir dir;
    // The program itself exists this time, so the missing working folder is what makes the start
    // fail.
    child = launcher->start(QStringLiteral("/bin/sleep"), {QStringLiteral("1")},
                            dir.filePath(QStringLiteral("no-such-folder")), &error);
    EXPECT_EQ(child, nullptr);
    EXPECT_FALSE(error.isEmpty());
}

// A server that forks workers (PHP's does) must not leave them running.
TEST(ProcessLauncher, StopEndsWhatTheChildStarted)
{
    QTemporaryDir dir;
    auto launcher = makeQtProcessLauncher();
    // The shell starts a background sleep, writes that process's id to "worker" in the working
    // folder, and then waits, so it is still running as the parent when stop is called.
    auto child =
        launcher->start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $! > worker; wait")},
                        dir.path(), nullptr);
    ASSERT_NE(child, nullptr);
    QFile worker(dir.filePath(QStringLiteral("worker")));
    // The shell creates the file before echo fills it, so the loop waits for content and not just
    // for existence.
    for (int i = 0; i < 100 && worker.size() == 0; ++i)
        QThread::msleep(20);
    ASSERT_TRUE(worker.open(QIODevice::ReadOnly));
    const qint64 pid = worker.readAll().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(processExists(pid));
    child->stop();
    // A killed process is gone once it is next scheduled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processExists(pid); }, 2000));
}

TEST(Services, SettingAServiceReturnsTheOneItReplaced)
{
    auto mine =
        std::make_unique<testsupport::FixedClock>(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    // Ownership moves into setClock below; this pointer is kept only to compare addresses.
    testsupport::FixedClock *raw = mine.get();
    std::unique_ptr<Clock> previous = setClock(std::move(mine));
    EXPECT_EQ(&formkit::clock(), raw);
    EXPECT_EQ(formkit::clock().now().date(), QDate(2001, 2, 3));
    std::unique_ptr<Clock> back = setClock(std::move(previous));
    // The replaced clock comes back to the caller, so "back" now owns it and destroys it when the
    // test ends.
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(&formkit::clock(), &testsupport::fixedClock());

    // Nothing installed: the real clock.
    std::unique_ptr<Clock> fixed = setClock(nullptr);
    EXPECT_LE(qAbs(formkit::clock().now().secsTo(QDateTime::currentDateTime())), 2);
    // Puts the fixed clock back, so that later tests don't run on real time.
    setClock(std::move(fixed));
}

// The real file dialog takes the request's folder, filter and extension and
// gives back the chosen path.
// A question that would discard work is answered No by Return, Space and Escape; a plain
// question's Return is its Yes.
TEST(QtDialogs, ReturnSpaceAndEscapeKeepTheWorkOfADiscardingQuestion)
{
    auto real = makeQtDialogs();
    testsupport::AllowModalWindows allow;
    const auto answerWith = [](Qt::Key key) {
        // The key is captured by value because the callback runs after answerWith has returned.
        QTimer::singleShot(0, [key] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Space presses whichever button has the focus, so the key must go to that widget, as
            // a user's would.
            QWidget *focused = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focused, key);
        });
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        answerWith(key);
        EXPECT_FALSE(real->confirmDiscarding(QStringLiteral("Lose the changes?"))) << key;
    }
    answerWith(Qt::Key_Return);
    // Return gives true here, which shows that the refusals above come from the kind of question
    // and not from keys being lost.
    EXPECT_TRUE(real->confirm(QStringLiteral("Create the folder?")));
}

TEST(QtDialogs, TheSaveDialogHonoursTheRequest)
{
    QTemporaryDir dir;
    auto real = makeQtDialogs();
    FileDialog request;
    request.name = QStringLiteral("Gravar");
    request.mode = FileDialog::Mode::Save;
    request.title = QStringLiteral("Save");
    request.filter = QStringLiteral("Plexon (*.plx)");
    request.defaultExtension = QStringLiteral("plx");
    request.initialDir = dir.path();
    request.fileName = QStringLiteral("proxecto");

    testsupport::AllowModalWindows allow;
    QString seenFolder;
    QStringList seenFilters;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seenFolder = dialog->directory().path();
        seenFilters = dialog->nameFilters();
        // The call through the base class is still virtual, so QFileDialog's own accept runs.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
    });
    EXPECT_TRUE(real->runFileDialog(request));
    EXPECT_EQ(seenFolder, QDir(dir.path()).path());
    EXPECT_EQ(seenFilters, QStringList{QStringLiteral("Plexon (*.plx)")});
    // The request is also the result: "proxecto" went in and comes back as a full path with the
    // default extension added.
    EXPECT_EQ(request.fileName, QDir(dir.path()).filePath(QStringLiteral("proxecto.plx")));
    EXPECT_EQ(request.initialDir, QDir(dir.path()).path());
}

TEST(QtDialogs, TheFileListShowsItsColumnsWhole)
{
    // The files with long type names (as a translated list shows them) are
    // one folder further than the dialog opens.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lessons")));
    const QString inner = dir.filePath(QStringLiteral("lessons"));
    for (const char *name : {"lesson.tar.gz", "pupils.zip", "notes.odt"}) {
        QFile file(QDir(inner).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A file dialog keeps its list's column widths for the next one: an
    // earlier one left them narrow.
    {
        QFileDialog earlier(nullptr, QString(), dir.path());
        // A native dialog would have no QTreeView to find below.
        earlier.setOption(QFileDialog::DontUseNativeDialog);
        earlier.setViewMode(QFileDialog::Detail);
        QHeaderView *header = earlier.findChild<QTreeView *>()->header();
        for (int column = 1; column < header->count(); ++column) {
            // A section that sizes itself to its contents would ignore resizeSection.
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            header->resizeSection(column, 30);
        }
    }
    auto real = makeQtDialogs();
    FileDialog request;
    request.name = QStringLiteral("Abrir");
    request.mode = FileDialog::Mode::Open;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All (*)");
    request.initialDir = dir.path();

    testsupport::AllowModalWindows allow;
    QStringList cut;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The detailed list, where the type column is.
        dialog->setViewMode(QFileDialog::Detail);
        auto *list = dialog->findChild<QTreeView *>();
        ASSERT_NE(list, nullptr);
        const auto shows = [&](int rows) {
            // The file model fills in the background, so the row count is polled, with the root
            // index read afresh after each folder change.
            return QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == rows; });
        };
        // Waits for the outer folder's single entry before moving on, so the columns have first
        // been shown with other contents than the three files.
        listed = shows(1);
        dialog->setDirectory(inner);
        listed = listed && shows(3);
        // Column 0 is left out. A visible column counts as cut when it is narrower than its
        // contents ask for: 30 pixels against a hint of 80 would add its title to the list.
        for (int column = 1; column < list->header()->count(); ++column)
            if (!list->header()->isSectionHidden(column) &&
                list->header()->sectionSize(column) <
                    static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column))
                cut << list->model()->headerData(column, Qt::Horizontal).toString();
        dialog->reject();
    });
    EXPECT_FALSE(real->runFileDialog(request));
    // An unfilled list would have nothing to cut off, so the width check means something only if
    // both folders were listed.
    EXPECT_TRUE(listed);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(' ')).toStdString();
}
