#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <memory>

class DatabaseConnection;
class QThread;

namespace background_query {
class Reader;
}

// A read-only statement run on a connection of its own in a thread of its own, its rows handed over
// page by page as they are read, so that the user interface never waits for the server. A newer
// statement supersedes an older one: the older one's rows are dropped and its reading stops at the next
// row. Without a second connection (an in-memory database, a server that refuses one) the statement
// runs in the caller's thread instead, with the same signals.
class BackgroundQuery : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFirstPage = 200;  // rows before the first hand-over: a screen and more
    static constexpr int kLaterPage = 5000; // rows per later hand-over

    explicit BackgroundQuery(DatabaseConnection* connection, QObject* parent = nullptr);
    ~BackgroundQuery() override;

    // Sends `statement` as it is (the table prefix applied) and drops what an earlier one still reads.
    void start(const QString& statement);
    // Drops the running statement's rows; its reading stops soon.
    void cancel();
    bool isRunning() const { return m_running; }
    bool inBackground() const { return m_thread != nullptr; }

signals:
    // `rows` holds fieldNames.size() values a row; `last` says the result is complete. Each statement
    // ends with exactly one call with last = true or one failed().
    void rowsRead(const QStringList& fieldNames, const QVariantList& rows, bool last);
    // The database's message.
    void failed(const QString& message);

private:
    friend class background_query::Reader;

    void startThread(DatabaseConnection* connection);
    void receive(int generation, const QStringList& fieldNames, const QVariantList& rows, bool last);
    void receiveError(int generation, const QString& message);

    std::shared_ptr<std::atomic_int> m_latest = std::make_shared<std::atomic_int>(0);
    QThread* m_thread = nullptr;
    background_query::Reader* m_reader = nullptr;
    int m_generation = 0;
    bool m_running = false;
};
