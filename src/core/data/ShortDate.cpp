/*
 * Reads and writes the dates and times that planners see. Strict short-format reading,
 * language-dependent writing and the trimming of stored times to hours and minutes each stand
 * alone. Typed input goes through two patterns whose captured day, month and year all end in
 * DateOfParts. A year outside 1 to 9999, or a day or month the calendar lacks, ends as an invalid
 * QDate.
 */
#include "core/data/ShortDate.h"

#include "core/app/DisplayFormat.h"

#include <QRegularExpression>
#include <QTime>
#include <cstdlib>

namespace {

bool IsFieldYear(int year)
{
    // QDate takes negative years; a date field does not.
    return year >= 1 && year <= 9999;
}

// Day and month alone: of the dates around today the nearest, so that "1.1." typed in December means
// the coming January and "20.12." typed in January the past December. On a tie the later one wins:
// planners look ahead.
QDate NearestDayAndMonth(int day, int month, const QDate& today)
{
    QDate nearest;
    // Tries next, this and last year in that order; because only a strictly smaller distance
    // replaces the pick, a tie keeps the later year. For example, on 1 July "1.1." finds 1 January
    // of next year 184 days ahead and this year's 181 days back, and takes this year's. A 29
    // February is valid only in a leap year among the three.
    for (int year = today.year() + 1; year >= today.year() - 1; --year) {
        const QDate candidate = IsFieldYear(year) ? QDate(year, month, day) : QDate();
        if (candidate.isValid() &&
            (!nearest.isValid() || std::abs(candidate.daysTo(today)) < std::abs(nearest.daysTo(today))))
            nearest = candidate;
    }
    return nearest;
}

QDate DateOfParts(const QString& day, const QString& month, const QString& year, const QDate& today)
{
    // Without `today` there is nothing to measure against, so no date at all.
    if (year.isEmpty())
        return today.isValid() ? NearestDayAndMonth(day.toInt(), month.toInt(), today) : QDate();
    // Only a two-digit year is moved to this century: "27" is 2027, while "0027" stays year 27.
    const int y = year.size() == 2 ? 2000 + year.toInt() : year.toInt();
    return IsFieldYear(y) ? QDate(y, month.toInt(), day.toInt()) : QDate();
}

} // namespace

QDate DateFromShortText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    int year = match.captured(3).toInt();
    // Two digits count as 20yy here too, but no year range check applies beyond what QDate
    // accepts.
    if (match.captured(3).size() == 2)
        year += 2000;
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

QString ShortDateText(const QDate& date)
{
    return date.isValid() ? date.toString(ShortDateFormat()) : QString();
}

QDate DateFromTypedText(const QString& text, const QDate& today)
{
    // The third group and its separator are both optional, so "1.3", "1.3." and "1-3-27" all
    // match; a missing year leaves group 3 empty, which chooses the nearest day and month.
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2})[.,/-](\\d{1,2})(?:[.,/-](\\d{2}|\\d{4})?)?$"));
    // Used only when the separated form fails: "010327" splits as 01, 03, 27 and gives 1 March
    // 2027.
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = separated.match(trimmed);
    if (!match.hasMatch())
        match = digitsOnly.match(trimmed);
    if (!match.hasMatch())
        return {};
    return DateOfParts(match.captured(1), match.captured(2), match.captured(3), today);
}

QString ShortTimeText(const QString& stored)
{
    const QString text = stored.trimmed();
    // Accepts one- or two-digit hours, so "8:05:00" also reads "08:05".
    for (const QString& format : {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss")}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm"));
    }
    return stored;
}
