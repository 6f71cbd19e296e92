#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/TextComparisonCases.h"

#include <gtest/gtest.h>

namespace {

// Texts in another case or with trailing blanks: the server finds what the cases expect, and SQLite finds
// the same rows in the same order.
TEST(TextComparisonOnMariaDb, OtherCaseAndTrailingBlanksFindTheSameOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    DemoOnBothDatabases databases(QStringLiteral("textComparison"));
    ASSERT_EQ(databases.open(*env), QString());
    const auto onMaria = text_comparison::CheckCases(databases.maria, dbtMySQL);
    const auto onSqlite = text_comparison::CheckCases(databases.sqlite, dbtSQLite);
    EXPECT_EQ(onSqlite, onMaria);
}

} // namespace
