#pragma once

#include <QString>

// The kind of database the suite runs on; a process-wide value that shapes literals and table names.
enum TDatabaseType : unsigned char
{
    dbtNone = 0,
    dbtInterbase = 1,
    dbtMSSQL = 2,
    dbtMySQL = 3,
    dbtOracle = 4,
    dbtSQLite = 5, // the embedded default of this program
};

TDatabaseType DatabaseType();
QString TablePrefix();

// Trims and upper-cases the configured name and sets the type. An unknown name shows the message
// naming it and sets dbtNone; the caller then ends the program.
TDatabaseType SetDatabaseType(const QString& driverName);

// Sets the process-wide prefix put in place of "~": "" and "." give none, others end with ".".
QString SetTablePrefix(const QString& prefix);

// Sets both values directly (tests, tools).
void SetDatabaseTypeAndPrefix(TDatabaseType type, const QString& prefix);
