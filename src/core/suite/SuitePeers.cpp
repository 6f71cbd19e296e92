/*
 * Provides the blocking client side of the suite protocol. It lists the socket files in the
 * endpoint folder oldest first, connects to each with a PeerLink, reads the window announcement
 * and searches it. SendSuiteRequest sends one request line and reads the answer. Each step waits
 * only up to one of the fixed timeouts.
 */
#include "core/suite/SuitePeers.h"

#include "core/suite/RequestEndpoint.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <algorithm>
#include <sys/stat.h>

namespace {

// The limit for connecting and for flushing a written line.
constexpr int kConnectMs = 1000;
// How long ListSuitePeers waits for each peer's whole announcement.
constexpr int kAnnounceMs = 2000;
// How long the convenience senders wait for the announcement and then for the answer.
constexpr int kAnswerMs = 10000;
// The same prefix length as SuiteProtocol::kMaxNameChars, so the title search reads what was
// announced.
constexpr qsizetype kTitleChars = 255;

// One blocking connection to a peer's endpoint.
class PeerLink
{
public:
    bool open(const QString& path)
    {
        // An endpoint served by this thread could not answer while this thread blocks, so it is
        // skipped.
        if (IsServedInThisThread(path))
            return false;
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(kConnectMs);
    }

    // The announced windows; nothing when the peer does not announce them properly in time.
    std::optional<std::vector<SuiteWindow>> readWindows(int announceMs)
    {
        std::vector<SuiteWindow> windows;
        const QDeadlineTimer deadline(announceMs);
        // One deadline covers the whole announcement. Any line other than a three-field WINDOW or
        // a lone END, or more than kMaxWindows windows, discards everything.
        while (const std::optional<QStringList> fields = readFields(deadline)) {
            if (fields->size() == 1 && fields->front() == QLatin1String("END"))
                return windows;
            if (fields->size() != 3 || fields->front() != QLatin1String("WINDOW") ||
                windows.size() >= SuiteProtocol::kMaxWindows)
                return std::nullopt;
            windows.push_back({fields->at(1), fields->at(2)});
        }
        return std::nullopt;
    }

    bool send(const QByteArray& line)
    {
        m_socket.write(line);
        // Success when the bytes are written in time or nothing is left to write.
        return m_socket.waitForBytesWritten(kConnectMs) || m_socket.bytesToWrite() == 0;
    }

    std::optional<QStringList> readFields(const QDeadlineTimer& deadline)
    {
        while (!m_socket.canReadLine()) {
            // Stops once more than kMaxLineBytes are buffered without a line end, which bounds the
            // memory a peer can fill.
            if (m_socket.bytesAvailable() > SuiteProtocol::kMaxLineBytes || deadline.hasExpired() ||
                !m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return std::nullopt;
        }
        QByteArray line = m_socket.readLine();
        // Removes the '\n' that canReadLine guaranteed.
        line.chop(1);
        return SuiteProtocol::SplitLine(line);
    }

private:
    QLocalSocket m_socket;
};

bool IsSocketFile(const QFileInfo& entry)
{
    struct stat info
    {
    };
    // lstat does not follow links, so only a socket itself counts.
    return ::lstat(QFile::encodeName(entry.filePath()).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

QDateTime CreatedAt(const QFileInfo& entry)
{
    const QDateTime born = entry.birthTime();
    // Not every filesystem records a birth time, so the modification time is used instead.
    return born.isValid() ? born : entry.lastModified();
}

bool IsPlainName(const QString& name)
{
    // Rejects empty, dot-prefixed and slashed names, so the path stays directly inside the folder.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'));
}

template <typename Match>
std::optional<SuitePeer> FirstWindow(const std::vector<SuitePeer>& peers, Match match)
{
    // Peers are searched in order, then their windows in order. The match is copied with its
    // index, so foundWindow() returns it.
    for (const SuitePeer& peer : peers) {
        for (std::size_t i = 0; i < peer.windows.size(); ++i) {
            if (match(peer.windows[i])) {
                SuitePeer found = peer;
                found.found = i;
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace

QFileInfoList EndpointsOldestFirst()
{
    const QString folder = SuiteEndpointFolder();
    if (folder.isEmpty())
        return {};
    // Sockets are not regular files and need QDir::System; Hidden also admits names that start
    // with a dot.
    QFileInfoList entries = QDir(folder).entryInfoList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const QFileInfo& e) { return !IsSocketFile(e); }),
        entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = CreatedAt(a), tb = CreatedAt(b);
        // Equal times are ordered by name, so the order is the same on every call.
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    return entries;
}

std::vector<SuitePeer> ListSuitePeers()
{
    std::vector<SuitePeer> peers;
    for (const QFileInfo& entry : EndpointsOldestFirst()) {
        PeerLink link;
        if (!link.open(entry.filePath()))
            continue;
        // A peer that connects but announces badly or too late is left out.
        if (std::optional<std::vector<SuiteWindow>> windows = link.readWindows(kAnnounceMs))
            peers.push_back({entry.fileName(), std::move(*windows)});
    }
    return peers;
}

std::optional<SuitePeer> FindPeerWindow(const std::vector<SuitePeer>& peers, const QString& windowClass,
                                        const QString& exactTitle)
{
    return FirstWindow(
        peers, [&](const SuiteWindow& w) { return w.windowClass == windowClass && w.title == exactTitle; });
}

std::optional<SuitePeer> FindWindowByTitle(const std::vector<SuitePeer>& peers, const QString& text)
{
    // Compares against the first 255 characters, case-sensitive.
    return FirstWindow(peers, [&](const SuiteWindow& w) { return w.title.left(kTitleChars).contains(text); });
}

std::pair<PeerSearch, std::optional<SuitePeer>>
FindWindowAmong(const std::vector<std::optional<SuitePeer>>& peers, const QString& windowClass,
                const QString& title, bool titlePart)
{
    std::vector<SuitePeer> announced;
    for (const std::optional<SuitePeer>& peer : peers) {
        // Only peers before the first unannounced one are searched. With [A ready, B waiting, C
        // ready with a match], only A is searched, and the result is Waiting.
        if (!peer)
            break;
        announced.push_back(*peer);
    }
    if (std::optional<SuitePeer> found = FindPeerWindow(announced, windowClass, title))
        return {PeerSearch::Found, std::move(found)};
    if (announced.size() < peers.size())
        return {PeerSearch::Waiting, std::nullopt};
    // The title part is tried only once every peer has announced.
    if (std::optional<SuitePeer> found = titlePart ? FindWindowByTitle(announced, title) : std::nullopt)
        return {PeerSearch::Found, std::move(found)};
    return {PeerSearch::NotFound, std::nullopt};
}

RequestResult SendSuiteRequest(const QString& endpoint, const QStringList& fields, int answerMs,
                               QString* reason)
{
    const QString folder = SuiteEndpointFolder();
    if (folder.isEmpty() || !IsPlainName(endpoint))
        return RequestResult::NoEndpoint;
    // Field 0, the command word, is not checked.
    const QByteArray line = SuiteProtocol::Line(fields);
    for (qsizetype i = 1; i < fields.size(); ++i) {
        if (!SuiteProtocol::IsSendableText(fields[i]))
            return RequestResult::Refused;
    }
    PeerLink link;
    if (!link.open(folder + QLatin1Char('/') + endpoint))
        return RequestResult::NoEndpoint;
    // A program that accepts the connection runs, however long it takes to announce its windows.
    if (!link.readWindows(answerMs))
        return RequestResult::NoAnswer;
    if (!link.send(line))
        return RequestResult::NoAnswer;
    // The answer gets a fresh answerMs of its own.
    const std::optional<QStringList> answer = link.readFields(QDeadlineTimer(answerMs));
    if (!answer)
        return RequestResult::NoAnswer;
    if (answer->size() == 2 && answer->front() == QLatin1String("FAILED")) {
        if (reason)
            *reason = answer->back();
        return RequestResult::Failed;
    }
    // Anything other than a lone "OK" counts as NoAnswer.
    return answer->size() == 1 && answer->front() == QLatin1String("OK") ? RequestResult::Answered
                                                                         : RequestResult::NoAnswer;
}

bool SendRequestClick(const QString& endpoint, const QString& text)
{
    return SendSuiteRequest(endpoint, {QStringLiteral("CLICK"), text}, kAnswerMs) == RequestResult::Answered;
}

bool BringPeerWindowToFront(const QString& endpoint, const SuiteWindow& window)
{
    return SendSuiteRequest(endpoint, {QStringLiteral("FRONT"), window.windowClass, window.title},
                            kAnswerMs) == RequestResult::Answered;
}
