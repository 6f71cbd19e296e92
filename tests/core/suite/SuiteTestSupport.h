#pragma once

#include "core/suite/RequestEndpoint.h"
#include "core/suite/SuiteHandOver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Sets an environment variable for the lifetime of the scope (unset when `value` is null).
class EnvScope
{
public:
    EnvScope(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~EnvScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A private endpoint folder of its own, so that tests never meet the desktop user's real endpoints.
class SuiteFolderScope
{
public:
    SuiteFolderScope() : m_env("VMDISPO_SUITE_FOLDER", m_dir.filePath(QStringLiteral("suite"))) {}
    QString folder() const { return m_dir.filePath(QStringLiteral("suite")); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString base() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    EnvScope m_env;
};

// A socket file nobody listens on, as a crashed program leaves it.
inline void LeaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Serves this thread's events until the condition holds or the time is up. The condition is looked at
// every few milliseconds, as the thread's events do not announce every change (a child that ended).
template <typename Condition> bool ServeUntil(Condition condition, int ms = 10000)
{
    // Not asked again once it held: a condition may take what it waited for (a child it reaped).
    bool holds = condition();
    if (holds)
        return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!holds && (holds = condition()))
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start(2);
    deadline.start(ms);
    loop.exec();
    return holds;
}

// Runs `work` on another thread while this thread's event loop serves the in-process endpoints.
template <typename Work> auto RunBeside(Work work) -> decltype(work())
{
    auto result = std::async(std::launch::async, std::move(work));
    if (!ServeUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                    60000))
        ADD_FAILURE() << "the work beside the event loop did not end";
    return result.get();
}

// Serves events until the hand-over has ended; its result, or nothing when it did not end in time.
inline std::optional<SuiteHandOver::Result> WaitForHandOver(SuiteHandOver* handOver, int ms = 30000)
{
    QSignalSpy finished(handOver, &SuiteHandOver::finished);
    if (!finished.wait(ms))
        return std::nullopt;
    return finished.front().front().value<SuiteHandOver::Result>();
}

// A client that speaks the line protocol by hand, for what the project's own client never sends. One in
// the thread that serves the endpoint serves events while it waits; any other blocks on its socket.
class RawClient
{
public:
    enum Waiting
    {
        Blocking,
        ServingEvents
    };
    explicit RawClient(Waiting waiting = Blocking) : m_waiting(waiting) {}

    bool connectTo(const QString& path)
    {
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(3000);
    }

    // The next line without its end; nothing when the connection closed or nothing came in time.
    std::optional<QByteArray> readLine(int ms = 5000)
    {
        if (!waitFor([&] { return m_socket.canReadLine(); }, ms))
            return std::nullopt;
        QByteArray line = m_socket.readLine();
        line.chop(1);
        return line;
    }

    QList<QByteArray> readAnnouncement()
    {
        QList<QByteArray> lines;
        while (const std::optional<QByteArray> line = readLine()) {
            lines << *line;
            if (*line == "END")
                break;
        }
        return lines;
    }

    void write(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        while (m_socket.bytesToWrite() > 0 && m_socket.waitForBytesWritten(3000)) {
        }
    }

    // True when the server closed the connection without sending anything more.
    bool closedWithoutAnswer(int ms = 5000)
    {
        waitFor([&] { return m_socket.bytesAvailable() > 0; }, ms);
        return m_socket.bytesAvailable() == 0 && m_socket.state() != QLocalSocket::ConnectedState;
    }

    // Whether an answer has arrived, without waiting and without reading it.
    bool answerArrived()
    {
        pollfd arrived{static_cast<int>(m_socket.socketDescriptor()), POLLIN, 0};
        return m_socket.bytesAvailable() > 0 || ::poll(&arrived, 1, 0) > 0;
    }

    // True once the server has taken in everything written to it: what it was sent has reached its code.
    bool allTakenIn()
    {
        int unread = 0;
        return ::ioctl(static_cast<int>(m_socket.socketDescriptor()), SIOCOUTQ, &unread) == 0 && unread == 0;
    }

private:
    // Until the condition holds or the connection has ended.
    template <typename Condition> bool waitFor(Condition condition, int ms)
    {
        const auto done = [&] { return condition() || m_socket.state() != QLocalSocket::ConnectedState; };
        if (m_waiting == ServingEvents) {
            ServeUntil(done, ms);
        } else {
            const QDeadlineTimer deadline(ms);
            while (!done() && !deadline.hasExpired())
                m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        }
        return condition();
    }

    Waiting m_waiting;
    QLocalSocket m_socket;
};
