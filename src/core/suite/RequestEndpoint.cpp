#include "core/suite/RequestEndpoint.h"

#include <QCoreApplication>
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
#include <algorithm>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RequestEndpoint)
};

constexpr int kProbeMs = 1000;
// Open files the rest of the program keeps for itself whatever the endpoint holds: the display
// connection, the database and its journal, the wake-up descriptors of Qt's threads, fonts, printing,
// the modules it starts.
constexpr rlim_t kFilesForTheRest = 48;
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
    return SuiteEndpointFolder(nullptr);
}

QString SuiteEndpointFolder(QString* refusal)
{
    QString folder = qEnvironmentVariable("VMDISPO_SUITE_FOLDER");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Not the shared temporary folder: another user could make the folder there first.
        folder = QDir::isAbsolutePath(runtime) ? runtime + QLatin1String("/velmar-suite")
                                               : QDir::homePath() + QLatin1String("/.velmar-suite");
    }
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    const QString shown = QFile::decodeName(native);
    const auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal =
                Text::tr("Der Ordner %1 für die Anfragen zwischen den Modulen wird nicht verwendet: %2")
                    .arg(shown, why);
        return QString();
    };
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(Text::tr("er kann nicht angelegt werden."));
    // lstat: a link planted in a shared temporary folder must not lead our sockets elsewhere.
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        return refuse(Text::tr("er kann nicht angelegt werden."));
    if (S_ISLNK(info.st_mode))
        return refuse(Text::tr("er ist ein symbolischer Verweis."));
    if (!S_ISDIR(info.st_mode))
        return refuse(Text::tr("er ist kein Ordner."));
    if (info.st_uid != ::geteuid())
        return refuse(Text::tr("er gehört einem anderen Benutzer."));
    if ((info.st_mode & 077) != 0)
        return refuse(Text::tr("andere Benutzer haben Rechte darauf (Rechte %1, erlaubt ist nur 700).")
                          .arg(info.st_mode & 0777, 3, 8, QLatin1Char('0')));
    if (refusal)
        refusal->clear();
    return shown;
}

size_t RequestEndpoint::ConnectionCap()
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return kMaxConnections;
    // Half of what is left over: an accept or a thread must never find the table full.
    const rlim_t spare = files.rlim_cur > kFilesForTheRest ? (files.rlim_cur - kFilesForTheRest) / 2 : 0;
    return static_cast<size_t>(std::clamp<rlim_t>(spare, 1, kMaxConnections));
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
        if (socket->state() == QLocalSocket::ConnectedState)
            announce(socket);
    }
}

// Idle connections must not use up the process's file descriptors: beyond the cap the oldest one that
// is not being served goes, and when every one is being served the newest is closed at once.
void RequestEndpoint::dropOldestIdleConnections()
{
    std::erase_if(m_held, [](const QPointer<QLocalSocket>& socket) {
        return !socket || socket->state() != QLocalSocket::ConnectedState;
    });
    const auto drop = [](QLocalSocket* socket) {
        socket->abort();
        socket->deleteLater();
    };
    for (auto it = m_held.begin(); it != m_held.end() && m_held.size() > m_cap;) {
        if ((*it)->property(kBusy).toBool()) {
            ++it;
            continue;
        }
        QLocalSocket* oldest = *it;
        it = m_held.erase(it);
        drop(oldest);
    }
    while (m_held.size() > m_cap) {
        drop(m_held.back());
        m_held.pop_back();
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
