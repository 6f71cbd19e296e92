#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

// An answer as it came over the wire.
struct RawAnswer
{
    int status = 0; // 0: none came
    QByteArray head;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// A TCP connection to the service from a chosen loopback address (all of 127/8 is this machine), for what
// a well-behaved client never sends.
class RawConnection
{
public:
    RawConnection(int port, const char* from = "127.0.0.1") : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
            ::connect(m_socket, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0) {
            closeSocket();
        }
    }
    ~RawConnection() { closeSocket(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return m_socket >= 0; }

    // False once the service no longer takes what is sent.
    bool send(const QByteArray& bytes)
    {
        qsizetype sent = 0;
        while (m_socket >= 0 && sent < bytes.size()) {
            const ssize_t n = ::send(m_socket, bytes.constData() + sent,
                                     static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                m_closed = true;
                return false;
            }
            sent += n;
        }
        return m_socket >= 0;
    }

    // Whatever arrives until the service closes, or until `wait` has passed.
    QByteArray readUntilClosed(std::chrono::milliseconds wait)
    {
        QByteArray all;
        QElapsedTimer clock;
        clock.start();
        while (m_socket >= 0 && !clock.hasExpired(wait.count()) && receive(all)) {
        }
        return all;
    }
    bool closedByService() const { return m_closed; }

    // One answer: its head, and a body of the length the head says; waits at most `seconds`.
    RawAnswer readAnswer(int seconds)
    {
        QElapsedTimer clock;
        clock.start();
        RawAnswer answer;
        while (m_socket >= 0 && !clock.hasExpired(seconds * 1000)) {
            const qsizetype end = m_pending.indexOf("\r\n\r\n");
            if (end >= 0) {
                answer.head = m_pending.left(end);
                answer.status = answer.head.mid(9, 3).toInt();
                const qsizetype length = answer.header("Content-Length").toLongLong();
                if (m_pending.size() >= end + 4 + length) {
                    answer.body = m_pending.mid(end + 4, length);
                    m_pending.remove(0, end + 4 + length);
                    return answer;
                }
            }
            if (!receive(m_pending))
                break;
        }
        return {};
    }

private:
    // Appends what arrives within 100 ms; false once the service has closed.
    bool receive(QByteArray& into)
    {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            return true;
        char buffer[65536];
        const ssize_t n = ::recv(m_socket, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            m_closed = true;
            return false;
        }
        into.append(buffer, n);
        return true;
    }

    void closeSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

    int m_socket;
    bool m_closed = false;
    QByteArray m_pending;
};

// Lets the test hold as many sockets as the system allows it.
inline void AllowManyConnections()
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}
