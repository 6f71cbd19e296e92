#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

// Writes a small suite database (SQLite) with the user tables and the parameter table, the user DEMO
// (branch ZENT) and any further statements; the module opens it read-only afterwards.
inline void WriteSuiteDatabase(const QString& file, const QStringList& extraStatements = {})
{
    const QString name = QStringLiteral("suite-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        QStringList statements{
            QStringLiteral("create table TALUSER (ID integer, KURZNAME varchar(10), FILIALE varchar(5))"),
            QStringLiteral("insert into TALUSER values (1, 'DEMO', 'ZENT'), (2, 'ANNA', 'NORD')"),
            QStringLiteral("create table TALPARAM (PARAMNAME varchar(40), PARAMVARIANTE varchar(40), "
                           "PARAMTEXT1 varchar(255))"),
        };
        statements << extraStatements;
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}
