/*
 * Checks how windows announced by suite peers are looked up and how the peers themselves are
 * found. Each SuitePeer pairs an endpoint name with its windows, and lookups return the first peer
 * in list order with a matching window, with found as that window's index. FindWindowAmong also
 * takes peers that have not announced yet, as empty optionals, and reports Waiting when such a
 * peer could still change the answer. ListSuitePeers runs against real endpoints, a plain file and
 * a dead socket in the scope folder.
 */
#include "core/suite/SuitePeers.h"

#include "core/suite/SuiteTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

SuiteWindow W(const char* windowClass, const QString& title)
{
    return {QString::fromUtf8(windowClass), title};
}

// Whether a file made now gets a later time stamp than this one; the file system's clock ticks coarsely.
bool FileClockPassed(const SuiteFolderScope& scope, const QString& path)
{
    const QString probePath = scope.base() + QStringLiteral("/probe");
    QFile probe(probePath);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    const QFileInfo made(probePath), before(path);
    // A later modification time alone counts when the existing file has no valid birth time;
    // otherwise the probe must also be born later.
    const bool later = made.lastModified() > before.lastModified() &&
                       (!before.birthTime().isValid() || made.birthTime() > before.birthTime());
    QFile::remove(probePath);
    return later;
}

// Peer order is Dispo, Auftrag, Transporte; the last window's title is 255 'a' characters followed
// by "Ende", 259 in all, to test where title search stops.
const std::vector<SuitePeer> kPeers{
    {QStringLiteral("ButtonFremdAnwendungDispo"), {W("TFrmMain", QStringLiteral("VELMAR-Dispo"))}},
    {QStringLiteral("ButtonFremdAnwendungAuftrag"),
     {W("TFrmMain", QStringLiteral("VELMAR [ Demo ]")),
      W("FrmAuftrag", QStringLiteral("Auftragsverwaltung"))}},
    {QStringLiteral("ButtonFremdAnwendung"),
     {W("TFrmMain", QStringLiteral("VELMAR TRANSPORTE")),
      W("FrmTransAuftr", QStringLiteral("Transport-Aufträge")),
      W("TFrmLang", QString(255, QLatin1Char('a')) + QStringLiteral("Ende"))}},
};

TEST(SuiteWindowFinders, FindTheFirstMatchingWindowInPeerOrder)
{
    // FindPeerWindow needs an equal class and an equal title, while FindWindowByTitle ignores the
    // class and accepts any title containing the text with exact case, within its first 255
    // characters only: the 255 'a's are found but "Ende", at positions 256 to 259, is not.
    // "VELMAR" occurs in every peer's titles, and Dispo, first in the list, wins.
    const struct
    {
        const char* what;
        std::optional<SuitePeer> found;
        const char* endpoint; // null: nothing found
        std::size_t window;
    } cases[] = {
        {"class and exact title",
         FindPeerWindow(kPeers, QStringLiteral("TFrmMain"), QStringLiteral("VELMAR TRANSPORTE")),
         "ButtonFremdAnwendung", 0},
        {"a second window by class and title",
         FindPeerWindow(kPeers, QStringLiteral("FrmAuftrag"), QStringLiteral("Auftragsverwaltung")),
         "ButtonFremdAnwendungAuftrag", 1},
        {"exact title is no prefix",
         FindPeerWindow(kPeers, QStringLiteral("TFrmMain"), QStringLiteral("VELMAR [")), nullptr, 0},
        {"class must match", FindPeerWindow(kPeers, QStringLiteral("TForm"), QStringLiteral("VELMAR-Dispo")),
         nullptr, 0},
        {"title contains the text", FindWindowByTitle(kPeers, QStringLiteral("VELMAR [")),
         "ButtonFremdAnwendungAuftrag", 0},
        {"first in order wins", FindWindowByTitle(kPeers, QStringLiteral("VELMAR")),
         "ButtonFremdAnwendungDispo", 0},
        {"exact case", FindWindowByTitle(kPeers, QStringLiteral("Transport")), "ButtonFremdAnwendung", 1},
        {"no such title", FindWindowByTitle(kPeers, QStringLiteral("velmar [")), nullptr, 0},
        {"within 255 characters", FindWindowByTitle(kPeers, QString(255, QLatin1Char('a'))),
         "ButtonFremdAnwendung", 2},
        {"beyond 255 characters", FindWindowByTitle(kPeers, QStringLiteral("Ende")), nullptr, 0},
    };
    for (const auto& c : cases) {
        if (!c.endpoint) {
            EXPECT_FALSE(c.found) << c.what;
            continue;
        }
        ASSERT_TRUE(c.found) << c.what;
        EXPECT_EQ(c.found->endpoint, QString::fromUtf8(c.endpoint)) << c.what;
        // found is the index of the matching window within that peer's windows.
        EXPECT_EQ(c.found->found, c.window) << c.what;
    }
}

// A peer that has not announced its windows yet may hold the window: only the peers before it decide.
TEST(SuiteWindowFinders, WaitForPeersThatHaveNotAnnouncedTheirWindows)
{
    // An empty optional stands for a peer that has not announced its windows.
    const std::optional<SuitePeer> busy;
    const SuitePeer& dispo = kPeers[0];
    const SuitePeer& order = kPeers[1];
    const SuitePeer& transports = kPeers[2];
    const QString main = QStringLiteral("TFrmMain");
    // A title equal to one of TFrmMain's titles counts as soon as it turns up in a peer ahead of
    // every busy one, as with Auftrag before the busy peer, while one behind a busy peer waits. A
    // match on part of a title, allowed only with titlePart, is taken only once every peer has
    // announced; with titlePart false a partial title never matches, and an empty list is NotFound
    // at once.
    const struct
    {
        const char* what;
        std::vector<std::optional<SuitePeer>> peers;
        QString title;
        bool titlePart;
        PeerSearch search;
        const char* endpoint; // of the peer found
    } cases[] = {
        {"exact title before the busy one",
         {order, busy},
         QStringLiteral("VELMAR [ Demo ]"),
         true,
         PeerSearch::Found,
         "ButtonFremdAnwendungAuftrag"},
        {"exact title after the busy one",
         {busy, transports},
         QStringLiteral("VELMAR TRANSPORTE"),
         true,
         PeerSearch::Waiting,
         nullptr},
        {"title part waits for every peer",
         {order, busy},
         QStringLiteral("VELMAR ["),
         true,
         PeerSearch::Waiting,
         nullptr},
        {"title part once all announced",
         {dispo, order},
         QStringLiteral("VELMAR ["),
         true,
         PeerSearch::Found,
         "ButtonFremdAnwendungAuftrag"},
        {"exact title only",
         {dispo, order},
         QStringLiteral("VELMAR ["),
         false,
         PeerSearch::NotFound,
         nullptr},
        {"a busy peer is no proof of absence",
         {dispo, busy},
         QStringLiteral("VELMAR TRANSPORTE"),
         false,
         PeerSearch::Waiting,
         nullptr},
        {"nobody there", {}, QStringLiteral("VELMAR TRANSPORTE"), true, PeerSearch::NotFound, nullptr},
    };
    for (const auto& c : cases) {
        const auto [search, found] = FindWindowAmong(c.peers, main, c.title, c.titlePart);
        EXPECT_EQ(search, c.search) << c.what;
        // A result other than Found carries no peer.
        EXPECT_EQ(found.has_value(), c.endpoint != nullptr) << c.what;
        if (found && c.endpoint) {
            EXPECT_EQ(found->endpoint, QString::fromUtf8(c.endpoint)) << c.what;
        }
    }
}

TEST(ListSuitePeers, ListsTheAnsweringEndpointsOldestFirst)
{
    SuiteFolderScope scope;
    // Created in an order the names would not give.
    RequestEndpoint older(QStringLiteral("ZuerstGestartet"),
                          [] { return std::vector<SuiteWindow>{W("TFrmMain", QStringLiteral("Älter"))}; });
    ASSERT_TRUE(older.listen());
    // The second endpoint is created only after the file clock has moved past the first one's
    // stamps, so the two ages cannot tie.
    ASSERT_TRUE(ServeUntil([&] { return FileClockPassed(scope, older.path()); }));
    RequestEndpoint newer(QStringLiteral("AlsZweites"),
                          [] { return std::vector<SuiteWindow>{W("TFrmMain", QStringLiteral("Neuer"))}; });
    ASSERT_TRUE(newer.listen());
    // Neither a file that is no socket nor an endpoint nobody serves is a peer.
    QFile notes(scope.path(QStringLiteral("Notizen")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    LeaveDeadSocket(scope.path(QStringLiteral("Abgestuerzt")));

    const std::vector<SuitePeer> peers = RunBeside([] { return ListSuitePeers(); });
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_EQ(peers[0].endpoint, QStringLiteral("ZuerstGestartet"));
    EXPECT_EQ(peers[0].windows, std::vector<SuiteWindow>{W("TFrmMain", QStringLiteral("Älter"))});
    EXPECT_EQ(peers[1].endpoint, QStringLiteral("AlsZweites"));
}

TEST(ListSuitePeers, FindsNothingWhenTheFolderIsRefused)
{
    SuiteFolderScope scope;
    RequestEndpoint endpoint(QStringLiteral("ButtonFremdAnwendung"),
                             [] { return std::vector<SuiteWindow>{}; });
    ASSERT_TRUE(endpoint.listen());
    ::chmod(QFile::encodeName(scope.folder()).constData(), 0770);
    // With the folder opened to its group (mode 0770), listing finds no peer and a click to the
    // listening endpoint fails; mode 0700 is restored afterwards.
    EXPECT_TRUE(RunBeside([] { return ListSuitePeers(); }).empty());
    EXPECT_FALSE(RunBeside(
        [] { return SendRequestClick(QStringLiteral("ButtonFremdAnwendung"), QStringLiteral("1")); }));
    ::chmod(QFile::encodeName(scope.folder()).constData(), 0700);
}

} // namespace
