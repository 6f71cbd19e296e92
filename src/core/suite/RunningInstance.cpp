/*
 * Uses a lock file per name in the suite endpoint folder to tell whether another process is
 * running a program, and asks such a process to raise one of its windows. MutexFile builds the
 * lock for a name. NamedInstanceLock takes it for as long as the object lives.
 * IsHeldByAnotherProcess only probes and releases at once. ActivateRunningInstance runs that probe
 * first and then asks the listed peers.
 */
#include "core/suite/RunningInstance.h"

#include "core/suite/RequestEndpoint.h"
#include "core/suite/SuitePeers.h"

#include <QLockFile>

namespace {

// Returns null when the folder is unknown or the name is empty or holds a slash, so the lock stays
// inside the folder; "Tool" becomes "<folder>/Tool.lock".
std::unique_ptr<QLockFile> MutexFile(const QString& mutexName)
{
    const QString folder = SuiteEndpointFolder();
    if (folder.isEmpty() || mutexName.isEmpty() || mutexName.contains(QLatin1Char('/')))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + mutexName + QLatin1String(".lock"));
    // A holder stays the holder however long it runs; only a dead one loses the lock.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

NamedInstanceLock::NamedInstanceLock(const QString& mutexName) : m_lock(MutexFile(mutexName))
{
    if (m_lock)
        m_lock->tryLock(0);
}

NamedInstanceLock::~NamedInstanceLock() = default;

bool NamedInstanceLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

bool IsHeldByAnotherProcess(const QString& mutexName)
{
    const std::unique_ptr<QLockFile> mutex = MutexFile(mutexName);
    if (!mutex)
        return false;
    if (mutex->tryLock(0)) {
        // Getting the lock means no one held it, so it is released at once.
        mutex->unlock();
        return false;
    }
    // Only LockFailedError counts as another holder; any other error gives false.
    return mutex->error() == QLockFile::LockFailedError;
}

bool ActivateRunningInstance(const QString& mutexName, const QString& windowClass, const QString& windowTitle)
{
    if (!IsHeldByAnotherProcess(mutexName))
        return false;

    // A title that is blank or only spaces matches every title.
    const bool anyTitle = windowTitle.trimmed().isEmpty();
    for (const SuitePeer& peer : ListSuitePeers()) {
        for (const SuiteWindow& window : peer.windows) {
            if (window.windowClass == windowClass && (anyTitle || window.title == windowTitle)) {
                // The first match in oldest-first order is asked, and true follows whatever the
                // peer answers.
                BringPeerWindowToFront(peer.endpoint, window);
                return true;
            }
        }
    }
    return false;
}
