/*
 * Runs one client connection to a suite endpoint as a small state machine. While Waiting it reads
 * WINDOW lines until END. In Ready it writes the queued request lines and turns each further line
 * into one answered() signal. send() counts and queues requests in any state, so answers are
 * matched to requests by order alone. goAway() is the single exit: it aborts the socket and fails
 * every request still counted.
 */
#include "core/suite/PeerConnection.h"

#include <QLocalSocket>

PeerConnection::PeerConnection(const QString& endpoint, const QString& path, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_socket(new QLocalSocket(this))
{
    connect(m_socket, &QLocalSocket::readyRead, this, &PeerConnection::readLines);
    connect(m_socket, &QLocalSocket::disconnected, this, &PeerConnection::goAway);
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        // Only a refused connection proves a socket dead before it is accepted; a full backlog does not.
        if (m_socket->state() == QLocalSocket::ConnectedState ||
            error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::PeerClosedError)
            goAway();
    });
    m_socket->connectToServer(path);
}

void PeerConnection::send(const QStringList& fields)
{
    // The request is counted before the Gone check, so goAway() below fails it too and answered()
    // still follows once for it.
    ++m_unanswered;
    m_unsent << SuiteProtocol::Line(fields);
    if (m_state == State::Gone) {
        goAway();
        return;
    }
    sendPending();
}

void PeerConnection::sendPending()
{
    if (m_state != State::Ready)
        return;
    // std::exchange empties the queue before writing, so a later call never sends these lines
    // again.
    for (const QByteArray& line : std::exchange(m_unsent, {}))
        m_socket->write(line);
    m_socket->flush();
}

void PeerConnection::readLines()
{
    while (m_state != State::Gone && m_socket->canReadLine()) {
        QByteArray line = m_socket->readLine();
        line.chop(1);
        const std::optional<QStringList> fields = SuiteProtocol::SplitLine(line);
        if (!fields) {
            goAway();
            return;
        }
        if (m_state == State::Waiting) {
            if (!readAnnouncement(*fields))
                return;
            continue;
        }
        // A line that answers no request breaks the protocol.
        if (m_unanswered == 0) {
            goAway();
            return;
        }
        --m_unanswered;
        // Only the single field OK counts as success; any other line, such as one beginning
        // FAILED, reads as false.
        emit answered(fields->size() == 1 && fields->front() == QLatin1String("OK"));
    }
    // A partial line already longer than the protocol allows can never end in time, so the peer is
    // dropped.
    if (m_state != State::Gone && m_socket->bytesAvailable() > SuiteProtocol::kMaxLineBytes)
        goAway();
}

// False when the peer is gone for speaking out of turn.
bool PeerConnection::readAnnouncement(const QStringList& fields)
{
    if (fields.size() == 1 && fields.front() == QLatin1String("END")) {
        setState(State::Ready);
        sendPending();
        return true;
    }
    if (fields.size() != 3 || fields.front() != QLatin1String("WINDOW") ||
        m_windows.size() >= SuiteProtocol::kMaxWindows) {
        goAway();
        return false;
    }
    m_windows.push_back({fields.at(1), fields.at(2)});
    return true;
}

void PeerConnection::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

// Every request still waiting is answered as failed.
void PeerConnection::goAway()
{
    // Windows from an unfinished announcement are discarded, while a list read in full stays
    // readable after the peer goes.
    if (m_state == State::Waiting)
        m_windows.clear();
    m_unsent.clear();
    m_socket->abort();
    setState(State::Gone);
    while (m_unanswered > 0) {
        --m_unanswered;
        emit answered(false);
    }
}
