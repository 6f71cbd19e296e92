/*
 * Hands a request to another suite program through the event loop, without blocking. The
 * constructor queues the first lookUp. Each lookup opens a PeerConnection to every endpoint under
 * a scope object and runs FindWindowAmong again on each state change until it reaches a decision
 * or the patience runs out. mainLookedUp then chooses between handOverTo, lookUpRunningInstance
 * and finish. Requests go through request(), which has its own scope and deadlines. finish reports
 * once and deletes the object, so every path must end there.
 */
#include "core/suite/SuiteHandOver.h"

#include "core/suite/PeerConnection.h"
#include "core/suite/RequestEndpoint.h"
#include "core/suite/RunningInstance.h"

#include <QTimer>
#include <memory>

namespace {

const QString kMainClass = QStringLiteral("TFrmMain");

// Waiting gives an empty slot that holds the search back, and Ready gives an announced peer. Any
// other state adds no entry, so that peer neither blocks the search nor matches.
std::vector<std::optional<SuitePeer>> Announced(const std::vector<PeerConnection*>& peers)
{
    std::vector<std::optional<SuitePeer>> known;
    for (const PeerConnection* peer : peers) {
        if (peer->state() == PeerConnection::State::Waiting)
            known.emplace_back();
        else if (peer->state() == PeerConnection::State::Ready)
            known.emplace_back(SuitePeer{peer->endpoint(), peer->windows()});
    }
    return known;
}

} // namespace

SuiteHandOver::SuiteHandOver(Module module, QString request, QObject* parent)
    : QObject(parent), m_module(std::move(module)), m_request(std::move(request))
{
    QTimer::singleShot(0, this, [this] {
        // A partial title is allowed here, but FindWindowAmong uses it only after every peer has
        // announced.
        lookUp(kMainClass, m_module.mainTitle, true,
               [this](PeerSearch search, const SuitePeer& peer) { mainLookedUp(search, peer); });
    });
}

// Each lookup asks every endpoint afresh; its connections end with it.
void SuiteHandOver::lookUp(const QString& windowClass, const QString& title, bool titlePart, const Then& then)
{
    // Every connection and timer of this lookup is a child of scope, so deleting scope ends them
    // all.
    auto* scope = new QObject(this);
    std::vector<PeerConnection*> peers;
    for (const QFileInfo& entry : EndpointsOldestFirst()) {
        // This thread could not announce its own windows while it waits; it does not wait, but the
        // finders have never counted this program among the others.
        if (!IsServedInThisThread(entry.filePath()))
            peers.push_back(new PeerConnection(entry.fileName(), entry.filePath(), scope));
    }
    // Shared by the state-change, patience and zero-delay callers, so `then` runs once even if
    // more signals arrive before deleteLater takes effect.
    auto decided = std::make_shared<bool>(false);
    const auto decide = [=](bool patienceOver) {
        if (*decided)
            return;
        const auto [search, peer] = FindWindowAmong(Announced(peers), windowClass, title, titlePart);
        // While the result is Waiting, the lookup goes on listening; once the patience is over,
        // Waiting itself is passed on.
        if (search == PeerSearch::Waiting && !patienceOver)
            return;
        *decided = true;
        scope->deleteLater();
        // An empty SuitePeer stands in when nothing matched; callers read the peer only on Found.
        then(search, peer.value_or(SuitePeer{}));
    };
    for (PeerConnection* peer : peers)
        connect(peer, &PeerConnection::stateChanged, scope, [decide] { decide(false); });
    // The patience counts from the start of the lookup and is shared by all peers.
    QTimer::singleShot(m_patienceMs, scope, [decide] { decide(true); });
    // Nothing may be waiting at all.
    QTimer::singleShot(0, scope, [decide] { decide(false); });
}

void SuiteHandOver::mainLookedUp(PeerSearch search, const SuitePeer& peer)
{
    if (search == PeerSearch::Found) {
        handOverTo(peer);
        return;
    }
    // A peer that never announced may hold the main window, so the module is neither started nor
    // reported as not running.
    if (search == PeerSearch::Waiting) {
        finish(Result::NoAnswer);
        return;
    }
    // Without a mutex name, or when no other process holds the mutex, NotFound means not running.
    if (m_module.mutexName.isEmpty() || !IsHeldByAnotherProcess(m_module.mutexName)) {
        finish(Result::NotRunning);
        return;
    }
    lookUpRunningInstance();
}

void SuiteHandOver::handOverTo(const SuitePeer& peer)
{
    // The values are copied because the callbacks run after the caller's peer reference is gone.
    const QString endpoint = peer.endpoint;
    const SuiteWindow window = peer.foundWindow();
    // Raises the found window and then looks for the second window; the result is HandedOver in
    // every branch.
    const auto front = [this, endpoint, window] {
        request(endpoint, {QStringLiteral("FRONT"), window.windowClass, window.title}, [this] {
            // Looked up afresh: the request may just have opened it.
            lookUp(m_module.secondClass, m_module.secondTitle, true,
                   [this](PeerSearch search, const SuitePeer& second) {
                       // A missing second window still counts as handed over, because the main
                       // window was already asked.
                       if (search != PeerSearch::Found) {
                           finish(Result::HandedOver);
                           return;
                       }
                       const SuiteWindow& w = second.foundWindow();
                       request(second.endpoint, {QStringLiteral("FRONT"), w.windowClass, w.title},
                               [this] { finish(Result::HandedOver); });
                   });
        });
    };
    // The request button is a child of the main window only.
    if (!m_request.isEmpty() && peer.found == 0 && peer.endpoint == m_module.requestButton)
        request(endpoint, {QStringLiteral("CLICK"), m_request}, front);
    else
        front();
}

// The suite's own check for a running instance: its holder's main window by class and exact title, without
// the request.
void SuiteHandOver::lookUpRunningInstance()
{
    // Uses the exact title only (titlePart false), and no CLICK is sent.
    lookUp(kMainClass, m_module.mainTitle, false, [this](PeerSearch search, const SuitePeer& peer) {
        if (search != PeerSearch::Found) {
            // A lookup still Waiting at the end gives NoAnswer; NotFound gives NotRunning.
            finish(search == PeerSearch::Waiting ? Result::NoAnswer : Result::NotRunning);
            return;
        }
        const SuiteWindow& w = peer.foundWindow();
        request(peer.endpoint, {QStringLiteral("FRONT"), w.windowClass, w.title},
                [this] { finish(Result::HandedOver); });
    });
}

// `then` follows the answer, whatever it is; a peer that stays silent is given up after the patience.
void SuiteHandOver::request(const QString& endpoint, const QStringList& fields,
                            const std::function<void()>& then)
{
    const QString folder = SuiteEndpointFolder();
    // Without an endpoint folder there is no one to ask, so the flow goes on at once.
    if (folder.isEmpty()) {
        then();
        return;
    }
    auto* scope = new QObject(this);
    auto* timer = new QTimer(scope);
    timer->setSingleShot(true);
    auto* peer = new PeerConnection(endpoint, folder + QLatin1Char('/') + endpoint, scope);
    auto done = std::make_shared<bool>(false);
    // Both the answer and the timeout may fire; the flag lets only the first of them continue.
    const auto end = [scope, then, done] {
        if (*done)
            return;
        *done = true;
        scope->deleteLater();
        then();
    };
    connect(peer, &PeerConnection::answered, scope, end);
    connect(timer, &QTimer::timeout, scope, end);
    // Once the peer has announced, the deadline is restarted as kAnswerMs: with 60000 ms patience
    // and an announcement at 5000 ms, the answer is awaited until 15000 ms.
    connect(peer, &PeerConnection::stateChanged, scope, [peer, timer] {
        if (peer->state() == PeerConnection::State::Ready)
            timer->start(kAnswerMs);
    });
    // Until the announcement arrives, the patience is the limit.
    timer->start(m_patienceMs);
    peer->send(fields);
}

void SuiteHandOver::finish(Result result)
{
    emit finished(result);
    // deleteLater lets slots connected to finished run before the object goes away.
    deleteLater();
}
