#pragma once

#include "core/data/DatabaseType.h"

#include <QString>
#include <optional>

// `statement` (one SELECT, the table prefix applied) cut to its first `rows` rows in the dialect of
// `type`; nothing where the dialect has no such clause.
std::optional<QString> LimitRows(const QString& statement, int rows, TDatabaseType type);
