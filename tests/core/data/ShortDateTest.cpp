#include "core/data/ShortDate.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDate, TypedTextIsReadLeniently)
{
    const QDate reference(2026, 7, 15);
    struct Case
    {
        const char* typed;
        QDate expected;
    };
    const Case cases[] = {
        {"01.03.2027", QDate(2027, 3, 1)},
        {"1.3.2027", QDate(2027, 3, 1)},
        {"1.3.27", QDate(2027, 3, 1)},
        {"24.12.00", QDate(2000, 12, 24)},
        {"1,3,2027", QDate(2027, 3, 1)},
        {"1/3/2027", QDate(2027, 3, 1)},
        {"1-3-27", QDate(2027, 3, 1)},
        {"1.3/27", QDate(2027, 3, 1)},
        {"  01.03.2027 ", QDate(2027, 3, 1)},
        // Day and month alone: the nearest such day (see below).
        {"1.3.", QDate(2026, 3, 1)},
        {"1.3", QDate(2026, 3, 1)},
        {"24-12", QDate(2026, 12, 24)},
        {"01032027", QDate(2027, 3, 1)},
        {"010327", QDate(2027, 3, 1)},
        {"29.02.2028", QDate(2028, 2, 29)},
        {"01.01.0001", QDate(1, 1, 1)},
        {"31.12.9999", QDate(9999, 12, 31)},
        // Days the calendar does not have.
        {"31.02.2027", {}},
        {"29.02.2027", {}},
        {"0.3.2027", {}},
        {"1.13.2027", {}},
        {"01.01.0000", {}},
        {"31022027", {}},
        // Anything else.
        {"", {}},
        {"   ", {}},
        {"1", {}},
        {"1.", {}},
        {"1.3.2", {}},
        {"1.3.202", {}},
        {"1.3.20271", {}},
        {"1..3.2027", {}},
        {"1 .3.2027", {}},
        {"1.3.2027.", {}},
        {"0103", {}},
        {"1032027", {}},
        {"010320271", {}},
        {"001.3.2027", {}},
        {"a.3.2027", {}},
        {"1.3.27x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFromTypedText(QString::fromLatin1(c.typed), reference), c.expected) << c.typed;
}

// Day and month without a year: of last, this and next year's the one nearest to today; on a tie the
// later one.
TEST(ShortDate, DayAndMonthAloneTakeTheNearestYear)
{
    struct Case
    {
        QDate today;
        const char* typed;
        QDate expected;
    };
    const Case cases[] = {
        {QDate(2026, 12, 13), "1.1.", QDate(2027, 1, 1)},
        {QDate(2026, 12, 13), "20.12.", QDate(2026, 12, 20)},
        {QDate(2026, 12, 13), "13.12", QDate(2026, 12, 13)},
        {QDate(2026, 12, 13), "1.7.", QDate(2026, 7, 1)},
        {QDate(2026, 12, 13), "14.6.", QDate(2026, 6, 14)}, // 182 days back, 183 ahead
        {QDate(2026, 12, 13), "13.6.", QDate(2027, 6, 13)}, // 183 days back, 182 ahead
        {QDate(2027, 1, 10), "20.12.", QDate(2026, 12, 20)},
        // From 2.7.2023 to 2.7.2024 are 366 days: 1.1.2024 lies halfway.
        {QDate(2024, 1, 1), "2.7.", QDate(2024, 7, 2)},
        {QDate(2024, 1, 1), "1.7.", QDate(2024, 7, 1)},
        {QDate(2024, 1, 1), "3.7.", QDate(2023, 7, 3)},
        // 29 February only where a year around today has it.
        {QDate(2027, 12, 13), "29.2.", QDate(2028, 2, 29)},
        {QDate(2025, 3, 1), "29.2.", QDate(2024, 2, 29)},
        {QDate(2026, 12, 13), "29.2.", QDate()},
        {QDate(2026, 12, 13), "31.4.", QDate()},
        // The calendar's ends.
        {QDate(9999, 12, 31), "1.1.", QDate(9999, 1, 1)},
        {QDate(1, 1, 1), "31.12.", QDate(1, 12, 31)},
        {QDate(), "1.1.", QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFromTypedText(QString::fromLatin1(c.typed), c.today), c.expected)
            << c.typed << " on " << c.today.toString(Qt::ISODate).toStdString();
}

TEST(ShortDate, ShortTextStaysStrict)
{
    EXPECT_EQ(DateFromShortText(QStringLiteral("1.3.27")), QDate(2027, 3, 1));
    EXPECT_EQ(DateFromShortText(QStringLiteral("24.12.2015")), QDate(2015, 12, 24));
    for (const char* other : {"1.3.", "1,3,27", "01032027"})
        EXPECT_FALSE(DateFromShortText(QString::fromLatin1(other)).isValid()) << other;
    EXPECT_EQ(ShortDateText(QDate(2027, 3, 1)), QStringLiteral("01.03.2027"));
    EXPECT_EQ(ShortDateText(QDate()), QString());
}

} // namespace

namespace {

// Stored times with seconds read as hours and minutes; what a planner typed otherwise stays as typed.
TEST(ShortDate, StoredTimesLoseTheirSeconds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"00:00:00", "00:00"}, {"23:59:00", "23:59"}, {"8:05:59", "08:05"}, {" 07:30:00 ", "07:30"},
        {"08:00", "08:00"},    {"9", "9"},            {"8,30", "8,30"},     {"", ""},
        {"25:00:00", "25:00:00"}, {"ab 8", "ab 8"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(ShortTimeText(QString::fromUtf8(stored)), QString::fromUtf8(shown)) << stored;
}

} // namespace
