#include "core/suite/RequestEndpoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kProbeMs = 1000;
// How often the endpoint checks that its socket is still offered.
constexpr int kWatchMs = 1000;
const char* const kBusy = "vmdispoBusy";

QMutex gServedMutex;
QHash<QString, QThread*> gServed;

// Refuses connections of other users before Qt sees them; the socket's mode is the first barrier.
class SameUserServer : public QLocalServer
{
public:
    using QLocalServer::QLocalServer;

protected:
    void incomingConnection(quintptr descriptor) override
    {
        ucred peer{};
        socklen_t size = sizeof peer;
        const int fd = static_cast<int>(descriptor);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
            ::close(fd);
            return;
        }
        QLocalServer::incomingConnection(descriptor);
    }
};

bool IsSocketFile(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool SomeoneServes(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kProbeMs)) {
        probe.abort();
        return true;
    }
    // Only a refused connection proves the socket dead; a full backlog or a timeout does not.
    return probe.error() != QLocalSocket::ConnectionRefusedError &&
           probe.error() != QLocalSocket::ServerNotFoundError;
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

QString SuiteEndpointFolder()
{
    QString folder = qEnvironmentVariable("VMDISPO_SUITE_FOLDER");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Not the shared temporary folder: another user could make the folder there first.
        folder = QDir::isAbsolutePath(runtime) ? runtime + QLatin1String("/velmar-suite")
                                               : QDir::homePath() + QLatin1String("/.velmar-suite");
    }
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // lstat: a link planted in a shared temporary folder must not lead our sockets elsewhere.
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(native);
}

bool IsServedInThisThread(const QString& endpointPath)
{
    QMutexLocker lock(&gServedMutex);
    return gServed.value(endpointPath) == QThread::currentThread();
}

RequestEndpoint::RequestEndpoint(const QString& caption, WindowList windows, QObject* parent)
    : QObject(parent), m_caption(caption), m_windows(std::move(windows))
{
}

RequestEndpoint::~RequestEndpoint()
{
    close();
}

bool RequestEndpoint::listen()
{
    if (isListening())
        return true;
    m_servedElsewhere = false;
    const QString folder = SuiteEndpointFolder();
    if (folder.isEmpty() || !IsPlainName(m_caption))
        return false;
    const QString path = folder + QLatin1Char('/') + m_caption;

    // Two programs starting at once must not both take over the same dead socket.
    QLockFile takeover(folder + QLatin1String("/.") + m_caption + QLatin1String(".takeover"));
    takeover.setStaleLockTime(0);
    if (!takeover.tryLock(5000))
        return false;
    if (QFileInfo::exists(path) || IsSocketFile(path)) {
        if (!IsSocketFile(path) || SomeoneServes(path)) {
            m_servedElsewhere = IsSocketFile(path);
            return false;
        }
        QLocalServer::removeServer(path);
    }

    auto* server = new SameUserServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &RequestEndpoint::acceptConnections);
    if (!m_watch) {
        m_watch = new QTimer(this);
        connect(m_watch, &QTimer::timeout, this, &RequestEndpoint::offerAgainIfGone);
    }
    m_watch->start(kWatchMs);
    QMutexLocker lock(&gServedMutex);
    gServed.insert(path, thread());
    return true;
}

// Qt closes a server whose accept fails (say for want of file descriptors) and removes its socket file;
// a file removed by someone else leaves the server unreachable. Either way the endpoint is offered
// again, unless another program serves that name now.
void RequestEndpoint::offerAgainIfGone()
{
    if (m_server) {
        const QString path = m_server->fullServerName();
        if (m_server->isListening() && IsSocketFile(path))
            return;
        if (QFileInfo::exists(path) || IsSocketFile(path)) {
            m_watch->stop(); // not ours any more
            return;
        }
        dropServer();
    }
    // Tried again at the next check while it fails for want of resources.
    if (!listen() && m_servedElsewhere)
        m_watch->stop();
}

void RequestEndpoint::close()
{
    if (m_watch)
        m_watch->stop();
    dropServer();
}

void RequestEndpoint::dropServer()
{
    if (!m_server)
        return;
    {
        QMutexLocker lock(&gServedMutex);
        gServed.remove(m_server->fullServerName());
    }
    m_server->close();
    delete m_server;
    m_server = nullptr;
}

bool RequestEndpoint::isListening() const
{
    return m_server && m_server->isListening();
}

QString RequestEndpoint::path() const
{
    return isListening() ? m_server->fullServerName() : QString();
}

void RequestEndpoint::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        socket->setReadBufferSize(4 * SuiteProtocol::kMaxLineBytes);
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->start(m_idleMs);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle] {
            idle->start(m_idleMs);
            serve(socket);
        });
        m_held.emplace_back(socket);
        dropOldestIdleConnections();
        announce(socket);
    }
}

// Idle connections must not use up the process's file descriptors: beyond the cap the oldest one that
// is not being served goes.
void RequestEndpoint::dropOldestIdleConnections()
{
    std::erase_if(m_held, [](const QPointer<QLocalSocket>& socket) {
        return !socket || socket->state() != QLocalSocket::ConnectedState;
    });
    for (auto it = m_held.begin(); it != m_held.end() && m_held.size() > kMaxConnections;) {
        if ((*it)->property(kBusy).toBool()) {
            ++it;
            continue;
        }
        QLocalSocket* oldest = *it;
        it = m_held.erase(it);
        oldest->abort();
        oldest->deleteLater();
    }
}

void RequestEndpoint::announce(QLocalSocket* socket)
{
    const std::vector<SuiteWindow> windows = m_windows ? m_windows() : std::vector<SuiteWindow>{};
    int count = 0;
    for (const SuiteWindow& window : windows) {
        if (++count > SuiteProtocol::kMaxWindows)
            break;
        socket->write(
            SuiteProtocol::Line({QStringLiteral("WINDOW"), SuiteProtocol::AnnouncedText(window.windowClass),
                                 SuiteProtocol::AnnouncedText(window.title)}));
    }
    socket->write("END\n");
    socket->flush();
}

void RequestEndpoint::serve(QLocalSocket* socket)
{
    // A receiver that opens a dialog runs a nested event loop; the outer call goes on with the next line.
    if (socket->property(kBusy).toBool())
        return;
    socket->setProperty(kBusy, true);
    const QPointer<QLocalSocket> alive(socket);
    const QPointer<RequestEndpoint> self(this);
    const auto drop = [&] {
        alive->abort();
        alive->deleteLater();
    };
    while (alive && self && alive->canReadLine()) {
        QByteArray line = alive->readLine();
        line.chop(1);
        const std::optional<QStringList> fields = SuiteProtocol::SplitLine(line);
        const std::optional<QString> refusal = fields ? handle(*fields) : std::nullopt;
        if (!refusal) {
            drop();
            return;
        }
        if (alive) {
            alive->write(refusal->isEmpty() ? QByteArray("OK\n")
                                             : SuiteProtocol::Line({QStringLiteral("FAILED"),
                                                                    SuiteProtocol::AnnouncedText(*refusal)}));
            alive->flush();
        }
    }
    if (!alive)
        return;
    alive->setProperty(kBusy, false);
    if (alive->bytesAvailable() > SuiteProtocol::kMaxLineBytes)
        drop();
}

std::optional<QString> RequestEndpoint::handle(const QStringList& fields)
{
    const QString& command = fields.front();
    if (command == QLatin1String("CLICK") && fields.size() == 2 && SuiteProtocol::IsSendableText(fields[1])) {
        emit clicked(fields[1]);
        return m_clickHandler ? m_clickHandler(fields[1]) : QString();
    }
    if (command == QLatin1String("FRONT") && fields.size() == 3) {
        emit frontRequested({fields[1], fields[2]});
        return QString();
    }
    return std::nullopt;
}
