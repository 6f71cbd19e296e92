#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The named mutex of a suite program: <name>.lock in SuiteEndpointFolder(), held while this lives. A lock
// left by a crashed holder is taken over.
class NamedInstanceLock
{
public:
    explicit NamedInstanceLock(const QString& mutexName);
    ~NamedInstanceLock();
    NamedInstanceLock(const NamedInstanceLock&) = delete;
    NamedInstanceLock& operator=(const NamedInstanceLock&) = delete;

    // False when another live process holds the mutex or the folder is refused.
    bool isHeld() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};

// True when another process holds the named mutex; asking never takes it.
bool IsHeldByAnotherProcess(const QString& mutexName);

// True when another process holds the named mutex and a window of the class with this title (any title
// when it is blank) could be brought to the front. The mutex is never kept.
bool ActivateRunningInstance(const QString& mutexName, const QString& windowClass,
                             const QString& windowTitle);
