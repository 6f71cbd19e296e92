/*
 * Each run starts a QThread with a Worker moved into it and opens the copy of the source inside
 * that thread while the caller blocks. It then queues the job, after which the worker closes the
 * copy and quits its thread. The thread's finished signal brings end() back in the owner's thread,
 * which removes, joins and deletes it. m_threads holds exactly the threads whose job was queued
 * and not yet ended; waitForAll and the destructor join whatever is left.
 */
#include "core/data/ConnectionThreads.h"

#include "core/data/ConnectionCopy.h"
#include "core/data/DatabaseConnection.h"

#include <QThread>
#include <algorithm>

namespace {

// Lives in its thread with the connection it opened there.
struct Worker : QObject
{
    // Created, used and reset only inside the worker's thread.
    std::unique_ptr<DatabaseConnection> connection;
};

} // namespace

ConnectionThreads::ConnectionThreads(QObject* parent) : QObject(parent) {}

ConnectionThreads::~ConnectionThreads()
{
    waitForAll();
}

void ConnectionThreads::waitForAll()
{
    // The list is emptied first, so an end() delivered later finds nothing and deletes no thread
    // twice.
    for (QThread* thread : std::exchange(m_threads, {})) {
        thread->wait();
        delete thread;
    }
}

bool ConnectionThreads::run(const QString& name, const DatabaseConnection& source, Job job)
{
    auto* thread = new QThread;
    thread->setObjectName(name);
    auto* worker = new Worker;
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    // Opened while this thread waits, so that `source` is not read while it changes.
    bool opened = false;
    const QString connectionName = UniqueConnectionName(name);
    // BlockingQueuedConnection makes the caller wait, so capturing locals by reference is valid
    // and `opened` is set before it is read.
    QMetaObject::invokeMethod(
        worker,
        [&] {
            worker->connection = std::make_unique<DatabaseConnection>(connectionName);
            opened = worker->connection->openCopyOf(source);
            if (!opened)
                worker->connection.reset();
        },
        Qt::BlockingQueuedConnection);
    // A failed copy's thread is joined and deleted here and never enters m_threads.
    if (!opened) {
        thread->quit();
        thread->wait();
        delete thread;
        return false;
    }
    m_threads.push_back(thread);
    // Queued to this object's thread, since finished is emitted in the ending thread.
    connect(thread, &QThread::finished, this, [this, thread] { end(thread); });
    QMetaObject::invokeMethod(worker, [worker, job = std::move(job)] {
        job(worker->connection);
        // The copy is closed before the thread quits, so it is destroyed in the thread that opened
        // it.
        worker->connection.reset();
        QThread::currentThread()->quit();
    });
    return true;
}

void ConnectionThreads::end(QThread* thread)
{
    const auto at = std::find(m_threads.begin(), m_threads.end(), thread);
    // Not found when waitForAll already took and deleted the thread.
    if (at == m_threads.end())
        return;
    m_threads.erase(at);
    thread->wait();
    delete thread;
}
