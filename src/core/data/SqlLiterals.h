#pragma once

#include <QDate>
#include <QString>

// Every value that goes into SQL passes through these, in the spelling of the current database type.

// The one place where a value is put between apostrophes: every apostrophe doubled, and on MySQL every
// backslash (its string literals read a backslash as an escape). Nothing else is changed.
QString SqlQuoted(const QString& value);

// Trimmed, cut to maxLength (0 = no limit), "NULL" for an empty text when asked; apostrophes become
// the acute accent except in rich text, where they are doubled; backslashes doubled on MySQL.
QString SqlStringLiteral(const QString& text, bool nullWhenEmpty = false, int maxLength = 0);
// The value SqlStringLiteral puts between the apostrophes, unquoted: what a statement binds to a "?" to
// compare as the literal would.
QString SqlStringValue(const QString& text, int maxLength = 0);

// The date without its time of day; an invalid date is "no date".
QString SqlDateValueLiteral(const QDate& date);

QString IntToSqlText(qint64 value);

// UPPER() of the current database around an SQL expression. On SQLite (and an unset type) that is the
// program's own VMDISPO_UPPER (SqliteTextComparison.h): SQLite's upper() knows ASCII letters only, and
// replacing it would contradict an index another SQLite tool built on upper().
QString SqlUpper(const QString& expression);
