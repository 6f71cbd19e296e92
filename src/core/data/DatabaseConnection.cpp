#include "core/data/DatabaseConnection.h"

#include <QSqlError>
#include <QSqlQuery>

DatabaseConnection::DatabaseConnection(QString connectionName) : m_name(std::move(connectionName)) {}

DatabaseConnection::~DatabaseConnection()
{
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

bool DatabaseConnection::open(const ConnectionParameters& p)
{
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase db = QSqlDatabase::addDatabase(p.driver, m_name);
    if (!db.isValid()) {
        m_lastError = QStringLiteral("Der Datenbank-Treiber %1 ist nicht installiert.").arg(p.driver);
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
    m_type = p.type;
    makeReadOnly(p.type);
    return true;
}

bool DatabaseConnection::openCopyOf(const DatabaseConnection& source)
{
    close();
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
    makeReadOnly(m_type);
    return true;
}

void DatabaseConnection::makeReadOnly(TDatabaseType type)
{
    // The module never writes business data; where the server can enforce that, it does.
    QSqlQuery query(database());
    if (type == dbtMySQL)
        query.exec(QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
    else if (type == dbtSQLite)
        query.exec(QStringLiteral("PRAGMA query_only = ON"));
}

void DatabaseConnection::close()
{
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
