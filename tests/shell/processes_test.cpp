// The program as real processes: the single-instance guard between two
// starts (the second bringing the first one's window to the front), the
// built-in PHP server serving the www folder, and a start under an X server
// that shows the main window.

#include "formkit/bytes.h"
#include "formkit/services.h"
#include "shell/globals.h"
#include "shell/main_window.h"
#include "shell/php_server.h"
#include "shell/settings.h"
#include "shell/single_instance.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using testsupport::ProgramFolderCopy;

QString programPath()
{
    return testsupport::installedProgramFolder() + QStringLiteral("plexon");
}

QString uniqueInstanceId()
{
    return QStringLiteral("plexon-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

QProcessEnvironment environmentFor(const ProgramFolderCopy &folder, const QString &instanceId)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLEXON_PROGRAM_FOLDER"), folder.path());
    environment.insert(QStringLiteral("PLEXON_INSTANCE_ID"), instanceId);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The installed settings with the server lines given.
void writeServerSettings(const ProgramFolderCopy &folder, const QString &type, int port)
{
    QStringList lines = shell::SettingsFileLines(shell::SettingsValues(), {});
    lines[37] = QStringLiteral("serverType:") + type;
    lines[38] = QStringLiteral("serverPort:") + QString::number(port);
    ASSERT_TRUE(formkit::writeLines(folder.file(QStringLiteral("plexon.cfg")), lines));
}

int freeServerPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The whole answer to a plain HTTP request, or empty when nobody answers.
QByteArray httpGet(int port, const QByteArray &path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(2000))
        return {};
    socket.write("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(2000))
        answer += socket.readAll();
    return answer;
}

bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(500);
}

TEST(Processes, ASecondStartEndsAtOnceAndLeavesTheFirstOnesFilesAlone)
{
    ProgramFolderCopy folder;
    const QString id = uniqueInstanceId();
    ASSERT_TRUE(testsupport::writeFile(folder.file(QStringLiteral("Temp/before.txt")), "x"));

    QProcess first;
    first.setProcessEnvironment(environmentFor(folder, id));
    first.start(programPath(), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The first start empties "Temp" once it holds the instance lock.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !QFile::exists(folder.file(QStringLiteral("Temp/before.txt"))); }, 15000));
    ASSERT_EQ(first.state(), QProcess::Running);
    ASSERT_TRUE(testsupport::writeFile(folder.file(QStringLiteral("Temp/work.txt")), "x"));

    QProcess second;
    second.setProcessEnvironment(environmentFor(folder, id));
    second.start(programPath(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError(), QByteArray()) << "the first start answered";
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/work.txt"))));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
    // The killed instance left its lock behind: the next start takes it over
    // (and, ending here, removes it).
    shell::SingleInstance next(id);
    EXPECT_TRUE(QFile::exists(next.lockFilePath()));
    EXPECT_TRUE(next.tryAcquire());
}

// The teacher, who put the program away and starts it again, gets the window she
// works in back in front; the second start ends and touches nothing of hers.
TEST(Processes, ASecondStartBringsTheRunningWindowToTheFront)
{
    ProgramFolderCopy folder;
    const QString id = uniqueInstanceId();
    shell::ProgramFolder = folder.path();
    shell::SingleInstance running(id);
    ASSERT_TRUE(running.tryAcquire());
    auto window = std::make_unique<shell::TPrincipalW>();
    window->showMaximized();
    ASSERT_TRUE(running.listenForLaterStarts(*window));
    ASSERT_TRUE(testsupport::writeFile(folder.file(QStringLiteral("Temp/work.txt")), "x"));

    window->showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, 5000));
    ASSERT_TRUE(window->isMinimized());

    QProcess second;
    second.setProcessEnvironment(environmentFor(folder, id));
    second.start(programPath(), {});
    ASSERT_TRUE(second.waitForStarted(10000));
    // This process answers the second start from its event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError(), QByteArray()) << "the running start answered";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == window.get(); }, 5000));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/work.txt"))));

    window.reset();
    shell::ProgramFolder.clear();
}

TEST(Processes, AStartUnderAnXServerShowsTheMainWindowAndEndsCleanly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    // The smoke check, and the end once shown that start-up is timed with.
    const std::pair<const char *, const char *> endings[] = {
        {"PLEXON_SMOKE_EXIT_MS", "1500"},
        {"PLEXON_EXIT_WHEN_SHOWN", "1"},
    };
    for (const auto &[variable, value] : endings) {
        SCOPED_TRACE(variable);
        ProgramFolderCopy folder;
        QProcessEnvironment environment = environmentFor(folder, uniqueInstanceId());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), programPath()});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(QDir(folder.file(QStringLiteral("Temp"))).isEmpty());
    }
}

// The server for real, started by a main window in this process.
class PhpServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            GTEST_SKIP() << "php is not installed";
        shell::ProgramFolder = m_folder.path();
        formkit::setProcessLauncher(formkit::makeQtProcessLauncher());
    }
    void TearDown() override
    {
        m_window.reset();
        shell::StopPhpServer();
        shell::ProgramFolder.clear();
    }

    shell::TPrincipalW &startWindow()
    {
        m_window = std::make_unique<shell::TPrincipalW>();
        m_window->show();
        return *m_window;
    }

    ProgramFolderCopy m_folder;
    std::unique_ptr<shell::TPrincipalW> m_window;
};

TEST_F(PhpServer, ServesTheWwwFolderAndEndsWithTheMainWindow)
{
    const int port = freeServerPort();
    writeServerSettings(m_folder, QStringLiteral("1"), port);
    ASSERT_TRUE(testsupport::writeFile(m_folder.file(QStringLiteral("www/ola.txt")), "Ola, aula"));
    shell::TPrincipalW &window = startWindow();
    ASSERT_EQ(window.startupErrors(), QStringList());
    ASSERT_TRUE(shell::PhpServerRunning());
    const qint64 pid = shell::PhpServerProcessId();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(shell::ServerHost, QStringLiteral("localhost:") + QString::number(port));

    const QByteArray answer = httpGet(port, "/ola.txt");
    EXPECT_TRUE(answer.startsWith("HTTP/1.")) << answer.toStdString();
    EXPECT_TRUE(answer.contains(" 200 ")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("Ola, aula")) << answer.toStdString();

    EXPECT_TRUE(window.close());
    EXPECT_FALSE(shell::PhpServerRunning());
    EXPECT_NE(::kill(pid_t(pid), 0), 0);
    EXPECT_FALSE(accepts(port));
}

// Every open chat page holds a request while it waits for lines: a class of 30
// and their teacher hold 31 at once, and the server must still answer the next
// request, then end with every worker it forked.
TEST_F(PhpServer, AClassHoldingItsChatPollsStillGetsAnswers)
{
    const int port = freeServerPort();
    writeServerSettings(m_folder, QStringLiteral("1"), port);
    ASSERT_TRUE(testsupport::writeFile(m_folder.file(QStringLiteral("www/ola.txt")), "Ola"));
    ASSERT_TRUE(testsupport::writeFile(
        m_folder.file(QStringLiteral("www/hold.php")),
        "<?php touch(__DIR__ . '/held/' . (int)$_GET['n']);\n"
        "for ($i = 0; $i < 3000 && !file_exists(__DIR__ . '/release'); ++$i) usleep(10000);\n"
        "echo 'released';\n"));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("www/held"))));
    shell::TPrincipalW &window = startWindow();
    ASSERT_TRUE(shell::PhpServerRunning());

    // The pages open one after another, as pupils join; each held request
    // marks itself, so all of them are being served at once.
    constexpr int pages = 31;
    const QDir held(m_folder.file(QStringLiteral("www/held")));
    std::vector<std::unique_ptr<QTcpSocket>> polls;
    for (int n = 0; n < pages; ++n) {
        auto &socket = polls.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(QHostAddress::LocalHost, quint16(port));
        ASSERT_TRUE(socket->waitForConnected(2000));
        socket->write("GET /hold.php?n=" + QByteArray::number(n) +
                      " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_TRUE(socket->waitForBytesWritten(2000));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return held.entryList(QDir::Files).size() == n + 1; }, 10000))
            << "page " << n + 1 << " waits for a worker";
    }
    const QByteArray answer = httpGet(port, "/ola.txt");
    EXPECT_TRUE(answer.contains(" 200 ") && answer.endsWith("Ola")) << answer.toStdString();

    ASSERT_TRUE(testsupport::writeFile(m_folder.file(QStringLiteral("www/release")), "1"));
    for (auto &socket : polls) {
        QByteArray reply;
        while (socket->waitForReadyRead(5000))
            reply += socket->readAll();
        EXPECT_TRUE(reply.endsWith("released")) << reply.toStdString();
    }
    // A worker that outlived the server would still take connections.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(accepts(port));
}

TEST_F(PhpServer, APortInUseIsReportedAtOnce)
{
    QTcpServer occupier;
    ASSERT_TRUE(occupier.listen(QHostAddress::LocalHost, 0));
    writeServerSettings(m_folder, QStringLiteral("1"), occupier.serverPort());
    shell::TPrincipalW &window = startWindow();
    ASSERT_EQ(window.startupErrors().size(), 1);
    EXPECT_TRUE(window.startupErrors().first().contains(QString::number(occupier.serverPort())));
    EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
    EXPECT_FALSE(shell::PhpServerRunning());
    EXPECT_TRUE(window.close());
}

TEST_F(PhpServer, AServerThatEndsAtOnceIsReportedAtOnce)
{
    // A file where the document folder should be: php refuses to serve it.
    ASSERT_TRUE(testsupport::writeFile(m_folder.file(QStringLiteral("www")), "not a folder"));
    writeServerSettings(m_folder, QStringLiteral("1"), freeServerPort());
    shell::TPrincipalW &window = startWindow();
    ASSERT_EQ(window.startupErrors().size(), 1);
    EXPECT_TRUE(window.startupErrors().first().contains(QLatin1String("php ended at once")))
        << window.startupErrors().first().toStdString();
    EXPECT_FALSE(shell::PhpServerRunning());
}

} // namespace
