/*
 * Checks two pairs of functions against each other. ActiveSlotRange, which gives an item's active
 * slots on a day as one first-to-last span, must agree with ActiveInSlot asked slot by slot.
 * HalfHourTimeMs must equal reading the text with TimeFromText and then rounding the result with
 * RoundToHalfHour. The first test sweeps start and end days, start times and end times. The second
 * runs a set of time texts under two fallback times.
 */
#include "core/data/ValueHelpers.h"
#include "core/dispo/DayRules.h"

#include <gtest/gtest.h>

namespace {

// The slot range of an item is exactly the set of slots the slot rule finds active, for every kind
// of day position and every time on the half-hour grid, its neighbours and the day's ends.
TEST(SlotRange, EqualsTheSlotRule)
{
    // The tested day; item start and end days are placed one day before it, on it or one day after
    // it.
    const QDate d(2026, 3, 10);
    std::vector<int> times;
    // Builds 49 grid points from half 0 to 48, each with its two millisecond neighbours; clamp
    // keeps values inside 0..kMsPerDay-1, so half 0 with delta -1 gives 0.
    for (int half = 0; half <= 48; ++half) {
        for (int delta : {-1, 0, 1})
            times.push_back(std::clamp(half * 1800000 + delta, 0, kMsPerDay - 1));
    }
    times.push_back(kTime2359Ms);
    times.push_back(kTime2359Ms - 1);
    times.push_back(kTime2359Ms + 1);
    times.push_back(86399520);
    // Nine day combinations, including an end day before the start day.
    for (const QDate& dv : {d.addDays(-1), d, d.addDays(1)}) {
        for (const QDate& db : {d.addDays(-1), d, d.addDays(1)}) {
            for (int zv : times) {
                // Ending at zv covers start equal to end for every start time.
                for (int zb : {0, 1800000, 43200000, kTime2359Ms, 86399520, zv}) {
                    TATAuftr item;
                    item.dTClass_DatumVon = dv;
                    item.dTClass_DatumBis = db;
                    item.dTClass_ZeitVon = zv;
                    item.dTClass_ZeitBis = zb;
                    // The range is checked against every slot from 0 to kSlotCount-1. A set of no
                    // active slots therefore has to come back with first greater than last.
                    const SlotRange range = ActiveSlotRange(item, d);
                    for (int j = 0; j < kSlotCount; ++j)
                        ASSERT_EQ(ActiveInSlot(item, d, j), j >= range.first && j <= range.last)
                            << "slot " << j << " zv " << zv << " zb " << zb << " dv " << d.daysTo(dv)
                            << " db " << d.daysTo(db);
                }
            }
        }
    }
}

} // namespace

namespace {

TEST(HalfHourTime, SameAsReadingAndRoundingTheTime)
{
    // Covers an empty text, separators other than a colon, a bare hour, digits without a
    // separator, junk, and minutes on both sides of the quarter and three-quarter hour, where
    // half-hour rounding changes direction.
    const QStringList texts{QString(),
                            QStringLiteral("8,30"),
                            QStringLiteral("14-00"),
                            QStringLiteral("9"),
                            QStringLiteral("7 30"),
                            QStringLiteral("24:00"),
                            QStringLiteral("23:45"),
                            QStringLiteral("23:30"),
                            QStringLiteral("ab"),
                            QStringLiteral("830"),
                            QStringLiteral("00:00"),
                            QStringLiteral("10:14"),
                            QStringLiteral("10:15"),
                            QStringLiteral("10:44"),
                            QStringLiteral("10:45"),
                            QStringLiteral("23:50")};
    // Each text is tried once with fallback 0 and once with kPeriodEndTimeMs, given to
    // HalfHourTimeMs as milliseconds and to TimeFromText as a QTime.
    for (const int fallback : {0, kPeriodEndTimeMs}) {
        for (const QString& text : texts) {
            const QTime expected =
                RoundToHalfHour(TimeFromText(text, QTime::fromMSecsSinceStartOfDay(fallback)));
            EXPECT_EQ(HalfHourTimeMs(text, fallback), expected.msecsSinceStartOfDay()) << text.toStdString();
        }
    }
}

} // namespace
