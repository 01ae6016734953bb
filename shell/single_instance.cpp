#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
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

} // namespace shell
