/*
 * Runs a shortage or free-article scan, either in a thread on a copied connection or directly in
 * the caller, and brings its progress, messages and result back to this object's thread. Each
 * start or cancel raises a generation number. The shared atomic m_latest carries that number into
 * the request's isCancelled check. Every report carries the generation it was made under, and
 * receiveProgress, receiveMessage and receiveEnd drop reports of any older generation. Relay is
 * the UserFeedback installed while the job runs; it turns the scan's messages and progress into
 * calls passed through its hand.
 */
#include "core/dispo/BackgroundShortageScan.h"

#include "core/data/ConnectionCopy.h"
#include "core/data/DatabaseConnection.h"


namespace {

// What the scan reports, handed on by `hand` (to the receiver's thread, or directly in it).
class Relay : public UserFeedback
{
public:
    using Hand = std::function<void(std::function<void()>)>;

    Relay(Hand hand, std::function<void(MsgKind, const QString&)> onMessage,
          std::function<void(int, const QString&)> onProgress)
        : m_hand(std::move(hand)), m_onMessage(std::move(onMessage)), m_onProgress(std::move(onProgress))
    {
    }

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        // The handler is copied into the lambda, so the call does not depend on the Relay still
        // existing when it runs.
        m_hand([onMessage = m_onMessage, kind, text] { onMessage(kind, text); });
        // Nobody is there to answer; the scan asks no questions.
        return buttons & mbOK ? mbOK : mbCancel;
    }
    void beep() override {}
    void setBusy(bool) override {}
    void setProgress(int percent) override
    {
        // Percent and text are both kept, so each report carries the latest value of each,
        // whichever changed.
        m_percent = percent;
        handProgress();
    }
    void setStatusText(const QString& text) override
    {
        m_text = text;
        handProgress();
    }

private:
    void handProgress()
    {
        m_hand(
            [onProgress = m_onProgress, percent = m_percent, text = m_text] { onProgress(percent, text); });
    }

    Hand m_hand;
    std::function<void(MsgKind, const QString&)> m_onMessage;
    std::function<void(int, const QString&)> m_onProgress;
    int m_percent = 0;
    QString m_text;
};

} // namespace

BackgroundShortageScan::BackgroundShortageScan(DatabaseConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
}

BackgroundShortageScan::~BackgroundShortageScan()
{
    // A fresh generation makes isCancelled true for every running scan, so their threads stop and
    // waitForAll can return.
    m_latest->store(++m_generation);
    m_threads.waitForAll();
}

void BackgroundShortageScan::start(ShortageScanRequest request)
{
    startJob(std::move(request),
             [](DatabaseConnection& connection, const ShortageScanRequest& request, Result& result) {
                 return ShortArticles(connection, request, result.shortArticles);
             });
}

void BackgroundShortageScan::startFree(ShortageScanRequest request, int minimum)
{
    startJob(std::move(request),
             [minimum](DatabaseConnection& connection, const ShortageScanRequest& request, Result& result) {
                 return FreeArticles(connection, request, minimum, result.freeArticles);
             });
}

void BackgroundShortageScan::startJob(ShortageScanRequest request, Job job)
{
    // The atomic gets the new generation before the request's check is set up, so any scan still
    // running from an earlier start sees a mismatch.
    const int generation = ++m_generation;
    m_latest->store(generation);
    m_running = true;
    // The previous result and messages are cleared, so they stay empty while the new scan runs.
    m_result = {};
    m_messages.clear();
    const std::shared_ptr<std::atomic_int> latest = m_latest;
    // The check captures the shared_ptr, so the atomic lives as long as the check does.
    request.isCancelled = [latest, generation] { return latest->load() != generation; };
    // When no copy of the connection can be opened or no thread started, the scan runs here,
    // synchronously.
    if (m_connection && CanOpenCopy(*m_connection) && startThread(generation, request, job))
        return;
    runHere(generation, request, job);
}

void BackgroundShortageScan::cancel()
{
    // The generation is raised even when nothing runs, so late reports of any earlier scan are
    // dropped.
    m_latest->store(++m_generation);
    if (!m_running)
        return;
    m_running = false;
    m_result = {};
    emit progress(0, QString());
    emit finished(ScanOutcome::Cancelled);
}

bool BackgroundShortageScan::startThread(int generation, const ShortageScanRequest& request, const Job& job)
{
    return m_threads.run(
        QStringLiteral("ShortageScan"), *m_connection,
        [this, generation, request, job](std::unique_ptr<DatabaseConnection>& connection) {
            // Reports are posted to this object's thread by invokeMethod; the generation test
            // happens there, in the receivers.
            Relay relay([this](std::function<void()> f) { QMetaObject::invokeMethod(this, std::move(f)); },
                        messageHandler(generation), progressHandler(generation));
            Result result;
            ScanOutcome outcome;
            {
                const ThreadFeedbackScope feedback(&relay);
                outcome = job(*connection, request, result);
            }
            // The copied connection is released in the worker thread before the end is reported.
            connection.reset();
            QMetaObject::invokeMethod(this,
                                      [this, generation, outcome, result = std::move(result)]() mutable {
                                          receiveEnd(generation, outcome, std::move(result));
                                      });
        });
}

void BackgroundShortageScan::runHere(int generation, const ShortageScanRequest& request, const Job& job)
{
    // Here the hand calls at once, so reports arrive during job(), and receiveEnd runs before
    // runHere returns.
    Relay relay([](std::function<void()> f) { f(); }, messageHandler(generation),
                progressHandler(generation));
    Result result;
    ScanOutcome outcome;
    {
        const ThreadFeedbackScope feedback(&relay);
        outcome = job(*m_connection, request, result);
    }
    receiveEnd(generation, outcome, std::move(result));
}

std::function<void(MsgKind, const QString&)> BackgroundShortageScan::messageHandler(int generation)
{
    return [this, generation](MsgKind kind, const QString& text) { receiveMessage(generation, kind, text); };
}

std::function<void(int, const QString&)> BackgroundShortageScan::progressHandler(int generation)
{
    return
        [this, generation](int percent, const QString& text) { receiveProgress(generation, percent, text); };
}

void BackgroundShortageScan::receiveProgress(int generation, int percent, const QString& statusText)
{
    if (generation == m_generation)
        emit progress(percent, statusText);
}

void BackgroundShortageScan::receiveMessage(int generation, MsgKind kind, const QString& text)
{
    if (generation == m_generation)
        m_messages.push_back({kind, text});
}

void BackgroundShortageScan::receiveEnd(int generation, ScanOutcome outcome, Result result)
{
    // The end of a superseded scan changes nothing; m_running and m_result stay as the newer scan
    // set them.
    if (generation != m_generation)
        return;
    m_running = false;
    m_result = std::move(result);
    emit progress(0, QString());
    emit finished(outcome);
}
