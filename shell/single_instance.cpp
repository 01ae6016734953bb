#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <unistd.h>

namespace shell {

namespace {

// Letters, digits, "-" and "_" only: the identifier becomes a file name.
QString fileNameOf(const QString &identifier)
{
    QString name;
    for (const QChar c : identifier)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ||
                        c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('_');
    return name;
}

QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}

// What a later start sends and the holder answers; nothing else is acted on.
constexpr char ShowRequest[] = "show\n";
constexpr char ShownAnswer[] = "shown\n";

void bringToFront(QWidget &window)
{
    // A minimised window comes back as it was (maximised, as the program shows it).
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

void answer(QLocalSocket *socket, QWidget *window)
{
    if (!socket->canReadLine()) {
        // A request is one short line; anything longer is no request of ours.
        if (socket->bytesAvailable() > 64)
            socket->abort();
        return;
    }
    if (socket->readLine(64) == ShowRequest) {
        if (window)
            bringToFront(*window);
        socket->write(ShownAnswer);
    }
    socket->disconnectFromServer();
}

} // namespace

QString InstanceIdentifier()
{
    const QString overridden = qEnvironmentVariable("PLEXON_INSTANCE_ID");
    if (!overridden.isEmpty())
        return overridden;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QString::number(getuid());
    return QStringLiteral("Plexon") + user;
}

SingleInstance::SingleInstance(const QString &identifier)
    : m_path(lockFolder() + QLatin1Char('/') + fileNameOf(identifier) + QStringLiteral(".lock"))
    , m_socketPath(lockFolder() + QLatin1Char('/') + fileNameOf(identifier) +
                   QStringLiteral(".socket"))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Never treat a live holder's lock as stale by its age; a dead holder's
    // lock is recognised by its process id.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (m_lock->isLocked())
        return true;
    return m_lock->tryLock(0);
}

bool SingleInstance::isHeld() const
{
    return m_lock->isLocked();
}

bool SingleInstance::listenForLaterStarts(QWidget &window)
{
    if (!isHeld())
        return false;
    if (m_server && m_server->isListening())
        return true;
    // The lock is ours, so a socket left there is a crashed holder's.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qWarning("Later starts cannot reach this one: %s", qPrintable(m_server->errorString()));
        m_server.reset();
        return false;
    }
    QLocalServer *server = m_server.get();
    // A window closed before this ends is not raised: the request is still answered.
    const QPointer<QWidget> shown(&window);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, shown] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [socket, shown] { answer(socket, shown); });
            answer(socket, shown);
        }
    });
    return true;
}

bool SingleInstance::askHolderToShowItsWindow() const
{
    // The holder listens once its application object exists: a start that
    // came a moment after it tries again for a while.
    const QDeadlineTimer deadline(5000);
    // Each wait gets what is left, and at least a second once connected.
    const auto left = [&deadline] { return int(std::max<qint64>(deadline.remainingTime(), 1000)); };
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(left()))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(left()))
        return false;
    while (!socket.canReadLine() && socket.bytesAvailable() <= 64 &&
           socket.waitForReadyRead(left()))
        ;
    return socket.readLine(64) == ShownAnswer;
}

} // namespace shell
