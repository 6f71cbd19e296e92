#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

// Small value helpers shared by several subsystems.

// A value from outside (database, file, command line) as int, only when int holds it: QVariant::toInt
// wraps 4294967297 to 1, and casting a double beyond int (or NaN, inf) is undefined. Integers and
// integer texts as they are, other numbers rounded to the nearest (halves away from 0), a text with a
// decimal point only when it is whole ("12.0"); NULL and anything else give nothing.
std::optional<int> IntFromValue(const QVariant& value);

// A loosely written time of day ("8,30", "8-30", "08:30", "8"); an empty or unreadable text gives the
// default.
QTime TimeFromText(const QString& text, const QTime& defaultTime);

// Minutes 0-14 to :00, 15-44 to :30, 45-59 to the next full hour; 24:00 becomes 23:59. Seconds and
// milliseconds are kept.
QTime RoundToHalfHour(const QTime& time);
inline QTime RoundToHalfHour(const QDateTime& dateTime)
{
    return RoundToHalfHour(dateTime.time());
}

// firstDayOfWeek: 1 = Sunday … 7 = Saturday; anything else means Monday. With Monday this is the ISO
// week number.
int WeekOfYear(int firstDayOfWeek, const QDate& date);

// Replaces occurrences of `find` from the left; count > 0 limits the replacements. A replacement that
// contains the find text is never searched again.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement, bool caseSensitive,
                    int count = 0);

// Skips leading separators, returns the field up to the next separator and removes it from `text`;
// the separator behind it stays for the next call, so empty fields are skipped.
QString NextToken(QString& text, QChar separator);
