#include "core/data/DatabaseConnection.h"

#include "core/data/SqliteTextComparison.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseConnection)
};

// Clears `gaveUp` when this thread's event loop waits for events at `level` or above: the action that
// lost the server is over and the program waits for the next. A message box of that action (a loop
// one level deeper) does not end it.
void EndActionWhenIdle(std::shared_ptr<std::atomic_bool> gaveUp, int level)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    auto hook = std::make_shared<QMetaObject::Connection>();
    *hook = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [gaveUp, level, hook] {
        if (QThread::currentThread()->loopLevel() > level)
            return;
        gaveUp->store(false);
        QObject::disconnect(*hook);
    });
}

} // namespace

DatabaseConnection::DatabaseConnection(QString connectionName) : m_name(std::move(connectionName)) {}

DatabaseConnection::~DatabaseConnection()
{
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

bool DatabaseConnection::open(const ConnectionParameters& p)
{
    closeDatabase();
    m_sessionRefused = false;
    m_programParams.reset();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase db = QSqlDatabase::addDatabase(p.driver, m_name);
    if (!db.isValid()) {
        m_lastError = Text::tr("Der Datenbank-Treiber %1 ist nicht installiert.").arg(p.driver);
        return false;
    }
    db.setDatabaseName(p.databaseName);
    db.setConnectOptions(p.connectOptions);
    if (!p.host.isEmpty())
        db.setHostName(p.host);
    if (p.port > 0)
        db.setPort(p.port);
    if (!p.user.isEmpty())
        db.setUserName(p.user);
    if (!p.password.isEmpty())
        db.setPassword(p.password);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    m_lastError.clear();
    m_gaveUp->store(false);
    m_type = p.type;
    m_parameters = p;
    if (!prepareSession()) {
        db.close();
        return false;
    }
    return true;
}

bool DatabaseConnection::openCopyOf(const DatabaseConnection& source)
{
    closeDatabase();
    m_sessionRefused = false;
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    // The overload by name may be called from any thread.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(source.name(), m_name);
    if (!db.isValid() || !db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    m_lastError.clear();
    m_type = source.m_type;
    m_parameters = source.m_parameters;
    if (!prepareSession()) {
        db.close();
        return false;
    }
    return true;
}

bool DatabaseConnection::reconnect()
{
    if (m_parameters.driver.isEmpty() || gaveUpOnServer())
        return false;
    const ConnectionParameters parameters = m_parameters;
    if (open(parameters))
        return true;
    m_gaveUp->store(true);
    if (const int level = QThread::currentThread()->loopLevel(); level > 0)
        EndActionWhenIdle(m_gaveUp, level);
    return false;
}

bool DatabaseConnection::answers() const
{
    QSqlQuery probe(database());
    return probe.exec(QStringLiteral("SELECT 1")) && probe.next();
}

// Each new session of the server is set up alike: read-only where the server can enforce that (the
// module never writes business data), and on MS SQL Server German, so that date literals written
// day.month.year are read so. SQLite gets the program's text functions before its first statement.
// A session that cannot be made read-only is not used: nothing the program sends may ever write.
bool DatabaseConnection::prepareSession()
{
    m_sessionRefused = false;
    if (database().driverName() == QLatin1String("QSQLITE") &&
        !UseSuiteTextComparison(database(), &m_lastError))
        return false;
    QSqlQuery query(database());
    const auto readOnly = [&](const QString& statement) {
        if (query.exec(statement))
            return true;
        m_sessionRefused = true;
        m_lastError = Text::tr("Die Verbindung lässt sich nicht auf Nur-Lesen stellen (%1) und wird deshalb "
                               "nicht verwendet: %2")
                          .arg(statement, query.lastError().text());
        return false;
    };
    if (m_type == dbtMySQL)
        return readOnly(QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
    if (m_type == dbtSQLite)
        return readOnly(QStringLiteral("PRAGMA query_only = ON"));
    if (m_type == dbtMSSQL && !query.exec(QStringLiteral("SET LANGUAGE German"))) {
        m_lastError = query.lastError().text();
        return false;
    }
    return true;
}

void DatabaseConnection::close()
{
    // Closed on purpose: never opened again behind the caller's back.
    m_parameters = {};
    closeDatabase();
}

std::optional<FetchedResult> DatabaseConnection::takeFetchedAhead(const QString& text)
{
    if (m_ahead.isEmpty())
        return std::nullopt;
    const auto found = m_ahead.find(text);
    if (found == m_ahead.end())
        return std::nullopt;
    FetchedResult result = std::move(found.value());
    m_ahead.erase(found);
    return result;
}

void DatabaseConnection::closeDatabase()
{
    m_ahead.clear();
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
}

bool DatabaseConnection::isConnected() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase DatabaseConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}
