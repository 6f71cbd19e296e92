#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VMDISPO_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VMDISPO_TEST_ADDRESS_SANITIZER 1
#endif
#endif

// What a forked child reported through its pipe, and how it ended; no status when there was no child.
struct ChildOutcome
{
    QByteArray report;
    std::optional<int> status;
};

// Runs `work` in a forked child and collects its report. Nothing may leave the child but that report:
// the test framework would run on in it.
inline ChildOutcome RunInChild(const std::function<QByteArray()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        QByteArray report;
        try {
            report = work();
        } catch (const std::exception& e) {
            report = QByteArray("exception: ") + e.what();
        } catch (...) {
            report = "exception";
        }
        [[maybe_unused]] const auto written = ::write(fds[1], report.constData(), report.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        outcome.report.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.status = status;
    return outcome;
}

// Runs `check` in a child process that is stopped after `seconds` and may take only 1 GiB more memory
// than it has: a read that would wait for ever or never end fails the test instead of stopping the
// run. `check` returns what went wrong, empty when nothing did.
inline QString InChildWithin(int seconds, const std::function<QString()>& check)
{
    const ChildOutcome outcome = RunInChild([&] {
        ::alarm(static_cast<unsigned>(seconds));
#ifndef VMDISPO_TEST_ADDRESS_SANITIZER
        // The sanitizer reserves terabytes of address space up front; a limit would stop it, not the check.
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly)) {
            const rlim_t pages = statm.readLine().split(' ').value(0).toULongLong();
            const rlim_t bytes = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        }
#endif
        return check().toUtf8();
    });
    if (!outcome.status)
        return QStringLiteral("no pipe to the child process");
    const int status = *outcome.status;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return QStringLiteral("did not end within %1 s").arg(seconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child process ended abnormally (status %1)").arg(status);
    return QString::fromUtf8(outcome.report);
}
