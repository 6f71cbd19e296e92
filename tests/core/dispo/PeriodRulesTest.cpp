/*
 * Pins the period rules: the days of each of the ten period choices, with 31 for any index outside
 * 0..9, the end derived from a start and a choice, the upper bound on a period's length with its
 * message, and moving a period to today together with the question that offers to extend an
 * inverted one.
 */
#include "core/dispo/PeriodRules.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodRules, DaysOfEachChoice)
{
    const int days[] = {7, 14, 31, 42, 70, 93, 189, 279, 372, 558};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(GetPeriodDays(i), days[i]) << i;
    EXPECT_EQ(GetPeriodDays(-1), 31); // nothing chosen
    EXPECT_EQ(GetPeriodDays(10), 31);
}

TEST(PeriodRules, EndFollowsStartAndChoice)
{
    const QDate march1(2026, 3, 1);
    // Choice 4 covers 70 days counted from the start inclusively, so the end is March 1 plus 69
    // days, May 9; the end passed in, three days after the start, is replaced.
    EXPECT_EQ(PeriodEndForChoice(march1, march1.addDays(3), 4), QDate(2026, 5, 9)); // "2 Monate": start + 69
    EXPECT_EQ(PeriodEndForChoice(march1, march1, -1), march1.addDays(30));
    EXPECT_EQ(PeriodEndForChoice(march1, march1.addDays(-1), 4),
              march1.addDays(-1)); // an inverted period stays
}

TEST(PeriodRules, AHundredYearsAtMost)
{
    const QDate start(2026, 1, 1);
    EXPECT_TRUE(PeriodTooLongMessage(start, start.addDays(kMaxPeriodDays - 1)).isEmpty());
    EXPECT_TRUE(PeriodTooLongMessage(start, start.addDays(-5)).isEmpty()); // inverted: another rule
    // Adding kMaxPeriodDays gives one day more than the 36525 allowed, because both ends count.
    EXPECT_TRUE(
        PeriodTooLongMessage(start, start.addDays(kMaxPeriodDays)).contains(QStringLiteral("36526 Tage")));
    EXPECT_EQ(
        PeriodTooLongMessage(QDate(1, 1, 1), QDate(9999, 12, 31)),
        QStringLiteral("Der Zeitraum vom 01.01.0001 bis 31.12.9999 ist zu lang: er umfasst 3652059 Tage, "
                       "berechnet werden höchstens 36525 Tage (100 Jahre)."));
}

TEST(PeriodRules, TodayKeepsTheLength)
{
    // The 14 days from January 1 to 14 are kept: starting on December 12, the period ends 13 days
    // later, on December 25.
    const Period p = TodayPeriod(QDate(2026, 1, 1), QDate(2026, 1, 14), QDate(2026, 12, 12));
    EXPECT_EQ(p.from, QDate(2026, 12, 12));
    EXPECT_EQ(p.to, QDate(2026, 12, 25));
    EXPECT_EQ(
        PeriodExtensionQuestion(QDate(2026, 3, 10), QDate(2026, 3, 1)),
        QStringLiteral(
            "Der angegebene Zeitraum von \"10.03.2026\" bis \"01.03.2026\" ist ungültig!\r\nWollen Sie, "
            "dass das Programm den Zeitraum automatisch um 6 Wochen bis zum \"21.04.2026\" erweitert?"));
}

} // namespace
