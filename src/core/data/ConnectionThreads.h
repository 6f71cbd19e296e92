#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class DatabaseConnection;
class QThread;

// Threads that each run one job on a copy of a connection, opened in that thread: a long read that
// must not hold up the window. A thread ends when its job returned; the owner waits for those still
// ending before it goes.
class ConnectionThreads : public QObject
{
    Q_OBJECT

public:
    // The job may close the copy itself (reset it) before it hands its result over.
    using Job = std::function<void(std::unique_ptr<DatabaseConnection>& connection)>;

    explicit ConnectionThreads(QObject* parent = nullptr);
    ~ConnectionThreads() override;

    // Runs `job` in a new thread named `name` on a copy of `source`, whose settings are read as they
    // are now. False, with nothing run, when the copy could not be opened.
    bool run(const QString& name, const DatabaseConnection& source, Job job);
    bool empty() const { return m_threads.empty(); }
    // Waits for every thread still running.
    void waitForAll();

private:
    void end(QThread* thread);

    std::vector<QThread*> m_threads;
};
