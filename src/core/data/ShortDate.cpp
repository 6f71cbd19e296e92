#include "core/data/ShortDate.h"

#include <QRegularExpression>

namespace {

QDate DateOfParts(const QString& day, const QString& month, const QString& year, const QDate& reference)
{
    int y = year.isEmpty() ? reference.year() : year.toInt();
    if (year.size() == 2)
        y += 2000;
    // QDate takes negative years; a date field does not.
    if (y < 1 || y > 9999)
        return {};
    return QDate(y, month.toInt(), day.toInt());
}

} // namespace

QDate DateFromShortText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    int year = match.captured(3).toInt();
    if (match.captured(3).size() == 2)
        year += 2000;
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

QString ShortDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate DateFromTypedText(const QString& text, const QDate& reference)
{
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2})[.,/-](\\d{1,2})(?:[.,/-](\\d{2}|\\d{4})?)?$"));
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = separated.match(trimmed);
    if (!match.hasMatch())
        match = digitsOnly.match(trimmed);
    if (!match.hasMatch())
        return {};
    return DateOfParts(match.captured(1), match.captured(2), match.captured(3), reference);
}
