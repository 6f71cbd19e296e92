#pragma once

#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"

// Opens a suite database file the way the program does (SQLite, read-only), with an empty table prefix.
inline bool OpenSuiteFile(DatabaseConnection& connection, const QString& file)
{
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    ConnectionSettings settings;
    settings.strDatabaseName = file;
    int variant = 0;
    return MakeADOConnectionString(connection, settings, variant);
}
