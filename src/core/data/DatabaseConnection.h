#pragma once

#include "core/data/DatabaseType.h"
#include "core/data/FetchedResult.h"

#include <QMultiHash>
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

struct ConnectionParameters
{
    QString driver;       // "QODBC", "QMYSQL", "QSQLITE"
    QString databaseName; // file, database or ODBC connection string
    QString connectOptions;
    QString host;
    int port = -1;
    QString user;
    QString password;             // never logged or shown
    TDatabaseType type = dbtNone; // decides how the session is made read-only
    bool batches = false;         // the server runs several statements sent in one exchange
};

// The one connection every query of the program runs on (the suite calls it ADOConnection1).
// Wraps a named Qt SQL connection; closing or reopening keeps the same name.
class DatabaseConnection
{
public:
    explicit DatabaseConnection(QString connectionName = QStringLiteral("ADOConnection1"));
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // False with lastError() on failure; the session is read-only where the server enforces it.
    bool open(const ConnectionParameters& parameters);
    // A second connection to the same database with the same read-only session, for another thread:
    // call it in the thread that will use this connection. False with lastError() on failure.
    bool openCopyOf(const DatabaseConnection& source);
    // Opens the connection again as the last open() did, for a server that was lost and may be back.
    // Once per action: after a failed attempt it fails at once until the action is over, so that an
    // action whose server went away ends after one wait and one message, not after one wait for every
    // statement left. The action is over when this thread's event loop waits for the next events at
    // the level where the server was lost (not in the loop of a message box the action shows), or when
    // the owner says so: see tryLostServerAgain().
    bool reconnect();
    // Whether the server was lost in this action and connecting anew already failed.
    bool gaveUpOnServer() const { return m_gaveUp->load(); }
    // Lets the next reconnect() try the server again: for owners whose thread runs no event loop (a
    // service's worker before each request, a test between two actions).
    void tryLostServerAgain() { m_gaveUp->store(false); }
    // Whether the server still answers on this connection.
    bool answers() const;
    // Closes the connection for good: reconnect() does not open it again.
    void close();
    bool isConnected() const;
    QString lastError() const { return m_lastError; }
    // Whether the last open() reached the server but the session could not be made read-only: the
    // connection was refused, and another way to the same server would be no better.
    bool sessionRefused() const { return m_sessionRefused; }
    QSqlDatabase database() const;
    const QString& name() const { return m_name; }

    // The program parameters read on this connection (ProgramParams.h answers from them), kept until
    // forgotten: a session reads them once, the window again for every refresh. Names and variants are
    // upper-cased by the server, as the single lookups compare them.
    struct ParamRow
    {
        QString name;
        QString variant;
        QString text; // PARAMTEXT1, trimmed
    };
    std::optional<std::vector<ParamRow>>& programParams() { return m_programParams; }
    void forgetProgramParams() { m_programParams.reset(); }

    // Whether statements can be sent ahead in one exchange (FetchAhead.h).
    bool takesBatches() const { return m_parameters.batches && isConnected(); }
    // Results sent ahead, kept by their statement text until a query sending the same text takes one,
    // or until dropped. A new connection starts without any.
    void keepFetchedAhead(const QString& text, FetchedResult result)
    {
        m_ahead.insert(text, std::move(result));
    }
    std::optional<FetchedResult> takeFetchedAhead(const QString& text);
    bool holdsFetchedAhead(const QString& text) const { return m_ahead.contains(text); }
    void dropFetchedAhead(const QString& text) { m_ahead.remove(text); }

private:
    bool prepareSession();
    void closeDatabase();

    QString m_name;
    QString m_lastError;
    TDatabaseType m_type = dbtNone;
    bool m_sessionRefused = false;
    ConnectionParameters m_parameters; // of the last open(), for reconnect()
    // Shared with the timer that ends the action, which may outlive this connection.
    std::shared_ptr<std::atomic_bool> m_gaveUp = std::make_shared<std::atomic_bool>(false);
    std::optional<std::vector<ParamRow>> m_programParams;
    QMultiHash<QString, FetchedResult> m_ahead;
};
