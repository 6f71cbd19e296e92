/*
 * Runs SQL statements away from the caller and hands back their rows in pages. BackgroundQuery
 * tries to give a Reader its own copy of the connection in a worker thread. When no copy can be
 * opened, the Reader shares the caller's connection and reads synchronously in the caller's
 * thread. A shared atomic generation lets start and cancel supersede a running read: the Reader
 * checks it before each row, and receive and receiveError drop any result whose generation is no
 * longer current. Results arrive as rowsRead pages with the last one flagged, or as failed.
 */
#include "core/data/BackgroundQuery.h"

#include "core/data/ConnectionCopy.h"
#include "core/data/DatabaseConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace background_query {

// Lives in the query thread (or, without one, in the caller's) and reads one statement at a time.
class Reader : public QObject
{
public:
    // latest is shared with BackgroundQuery, which raises it on each start and cancel.
    Reader(BackgroundQuery* receiver, std::shared_ptr<std::atomic_int> latest)
        : m_receiver(receiver), m_latest(std::move(latest))
    {
    }

    // Only in the query thread.
    bool openCopyOf(const DatabaseConnection& source, const QString& name)
    {
        // When the copy does not open, the connection object is dropped, so the reader holds no
        // unopened connection.
        m_own = std::make_unique<DatabaseConnection>(name);
        if (m_own->openCopyOf(source))
            return true;
        m_own.reset();
        return false;
    }
    void useConnection(DatabaseConnection* connection) { m_shared = connection; }
    void closeConnection() { m_own.reset(); }

    // Rows are flattened field by field into one list, so a page of n rows with f fields holds n*f
    // values.
    void read(int generation, const QString& statement)
    {
        // A read queued behind a newer start or a cancel is skipped before it executes.
        if (superseded(generation))
            return;
        QSqlQuery query(connection()->database());
        query.setForwardOnly(true);
        if (!query.exec(statement)) {
            fail(generation, query.lastError().text());
            return;
        }
        const QStringList fields = FieldNames(query.record());
        QVariantList rows;
        int count = 0;
        int page = BackgroundQuery::kFirstPage;
        while (query.next()) {
            if (superseded(generation))
                return;
            for (int i = 0; i < fields.size(); ++i)
                rows.append(query.value(i));
            // The first page goes out after kFirstPage rows, later ones every kLaterPage rows. For
            // example, if these were 2 and 3, seven rows would arrive as 2, 3 and a last page of
            // 2, and five rows as 2, 3 and an empty last page.
            if (++count == page) {
                hand(generation, fields, std::exchange(rows, {}), false);
                count = 0;
                page = BackgroundQuery::kLaterPage;
            }
        }
        // A closing page always follows, even an empty one, so the receiver learns the read is
        // done. An error met while fetching takes its place.
        if (query.lastError().isValid())
            fail(generation, query.lastError().text());
        else
            hand(generation, fields, rows, true);
    }

private:
    DatabaseConnection* connection() const { return m_own ? m_own.get() : m_shared; }
    bool superseded(int generation) const { return m_latest->load() != generation; }

    // A name that comes again is told apart as NAME_1, NAME_2, …; the first keeps its name.
    static QStringList FieldNames(const QSqlRecord& record)
    {
        QStringList names;
        for (int i = 0; i < record.count(); ++i) {
            QString name = record.fieldName(i);
            // Example: the columns ID, NAME and id give ID, NAME and id_1, because the comparison
            // ignores case.
            for (int n = 1; names.contains(name, Qt::CaseInsensitive); ++n)
                name = record.fieldName(i) + QLatin1Char('_') + QString::number(n);
            names << name;
        }
        return names;
    }

    // Direct in the caller's thread, queued from the query thread; dropped if the receiver is gone.
    void hand(int generation, const QStringList& fields, const QVariantList& rows, bool last)
    {
        BackgroundQuery* receiver = m_receiver;
        QMetaObject::invokeMethod(m_receiver, [=] { receiver->receive(generation, fields, rows, last); });
    }
    void fail(int generation, const QString& message)
    {
        BackgroundQuery* receiver = m_receiver;
        QMetaObject::invokeMethod(m_receiver, [=] { receiver->receiveError(generation, message); });
    }

    BackgroundQuery* m_receiver;
    std::shared_ptr<std::atomic_int> m_latest;
    std::unique_ptr<DatabaseConnection> m_own;
    DatabaseConnection* m_shared = nullptr;
};

} // namespace background_query

using background_query::Reader;

BackgroundQuery::BackgroundQuery(DatabaseConnection* connection, QObject* parent) : QObject(parent)
{
    // Without a connection, or with one that cannot be copied, no thread is started.
    if (connection && CanOpenCopy(*connection))
        startThread(connection);
    // startThread leaves m_thread null when the copy fails to open, and this falls back to a
    // reader in the caller's thread over the shared connection.
    if (!m_thread) {
        m_reader = new Reader(this, m_latest);
        m_reader->useConnection(connection);
    }
}

void BackgroundQuery::startThread(DatabaseConnection* connection)
{
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("BackgroundQuery"));
    auto* reader = new Reader(this, m_latest);
    reader->moveToThread(thread);
    thread->start();
    bool opened = false;
    const QString name = UniqueConnectionName(QStringLiteral("BackgroundQuery"));
    // This blocks until the query thread has tried to open the copy, so opened is set, and the
    // by-reference capture is still valid, when it is read.
    QMetaObject::invokeMethod(
        reader, [&] { opened = reader->openCopyOf(*connection, name); }, Qt::BlockingQueuedConnection);
    if (opened) {
        m_thread = thread;
        m_reader = reader;
        return;
    }
    // On failure the thread is stopped and the reader deleted, since the reader never served a
    // query.
    thread->quit();
    thread->wait();
    delete reader;
    delete thread;
}

BackgroundQuery::~BackgroundQuery()
{
    // cancel first makes any queued or running read stop at its next check.
    cancel();
    if (m_thread) {
        // The connection belongs to the query thread and is closed there, after the statement read now.
        Reader* reader = m_reader;
        QMetaObject::invokeMethod(
            reader, [reader] { reader->closeConnection(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
    // With a thread, the reader is deleted only after the thread has stopped.
    delete m_reader;
}

void BackgroundQuery::start(const QString& statement)
{
    // The generation is stored before the read is queued, so the reader sees it as current; an
    // older read still running stops at its next row.
    const int generation = ++m_generation;
    m_latest->store(generation);
    m_running = true;
    Reader* reader = m_reader;
    // Without a thread the whole statement is read here, and every rowsRead or failed is emitted
    // before start returns.
    if (m_thread)
        QMetaObject::invokeMethod(reader, [=] { reader->read(generation, statement); });
    else
        reader->read(generation, statement);
}

void BackgroundQuery::cancel()
{
    // Raising the counter supersedes the current read, and no statement ever runs under this
    // generation.
    m_latest->store(++m_generation);
    m_running = false;
}

void BackgroundQuery::receive(int generation, const QStringList& fieldNames, const QVariantList& rows,
                              bool last)
{
    // Pages from a cancelled or replaced read are dropped, including pages already queued.
    if (generation != m_generation)
        return;
    if (last)
        m_running = false;
    emit rowsRead(fieldNames, rows, last);
}

void BackgroundQuery::receiveError(int generation, const QString& message)
{
    if (generation != m_generation)
        return;
    m_running = false;
    emit failed(message);
}
