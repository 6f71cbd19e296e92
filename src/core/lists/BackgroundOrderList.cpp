/*
 * Reads the order list on a copied connection in a thread of its own and sends the fetched rows
 * and their timeline back to the owner's thread. start() and cancel() raise a generation count
 * that is shared with the worker through an atomic. A load that is already superseded when its
 * turn comes is skipped, and a stale result is dropped in receiveEnd. Each thread stays in
 * m_threads until it has finished, and the destructor waits for all of them.
 */
#include "core/lists/BackgroundOrderList.h"

#include "core/app/UserFeedback.h"
#include "core/data/ConnectionCopy.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/TablePrefix.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>

namespace {

// Nobody is there to see a message of the load's thread: the caller's query reports the statement's
// error, and builds a timeline that failed here once more, with its messages.
class Silent : public UserFeedback
{
public:
    // Any question asked here gets OK where OK is offered and Cancel otherwise, so nothing waits
    // for a user.
    MsgButton showMessage(MsgKind, const QString&, MsgButtons buttons) override
    {
        return buttons & mbOK ? mbOK : mbCancel;
    }
    void beep() override {}
    void setBusy(bool) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}
};

BackgroundOrderList::Result Load(DatabaseConnection& connection, const QString& text,
                                 const MovementContext& context, const QDate& today,
                                 const TimelineData& current)
{
    BackgroundOrderList::Result result;
    result.statementText = text;
    // Forward-only, because FetchAll reads the rows once into memory.
    QSqlQuery sent(connection.database());
    sent.setForwardOnly(true);
    if (!sent.exec(text)) {
        // A failed statement delivers only its error text and no timeline. The caller's own query
        // then reports it.
        result.rows = FetchedResult{{}, {}, 0, sent.lastError().text()};
        return result;
    }
    result.rows = FetchAll(sent);
    if (result.rows->error)
        return result;
    // The timeline from the same rows: the query takes them as fetched ahead, nothing is sent again.
    Silent silent;
    const ThreadFeedbackScope feedback(&silent);
    // The rows are registered before the query runs and dropped afterwards on every path, since
    // both exceptions are caught. Without the registration the query would send the statement
    // again.
    connection.keepFetchedAhead(text, *result.rows);
    Query list(&connection, QStringLiteral("SQLAuftr"));
    try {
        list.sql() = QStringList{text};
        list.execute();
        // If building throws, the timeline stays empty, but the fetched rows are still delivered.
        result.timeline = MakePlannerDispoTimeLine(list, current, context.from, context.to, 3, 60, today);
    } catch (const SilentAbort&) {
    } catch (const QueryError&) {
    }
    connection.dropFetchedAhead(text);
    return result;
}

} // namespace

// Lives in the load's thread with the connection it opened there.
struct BackgroundOrderList::Worker : QObject
{
    std::unique_ptr<DatabaseConnection> connection;
};

BackgroundOrderList::BackgroundOrderList(DatabaseConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
}

BackgroundOrderList::~BackgroundOrderList()
{
    // Raising the shared count makes any load still queued skip its work. The loop then waits for
    // each thread to end.
    m_latest->store(++m_generation);
    for (QThread* thread : std::exchange(m_threads, {})) {
        thread->wait();
        delete thread;
    }
}

void BackgroundOrderList::start(const MovementContext& context, const QDate& today,
                                const TimelineData& current)
{
    // m_generation and the shared atomic always hold the same value. The worker checks the atomic,
    // and receiveEnd checks m_generation.
    const int generation = ++m_generation;
    m_latest->store(generation);
    m_running = true;
    m_result = {};
    // Without a copy, finished(true) is emitted from inside start() with no rows, which tells the
    // caller to read the list itself.
    if (m_connection && CanOpenCopy(*m_connection) && startThread(generation, context, today, current))
        return;
    receiveEnd(generation, Result{});
}

void BackgroundOrderList::cancel()
{
    // The count is raised even when nothing runs, so a result already on its way is dropped.
    m_latest->store(++m_generation);
    if (!m_running)
        return;
    m_running = false;
    m_result = {};
    emit finished(false);
}

bool BackgroundOrderList::startThread(int generation, const MovementContext& context, const QDate& today,
                                      const TimelineData& current)
{
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("OrderList"));
    auto* worker = new Worker;
    worker->moveToThread(thread);
    // The worker is freed in its own thread once that thread's loop ends.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    // Opened while this thread waits: the source's settings are read as they are now.
    bool opened = false;
    const QString name = UniqueConnectionName(QStringLiteral("OrderList"));
    DatabaseConnection* source = m_connection;
    // The call blocks until the copy is opened in the worker thread. That keeps the connection in
    // the thread that uses it, and keeps the by-reference captures valid.
    QMetaObject::invokeMethod(
        worker,
        [&] {
            worker->connection = std::make_unique<DatabaseConnection>(name);
            opened = worker->connection->openCopyOf(*source);
            if (!opened)
                worker->connection.reset();
        },
        Qt::BlockingQueuedConnection);
    // start() then falls back to the no-background path.
    if (!opened) {
        thread->quit();
        thread->wait();
        delete thread;
        return false;
    }
    m_threads.push_back(thread);
    // The thread is removed and deleted once it has finished.
    connect(thread, &QThread::finished, this, [this, thread] { endThread(thread); });
    // The text as the caller's query sends it, prefix and all: its result is found by that text.
    const QString text = ApplyTablePrefix(OrderListStatement(context).join(QLatin1String("\r\n")));
    const std::shared_ptr<std::atomic_int> latest = m_latest;
    // The context, date and timeline are captured by value, because the caller's objects may
    // change before the worker runs.
    QMetaObject::invokeMethod(worker, [this, worker, generation, latest, text, context, today, current] {
        if (latest->load() == generation) {
            Result result = Load(*worker->connection, text, context, today, current);
            // The result is handed to the owner's thread, where receiveEnd runs.
            QMetaObject::invokeMethod(this, [this, generation, result = std::move(result)]() mutable {
                receiveEnd(generation, std::move(result));
            });
        }
        // The connection is closed in the thread that opened it. Quitting ends the thread and,
        // through finished, reaches endThread.
        worker->connection.reset();
        QThread::currentThread()->quit();
    });
    return true;
}

void BackgroundOrderList::receiveEnd(int generation, Result result)
{
    // If start() has given generation 1 and then 2, the late result of load 1 is ignored here.
    if (generation != m_generation)
        return;
    m_running = false;
    m_result = std::move(result);
    emit finished(true);
}

void BackgroundOrderList::endThread(QThread* thread)
{
    // The destructor has already taken its threads out of the list, so those are not found here.
    const auto at = std::find(m_threads.begin(), m_threads.end(), thread);
    if (at == m_threads.end())
        return;
    m_threads.erase(at);
    thread->wait();
    delete thread;
}
