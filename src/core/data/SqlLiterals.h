#pragma once

#include <QDate>
#include <QString>

// Every value that goes into SQL passes through these, in the spelling of the current database type.

// Trimmed, cut to maxLength (0 = no limit), "NULL" for an empty text when asked; apostrophes become
// the acute accent except in rich text, where they are doubled; backslashes doubled on MySQL.
QString SqlStringLiteral(const QString& text, bool nullWhenEmpty = false, int maxLength = 0);

// The date without its time of day; an invalid date is "no date".
QString SqlDateValueLiteral(const QDate& date);

QString IntToSqlText(qint64 value);
