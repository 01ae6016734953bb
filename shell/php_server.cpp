#include "php_server.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "globals.h"
#include "language.h"

#include <QElapsedTimer>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Run before each request: PHP's server reads no .htaccess, so what the sites' rules refuse on
// Apache and nginx (project files, sites set aside, hidden files) is refused there.
const QString PreviewRouter = QStringLiteral("Arquivos/preview/router.php");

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

// The two checks are plain sockets: a network library for them would be
// loaded at every start of the program.
class Socket
{
public:
    Socket(int family, int flags)
        : m_fd(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | flags, 0))
    {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

sockaddr_in loopback4(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

sockaddr_in6 loopback6(quint16 port)
{
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    address.sin6_addr = in6addr_loopback;
    return address;
}

// Whether a server could listen on the port of 127.0.0.1 (as a server does,
// a port that a closed connection still waits on counts as free).
bool portIsFree(quint16 port)
{
    const Socket probe(AF_INET, 0);
    if (probe.fd() < 0)
        return false;
    const int on = 1;
    ::setsockopt(probe.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = loopback4(port);
    return ::bind(probe.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
           ::listen(probe.fd(), 1) == 0;
}

// Whether a connection to the address is accepted within 100 ms.
bool connects(int family, const sockaddr *address, socklen_t size)
{
    const Socket socket(family, SOCK_NONBLOCK);
    if (socket.fd() < 0)
        return false;
    if (::connect(socket.fd(), address, size) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    pollfd waiting{socket.fd(), POLLOUT, 0};
    if (::poll(&waiting, 1, 100) != 1)
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool portAnswers(quint16 port)
{
    const sockaddr_in ipv4 = loopback4(port);
    const sockaddr_in6 ipv6 = loopback6(port);
    return connects(AF_INET, reinterpret_cast<const sockaddr *>(&ipv4), sizeof ipv4) ||
           connects(AF_INET6, reinterpret_cast<const sockaddr *>(&ipv6), sizeof ipv6);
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
         QStringLiteral("www") + PathSeparator, PreviewRouter},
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
