#pragma once

#include "core/data/FetchedResult.h"
#include "core/dispo/MovementStatements.h"
#include "core/lists/PlannerTimeline.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class DatabaseConnection;
class QThread;

// The order list of a computation and its timeline, read on a read-only connection of its own (set up as
// the source's session) in a thread of its own, so that an article with hundreds of thousands of
// movements never holds up the window. A newer load supersedes a running one and cancel() ends one: from
// then on nothing of it arrives. Without a second connection (an in-memory database) nothing runs in the
// background: finished() follows at once with no rows, and the caller reads the list itself.
class BackgroundOrderList : public QObject
{
    Q_OBJECT

public:
    // What a load delivers: the list's statement as the query layer sends it and its answer (or the
    // error it ended with), for the caller's connection to hand to its own query of the same text
    // (DatabaseConnection::keepFetchedAhead), and the timeline built from the rows where that succeeded.
    struct Result
    {
        QString statementText;
        std::optional<FetchedResult> rows; // none: read it yourself
        std::optional<TimelineData> timeline;
    };

    explicit BackgroundOrderList(DatabaseConnection* connection, QObject* parent = nullptr);
    // Stops the loads still running and waits for their threads.
    ~BackgroundOrderList() override;

    // The timeline is built as the list's own (MakePlannerDispoTimeLine with resolution index 3 and row
    // width 60) from `current`.
    void start(const MovementContext& context, const QDate& today, const TimelineData& current);
    // Nothing of the running load arrives any more; finished(false) follows at once when one runs.
    void cancel();
    bool isRunning() const { return m_running; }
    // No thread of a load is left, not even of one superseded or cancelled that is still stopping.
    bool isIdle() const { return !m_running && m_threads.empty(); }
    // Of the load that finished last; moved out by the caller.
    Result& result() { return m_result; }

signals:
    // `done`: the result is there; false when the load was cancelled.
    void finished(bool done);

private:
    struct Worker;

    bool startThread(int generation, const MovementContext& context, const QDate& today,
                     const TimelineData& current);
    void receiveEnd(int generation, Result result);
    void endThread(QThread* thread);

    DatabaseConnection* m_connection;
    std::shared_ptr<std::atomic_int> m_latest = std::make_shared<std::atomic_int>(0);
    int m_generation = 0;
    bool m_running = false;
    Result m_result;
    std::vector<QThread*> m_threads; // one per load still ending
};
