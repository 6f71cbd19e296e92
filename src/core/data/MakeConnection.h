#pragma once

#include "core/data/ConnectionStrings.h"

class DatabaseConnection;

// Builds the connection for the current database type and opens it, with the suite's warnings.
// MySQL first tries the data source name, then falls back to the driver string for the rest of the
// run (iMySQLConncetionVariante 0 → 1) and records that fallback once in the main INI file. Oracle and
// InterBase are accepted but not connected. Returns whether the connection is open.
bool MakeADOConnectionString(DatabaseConnection& connection, const ConnectionSettings& settings,
                             int& iMySQLConncetionVariante);
