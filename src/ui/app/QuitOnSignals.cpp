#include "ui/app/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalled[2] = {-1, -1};

// Only what is safe in a signal handler: one byte into the pipe the event loop watches.
void Signalled(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalled[0], &byte, 1);
}

} // namespace

void QuitOnSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalled) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalled[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char bytes[16];
        int number = SIGTERM;
        for (ssize_t got; (got = ::read(g_signalled[1], bytes, sizeof bytes)) > 0;)
            number = bytes[0];
        notifier->setEnabled(false);
        // A second signal while closing ends the program the hard way, as it would have without us.
        for (const int each : {SIGTERM, SIGINT, SIGHUP})
            std::signal(each, SIG_DFL);
        // The status a shell reports for a program ended by that signal.
        QCoreApplication::exit(128 + number);
    });
    struct sigaction action
    {
    };
    action.sa_handler = Signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}
