#pragma once

#include "support/ChildWithin.h"

#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `check` where file permissions bind as they do for the suite's users: as root in a child
// process that has dropped to "nobody", otherwise right here. `check` returns what went wrong, empty
// when nothing did. Everything `check` touches must be reachable for others (see OpenForOthers).
inline QString AsUnprivilegedUser(const std::function<QString()>& check)
{
    if (::geteuid() != 0)
        return check();
    constexpr uid_t kNobody = 65534;
    const ChildOutcome outcome = RunInChild([&] {
        return ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0
                   ? QByteArray("cannot drop the root rights")
                   : check().toUtf8();
    });
    if (!outcome.status)
        return QStringLiteral("no pipe to the child process");
    if (!WIFEXITED(*outcome.status))
        return QStringLiteral("the child process ended abnormally");
    return QString::fromUtf8(outcome.report);
}

// Lets others pass through (and with `writable` also create files in) a folder of the test.
inline void OpenForOthers(const QString& folder, bool writable = false)
{
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther |
                              (writable ? QFile::WriteGroup | QFile::WriteOther : QFile::Permissions()));
}

// Files of this process may grow to `bytes` at most while it lives: a disk that is full, for root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
