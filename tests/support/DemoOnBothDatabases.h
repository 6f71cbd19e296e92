#pragma once

#include "DemoData.h"
#include "support/MariaDbEnvironment.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

// The test server's demo data and the same day's demo data in a fresh SQLite file, both opened as the
// program opens them.
struct DemoOnBothDatabases
{
    explicit DemoOnBothDatabases(const QString& name)
        : sqlite(name + QStringLiteral("Sqlite")), maria(name + QStringLiteral("Maria"))
    {
    }

    // Empty when both are open, else what failed.
    QString open(const MariaDbEnvironment& env)
    {
        DemoDataOptions demo;
        demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
        demo.today = env.today;
        GenerateDemoData(demo);
        if (!OpenSuiteFile(sqlite, demo.sqliteFile))
            return QStringLiteral("SQLite: ") + sqlite.lastError();
        if (!OpenMariaDbNatively(maria, env))
            return QStringLiteral("MariaDB: ") + maria.lastError();
        return QString();
    }

    TempFolder dir;
    DatabaseConnection sqlite;
    DatabaseConnection maria;
};
