/*
 * Checks in table form the cell colour rules of the order list, the day list and the workshop
 * list, plus the running sum that TimelineSum keeps for selected bars. The colour functions take
 * row facts, a column kind and dates, and return a CellColors with background, text and bold.
 * Cases follow the rule order; the first ones show a workshop row getting aqua whatever its
 * status, priority or end date.
 */
#include "core/lists/ListCellColors.h"

#include "core/lists/PlannerColors.h"
#include "core/lists/TimelineSum.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Both tables use a fixed today, so "later" and "yesterday" keep the same distance from it.
const QDate kToday(2026, 5, 10);

TEST(OrderListCellColors, RulesInTheirOrder)
{
    using enum OrderListColumnKind;
    const QDate later(2026, 6, 1);
    const QDate yesterday = kToday.addDays(-1);
    struct Case
    {
        const char* what;
        OrderListRowFacts row;
        OrderListColumnKind column;
        QDate periodStart;
        int background;
        int text;
    };
    // As the case texts show, the row facts are a workshop flag, status, priority, mark and end
    // date. For example, status 2 with priority 3 ending later gives 0x0080FF with white text,
    // while the same row ending yesterday gives silver.
    const Case cases[] = {
        {"workshop row: aqua whatever else", {1, 1, 3, 2, yesterday}, Plain, kToday, kColorAqua, kColorBlack},
        {"workshop row, also in the DATBIS column",
         {1, 2, 2, 0, yesterday},
         DatBis,
         kToday,
         kColorAqua,
         kColorBlack},
        {"issued", {0, 1, 2, 0, later}, Plain, kToday, 0x5555FF, kColorWhite},
        {"order with priority 3: orange, white", {0, 2, 3, 0, later}, Plain, kToday, 0x0080FF, kColorWhite},
        {"the same before the period: silver, white",
         {0, 2, 3, 0, yesterday},
         Plain,
         kToday,
         kColorSilver,
         kColorWhite},
        {"order", {0, 2, 2, 0, later}, Plain, kToday, kColorYellow, kColorBlack},
        {"marked order", {0, 2, 2, 1, later}, Plain, kToday, kColorBlack, kColorWhite},
        {"offer", {0, 3, 2, 0, later}, Plain, kToday, kColorLime, kColorBlack},
        {"internal order", {0, 4, 2, 0, later}, Plain, kToday, 0xFF7171, kColorWhite},
        {"marked internal order", {0, 4, 2, 2, later}, Plain, kToday, kColorBlack, kColorWhite},
        {"status 5 keeps the list's own background",
         {0, 5, 2, 0, later},
         Plain,
         kToday,
         scWindow,
         kColorBlack},
        {"status 6 likewise", {0, 6, 2, 0, later}, DatBis, kToday, scWindow, kColorBlack},
        {"ended yesterday: DATBIS yellow",
         {0, 2, 2, 0, yesterday},
         DatBis,
         kToday.addDays(-5),
         kColorYellow,
         kColorBlack},
        {"ended yesterday, period from today: silver",
         {0, 2, 2, 0, yesterday},
         Plain,
         kToday,
         kColorSilver,
         kColorWhite},
        {"finish date column: text in its background",
         {0, 3, 2, 0, later},
         FertigIstDat,
         kToday,
         kColorLime,
         kColorLime},
        {"no end date counts as long past", {0, 2, 2, 0, QDate()}, DatBis, kToday, kColorYellow, kColorBlack},
    };
    // Only the DATBIS "ended yesterday" case starts the period five days early; there the DATBIS
    // cell turns yellow instead of the row going silver.
    for (const Case& c : cases) {
        const CellColors colours = OrderListCellColors(c.row, c.column, c.periodStart, kToday);
        EXPECT_EQ(colours.background, c.background) << c.what;
        EXPECT_EQ(colours.text, c.text) << c.what;
    }
}

TEST(DayListCellColors, RulesInTheirOrder)
{
    using enum DayListColumnKind;
    const QDate day(2026, 5, 3);
    const QDate later(2026, 5, 20);
    struct Case
    {
        const char* what;
        DayListRowFacts row;
        DayListColumnKind column;
        int background;
        int text;
        bool bold;
    };
    // Day list facts end with a kind and an end date, where kind 3 marks a rental sale, and every
    // case is judged against 03.05. A priority-3 order gives 0x00D5D5, the one cell where
    // GetPositionPrioColor differs.
    const Case cases[] = {
        {"order with priority 3", {2, 3, 0, 0, 1, later}, Plain, 0x00D5D5, kColorBlack, false},
        {"special status", {2, 2, 1, 0, 1, later}, Plain, 0x0C85F3, kColorWhite, false},
        {"marked", {4, 2, 0, 2, 1, later}, Plain, kColorBlack, kColorWhite, false},
        {"issued, due before the day: silver",
         {1, 2, 0, 0, 1, QDate(2026, 5, 1)},
         Plain,
         kColorSilver,
         kColorWhite,
         false},
        {"and its DATBIS cell yellow",
         {1, 2, 0, 0, 1, QDate(2026, 5, 1)},
         DatBis,
         kColorYellow,
         kColorBlack,
         false},
        {"rental sale: light yellow, blue text", {2, 2, 0, 0, 3, later}, Plain, 0xFFFFD7, kColorBlue, false},
        {"quantity column bold", {3, 2, 0, 0, 1, later}, AuftrMenge, kColorLime, kColorBlack, true},
    };
    // Bold is checked too; only the AuftrMenge column case expects it.
    for (const Case& c : cases) {
        const CellColors colours = DayListCellColors(c.row, c.column, day, kToday);
        EXPECT_EQ(colours.background, c.background) << c.what;
        EXPECT_EQ(colours.text, c.text) << c.what;
        EXPECT_EQ(colours.bold, c.bold) << c.what;
    }

    // In the workshop list, status 5 greys the text. The background turns yellow only when the
    // second argument is true and the date lies before today.
    EXPECT_EQ(WorkshopListCellColors(5, false, kToday, kToday).text, kColorGray);
    EXPECT_EQ(WorkshopListCellColors(1, false, kToday, kToday).text, kColorBlack);
    EXPECT_EQ(WorkshopListCellColors(1, true, kToday.addDays(-1), kToday).background, kColorYellow);
    EXPECT_EQ(WorkshopListCellColors(1, true, kToday, kToday).background, scWindow);
    EXPECT_EQ(WorkshopListCellColors(1, false, kToday.addDays(-1), kToday).background, scWindow);
}

TEST(TimelineSum, EachBarCountsOnceWhileRechnenIsOn)
{
    TimelineSum sum;
    sum.itemSelected(QStringLiteral("12"), 5, false); // off: nothing, not even remembered
    EXPECT_EQ(sum.label, QStringLiteral("0"));
    sum.rechnenClicked(true);
    // A bar counts only when the third argument is true, and the repeated "12" is ignored. So the
    // label becomes 5 + 3 + 4 = 12, and the ids are kept as a comma-terminated list.
    sum.itemSelected(QStringLiteral("12"), 5, true);
    sum.itemSelected(QStringLiteral("12"), 5, true);
    sum.itemSelected(QStringLiteral("2"), 3, true); // "2" is not the key "12"
    sum.itemSelected(QStringLiteral("1"), 4, true);
    EXPECT_EQ(sum.label, QStringLiteral("12"));
    EXPECT_EQ(sum.sAuftrGrafikRechnenSumme_Ids, QStringLiteral("12,2,1,"));
    // counts matches whole ids from that list: "2" is in it, while "21" is not.
    EXPECT_TRUE(sum.counts(QStringLiteral("2")));
    EXPECT_FALSE(sum.counts(QStringLiteral("21")));

    sum.label = QStringLiteral("kein Wert"); // no integer counts as 0
    sum.itemSelected(QStringLiteral("7"), 2, true);
    EXPECT_EQ(sum.label, QStringLiteral("2"));

    sum.rechnenClicked(true); // switched on again: nothing changes
    EXPECT_EQ(sum.label, QStringLiteral("2"));
    // Switching off clears both the label and the ids, so "12" counts again afterwards.
    sum.rechnenClicked(false);
    EXPECT_EQ(sum.label, QStringLiteral("0"));
    EXPECT_TRUE(sum.sAuftrGrafikRechnenSumme_Ids.isEmpty());
    // With the third argument true, the bar is added even after switching off, giving 5.
    sum.itemSelected(QStringLiteral("12"), 5, true);
    EXPECT_EQ(sum.label, QStringLiteral("5"));
}

TEST(TimelineSum, LargeQuantitiesAddUpPastInt)
{
    TimelineSum sum;
    // No rechnenClicked call is needed here, since a true third argument already counts. Two int
    // maxima plus 2 give 4294967296, shown exactly, so the sum is held wider than int.
    sum.itemSelected(QStringLiteral("8"), std::numeric_limits<int>::max(), true);
    sum.itemSelected(QStringLiteral("9"), std::numeric_limits<int>::max(), true);
    sum.itemSelected(QStringLiteral("10"), 2, true);
    EXPECT_EQ(sum.label, QStringLiteral("4294967296"));
}

} // namespace
