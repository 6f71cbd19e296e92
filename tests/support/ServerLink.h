#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <memory>

// A TCP relay between the program and the test server, in a thread of its own. Cutting it is what the
// program sees when the server stops: every connection ends and no new one is accepted, until the
// link is restored — without stopping the server the other tests use. Freezing it is a server that
// hangs (stopped, or a peer that accepts and never answers): connections are accepted and stay open,
// but nothing passes in either direction.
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
    void thaw() { m_frozen = false; }

private:
    template <typename F> void run(F f)
    {
        QMetaObject::invokeMethod(m_server ? static_cast<QObject*>(m_server) : &m_context, f,
                                  Qt::BlockingQueuedConnection);
    }

    void relayPending()
    {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            auto* upstream = new QTcpSocket(client);
            upstream->connectToHost(m_host, m_port);
            QObject::connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream] {
                if (!m_frozen)
                    upstream->write(client->readAll());
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, client, [this, client, upstream] {
                if (m_frozen)
                    return;
                const QByteArray data = upstream->readAll();
                client->write(data);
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
                    client->disconnectFromHost();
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
    std::atomic<qint64> m_cutAfter = 0;
    std::atomic<bool> m_frozen = false;
    std::atomic<qint64> m_fromServer = 0;
};
