/*
 * Converts loosely typed outside values and texts into ints and times, rounds times to half hours,
 * numbers the weeks of a year for any first weekday, and replaces or splits text. Each public
 * function stands alone; the helpers in the anonymous namespaces serve only the functions below
 * them. WeekOfYear calls CountWeekStarts up to three times: for the date's own year, for the
 * previous year when the date lies before the first counted week, and for the date a week later
 * when the date is in late December.
 */
#include "core/data/ValueHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Comparing against int's limits in Number's own type keeps the cast defined: a double 3e9 fails
// the upper test and gives nothing, while 2147483647.0 passes and converts exactly.
template <typename Number> std::optional<int> IntIfItFits(Number n)
{
    // False for NaN too.
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return static_cast<int>(n);
    return std::nullopt;
}

// QChar::isDigit takes every script's digits, which the number conversions then refuse.
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<int> IntFromValue(const QVariant& value)
{
    // NULL gives nothing before any conversion is tried, so it never turns into a number.
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Rounding comes before the range check: 2.5 gives 3 and -2.5 gives -3, because std::round
        // goes away from zero; 1e10 and NaN fail in IntIfItFits.
        return IntIfItFits(std::round(value.toDouble()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    // Unsigned values are compared as qulonglong, so a large value cannot wrap into range:
    // 4294967297 exceeds int's maximum and gives nothing.
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong(&ok);
        return ok && n <= static_cast<qulonglong>(std::numeric_limits<int>::max())
                   ? std::optional(static_cast<int>(n))
                   : std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Integer texts take the exact path first, so "2147483648" is refused by the range check
        // and is not read as a double. Only when that fails is the text read as a decimal, which
        // is kept only when whole: "12.0" gives 12, "12.5" gives nothing.
        const qlonglong n = value.toLongLong(&ok);
        if (ok)
            return IntIfItFits(n);
        const double d = value.toDouble(&ok);
        return ok && std::trunc(d) == d ? IntIfItFits(d) : std::nullopt;
    }
    default: {
        // Signed integers and every other type QVariant can convert go through toLongLong with its
        // ok flag and then the int range check.
        const qlonglong n = value.toLongLong(&ok);
        return ok ? IntIfItFits(n) : std::nullopt;
    }
    }
}

QTime TimeFromText(const QString& text, const QTime& defaultTime)
{
    if (text.isEmpty())
        return defaultTime;
    // The common "hh:nn" needs none of the separator juggling below.
    if (text.size() == 5 && text[2] == QLatin1Char(':') && IsAsciiDigit(text[0]) && IsAsciiDigit(text[1]) &&
        IsAsciiDigit(text[3]) && IsAsciiDigit(text[4])) {
        // The digit checks above ensure digitValue gives 0 to 9 here: "08:30" yields 8 and 30.
        const int hours = text[0].digitValue() * 10 + text[1].digitValue();
        const int minutes = text[3].digitValue() * 10 + text[4].digitValue();
        // "24:00" and "12:60" give the default; they are not wrapped.
        return hours <= 23 && minutes <= 59 ? QTime(hours, minutes) : defaultTime;
    }
    // Only the first occurrence of each separator becomes a colon, taken in the order , . / - and
    // blank; any later ones are deleted below. For example, "8-30" becomes "8:30".
    QString t = text;
    for (const QChar c :
         {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-'), QLatin1Char(' ')}) {
        const qsizetype at = t.indexOf(c);
        if (at >= 0)
            t[at] = QLatin1Char(':');
    }
    t.removeIf([](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('/') ||
               c == QLatin1Char('-') || c == QLatin1Char(' ');
    });
    // Cut to five characters, then padded with leading zeros: "8:30" becomes "08:30", "8" becomes
    // "00008" (hour 8, no minutes), and "12:345" keeps "12:34".
    t.truncate(5);
    while (t.size() < 5)
        t.prepend(QLatin1Char('0'));

    // Hours, optionally a colon and minutes; digits only.
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    const QStringView hourText = colon < 0 ? QStringView(t) : QStringView(t).left(colon);
    const QStringView minuteText = colon < 0 ? QStringView() : QStringView(t).mid(colon + 1);
    const auto allDigits = [](QStringView v) { return std::all_of(v.begin(), v.end(), IsAsciiDigit); };
    // A colon needs digits on both sides: "8:" pads to "0008:", which has no minutes and gives the
    // default.
    if (hourText.isEmpty() || !allDigits(hourText) ||
        (colon >= 0 && (minuteText.isEmpty() || !allDigits(minuteText))))
        return defaultTime;
    const int hours = hourText.toInt();
    const int minutes = colon < 0 ? 0 : minuteText.toInt();
    if (hours > 23 || minutes > 59)
        return defaultTime;
    return QTime(hours, minutes);
}

QTime RoundToHalfHour(const QTime& time)
{
    // An invalid time is handed back unchanged.
    if (!time.isValid())
        return time;
    const int minute = time.minute();
    int hour = time.hour();
    int rounded = 0;
    // At 10:50 the hour becomes 11 and the minutes 0. At 23:50 the hour becomes 24, which QTime
    // cannot hold, hence the 23:59 below.
    if (minute >= 15 && minute <= 44)
        rounded = 30;
    else if (minute >= 45)
        ++hour;
    if (hour == 24)
        return QTime(23, 59, time.second(), time.msec());
    return QTime(hour, rounded, time.second(), time.msec());
}

namespace {

// Days of the year that starts on `firstOfYear` which fall on the first day of the week and are not after
// `date`, plus one when the year's first such day is the 5th, 6th or 7th of January. Date arithmetic
// only, so every valid date (also around the year 1) gives an answer.
int CountWeekStarts(const QDate& date, const QDate& firstOfYear, int qtWeekday)
{
    // offset is the number of days from 1 January to the first wanted weekday: with Monday wanted
    // (1) and 1 January a Thursday (4), it is (1 - 4 + 7) % 7 = 4.
    const int offset = (qtWeekday - firstOfYear.dayOfWeek() + 7) % 7;
    const QDate first = firstOfYear.addDays(offset);
    int count = 0;
    if (first <= date)
        count = static_cast<int>(first.daysTo(date) / 7) + 1;
    // With offset 4 the first days of January count as week 1 and the first Monday, 5 January,
    // starts week 2. With offset 3 (1 January a Friday) the first Monday, 4 January, starts week
    // 1, and 1 to 3 January count 0.
    if (offset >= 4)
        ++count;
    return count;
}

QDate FirstOfYear(const QDate& date)
{
    return date.addDays(1 - date.dayOfYear());
}

} // namespace

int WeekOfYear(int firstDayOfWeek, const QDate& date)
{
    if (!date.isValid())
        return 0;
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        firstDayOfWeek = 2;
    // 1 = Sunday … 7 = Saturday to Qt's 1 = Monday … 7 = Sunday.
    const int qtWeekday = firstDayOfWeek == 1 ? 7 : firstDayOfWeek - 1;
    int week = CountWeekStarts(date, FirstOfYear(date), qtWeekday);
    // A count of 0 means the date lies before the year's first counted week, so it takes the
    // previous year's last week, counted up to 31 December.
    if (week == 0) {
        const QDate lastOfPreviousYear = FirstOfYear(date).addDays(-1);
        if (lastOfPreviousYear.isValid())
            week = CountWeekStarts(lastOfPreviousYear, FirstOfYear(lastOfPreviousYear), qtWeekday);
    }
    // Late December can already be in week 1 of the next year. For a Monday three days before a
    // Thursday 1 January, the date a week later counts 2 in the new year, so this Monday gets week
    // 1 instead of 53.
    if (date.month() == 12 && week > 51) {
        const QDate nextWeek = date.addDays(7);
        if (nextWeek.isValid() && CountWeekStarts(nextWeek, FirstOfYear(nextWeek), qtWeekday) == 2)
            week = 1;
    }
    if (week > 53)
        week = 1;
    return week;
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement, bool caseSensitive,
                    int count)
{
    if (find.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // When the replacement contains the find text, each hit is first replaced by the marker, and
    // each marker by the replacement only at the end. Example: "a-a" with find "a" and replacement
    // "aa" passes through "|||-|||" to "aa-aa"; with count 1 it gives "aa-a".
    const bool viaMarker = replacement.contains(find, cs);
    const QString marker = QStringLiteral("|||");
    const QString& insert = viaMarker ? marker : replacement;
    QString result = text;
    qsizetype from = 0;
    int done = 0;
    // A count of 0 or less sets no limit.
    while (count <= 0 || done < count) {
        const qsizetype at = result.indexOf(find, from, cs);
        if (at < 0)
            break;
        result.replace(at, find.size(), insert);
        // The next search starts behind the inserted text.
        from = at + insert.size();
        ++done;
    }
    if (viaMarker)
        result.replace(marker, replacement);
    return result;
}

// With ',' as separator, ",,ab,cd" gives "ab" and leaves ",cd"; the next call gives "cd" and
// leaves an empty text. An empty text, or one of separators only, gives an empty field and ends
// empty.
QString NextToken(QString& text, QChar separator)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == separator)
        ++start;
    qsizetype end = text.indexOf(separator, start);
    if (end < 0)
        end = text.size();
    const QString field = text.mid(start, end - start);
    text.remove(0, end);
    return field;
}
