#pragma once

#include "core/suite/RequestEndpoint.h"
#include "core/suite/SuiteHandOver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <optional>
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

// Runs `work` on another thread while this thread's event loop serves the in-process endpoints.
template <typename Work> auto RunBeside(Work work) -> decltype(work())
{
    auto result = std::async(std::launch::async, std::move(work));
    const QDeadlineTimer deadline(60000);
    while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "the work beside the event loop did not end";
            break;
        }
    }
    return result.get();
}

// Serves events until the condition holds or the time is up.
template <typename Condition> bool ServeUntil(Condition condition, int ms = 10000)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Serves events until the hand-over has ended; its result, or nothing when it did not end in time.
inline std::optional<SuiteHandOver::Result> WaitForHandOver(SuiteHandOver* handOver, int ms = 30000)
{
    QSignalSpy finished(handOver, &SuiteHandOver::finished);
    if (!finished.wait(ms))
        return std::nullopt;
    return finished.front().front().value<SuiteHandOver::Result>();
}

// A client that speaks the line protocol by hand, for what the project's own client never sends.
class RawClient
{
public:
    bool connectTo(const QString& path)
    {
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(3000);
    }

    // The next line without its end; nothing when the connection closed or nothing came in time.
    std::optional<QByteArray> readLine(int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!m_socket.canReadLine()) {
            if (deadline.hasExpired() ||
                !m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return std::nullopt;
        }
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
        const QDeadlineTimer deadline(ms);
        while (m_socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
            if (m_socket.bytesAvailable() > 0)
                return false;
            m_socket.waitForReadyRead(50);
        }
        return m_socket.bytesAvailable() == 0 && m_socket.state() != QLocalSocket::ConnectedState;
    }

private:
    QLocalSocket m_socket;
};
