#pragma once

#include <QSqlDatabase>
#include <QString>

// SQLite compares text like the suite's servers (MS SQL Server, MySQL/MariaDB with their usual
// case-insensitive collations) once these are on a connection: the collation NOCASE, which the
// project's SQLite schema gives its keys and search texts, ignores the case of every letter (Unicode
// simple case folding, umlauts included; accents still count) and trailing blanks (PAD SPACE); UPPER()
// and LOWER() map every letter; LIKE (with and without ESCAPE) ignores case the same way. ASCII text
// sorts exactly as SQLite's own NOCASE sorts it, so a file other tools wrote stays usable.
// True when set up; else false with the reason in `error`.
bool UseSuiteTextComparison(const QSqlDatabase& db, QString* error = nullptr);
