#pragma once

#include "core/suite/SuiteProtocol.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QLocalSocket;

// One connection to another suite program's request endpoint that never waits: the windows are read
// whenever the peer announces them (a busy program answers late, but it runs) and requests are sent once
// they are read, their answers coming in order.
class PeerConnection : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Waiting, // connecting or accepted: the windows are still to come
        Ready,   // the windows are read
        Gone,    // refused, closed, or not speaking the protocol: no peer
    };

    PeerConnection(const QString& endpoint, const QString& path, QObject* parent = nullptr);

    // The request button's caption, which is the socket's name.
    const QString& endpoint() const { return m_endpoint; }
    State state() const { return m_state; }
    // Main window first; empty until Ready.
    const std::vector<SuiteWindow>& windows() const { return m_windows; }

    // Sends one request line once the windows are read; answered() follows for it.
    void send(const QStringList& fields);

signals:
    void stateChanged();
    // Once per request, in order; false when the peer answered otherwise or went away first.
    void answered(bool ok);

private:
    void readLines();
    bool readAnnouncement(const QStringList& fields);
    void sendPending();
    void setState(State state);
    void goAway();

    QString m_endpoint;
    QLocalSocket* m_socket = nullptr;
    State m_state = State::Waiting;
    std::vector<SuiteWindow> m_windows;
    QList<QByteArray> m_unsent;
    int m_unanswered = 0;
};
