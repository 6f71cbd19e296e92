#pragma once

#include "core/app/UserFeedback.h"
#include "core/data/ConnectionThreads.h"
#include "core/dispo/FreeArticles.h"
#include "core/dispo/ShortageScan.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class DatabaseConnection;

struct ScanMessage
{
    MsgKind kind;
    QString text;
};

// The shortage scan (the short or the free articles) on a read-only connection of its own (set up as the
// source's session) in a thread of its own, so that the window goes on painting and taking clicks. Progress
// arrives as it is made; the scan's messages are kept for the end. A newer scan supersedes a running one, and
// cancel() ends one: it stops before its next article and nothing of it arrives any more. Without a second
// connection (an in-memory database) the scan runs in the caller's thread, with the same signals.
class BackgroundShortageScan : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundShortageScan(DatabaseConnection* connection, QObject* parent = nullptr);
    // Stops the scans still running and waits for their threads.
    ~BackgroundShortageScan() override;

    // The articles that run short (ShortArticles).
    void start(ShortageScanRequest request);
    // The articles with at least `minimum` pieces free on every day (FreeArticles).
    void startFree(ShortageScanRequest request, int minimum);
    // finished(Cancelled) follows at once when a scan runs.
    void cancel();
    bool isRunning() const { return m_running; }
    // No thread of a scan is left, not even of one superseded or cancelled that is still stopping.
    bool isIdle() const { return !m_running && m_threads.empty(); }

    // Of the scan that finished last: the articles it lists (none unless it was done) and the messages it
    // showed, in order.
    const std::vector<ArticleShortage>& shortArticles() const { return m_result.shortArticles; }
    const std::vector<FreeArticle>& freeArticles() const { return m_result.freeArticles; }
    const std::vector<ScanMessage>& messages() const { return m_messages; }

signals:
    // The percentage (0: none to show) and the status text, as the scan reports them.
    void progress(int percent, const QString& statusText);
    void finished(ScanOutcome outcome);

private:
    struct Result
    {
        std::vector<ArticleShortage> shortArticles;
        std::vector<FreeArticle> freeArticles;
    };
    using Job = std::function<ScanOutcome(DatabaseConnection&, const ShortageScanRequest&, Result&)>;

    void startJob(ShortageScanRequest request, Job job);
    bool startThread(int generation, const ShortageScanRequest& request, const Job& job);
    void runHere(int generation, const ShortageScanRequest& request, const Job& job);
    std::function<void(MsgKind, const QString&)> messageHandler(int generation);
    std::function<void(int, const QString&)> progressHandler(int generation);
    void receiveProgress(int generation, int percent, const QString& statusText);
    void receiveMessage(int generation, MsgKind kind, const QString& text);
    void receiveEnd(int generation, ScanOutcome outcome, Result result);

    DatabaseConnection* m_connection;
    std::shared_ptr<std::atomic_int> m_latest = std::make_shared<std::atomic_int>(0);
    int m_generation = 0;
    bool m_running = false;
    Result m_result;
    std::vector<ScanMessage> m_messages;
    ConnectionThreads m_threads; // one per scan still ending
};
