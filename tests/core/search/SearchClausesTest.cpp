/*
 * Checks the SQL conditions the article search builds from a field, its type and the user's text,
 * for each database dialect. SetDatabaseTypeAndPrefix picks the dialect before each build.
 * BuildFieldSearchClause makes one WHERE fragment, and BuildIntelliSearchClause ORs one LIKE over
 * several ticked fields. The smaller helpers strip comparison suffixes and form number and date
 * literals. Most cases are tables run through ExpectClauses, which compares whole strings, so
 * spacing is part of each expectation. SqliteDateSearch runs built clauses against a real SQLite
 * table to check the order of the results, not just the text.
 */
#include "core/search/SearchClauses.h"

#include "SearchFixture.h"
#include "core/data/DatabaseType.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>

namespace {

using T = SearchFieldType;

class SearchClauses : public testing::Test
{
protected:
    // The dialect chosen with SetDatabaseTypeAndPrefix outlives a test. Resetting it here keeps
    // one test's dialect away from the next, whatever order the tests run in.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }
};

// One table row: the dialect, the field and its type, the text as the user typed it, and the whole
// clause expected back.
struct FieldCase
{
    TDatabaseType db;
    const char* field;
    T type;
    const char* text;
    const char* expected; // with the prefix "WHERE " and the table prefix "MART."
};

// Gives a readable dialect name for failure messages only. dbtNone, and any value the switch does
// not list, falls through to "none".
const char* DbName(TDatabaseType db)
{
    switch (db) {
    case dbtOracle:
        return "Oracle";
    case dbtMSSQL:
        return "MSSQL";
    case dbtMySQL:
        return "MySQL";
    case dbtInterbase:
        return "InterBase";
    case dbtSQLite:
        return "SQLite";
    case dbtNone:
        break;
    }
    return "none";
}

// Builds every row with the leading text "WHERE ", table prefix "MART." and false as the fourth
// argument. With false, a field name's underscore stays as it is (see
// UnderscoreConversionAndPrefixes). A failing row names its dialect, field and text.
void ExpectClauses(std::initializer_list<FieldCase> cases)
{
    for (const FieldCase& c : cases) {
        // The dialect is set per row, because one table may mix dialects.
        SetDatabaseTypeAndPrefix(c.db, QString());
        EXPECT_EQ(BuildFieldSearchClause({QString::fromUtf8(c.field), c.type}, QString::fromUtf8(c.text),
                                         QStringLiteral("WHERE "), false, QStringLiteral("MART.")),
                  QString::fromUtf8(c.expected))
            << DbName(c.db) << " " << c.field << " \"" << c.text << '"';
    }
}

// Traces "ab c": it is upper-cased to "AB C", the blank becomes "%" and a closing "%" is added,
// giving 'AB%C%'. "*" and "?" are wildcards too, single quotes are dropped and a tab counts as a
// blank. A text that is only "%" also matches NULL. Memo fields are not upper-cased on the
// servers. In the later rows, one backslash in MySQL text becomes four in the clause: doubled for
// the string literal and again for LIKE's escape.
TEST_F(SearchClauses, TextFieldsMatchThePrefixUpperCasedWithWildcards)
{
    // SQLite is left out of this loop because it upper-cases through VMDISPO_UPPER instead of
    // UPPER; its rows follow separately.
    for (const TDatabaseType db : {dbtOracle, dbtMSSQL, dbtMySQL, dbtInterbase}) {
        ExpectClauses({
            {db, "ARTNR", T::String, "AB", "WHERE   UPPER(MART.ARTNR) LIKE 'AB%'"},
            {db, "ARTNR", T::String, "%", "WHERE  (UPPER(MART.ARTNR) LIKE '%' OR (MART.ARTNR IS NULL))"},
            {db, "ARTNR", T::String, "A%B", "WHERE   UPPER(MART.ARTNR) LIKE 'A%B%'"},
            {db, "ARTNR", T::String, "AB%", "WHERE   UPPER(MART.ARTNR) LIKE 'AB%'"},
            {db, "ARTNR", T::String, "ab c", "WHERE   UPPER(MART.ARTNR) LIKE 'AB%C%'"},
            {db, "ARTNR", T::String, "a*b?c", "WHERE   UPPER(MART.ARTNR) LIKE 'A%B%C%'"},
            {db, "ARTNR", T::String, "o'neil'", "WHERE   UPPER(MART.ARTNR) LIKE 'ONEIL%'"},
            {db, "ARTNR", T::String, "", "WHERE   UPPER(MART.ARTNR) LIKE '%'"},
            {db, "ARTNR", T::String, "a\tb", "WHERE   UPPER(MART.ARTNR) LIKE 'A%B%'"},
            {db, "ARTNR", T::String, "##LEERSTRING##", "WHERE (0 = 1)"},
            {db, "ARTNR", T::WideString, "ab", "WHERE   UPPER(MART.ARTNR) LIKE 'AB%'"},
            {db, "Bemerkung", T::Memo, "ab", "WHERE   MART.Bemerkung LIKE 'AB%'"},
            {db, "Bemerkung", T::Memo, "%", "WHERE  (MART.Bemerkung LIKE '%' OR (MART.BEMERKUNG IS NULL))"},
        });
    }
    // SQLite's own upper() and LIKE know ASCII letters only: its searches upper-case through the program's
    // VMDISPO_UPPER, memo fields too (the servers' collations ignore case there). Text is upper-cased as
    // the databases' UPPER() does it, umlauts included; on MySQL a backslash stands for itself.
    ExpectClauses({
        {dbtSQLite, "ARTNR", T::String, "ab c", "WHERE   VMDISPO_UPPER(MART.ARTNR) LIKE 'AB%C%'"},
        {dbtSQLite, "ARTNR", T::WideString, "%",
         "WHERE  (VMDISPO_UPPER(MART.ARTNR) LIKE '%' OR (MART.ARTNR IS NULL))"},
        {dbtSQLite, "ARTNR", T::String, "##LEERSTRING##", "WHERE (0 = 1)"},
        {dbtSQLite, "Bemerkung", T::Memo, "ab", "WHERE   VMDISPO_UPPER(MART.Bemerkung) LIKE 'AB%'"},
        {dbtSQLite, "TYP", T::String, "bühne", "WHERE   VMDISPO_UPPER(MART.TYP) LIKE 'BÜHNE%'"},
        {dbtMSSQL, "TYP", T::String, "bühne", "WHERE   UPPER(MART.TYP) LIKE 'BÜHNE%'"},
        {dbtMySQL, "TYP", T::String, "a\\b", "WHERE   UPPER(MART.TYP) LIKE 'A\\\\\\\\B%'"},
        {dbtSQLite, "TYP", T::String, "a\\b", "WHERE   VMDISPO_UPPER(MART.TYP) LIKE 'A\\B%'"},
    });
}

// A trailing "+" means ">=" and a trailing "-" means "<=". A lone sign compares with 0, and the
// German decimal comma becomes a point ("5,5-" gives <= 5.5). A number without a sign matches its
// digits by LIKE, and empty text gives '0%'. Text that is no number, a "." decimal, or a comma on
// an integer type yields " 1=0 ", which matches nothing. "1 OR 1=1" without a sign goes the LIKE
// way, its blanks turned into "%" inside the quoted pattern.
TEST_F(SearchClauses, NumberFieldsCompareWithPlusAndMinusOrMatchTheDigits)
{
    // InterBase is left out because it never takes the LIKE form. Its rows below, like Currency,
    // Word, AutoInc, Boolean and Other on any dialect, compare unquoted. A number without a sign
    // gives "=", and "1%" gives ">=1". Dots are thousands separators ("1.234,5" gives 1234.5).
    // Only digits are kept ("1)OR(1=1" gives 111). Text with no usable number compares with 0 or
    // NULL, except on empty InterBase text, which gives " 1=0 ".
    for (const TDatabaseType db : {dbtOracle, dbtMSSQL, dbtMySQL, dbtSQLite}) {
        ExpectClauses({
            {db, "BESTANDSOLL", T::Float, "5+", "WHERE   MART.BESTANDSOLL >= 5"},
            {db, "BESTANDSOLL", T::Float, "5,5-", "WHERE   MART.BESTANDSOLL <= 5.5"},
            {db, "BESTANDSOLL", T::BCD, "-2,5+", "WHERE   MART.BESTANDSOLL >= -2.5"},
            {db, "BESTANDSOLL", T::Float, "5", "WHERE   MART.BESTANDSOLL LIKE '5%'"},
            {db, "BESTANDSOLL", T::Float, "", "WHERE   MART.BESTANDSOLL LIKE '0%'"},
            {db, "BESTANDSOLL", T::Float, "%",
             "WHERE  (MART.BESTANDSOLL LIKE '%' OR (MART.BESTANDSOLL IS NULL))"},
            {db, "BESTANDSOLL", T::Float, "abc", "WHERE  1=0 "},
            {db, "BESTANDSOLL", T::Float, "5.5", "WHERE  1=0 "}, // German: "." is no decimal separator
            {db, "BESTANDSOLL", T::Float, "5x+", "WHERE  1=0 "},
            {db, "ARTIKELART", T::SmallInt, "+", "WHERE   MART.ARTIKELART >= 0"},
            {db, "ARTIKELART", T::SmallInt, "-", "WHERE   MART.ARTIKELART <= 0"},
            {db, "ARTIKELART", T::Integer, "2-", "WHERE   MART.ARTIKELART <= 2"},
            {db, "ARTIKELART", T::LargeInt, "2", "WHERE   MART.ARTIKELART LIKE '2%'"},
            {db, "ARTIKELART", T::SmallInt, "2,5+", "WHERE  1=0 "},
            {db, "ARTIKELART", T::SmallInt, "1 OR 1=1", "WHERE   MART.ARTIKELART LIKE '1%OR%1=1%'"},
        });
    }
    // InterBase and the types without a LIKE rule compare unquoted: only a number goes in.
    ExpectClauses({
        {dbtInterbase, "BESTANDSOLL", T::Float, "5+", "WHERE  (MART.BESTANDSOLL>=5)"},
        {dbtInterbase, "ARTIKELART", T::SmallInt, "12", "WHERE  (MART.ARTIKELART=12)"},
        {dbtInterbase, "ARTIKELART", T::SmallInt, "1%", "WHERE  (MART.ARTIKELART>=1)"},
        {dbtInterbase, "ARTIKELART", T::SmallInt, "", "WHERE  1=0 "},
        {dbtMSSQL, "PREIS", T::Currency, "12,50", "WHERE  (MART.PREIS>=12.50)"},
        {dbtMSSQL, "PREIS", T::Currency, "1.234,5", "WHERE  (MART.PREIS>=1234.5)"},
        {dbtMSSQL, "PREIS", T::Currency, ",", "WHERE  (MART.PREIS>=0 OR MART.PREIS IS NULL)"},
        {dbtMySQL, "NR", T::Word, "7", "WHERE  (MART.NR=7)"},
        {dbtMySQL, "NR", T::AutoInc, "abc", "WHERE  (MART.NR=0 OR MART.NR IS NULL)"},
        {dbtSQLite, "FLAG", T::Boolean, "1", "WHERE  (MART.FLAG=1)"},
        {dbtSQLite, "GUID", T::Other, "1)OR(1=1", "WHERE  (MART.GUID=111)"},
    });
}

// Each date becomes ">=" against the dialect's own literal: 'DD.MM.YYYY' on MSSQL, 'YYYY/MM/DD' on
// MySQL, TO_DATE on Oracle and 'YYYY-MM-DD' on SQLite. InterBase has no literal and compares with
// 0 or NULL. "1.2.15%" reads as 01.02.2015: two-digit year, "%" ignored. "/" also separates parts.
// An empty or "%" date on MSSQL and MySQL leaves the literal's frame with nothing in it.
TEST_F(SearchClauses, DatesInEachDialectFrom1900On)
{
    ExpectClauses({
        {dbtMSSQL, "DATUM", T::Date, "24.12.2015", "WHERE  (MART.DATUM>='24.12.2015')"},
        {dbtMySQL, "DATUM", T::Date, "24.12.2015", "WHERE  (MART.DATUM>='2015/12/24')"},
        {dbtOracle, "DATUM", T::DateTime, "24.12.2015",
         "WHERE  (MART.DATUM>=TO_DATE('24.12.2015','DD.MM.YYYY'))"},
        {dbtSQLite, "DATUM", T::Date, "24.12.2015", "WHERE  (MART.DATUM>='2015-12-24')"},
        {dbtSQLite, "DATUM", T::Date, "1.2.15%", "WHERE  (MART.DATUM>='2015-02-01')"},
        {dbtMSSQL, "DATUM", T::Date, "24/12/2015", "WHERE  (MART.DATUM>='24.12.2015')"},
        {dbtInterbase, "DATUM", T::Date, "24.12.2015", "WHERE  (MART.DATUM>=0 OR MART.DATUM IS NULL)"},
        // Before 1900 the year becomes 1900; 29.02. does not exist then.
        {dbtMSSQL, "DATUM", T::Date, "01.05.1850", "WHERE  (MART.DATUM>='01.05.1900')"},
        {dbtSQLite, "DATUM", T::Time, "29.02.1896", "WHERE  (MART.DATUM>='1900-02-28')"},
        // No date: "from 1900" on Oracle and SQLite, the literal of "%" elsewhere.
        {dbtOracle, "DATUM", T::Date, "", "WHERE  (MART.DATUM>=TO_DATE('01.01.1900','DD.MM.YYYY'))"},
        {dbtSQLite, "DATUM", T::Date, "kein Datum", "WHERE  (MART.DATUM>='1900-01-01')"},
        {dbtMSSQL, "DATUM", T::Date, "%", "WHERE  (MART.DATUM>='')"},
        {dbtMySQL, "DATUM", T::Date, "%", "WHERE  (MART.DATUM>='//')"},
    });
}

// SQLite holds dates as 'YYYY-MM-DD' texts: the day-first form would put 05.01.2016 before 24.12.2015.
class SqliteDateSearch : public SearchDatabase
{
protected:
    // Row 1 lies below the 1900 floor the search applies and row 5 is NULL, so neither should ever
    // match a ">=" condition. Row 4 tells day-first text order apart from calendar order.
    void SetUp() override
    {
        open({QStringLiteral("create table TERMINE (NR integer, DATUM varchar(10))"),
              QStringLiteral(
                  "insert into TERMINE values (1, '1899-12-30'), (2, '2015-12-23'), (3, '2015-12-24'), "
                  "(4, '2016-01-05'), (5, NULL)")});
    }

    // Builds the date clause with no table prefix and sorts by NR, so the expected lists can be
    // compared in order.
    QList<int> rows(const char* text)
    {
        Query q(&m_connection, QStringLiteral("qryTermine"));
        q.sql() =
            QStringList{QStringLiteral("SELECT NR FROM ~TERMINE"),
                        BuildFieldSearchClause({QStringLiteral("DATUM"), T::Date}, QString::fromLatin1(text),
                                               QStringLiteral("WHERE "), false, QString()),
                        QStringLiteral("ORDER BY NR")};
        OpenQuery(q, true);
        QList<int> numbers;
        for (q.first(); !q.eof(); q.next())
            numbers << FieldInt(q, QStringLiteral("NR"));
        return numbers;
    }
};

// For "24.12.2015" the clause is >= '2015-12-24', which keeps rows 3 and 4. Row 4's '2016-01-05'
// sorts after it only in year-first form. A two-digit year reads the same. 1850 is raised to 1900,
// and "%" or the text full of quotes and semicolons falls back to 1900 too. All three list rows 2
// to 4, so the statement ran as one comparison.
TEST_F(SqliteDateSearch, DatesCompareInCalendarOrder)
{
    EXPECT_EQ(rows("24.12.2015"), (QList<int>{3, 4}));
    EXPECT_EQ(rows("24.12.15"), (QList<int>{3, 4}));
    EXPECT_EQ(rows("1.1.1850"), (QList<int>{2, 3, 4}));
    EXPECT_EQ(rows("%"), (QList<int>{2, 3, 4}));
    EXPECT_EQ(rows("'); DROP TABLE TERMINE; --"), (QList<int>{2, 3, 4}));
    // No message was shown to the user while any of these searches ran.
    EXPECT_EQ(takeMessages(), QStringList());
}

// With true and an empty table prefix, the "M_" of the field name becomes "M.". With false, the
// name is kept as given. An empty leading text leaves the clause starting with its two blanks.
TEST_F(SearchClauses, UnderscoreConversionAndPrefixes)
{
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    EXPECT_EQ(BuildFieldSearchClause({QStringLiteral("M_ARTNR"), T::String}, QStringLiteral("a"),
                                     QStringLiteral(" AND "), true, QString()),
              QStringLiteral(" AND   UPPER(M.ARTNR) LIKE 'A%'"));
    EXPECT_EQ(BuildFieldSearchClause({QStringLiteral("M_ARTNR"), T::String}, QStringLiteral("a"), QString(),
                                     false, QString()),
              QStringLiteral("  UPPER(M_ARTNR) LIKE 'A%'"));
}

// Each ticked field gets UPPER(field) LIKE ('%text%'), joined by OR inside one pair of
// parentheses, and fieldCount counts the ticked fields. The text gets a "%" at both ends and for
// each blank or "*". On the servers the text is not upper-cased, but on SQLite it is. "M_TYP"
// becomes "M.TYP" here without any flag.
TEST_F(SearchClauses, IntelliSearchOverTheTickedFields)
{
    // Records every message and beep the search gives while this object lives; checked at the end.
    RecordingFeedback feedback;
    const QList<IntelliSearchField> fields{{QStringLiteral("MART.ARTNR"), true},
                                           {QStringLiteral("MART.KUNDARTNR"), false},
                                           {QStringLiteral("MART.TYP"), true}};
    SetDatabaseTypeAndPrefix(dbtMSSQL, QString());
    // KUNDARTNR is not ticked, so only ARTNR and TYP appear and fieldCount is 2.
    IntelliSearchClause clause = BuildIntelliSearchClause(fields, QStringLiteral("AB C"));
    EXPECT_EQ(clause.condition,
              QStringLiteral(" (UPPER(MART.ARTNR) LIKE ('%AB%C%') OR UPPER(MART.TYP) LIKE ('%AB%C%') )"));
    EXPECT_EQ(clause.fieldCount, 2);
    // Not upper-cased; "*" and blanks are wildcards, "?" is not; quotes are dropped.
    clause = BuildIntelliSearchClause({{QStringLiteral("M_TYP"), true}}, QStringLiteral("a*b?c 'x'"));
    EXPECT_EQ(clause.condition, QStringLiteral(" (UPPER(M.TYP) LIKE ('%a%b?c%x%') )"));
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    clause = BuildIntelliSearchClause(fields, QStringLiteral("AB C"));
    EXPECT_EQ(clause.condition, QStringLiteral(" (VMDISPO_UPPER(MART.ARTNR) LIKE ('%AB%C%') OR "
                                               "VMDISPO_UPPER(MART.TYP) LIKE ('%AB%C%') )"));
    // SQLite's LIKE would keep the case of the umlauts: the text is upper-cased there.
    clause = BuildIntelliSearchClause({{QStringLiteral("MART.TYP"), true}}, QStringLiteral("bühne"));
    EXPECT_EQ(clause.condition, QStringLiteral(" (VMDISPO_UPPER(MART.TYP) LIKE ('%BÜHNE%') )"));
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    // One backslash in the text again becomes four in the MySQL pattern.
    clause = BuildIntelliSearchClause({{QStringLiteral("MART.TYP"), true}}, QStringLiteral("1\\2"));
    EXPECT_EQ(clause.condition, QStringLiteral(" (UPPER(MART.TYP) LIKE ('%1\\\\\\\\2%') )"));
    EXPECT_TRUE(feedback.messages.empty());

    // With no ticked field there is no condition. The user gets one information message and one
    // beep instead.
    clause = BuildIntelliSearchClause({{QStringLiteral("MART.TYP"), false}}, QStringLiteral("AB"));
    EXPECT_TRUE(clause.condition.isEmpty());
    EXPECT_EQ(clause.fieldCount, 0);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(feedback.messages[0].text,
              QStringLiteral("Sie haben in der IntelliSuche keine Felder ausgewählt,\r\ndie Suche kann nicht "
                             "funktionieren!\r\nBitte mindestens EIN Feld auswählen!"));
    EXPECT_EQ(feedback.beeps, 1);
}

TEST_F(SearchClauses, SuffixesAndDigits)
{
    struct StripCase
    {
        const char* text;
        const char* ending;
        bool result;
        const char* after;
    };
    // StripSuffix removes the ending regardless of case ("abcX" with "x"). It returns true only
    // when text remains: "+" is stripped to empty, yet reports false.
    for (const StripCase& c : {StripCase{"5+", "+", true, "5"}, StripCase{"+", "+", false, ""},
                               StripCase{"5", "+", false, "5"}, StripCase{"abcX", "x", true, "abc"}}) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(StripSuffix(text, QString::fromLatin1(c.ending)), c.result) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.text;
    }

    struct ParseCase
    {
        const char* value;
        T type;
        bool result;
        const char* after;
        const char* op;
    };
    // ParseComparisonSuffix strips the sign, sets op to " >= " or " <= " and turns an empty number
    // into "0". A comma on an integer type still strips and sets op, but returns false. Without a
    // sign it returns false with an empty op. A String type is parsed like a number.
    for (const ParseCase& c :
         {ParseCase{"5+", T::Integer, true, "5", " >= "}, ParseCase{"-", T::Integer, true, "0", " <= "},
          ParseCase{"+", T::Float, true, "0", " >= "}, ParseCase{"2,5-", T::Float, true, "2,5", " <= "},
          ParseCase{"2,5-", T::Integer, false, "2,5", " <= "}, ParseCase{"5", T::Integer, false, "5", ""},
          ParseCase{"x+", T::String, true, "x", " >= "}}) {
        QString value = QString::fromLatin1(c.value);
        QString op;
        EXPECT_EQ(ParseComparisonSuffix(value, op, c.type), c.result) << c.value;
        EXPECT_EQ(value, QString::fromLatin1(c.after)) << c.value;
        EXPECT_EQ(op, QString::fromLatin1(c.op)) << c.value;
    }

    // Keeps digits and "%" only, so "a1%2.3,b%" becomes "1%23%". The integer and float literals
    // drop dots as thousands separators, and empty or unreadable text becomes "0".
    EXPECT_EQ(KeepDigitsAndWildcard(QStringLiteral("a1%2.3,b%")), QStringLiteral("1%23%"));
    EXPECT_EQ(SqlIntegerLiteral(QStringLiteral("1.234")), QStringLiteral("1234"));
    EXPECT_EQ(SqlIntegerLiteral(QString()), QStringLiteral("0"));
    EXPECT_EQ(SqlFloatLiteral(QStringLiteral("1.234,5")), QStringLiteral("1234.5"));
    // The first character of the pair is dropped like a thousands separator, so "1,5" gives 15.
    EXPECT_EQ(SqlFloatLiteral(QStringLiteral("1,5"), {QLatin1Char(','), QLatin1Char('.')}),
              QStringLiteral("15"));
    EXPECT_EQ(SqlFloatLiteral(QStringLiteral("abc")), QStringLiteral("0"));
    EXPECT_EQ(SqlFloatLiteral(QString()), QStringLiteral("0"));
}

// An empty value gives each dialect's fallback: nothing inside the quotes on MySQL, 01.01.1900 on
// MSSQL, Oracle and SQLite. InterBase gives no literal at all, even for a valid date.
TEST_F(SearchClauses, DateLiteralsPerDatabase)
{
    struct Case
    {
        TDatabaseType db;
        const char* value;
        const char* expected;
    };
    for (const Case& c : {
             Case{dbtMySQL, "24.12.2015", "'2015/12/24'"},
             Case{dbtMySQL, "", "''"},
             Case{dbtMSSQL, "24.12.2015", "'24.12.2015'"},
             Case{dbtMSSQL, "", "'01.01.1900'"},
             Case{dbtOracle, "24.12.2015", "TO_DATE('24.12.2015','DD.MM.YYYY')"},
             Case{dbtOracle, "", "TO_DATE('01.01.1900', 'DD.MM.YYYY')"},
             Case{dbtInterbase, "24.12.2015", ""},
             Case{dbtSQLite, "24.12.2015", "'2015-12-24'"},
             Case{dbtSQLite, "", "'1900-01-01'"},
         }) {
        SetDatabaseTypeAndPrefix(c.db, QString());
        EXPECT_EQ(SqlDateLiteral(QString::fromLatin1(c.value)), QString::fromLatin1(c.expected))
            << DbName(c.db) << " " << c.value;
    }
}

} // namespace
