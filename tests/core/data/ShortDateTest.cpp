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
        // Day and month alone take the reference's year.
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

    EXPECT_FALSE(DateFromTypedText(QStringLiteral("1.3."), QDate()).isValid());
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
