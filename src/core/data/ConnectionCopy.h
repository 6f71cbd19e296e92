#pragma once

#include <QString>

class DatabaseConnection;

// Whether a second connection (DatabaseConnection::openCopyOf) reaches the same data: a copy of an
// in-memory SQLite database would be another, empty database.
bool CanOpenCopy(const DatabaseConnection& connection);

// A connection name no other connection of this process has: `prefix` and a running number.
QString UniqueConnectionName(const QString& prefix);
