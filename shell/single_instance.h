#pragma once

// One running copy of the program per user: the first start holds a lock file
// in the user's runtime (or temporary) folder until it ends; a second start
// finds it held and ends at once. A lock left by a crashed program is stale
// (its process is gone) and is taken over.

#include <QString>
#include <memory>

class QLockFile;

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

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace shell
