#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

// A TCP relay between the program and the test server, in a thread of its own. Cutting it is what the
// program sees when the server stops: every connection ends and no new one is accepted, until the
// link is restored — without stopping the server the other tests use. Freezing it is a server that
// hangs (stopped, or a peer that accepts and never answers): connections are accepted and stay open,
// but nothing passes in either direction.
// A delay makes it a slow link (a branch office's VPN): every chunk waits half of it on its way in each
// direction, so each exchange costs the whole delay. The link counts what crosses it: round trips (sends
// of the program that follow an answer, i.e. that wait for the server) and the MySQL commands sent.
class ServerLink
{
public:
    ServerLink(const QString& host, int port) : m_host(host), m_port(static_cast<quint16>(port))
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        run([this] {
            m_server = new QTcpServer;
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] { relayPending(); });
            m_server->listen(QHostAddress::LocalHost);
            m_listenPort = m_server->serverPort();
        });
    }
    ~ServerLink()
    {
        run([this] {
            closeAll();
            delete m_server;
        });
        m_thread.quit();
        m_thread.wait();
    }
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    int port() const { return m_listenPort; }

    void cut()
    {
        run([this] {
            m_server->close();
            closeAll();
        });
    }
    void restore()
    {
        run([this] { m_server->listen(QHostAddress::LocalHost, m_listenPort); });
    }
    // Every byte the server sent through the link so far.
    qint64 bytesFromServer() const { return m_fromServer; }
    // Cuts the link once this many more bytes came from the server: in the middle of a result.
    void cutAfter(qint64 bytes) { m_cutAfter = bytes; }
    void freeze() { m_frozen = true; }
    // Freezes the link once this many more bytes came from the server: a server that hangs mid-result.
    void freezeAfter(qint64 bytes) { m_freezeAfter = bytes; }
    // A server that refuses a statement: where the program sends this text, it reaches the server with its
    // last character changed, and the server answers with an error of its own.
    void spoil(const QByteArray& statement)
    {
        run([this, statement] { m_spoiled = statement; });
    }
    void thaw() { m_frozen = false; }

    // Milliseconds each round trip takes longer.
    void setDelay(int milliseconds) { m_delay = milliseconds; }
    struct Counts
    {
        qint64 roundTrips = 0;
        qint64 queries = 0;  // COM_QUERY: a statement sent as text, answered at once
        qint64 prepares = 0; // COM_STMT_PREPARE
        qint64 executes = 0; // COM_STMT_EXECUTE
        qint64 connections = 0;

        qint64 statements() const { return queries + executes; }
    };
    Counts counts() const
    {
        return {m_roundTrips.load(), m_commands[kComQuery].load(), m_commands[kComStmtPrepare].load(),
                m_commands[kComStmtExecute].load(), m_connections.load()};
    }
    void resetCounts()
    {
        m_roundTrips = 0;
        m_connections = 0;
        for (auto& count : m_commands)
            count = 0;
    }

private:
    template <typename F> void run(F f)
    {
        QMetaObject::invokeMethod(m_server ? static_cast<QObject*>(m_server) : &m_context, f,
                                  Qt::BlockingQueuedConnection);
    }

    static constexpr unsigned char kComQuery = 0x03;
    static constexpr unsigned char kComStmtPrepare = 0x16;
    static constexpr unsigned char kComStmtExecute = 0x17;

    // Where the program's byte stream of one connection stands in the MySQL packets.
    struct Stream
    {
        QByteArray header; // of the next packet, while incomplete
        qint64 left = 0;   // bytes of the current packet's body still to come
        bool awaitingAnswer = false;
    };

    // Counts the commands that begin in `data` (the first packet of a command has sequence number 0).
    void countCommands(Stream& stream, const QByteArray& data)
    {
        qsizetype at = 0;
        while (at < data.size()) {
            if (stream.left > 0) {
                const qint64 take = std::min<qint64>(stream.left, data.size() - at);
                stream.left -= take;
                at += take;
                continue;
            }
            stream.header += data.at(at++);
            if (stream.header.size() < 5)
                continue;
            const auto byte = [&](int i) { return static_cast<unsigned char>(stream.header.at(i)); };
            const qint64 length = byte(0) | (byte(1) << 8) | (byte(2) << 16);
            if (byte(3) == 0 && byte(4) < m_commands.size())
                ++m_commands[byte(4)];
            stream.left = length - 1;
            stream.header.clear();
        }
    }

    // Runs `write` after half the delay, in order with the other chunks of the link.
    void pass(QObject* receiver, std::function<void()> write)
    {
        const int delay = m_delay / 2;
        if (delay <= 0)
            write();
        else
            QTimer::singleShot(delay, Qt::PreciseTimer, receiver, std::move(write));
    }

    void relayPending()
    {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            ++m_connections;
            auto* upstream = new QTcpSocket(client);
            // Small packets go at once, as between the program and the server without the link.
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(upstream, &QTcpSocket::connected, upstream,
                             [upstream] { upstream->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
            upstream->connectToHost(m_host, m_port);
            auto stream = std::make_shared<Stream>();
            QObject::connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream, stream] {
                if (m_frozen)
                    return;
                QByteArray data = client->readAll();
                if (const qsizetype at = m_spoiled.isEmpty() ? -1 : data.indexOf(m_spoiled); at >= 0)
                    data[at + m_spoiled.size() - 1] = 'X';
                if (!stream->awaitingAnswer)
                    ++m_roundTrips;
                stream->awaitingAnswer = true;
                countCommands(*stream, data);
                pass(upstream, [upstream, data] { upstream->write(data); });
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, client, [this, client, upstream, stream] {
                if (m_frozen)
                    return;
                QByteArray data = upstream->readAll();
                if (const qint64 freezeIn = m_freezeAfter.load(); freezeIn > 0) {
                    if (data.size() >= freezeIn) {
                        data.truncate(freezeIn);
                        m_freezeAfter = 0;
                        m_frozen = true;
                    } else {
                        m_freezeAfter -= data.size();
                    }
                }
                stream->awaitingAnswer = false;
                pass(client, [client, data] { client->write(data); });
                m_fromServer += data.size();
                const qint64 left = m_cutAfter.load();
                if (left > 0 && (m_cutAfter -= data.size()) <= 0) {
                    m_cutAfter = 0;
                    m_server->close();
                    closeAll();
                }
            });
            // A hanging server never closes: the real one's own time-outs must not end the wait.
            QObject::connect(upstream, &QTcpSocket::disconnected, client, [this, client] {
                if (!m_frozen)
                    pass(client, [client] { client->disconnectFromHost(); });
            });
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            m_clients.push_back(client);
        }
    }

    void closeAll()
    {
        for (const QPointer<QTcpSocket>& client : std::exchange(m_clients, {})) {
            if (client) {
                client->abort();
                client->deleteLater();
            }
        }
    }

    QString m_host;
    quint16 m_port;
    QThread m_thread;
    QObject m_context; // only to run the set-up in the link's thread
    QTcpServer* m_server = nullptr;
    std::vector<QPointer<QTcpSocket>> m_clients;
    quint16 m_listenPort = 0;
    QByteArray m_spoiled; // only touched in the link's thread
    std::atomic<qint64> m_cutAfter = 0;
    std::atomic<qint64> m_freezeAfter = 0;
    std::atomic<bool> m_frozen = false;
    std::atomic<qint64> m_fromServer = 0;
    std::atomic<int> m_delay = 0;
    std::atomic<qint64> m_roundTrips = 0;
    std::atomic<qint64> m_connections = 0;
    std::array<std::atomic<qint64>, 32> m_commands{};
};
