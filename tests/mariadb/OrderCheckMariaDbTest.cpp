/*
 * Checks demo orders on MariaDB against each position's own day table, and checks that both
 * databases refuse the same articles and give the same verdicts. The first test picks orders whose
 * positions touch the weeks around the demo day and checks each for one warehouse and for
 * branches. ExpectAsOwnDayTables compares the checks and adds to a tally, whose counts must all be
 * above zero at the end. The second test writes the same small articles and positions into
 * prefixed tables on MariaDB and into a temporary SQLite file, then checks each order on both.
 * Each part sets the type and prefix for the connection it reads and resets them afterwards.
 */
#include "SchemaScript.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/SqliteTextComparison.h"
#include "core/dispo/OrderCheckOracle.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <gtest/gtest.h>
#include <map>

namespace {

// The demo orders checked on MariaDB (IN-lists through ODBC, MariaDB's comparison of article numbers and
// its dates) give every position the figures of its own day table on MariaDB, for the whole group and
// for each position's branch.
TEST(OrderCheckOnMariaDb, EveryPositionAsItsOwnDayTable)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    DemoOnBothDatabases databases(QStringLiteral("orderCheck"));
    ASSERT_EQ(databases.open(*env), QString());
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());

    // The orders whose positions touch the weeks around the demo day, a few of each status.
    std::vector<int> orders;
    QSqlQuery q(databases.maria.database());
    // An order qualifies when at least one position's span overlaps the window from 20 days before
    // to 40 days after the demo day. Each order is grouped under its lowest status.
    ASSERT_TRUE(q.exec(QStringLiteral("select AUFTRNR, min(STATUSNR) from MAUFPO where DATBIS >= '%1' and "
                                      "DATVON <= '%2' group by AUFTRNR order by AUFTRNR")
                           .arg(env->today.addDays(-20).toString(Qt::ISODate),
                                env->today.addDays(40).toString(Qt::ISODate))));
    std::map<int, int> perStatus;
    while (q.next()) {
        // The post-increment keeps the first six orders of each lowest status. The seventh order
        // of status 2 sees a count of 6 and is skipped.
        if (perStatus[q.value(1).toInt()]++ < 6)
            orders.push_back(q.value(0).toInt());
    }
    ASSERT_GT(orders.size(), 10u);

    OracleTally tally;
    for (const bool multiWarehouse : {false, true}) {
        MovementContext c;
        c.bMultiLager = multiWarehouse;
        for (const DispoOptionInfo& info : DispoOptionTable())
            c.options.set(info.option, info.centralKey && info.centralDefault);
        c.options.set(DispoOption::Transporte, multiWarehouse);
        c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
        OrderCheckRequest request;
        request.today = env->today;
        request.bMultiLager = multiWarehouse;
        request.options = c.options;
        for (const int order : orders) {
            SCOPED_TRACE(testing::Message() << (multiWarehouse ? "branches" : "one warehouse"));
            ExpectAsOwnDayTables(databases.maria, order, c, env->today,
                                 CheckOrder(databases.maria, order, request), tally);
        }
    }
    EXPECT_GT(tally.counted, 0);
    // The tally must show short positions and named competitors. Without them, the comparison
    // would have passed over cases with nothing to compare.
    EXPECT_GT(tally.shortPositions, 0) << "no demo position ran short: the test shows little";
    EXPECT_GT(tally.named, 0) << "no competing movement was named by its head";
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

// The day table's refusal is the database's comparison: MariaDB finds "ls-1 " as "LS-1" as SQLite does,
// neither finds "XX-9", and "O'Neil" is refused although "O´Neil" is there. The verdicts are the same on
// both.
TEST(OrderCheckOnMariaDb, RefusedArticlesAndVerdictsAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    // These tables stay apart from the demo tables the other tests read at the same time.
    const QString prefix = QStringLiteral("ordtest_");
    // Fills one database with the schema and rows below. p is the table prefix, empty for SQLite.
    const auto fill = [](QSqlDatabase db, SqlDialect dialect, const QString& p) {
        ApplySchema(db, dialect, p);
        QSqlQuery q(db);
        // Every position has POSNR 1, status 2, KENNZMIETEVERKAUF 1 and PRIO 2. Single quotes in
        // the article are doubled, so O'Neil goes into the statement as O''Neil.
        const auto position = [&p](int order, int untPosNr, const char* article, const char* from,
                                   const char* to, double quantity) {
            return QStringLiteral(
                       "insert into %1MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, "
                       "KENNZMIETEVERKAUF, PRIO, DATVON, DATBIS, AUFTRMENGE) values (%2, 1, %3, '%4', "
                       "2, 1, 2, '%5', '%6', %7)")
                .arg(p)
                .arg(order)
                .arg(untPosNr)
                .arg(QString::fromUtf8(article).replace(QLatin1Char('\''), QLatin1String("''")),
                     QLatin1String(from), QLatin1String(to), QString::number(quantity));
        };
        // Order 9 takes 3 units of LS-1 on a day when MART holds 2. Order 22 asks for "ls-1 " over
        // that same day and is expected not deliverable. Order 24 asks for 2 on days no other
        // position uses and is expected deliverable. Order 21's XX-9 has no MART row.
        const QStringList rows{
            QStringLiteral(
                "insert into %1MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values ('LS-1', 'T', "
                "2, 0)")
                .arg(p),
            QStringLiteral(
                "insert into %1MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values ('O''Neil', "
                "'T', 0, 0)")
                .arg(p),
            QString::fromUtf8(
                "insert into %1MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP) values ('O´Neil', "
                "'T', 9, 0)")
                .arg(p),
            position(9, 1, "LS-1", "2026-03-03", "2026-03-03", 3),
            position(20, 1, "LS-1", "2026-03-02", "2026-03-04", 0),
            position(21, 1, "LS-1", "2026-03-05", "2026-03-06", 1),
            position(21, 2, "XX-9", "2026-03-05", "2026-03-06", 1),
            position(22, 1, "ls-1 ", "2026-03-02", "2026-03-03", 1),
            position(23, 1, "O'Neil", "2026-03-05", "2026-03-06", 1),
            position(24, 1, "ls-1 ", "2026-03-07", "2026-03-08", 2),
        };
        for (const QString& row : rows)
            EXPECT_TRUE(q.exec(row)) << q.lastError().text().toStdString() << "\n" << row.toStdString();
    };
    // The MariaDB tables are written through the admin connection, which returns an empty string
    // on success.
    const QString adminError =
        WriteAsMariaDbAdmin(*env, [&](QSqlDatabase& admin) { fill(admin, SqlDialect::MySql, prefix); });
    ASSERT_TRUE(adminError.isEmpty()) << adminError.toStdString();
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("orders.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ordtestFile"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(UseSuiteTextComparison(db));
        fill(db, SqlDialect::SQLite, QString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ordtestFile"));
    DatabaseConnection maria(QStringLiteral("ordtestMaria"));
    ASSERT_TRUE(OpenMariaDbNatively(maria, *env)) << maria.lastError().toStdString();
    DatabaseConnection sqlite(QStringLiteral("ordtestSqlite"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, file));

    const struct
    {
        int order;
        OrderVerdict verdict;
        std::vector<bool> refused;
    } cases[] = {
        {20, OrderVerdict::Deliverable, {false}},    {21, OrderVerdict::NotFullyChecked, {false, true}},
        {22, OrderVerdict::NotDeliverable, {false}}, {23, OrderVerdict::NotFullyChecked, {true}},
        {24, OrderVerdict::Deliverable, {false}},
    };
    OrderCheckRequest request;
    // A fixed today, before every position's dates, so the verdicts do not depend on the server's
    // demo day.
    request.today = QDate(2026, 3, 1);
    // MariaDB reads the prefixed tables, and SQLite reads its own unprefixed file.
    for (const auto& [connection, type, p] :
         {std::tuple<DatabaseConnection*, TDatabaseType, QString>{&maria, dbtMySQL, prefix},
          {&sqlite, dbtSQLite, QString()}}) {
        SCOPED_TRACE(type == dbtMySQL ? "MariaDB" : "SQLite");
        SetDatabaseTypeAndPrefix(type, p);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.order);
            const OrderCheckResult got = CheckOrder(*connection, c.order, request);
            ASSERT_EQ(got.outcome, OrderCheckOutcome::Checked);
            EXPECT_EQ(got.verdict(), c.verdict);
            // The refusals are compared position by position in the order the check returns them.
            // Order 21's second position, XX-9, must be the one refused.
            std::vector<bool> refused;
            for (const CheckedPosition& position : got.positions)
                refused.push_back(position.refused);
            EXPECT_EQ(refused, c.refused);
        }
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
