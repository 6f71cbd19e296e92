#pragma once

#include "DemoData.h"
#include "support/CliRun.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

// The installation the CLI tests log in to: the demo data of `today` in demo.sqlite and the main INI file
// VELMAR.INI (SQLite, a user root of its own) in `dir`. Returns the database file.
inline QString WriteCliDemoInstallation(const TempFolder& dir, const QDate& today = QDate(2026, 12, 12))
{
    DemoDataOptions demo;
    demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
    demo.today = today;
    GenerateDemoData(demo);
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), SqliteSuiteIni(dir, QStringLiteral("demo.sqlite")));
    return demo.sqliteFile;
}

// A copy of the demo database in `dir` as `name`, with `column` of `table` dropped so that every statement
// reading it fails, and its main INI file `iniName`.
inline void WriteDamagedCopy(const TempFolder& dir, const QString& name, const QString& iniName,
                             const char* table, const char* column)
{
    const QString file = dir.path(name);
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(dir.path(QStringLiteral("demo.sqlite")), file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damaged"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery drop(db);
        ASSERT_TRUE(drop.exec(
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(table), QLatin1String(column))))
            << drop.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damaged"));
    WriteSuiteIni(dir, iniName, SqliteSuiteIni(dir, name));
}
