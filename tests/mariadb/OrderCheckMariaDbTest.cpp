#include "core/data/DatabaseType.h"
#include "core/dispo/OrderCheckOracle.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"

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
    ASSERT_TRUE(q.exec(QStringLiteral("select AUFTRNR, min(STATUSNR) from MAUFPO where DATBIS >= '%1' and "
                                      "DATVON <= '%2' group by AUFTRNR order by AUFTRNR")
                           .arg(env->today.addDays(-20).toString(Qt::ISODate),
                                env->today.addDays(40).toString(Qt::ISODate))));
    std::map<int, int> perStatus;
    while (q.next()) {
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
    EXPECT_GT(tally.shortPositions, 0) << "no demo position ran short: the test shows little";
    EXPECT_GT(tally.named, 0) << "no competing movement was named by its head";
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
