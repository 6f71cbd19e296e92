/*
 * Holds an SQLite file locked through a connection named "lock" whose exclusive transaction begins
 * on construction. release() rolls it back; the destructor then closes and removes that
 * connection.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <utility>

// Holds an SQLite database file exclusively: another connection's first statement waits until release().
class FileLock
{
public:
    explicit FileLock(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        db.setDatabaseName(file);
        // held is false if either the open or the exclusive begin fails.
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~FileLock()
    {
        release();
        QSqlDatabase::database(QStringLiteral("lock"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    }
    bool held() const { return m_held; }
    void release()
    {
        // The flag is cleared first, so a second release never sends a second ROLLBACK.
        if (std::exchange(m_held, false))
            QSqlQuery(QSqlDatabase::database(QStringLiteral("lock"), false)).exec(QStringLiteral("ROLLBACK"));
    }

private:
    bool m_held = false;
};
