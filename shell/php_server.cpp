#include "php_server.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "globals.h"
#include "language.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>

namespace shell {

namespace {

std::unique_ptr<formkit::ChildProcess> &serverProcess()
{
    static std::unique_ptr<formkit::ChildProcess> process;
    return process;
}

// A message text, or its English wording while no language is loaded (the
// server starts during start-up, possibly without language files).
QString orEnglish(const QString &text, const char *english)
{
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

QString cannotStart()
{
    return orEnglish(UiText(QStringLiteral("ErroPHP")),
                     "The built-in PHP server could not be started");
}

// PHP's server answers one request at a time unless it is given workers, and
// every open chat page holds a request for up to 25 s while it waits for new
// lines: enough workers for a class of 30 pupils and their teacher to chat
// while pages, posts and other requests still find a free one.
constexpr int PreviewServerWorkers = 40;

// A variable of this program's environment, set while it lives (a child
// started meanwhile inherits it), then put back as it was.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

bool portIsFree(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

bool portAnswers(quint16 port)
{
    for (const QHostAddress &address :
         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpSocket socket;
        socket.connectToHost(address, port);
        if (socket.waitForConnected(100)) {
            socket.abort();
            return true;
        }
    }
    return false;
}

} // namespace

void StartPhpServer()
{
    StopPhpServer();
    bool isNumber = false;
    const int port = ServerPort.trimmed().toInt(&isNumber);
    if (!isNumber || port < 1 || port > 65535)
        throw formkit::Error(cannotStart() + QStringLiteral(": port \"") + ServerPort +
                             QLatin1Char('"'));
    if (!portIsFree(quint16(port)))
        throw formkit::Error(orEnglish(UiText(QStringLiteral("ErroPortoPHP")),
                                       "The port of the built-in PHP server is already in use:") +
                             QLatin1Char(' ') + QString::number(port));

    QString error;
    const ScopedVariable workers("PHP_CLI_SERVER_WORKERS",
                                 QByteArray::number(PreviewServerWorkers));
    std::unique_ptr<formkit::ChildProcess> process = formkit::processLauncher().start(
        QStringLiteral("php"),
        {QStringLiteral("-S"), QStringLiteral("localhost:") + ServerPort, QStringLiteral("-t"),
         QStringLiteral("www") + PathSeparator},
        ProgramFolder, &error);
    if (!process)
        throw formkit::Error(cannotStart() + QStringLiteral(": ") + error);

    // php ends at once when it cannot serve (the port was taken meanwhile, a
    // bad document folder): wait until it answers or ends, a short while only.
    QElapsedTimer waited;
    waited.start();
    while (process->isRunning() && !portAnswers(quint16(port)) && waited.elapsed() < 2000)
        QThread::msleep(40);
    if (!process->isRunning())
        throw formkit::Error(cannotStart() + QStringLiteral(": php ended at once (port ") +
                             QString::number(port) + QLatin1Char(')'));

    serverProcess() = std::move(process);
    ServerFolder = BuiltInServerFolder();
    ServerHost = QStringLiteral("localhost:") + ServerPort;
}

void StopPhpServer()
{
    if (std::unique_ptr<formkit::ChildProcess> process = std::move(serverProcess()))
        process->stop();
}

bool PhpServerRunning()
{
    return serverProcess() && serverProcess()->isRunning();
}

qint64 PhpServerProcessId()
{
    return PhpServerRunning() ? serverProcess()->processId() : 0;
}

QString BuiltInServerFolder()
{
    return ProgramFolder + PathSeparator + QStringLiteral("www") + PathSeparator;
}

} // namespace shell
