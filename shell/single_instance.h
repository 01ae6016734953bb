#pragma once

// One running copy of the program per user: the first start holds a lock file
// in the user's runtime (or temporary) folder until it ends; a second start
// finds it held, asks the running copy to bring its window to the front and
// ends at once. A lock left by a crashed program is stale (its process is
// gone) and is taken over.

#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

namespace shell {

// "Plexon" + the user's name, or the value of the environment variable
// PLEXON_INSTANCE_ID when set, so that parallel tests never block each other.
QString InstanceIdentifier();

class SingleInstance
{
public:
    explicit SingleInstance(const QString &identifier = InstanceIdentifier());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process now holds the lock (or already did); false when
    // another running instance holds it.
    bool tryAcquire();
    bool isHeld() const;
    QString lockFilePath() const { return m_path; }
    // Where the holder listens for later starts: beside the lock file, so it
    // is the user's own.
    QString socketPath() const { return m_socketPath; }

    // The holder, once its window exists: from now on every later start's
    // request brings window to the front, restored when it was minimised, and
    // is answered. False when this process does not hold the lock or the
    // socket cannot be opened.
    bool listenForLaterStarts(QWidget &window);

    // A later start: asks the holder to bring its window to the front, waiting
    // a few seconds for a holder still starting up to listen. True when the
    // holder answered.
    bool askHolderToShowItsWindow() const;

private:
    QString m_path;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace shell
