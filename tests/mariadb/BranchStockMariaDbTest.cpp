#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/reports/BranchStockPage.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>

namespace {

QString Page(DatabaseConnection& connection, TDatabaseType type, const BranchStockPageInput& input,
             const QString& file)
{
    SetDatabaseTypeAndPrefix(type, QString());
    EXPECT_TRUE(BuildBranchStockPage(&connection, input, file));
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    QStringList lines = QString::fromUtf8(TempFolder::read(file)).split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("<p>Stand: ")); });
    return lines.join(QLatin1Char('\n'));
}

QStringList Sorted(const QString& page)
{
    QStringList lines = page.split(QLatin1Char('\n'));
    lines.sort();
    return lines;
}

// The branch stock list reads the same figures, orders, repairs and dates from MariaDB as from SQLite.
TEST(BranchStockOnMariaDb, PageAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("branchStock"));
    ASSERT_EQ(databases.open(*env), QString());

    for (const bool multi : {true, false}) {
        const BranchStockPageInput input{QLatin1String(kShowcaseArticle), QStringLiteral("KW-12 Topteil"),
                                         multi, QDateTime(today, QTime(8, 0)), QString()};
        const QString onSqlite =
            Page(databases.sqlite, dbtSQLite, input, databases.dir.path(QStringLiteral("s.htm")));
        EXPECT_TRUE(onSqlite.contains(QStringLiteral(">REPA "))) << multi;
        EXPECT_TRUE(onSqlite.contains(QStringLiteral(">Akt.Best.ZENT: </td>"))) << multi;
        // Positions of one order with the same start day come in each server's own order: the lines
        // are compared as a whole, not their order.
        EXPECT_EQ(Sorted(Page(databases.maria, dbtMySQL, input, databases.dir.path(QStringLiteral("m.htm")))),
                  Sorted(onSqlite))
            << multi;
    }
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
