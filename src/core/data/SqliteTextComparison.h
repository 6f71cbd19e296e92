#pragma once

#include <QSqlDatabase>
#include <QString>

// SQLite's own comparisons stay as they are (the collations NOCASE and BINARY, upper(), lower(), LIKE),
// so that a connection of this program never disagrees with an index another SQLite tool wrote: key
// columns declared COLLATE NOCASE ignore the case of ASCII letters and nothing more. What the servers'
// collations do beyond that, the searches ask for by name: VMDISPO_UPPER(x) upper-cases every letter
// (umlauts included, one character for one, as UpperAsDatabase does), through SqlUpper (SqlLiterals.h).
// True when set up; else false with the reason in `error`.
bool UseSuiteTextComparison(const QSqlDatabase& db, QString* error = nullptr);
