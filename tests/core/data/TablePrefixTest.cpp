/*
 * Checks ApplyTablePrefix row by row after SetDatabaseTypeAndPrefix has set the global type and
 * prefix. A tilde-marked table name after FROM, JOIN, INTO or UPDATE, or after a comma in a FROM
 * list, loses its tilde and gets the prefix. The name is upper-cased for MSSQL and SQLite and
 * lower-cased for MySQL, so MySQL with "velmar." turns "~MAUFPO,~MAUFKO" into
 * "velmar.maufpo,velmar.maufko". Tildes inside quotes, after "=" or at the very end of the text
 * stay.
 */
#include "core/data/TablePrefix.h"

#include "core/data/DatabaseType.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One row: the global type and prefix to set, the statement passed in and the text
// ApplyTablePrefix must return.
struct PrefixCase
{
    TDatabaseType type;
    const char* prefix;
    const char* sql;
    const char* expected;
};

TEST(ApplyTablePrefix, MarkedNamesGetPrefixAndCase)
{
    const PrefixCase cases[] = {
        {dbtMSSQL, "dbo.", "SELECT * FROM ~taluser WHERE KURZNAME='A~B'",
         "SELECT * FROM dbo.TALUSER WHERE KURZNAME='A~B'"},
        {dbtMySQL, "", "select X from ~MAUFPO P", "select X from maufpo P"},
        {dbtMSSQL, "dbo.", "SELECT A FROM ~T WHERE A IN ( SELECT B FROM ~U)",
         "SELECT A FROM dbo.T WHERE A IN ( SELECT B FROM dbo.U)"},
        {dbtMSSQL, "p.", "select a from ~x where b=1", "select a from p.X where b=1"},
        {dbtMSSQL, "dbo.", "UPDATE ~T SET X=~1", "UPDATE dbo.T SET X=~1"},
        {dbtMSSQL, "dbo.", "SELECT 1 FROM ~T WHERE X=~", "SELECT 1 FROM dbo.T WHERE X=~"},
        {dbtMSSQL, "dbo.", "SELECT 1 FROM ~", "SELECT 1 FROM ~"}, // the last character is never examined
        {dbtMSSQL, "dbo.", "SELECT * FROM ~MAUFPO P,~MAUFKO K", "SELECT * FROM dbo.MAUFPO P,dbo.MAUFKO K"},
        {dbtMySQL, "velmar.", "SELECT * FROM ~MAUFPO,~MAUFKO", "SELECT * FROM velmar.maufpo,velmar.maufko"},
        {dbtMSSQL, "dbo.", "FROM ~T", "FROM ~T"}, // a keyword needs the blank before it,
        {dbtMSSQL, "", "SELECT X\r\nFROM ~maufpo\r\nWHERE Y='~maufpo'",
         "SELECT X\r\nFROM MAUFPO\r\nWHERE Y='~maufpo'"},
        {dbtSQLite, "", "select 1 from ~mart m join ~filialen f on f.X = m.X",
         "select 1 from MART m join FILIALEN f on f.X = m.X"},
        {dbtMSSQL, "", "SELECT '~X' AS A FROM ~T", "SELECT '~X' AS A FROM T"},
        // A quoted value after FROM stays as it is, also when it looks like a marked name.
        {dbtMSSQL, "dbo.", "SELECT 1 FROM ~A A JOIN ~B B ON B.X = '~C' WHERE B.Y IN (SELECT Z FROM ~C)",
         "SELECT 1 FROM dbo.A A JOIN dbo.B B ON B.X = '~C' WHERE B.Y IN (SELECT Z FROM dbo.C)"},
        {dbtMSSQL, "dbo.", "SELECT 1 FROM ~A WHERE X = 'it''s ~A' AND Y IN (SELECT Z FROM ~A)",
         "SELECT 1 FROM dbo.A WHERE X = 'it''s ~A' AND Y IN (SELECT Z FROM dbo.A)"},
        {dbtMSSQL, "dbo.", "INSERT INTO ~T VALUES ('~X')", "INSERT INTO dbo.T VALUES ('~X')"},
    };
    for (const PrefixCase& c : cases) {
        SetDatabaseTypeAndPrefix(c.type, QString::fromLatin1(c.prefix));
        // Streaming c.sql names the failing statement, since every row runs inside this one test.
        EXPECT_EQ(ApplyTablePrefix(QString::fromLatin1(c.sql)), QString::fromLatin1(c.expected)) << c.sql;
    }
    // Resets the global state so the last row's type and prefix do not reach tests that run later.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
