/*
 * Maps the date bar's period choices to lengths in days and words the messages for a period that
 * is too long or ends before it starts; PeriodEndForChoice and TodayPeriod derive a new period
 * from a start.
 */
#include "core/dispo/PeriodRules.h"

#include "core/data/ShortDate.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PeriodRules)
};

// "2 Monate" are ten weeks, not 62 days.
constexpr std::array<int, 10> kPeriodDays{7, 14, 31, 42, 70, 93, 189, 279, 372, 558};

QString Short(const QDate& date)
{
    return ShortDateText(date);
}

} // namespace

int GetPeriodDays(int index)
{
    // An index outside the ten choices, e.g. -1 when none is chosen, gives 31 days.
    if (index < 0 || index >= static_cast<int>(kPeriodDays.size()))
        return 31;
    return kPeriodDays[static_cast<size_t>(index)];
}

QDate PeriodEndForChoice(const QDate& start, const QDate& end, int choice)
{
    if (start.daysTo(end) + 1 <= 0)
        return end;
    // The end counts the start day, e.g. choice 0 from 1.3. gives 7.3.
    return start.addDays(GetPeriodDays(choice) - 1);
}

QString PeriodTooLongMessage(const QDate& start, const QDate& end)
{
    // Both ends count, so 1.1. to 31.1. is 31 days.
    const qint64 days = start.daysTo(end) + 1;
    if (days <= kMaxPeriodDays)
        return QString();
    return Text::tr("Der Zeitraum vom %1 bis %2 ist zu lang: er umfasst %3 Tage, berechnet werden "
                    "höchstens %4 Tage (100 Jahre).")
        .arg(Short(start), Short(end), QString::number(days), QString::number(kMaxPeriodDays));
}

QString PeriodExtensionQuestion(const QDate& start, const QDate& end)
{
    return Text::tr("Der angegebene Zeitraum von \"%1\" bis \"%2\" ist ungültig!\r\nWollen Sie, dass "
                    "das Programm den "
                    "Zeitraum automatisch um 6 Wochen bis zum \"%3\" erweitert?")
        .arg(Short(start), Short(end), Short(start.addDays(42)));
}

Period TodayPeriod(const QDate& from, const QDate& to, const QDate& today)
{
    // The distance in days is kept, e.g. 3.3.–10.3. moved to today ends seven days after today.
    return {today, today.addDays(from.daysTo(to))};
}
