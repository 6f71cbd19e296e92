/*
 * Checks the value helpers through table-driven cases: SQL literals for text and dates, loose time
 * parsing, range-checked int conversion from QVariant, half-hour rounding, week numbers, counted
 * text replacement and token splitting. The string and date literals follow the global database
 * type. Tests that need a dialect set it with SetDatabaseTypeAndPrefix and end by setting dbtNone
 * again, so that state does not leak into later tests.
 */
#include "core/data/ValueHelpers.h"

#include "core/data/DatabaseType.h"
#include "core/data/SqlLiterals.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

TEST(SqlStringLiteral, QuotingRules)
{
    // On MSSQL the cases expect surrounding blanks to be trimmed and a lone single quote to become
    // ´. Quotes inside RTF text starting "{\rtf" are doubled instead, and backslashes stay as they
    // are.
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("  abc ")), QStringLiteral("'abc'"));
    EXPECT_EQ(SqlStringLiteral(QString()), QStringLiteral("''"));
    // With the second argument true, text that is blank after trimming gives the bare word NULL.
    // Without it, a null QString gives ''.
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("   "), true), QStringLiteral("NULL"));
    // The third argument cuts the text before quoting: 13 characters become the first 10.
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("0123456789ABC"), false, 10), QStringLiteral("'0123456789'"));
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("O'Neil")), QStringLiteral("'O´Neil'"));
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("{\\rtf1 it's}")), QStringLiteral("'{\\rtf1 it''s}'"));
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("C:\\Daten")), QStringLiteral("'C:\\Daten'"));
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    // MySQL doubles each backslash; in "a\'b" the quote still becomes ´.
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("C:\\Daten")), QStringLiteral("'C:\\\\Daten'"));
    EXPECT_EQ(SqlStringLiteral(QStringLiteral("a\\'b")), QStringLiteral("'a\\\\´b'"));
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

TEST(SqlDateValueLiteral, PerDatabaseType)
{
    const QDate christmas(2015, 12, 24);
    // An invalid QDate gives NULL in every dialect except MySQL, which expects 0.
    const std::tuple<TDatabaseType, const char*, const char*> cases[] = {
        {dbtMSSQL, "'24.12.2015'", "NULL"},
        {dbtMySQL, "'2015/12/24'", "0"},
        {dbtOracle, "TO_DATE('24.12.2015','DD.MM.YYYY')", "NULL"},
        {dbtSQLite, "'2015-12-24'", "NULL"},
    };
    for (const auto& [type, date, none] : cases) {
        SetDatabaseTypeAndPrefix(type, QString());
        EXPECT_EQ(SqlDateValueLiteral(christmas), QString::fromLatin1(date));
        EXPECT_EQ(SqlDateValueLiteral(QDate()), QString::fromLatin1(none));
    }
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    EXPECT_EQ(IntToSqlText(-1234567), QStringLiteral("-1234567"));
}

TEST(TimeFromText, LooseForms)
{
    const QTime fallback(7, 7);
    // Hour and minute may be split by a dot, comma, hyphen, colon, blank or slash, and a lone hour
    // means the full hour. "830", an hour of 24, a minute of 60 and non-ASCII digits all give the
    // fallback. "12:30:45" keeps 12:30, and "1.2.3" gives 1:23.
    const std::pair<const char*, QTime> cases[] = {
        {"8.30", QTime(8, 30)},
        {"8,30", QTime(8, 30)},
        {"8-30", QTime(8, 30)},
        {"08:30", QTime(8, 30)},
        {"8 30", QTime(8, 30)},
        {"8/30", QTime(8, 30)},
        {"8", QTime(8, 0)},
        {"23:59", QTime(23, 59)},
        {"830", fallback},
        {"", fallback},
        {"24:00", fallback},
        {"12:60", fallback},
        {"ab", fallback},
        {"12:30:45", QTime(12, 30)},
        {"1.2.3", QTime(1, 23)},
        // Digits of other scripts are other characters, whichever way they are written.
        {"23:٨", fallback},
        {"١٢:٣٠", fallback},
        {"１２.３０", fallback},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TimeFromText(QString::fromUtf8(text), fallback), expected) << text;
}

TEST(IntFromValue, OnlyWhatIntHolds)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Only values that fit in int come back. Doubles round half away from zero (12.5 to 13), so
    // 2147483647.4 fits but 2147483647.5 does not. 4294967297 is 2^32+1 and must be rejected, not
    // wrapped to 1. Text is trimmed and may read "12.0" or "1e3", but "12.5" is rejected rather
    // than rounded. A null of type Int counts as no value.
    const std::pair<QVariant, std::optional<int>> cases[] = {
        {QVariant(42), 42},
        {QVariant(qlonglong(kMax)), kMax},
        {QVariant(qlonglong(kMin)), kMin},
        {QVariant(4294967297LL), std::nullopt},
        {QVariant(qulonglong(-1)), std::nullopt},
        {QVariant(uint(kMax) + 1U), std::nullopt},
        {QVariant(true), 1},
        {QVariant(12.5), 13},
        {QVariant(-12.5), -13},
        {QVariant(2147483647.4), kMax},
        {QVariant(2147483647.5), std::nullopt},
        {QVariant(-2147483648.5), std::nullopt},
        {QVariant(1e300), std::nullopt},
        {QVariant(std::numeric_limits<double>::infinity()), std::nullopt},
        {QVariant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {QVariant(QStringLiteral(" 12 ")), 12},
        {QVariant(QStringLiteral("12.0")), 12},
        {QVariant(QStringLiteral("1e3")), 1000},
        {QVariant(QStringLiteral("-2147483648")), kMin},
        {QVariant(QStringLiteral("4294967297")), std::nullopt},
        {QVariant(QStringLiteral("99999999999999999999")), std::nullopt},
        {QVariant(QStringLiteral("12.5")), std::nullopt},
        {QVariant(QStringLiteral("inf")), std::nullopt},
        {QVariant(QStringLiteral("nan")), std::nullopt},
        {QVariant(QStringLiteral("")), std::nullopt},
        {QVariant(QByteArray("4294967297")), std::nullopt},
        {QVariant(QByteArray("-7")), -7},
        {QVariant(QDate(2026, 1, 1)), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(QMetaType(QMetaType::Int)), std::nullopt}, // NULL of an int column
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(IntFromValue(value), expected) << value.toString().toStdString() << " " << value.typeName();
}

TEST(RoundToHalfHour, Bounds)
{
    // Below 15 minutes rounds down to the full hour, 15 to 44 to the half hour, and 45 or more up
    // to the next hour. 23:50 stops at 23:59 instead of wrapping, and seconds and milliseconds are
    // kept: 9:59:30.005 becomes 10:00:30.005.
    const std::pair<QTime, QTime> cases[] = {
        {QTime(10, 14), QTime(10, 0)},
        {QTime(10, 15), QTime(10, 30)},
        {QTime(10, 44), QTime(10, 30)},
        {QTime(10, 45), QTime(11, 0)},
        {QTime(23, 50), QTime(23, 59)},
        {QTime(0, 0), QTime(0, 0)},
        {QTime(9, 59, 30, 5), QTime(10, 0, 30, 5)},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(RoundToHalfHour(time), expected) << time.toString().toStdString();
    EXPECT_EQ(RoundToHalfHour(QDateTime(QDate(2020, 1, 1), QTime(8, 20))), QTime(8, 30));
}

TEST(WeekOfYear, IsoWeeksWithMonday)
{
    const std::pair<QDate, int> cases[] = {
        {QDate(2014, 12, 29), 1},  {QDate(2016, 1, 1), 53},   {QDate(2011, 1, 1), 52},
        {QDate(2015, 12, 31), 53}, {QDate(2026, 12, 12), 50}, {QDate(2021, 1, 4), 1},
        {QDate(2020, 12, 31), 53}, {QDate(2019, 12, 30), 1},
    };
    for (const auto& [date, week] : cases) {
        // With 2 the week must equal QDate::weekNumber, the ISO week, so 1 January 2016 still
        // belongs to week 53.
        EXPECT_EQ(WeekOfYear(2, date), week) << date.toString().toStdString();
        EXPECT_EQ(WeekOfYear(2, date), date.weekNumber()) << date.toString().toStdString();
        EXPECT_EQ(WeekOfYear(0, date), week); // out of range means Monday
    }
    // Every day of several years against Qt's ISO week.
    for (QDate d(2009, 12, 20); d < QDate(2031, 1, 10); d = d.addDays(1))
        ASSERT_EQ(WeekOfYear(2, d), d.weekNumber()) << d.toString().toStdString();
}

// The grid draws weeks for whatever the date field holds: no date answers at once, and the first and
// last years a user can type are counted like any other.
TEST(WeekOfYear, TotalForEveryDate)
{
    // An invalid date answers 0 whatever the first argument.
    EXPECT_EQ(WeekOfYear(2, QDate()), 0);
    EXPECT_EQ(WeekOfYear(1, QDate()), 0);
    for (QDate d(1, 1, 1); d < QDate(1, 1, 20); d = d.addDays(1))
        EXPECT_EQ(WeekOfYear(2, d), d.weekNumber()) << d.toString().toStdString();
    for (QDate d(9999, 12, 1); d <= QDate(9999, 12, 31); d = d.addDays(1))
        EXPECT_EQ(WeekOfYear(2, d), d.weekNumber()) << d.toString().toStdString();
    // Every first argument from 1 to 7 gives 1 January of year 1 a week of at least 1.
    for (int first = 1; first <= 7; ++first)
        EXPECT_GE(WeekOfYear(first, QDate(1, 1, 1)), 1) << first;
}

TEST(ReplaceText, CountsCaseAndSelfContainingReplacement)
{
    // With the fourth argument false the search ignores case, so ".INI" is replaced like ".ini".
    EXPECT_EQ(
        ReplaceText(QStringLiteral("a.INI b.ini"), QStringLiteral(".ini"), QStringLiteral("-X.ini"), false),
        QStringLiteral("a-X.ini b-X.ini"));
    EXPECT_EQ(ReplaceText(QStringLiteral("aAaA"), QStringLiteral("a"), QStringLiteral("b"), true),
              QStringLiteral("bAbA"));
    // A fifth argument of 2 replaces only the first two matches.
    EXPECT_EQ(ReplaceText(QStringLiteral("aaaa"), QStringLiteral("a"), QStringLiteral("b"), true, 2),
              QStringLiteral("bbaa"));
    // The replacement contains the searched text, yet each "x" is replaced once because the search
    // goes on after the inserted text.
    EXPECT_EQ(ReplaceText(QStringLiteral("x x"), QStringLiteral("x"), QStringLiteral("xx"), true),
              QStringLiteral("xx xx"));
}

TEST(NextToken, EmptyFieldsAreSkipped)
{
    // NextToken cuts the first field off the string it is given and skips empty fields between two
    // separators. Once nothing is left it returns a null QString.
    QString text = QStringLiteral("A||B");
    EXPECT_EQ(NextToken(text, QLatin1Char('|')), QStringLiteral("A"));
    EXPECT_EQ(NextToken(text, QLatin1Char('|')), QStringLiteral("B"));
    EXPECT_EQ(NextToken(text, QLatin1Char('|')), QString());
    QString request = QStringLiteral("4711||01.02.2016");
    EXPECT_EQ(NextToken(request, QLatin1Char('|')), QStringLiteral("4711"));
    EXPECT_EQ(NextToken(request, QLatin1Char('|')), QStringLiteral("01.02.2016"));
    EXPECT_EQ(NextToken(request, QLatin1Char('|')), QString());
}

} // namespace
