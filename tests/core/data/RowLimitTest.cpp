/*
 * Checks LimitRows, which rewrites a statement so the server answers at most a given number of
 * rows, in the form each database dialect needs. It answers no statement when the text does not
 * begin with SELECT or the dialect is unknown. A second test runs the rewritten statement on a
 * real SQLite file.
 */
#include "core/data/RowLimit.h"

#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

TEST(RowLimitTest, EachDialectGetsItsOwnClause)
{
    struct Case
    {
        TDatabaseType type;
        const char* statement;
        std::optional<QString> limited;
    };
    // For example, on MSSQL "TOP n" goes after DISTINCT and the leading blanks stay. Oracle wraps
    // the whole statement and filters on ROWNUM. SQLite and MySQL append LIMIT on a new CR LF line
    // after ORDER BY.
    const Case cases[] = {
        {dbtSQLite, "SELECT A FROM T\r\nORDER BY A",
         QStringLiteral("SELECT A FROM T\r\nORDER BY A\r\nLIMIT 201")},
        {dbtMySQL, "SELECT A FROM T", QStringLiteral("SELECT A FROM T\r\nLIMIT 201")},
        {dbtMSSQL, "SELECT MART.*,\r\n0.0 as X FROM T",
         QStringLiteral("SELECT TOP 201 MART.*,\r\n0.0 as X FROM T")},
        {dbtMSSQL, "  select distinct A from T", QStringLiteral("  select distinct TOP 201 A from T")},
        {dbtInterbase, "SELECT A FROM T", QStringLiteral("SELECT FIRST 201 A FROM T")},
        {dbtOracle, "SELECT A FROM T", QStringLiteral("SELECT * FROM (SELECT A FROM T) WHERE ROWNUM <= 201")},
        // No SELECT at the start, or no known dialect: the statement runs whole.
        {dbtMSSQL, "SELECTA FROM T", std::nullopt},
        {dbtMSSQL, "WITH X AS (SELECT 1) SELECT * FROM X", std::nullopt},
        {dbtNone, "SELECT A FROM T", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitRows(QString::fromLatin1(c.statement), 201, c.type), c.limited) << c.statement;
}

// The rows are inserted from 10 down to 1, so the answer 1, 2, 3 proves that the limit applies
// after ORDER BY and not to insertion order.
TEST(RowLimitTest, SqliteAnswersOnlyTheFirstRowsInOrder)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("limit.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("limitFill"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec(QStringLiteral("create table T (N integer)"));
        for (int n = 10; n > 0; --n)
            q.exec(QStringLiteral("insert into T values (%1)").arg(n));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("limitFill"));
    DatabaseConnection connection(QStringLiteral("limitTest"));
    ASSERT_TRUE(OpenSuiteFile(connection, file));
    QSqlQuery q(connection.database());
    // The dereference relies on LimitRows answering a statement for a SQLite SELECT, as the first
    // test expects.
    ASSERT_TRUE(q.exec(*LimitRows(QStringLiteral("SELECT N FROM T\r\nORDER BY N"), 3, dbtSQLite)));
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
}

} // namespace
