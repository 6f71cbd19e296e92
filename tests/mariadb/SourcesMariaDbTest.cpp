/*
 * Checks that the figures other branches offer for short order lines equal each branch's own day
 * table, on MariaDB and on SQLite. The first test takes the demo orders whose positions fall near
 * the demo day. The second test writes look-alike article numbers into both databases with one
 * fill lambda, so each database decides for itself which spellings are the same article. Each
 * database pass sets the global type, and in the second test also the table prefix, before
 * ExpectSourcesAsOwnDayTables compares and counts into a SourcesTally. Positive tallies afterwards
 * show that the comparison had short lines to check.
 */
#include "core/data/DatabaseType.h"
#include "core/data/SqliteTextComparison.h"
#include "core/dispo/SourcesOracle.h"
#include "core/dispo/StoredKeys.h"
#include "support/DemoOnBothDatabases.h"
#include "support/LookAlikeArticles.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <gtest/gtest.h>
#include <map>

namespace {

// The branches asked for as sources. The last entry is an empty name, so the checks also meet an
// empty branch.
const QStringList kBranches{QStringLiteral("*"),    QStringLiteral("ZENT"), QStringLiteral("NORD"),
                            QStringLiteral("SUED"), QStringLiteral("WEST"), QString()};

// The demo orders' short positions on MariaDB and on SQLite: every other branch's figure is that branch's
// own day table on the same database over the widened period.
TEST(SourcesOnMariaDb, DemoOrdersAsTheOtherBranchesOwnDayTables)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    DemoOnBothDatabases databases(QStringLiteral("sources"));
    ASSERT_EQ(databases.open(*env), QString());
    std::vector<int> orders;
    {
        // The query runs on MariaDB only, and its order numbers are then checked on both
        // databases.
        QSqlQuery q(databases.maria.database());
        // A position is taken when its period overlaps today-20 to today+40: it ends on or after
        // the first day and starts on or before the last. A position from today-30 to today-25 is
        // left out, because its end lies before today-20.
        ASSERT_TRUE(q.exec(
            QStringLiteral("select distinct AUFTRNR from MAUFPO where DATBIS >= '%1' and DATVON <= '%2' "
                           "order by AUFTRNR")
                .arg(env->today.addDays(-20).toString(Qt::ISODate),
                     env->today.addDays(40).toString(Qt::ISODate))));
        while (q.next())
            orders.push_back(q.value(0).toInt());
    }
    // More than ten orders must be found, so the check covers a real spread of positions.
    ASSERT_GT(orders.size(), 10u);
    MovementContext c;
    c.bMultiLager = true;
    // Only the options that have a central key and are on by default are switched on. After that,
    // Transporte is forced on, whatever its default.
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, info.centralKey && info.centralDefault);
    c.options.set(DispoOption::Transporte, true);
    // The rental-sale flag of the context follows the option, so the context and the options
    // agree.
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    OrderCheckRequest request;
    request.today = env->today;
    request.bMultiLager = true;
    request.options = c.options;
    // The same number 1 and the same branch list go to the request and later to
    // ExpectSourcesAsOwnDayTables, so the check uses the request's own settings.
    request.sources = SourcesRequest{1, kBranches, {}};
    SourcesTally tally;
    // The braced list of pairs makes the loop run once for MariaDB and once for SQLite over the
    // same order numbers.
    for (const auto& [connection, type] :
         {std::pair{&databases.maria, dbtMySQL}, {&databases.sqlite, dbtSQLite}}) {
        SCOPED_TRACE(type == dbtMySQL ? "MariaDB" : "SQLite");
        SetDatabaseTypeAndPrefix(type, QString());
        // The init-capture copies the pointer, because a structured binding cannot be captured by
        // a lambda before C++20. home maps a branch to the code stored in that database, or keeps
        // the name when none is stored.
        const auto home = [connection = connection](const QString& b) {
            return StoredBranchCode(*connection, b).value_or(b);
        };
        for (const int order : orders) {
            SCOPED_TRACE(order);
            // CheckOrder checks the whole order on this connection. Its result is compared branch
            // by branch with the day tables, and the comparison adds to the tally.
            ExpectSourcesAsOwnDayTables(*connection, c, env->today, 1, kBranches,
                                        CheckOrder(*connection, order, request), home, tally);
        }
    }
    // Resets the global type before the tallies are read, so a failed expectation does not leave
    // the type set.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    EXPECT_GT(tally.withSources, 0) << "no demo position ran short: the test shows little";
    EXPECT_GT(tally.givingBranches, 0);
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

// Look-alike article numbers (case, accents, blanks) with stock and orders in every branch: lines for each
// spelling, short in ZENT, get the other branches' own day tables on each database, whatever that
// database takes for the same article.
TEST(SourcesOnMariaDb, LookAlikeLinesAsTheOtherBranchesOwnDayTables)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QString prefix = QStringLiteral("sources_");
    // The fill lambda writes the look-alike data and then, for each spelling and for the branches
    // NORD and SUED, one branch stock row and one order position. nr counts up with each insert,
    // so every ID and order number differs: for the first spelling, NORD gets stock ID 5000 and
    // order 5001, and SUED gets 5002 and 5003.
    const auto fill = [](QSqlDatabase& db, SqlDialect dialect, const QString& p) {
        look_alike::Write(db, dialect, p);
        QSqlQuery q(db);
        // A stock row whose key already exists is skipped instead of failing. MySQL and SQLite
        // spell this kind of insert differently.
        const QString insert = dialect == SqlDialect::MySql ? QStringLiteral("insert ignore into ")
                                                            : QStringLiteral("insert or ignore into ");
        int nr = 5000;
        for (qsizetype i = 0; i < look_alike::Spellings().size(); ++i) {
            // The spelling goes into the statement as a quoted literal, so each database stores
            // and compares it in its own way.
            const QString a = QLatin1Char('\'') + look_alike::Spellings()[i] + QLatin1Char('\'');
            for (const char* branch : {"NORD", "SUED"}) {
                // As in any lambda, a failing ASSERT leaves only fill. The caller then sees the
                // failure through gtest, not through a return value.
                ASSERT_TRUE(q.exec(
                    insert + QStringLiteral("%1MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, "
                                            "BESTANDSOLL, BESTANDNICHTDISP) values (%2, %3, '%4', '', %5, 0)")
                                 .arg(p)
                                 .arg(nr++)
                                 .arg(a, QLatin1String(branch))
                                 .arg(3 + i)))
                    << q.lastError().text().toStdString();
                // The position's dates are shifted by the spelling's index, and its quantity
                // cycles through 1, 2 and 3 with i % 3. For example, i = 0 gives quantity 1 and i
                // = 3 gives 1 again.
                ASSERT_TRUE(q.exec(
                    QStringLiteral("insert into %1MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, LFDNR, STATUSNR, "
                                   "KENNZMIETEVERKAUF, FILIALE, PRIO, SONDERSTATUS, DATVON, ZEITVON, "
                                   "DATBIS, ZEITBIS, AUFTRMENGE) values (%2, 1, 1, %3, 0, 2, 1, '%4', 1, 0, "
                                   "'%5', '08:00', '%6', '12:00', %7)")
                        .arg(p)
                        .arg(nr++)
                        .arg(a, QLatin1String(branch), look_alike::kDay0.addDays(3 + i).toString(Qt::ISODate),
                             look_alike::kDay0.addDays(5 + i).toString(Qt::ISODate))
                        .arg(1 + i % 3)))
                    << q.lastError().text().toStdString();
            }
        }
    };
    // MariaDB gets the tables under the prefix, while the SQLite file below gets them without one.
    const QString adminError =
        WriteAsMariaDbAdmin(*env, [&](QSqlDatabase& admin) { fill(admin, SqlDialect::MySql, prefix); });
    ASSERT_TRUE(adminError.isEmpty()) << adminError.toStdString();
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("sources.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sourcesFile"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // The file is given the suite's text comparison before it is filled, so SQLite compares
        // article numbers as the suite expects.
        ASSERT_TRUE(UseSuiteTextComparison(db));
        fill(db, SqlDialect::SQLite, QString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sourcesFile"));
    DatabaseConnection maria(QStringLiteral("sourcesMaria"));
    ASSERT_TRUE(OpenMariaDbNatively(maria, *env)) << maria.lastError().toStdString();
    DatabaseConnection sqlite(QStringLiteral("sourcesSqlite"));
    ASSERT_TRUE(OpenSuiteFile(sqlite, file));

    MovementContext c = look_alike::Context();
    // The branch is cleared, so the context names no single branch. The branches come from each
    // check line instead.
    c.branch.clear();
    OrderCheckRequest request;
    request.today = look_alike::kDay0;
    request.bMultiLager = true;
    request.options = c.options;
    const QStringList branches{QStringLiteral("ZENT"), QStringLiteral("NORD"), QStringLiteral("SUED")};
    // The value 2 here and the 2 passed to ExpectSourcesAsOwnDayTables below must stay the same.
    request.sources = SourcesRequest{2, branches, {}};
    for (const auto& [connection, type, p] :
         {std::tuple<DatabaseConnection*, TDatabaseType, QString>{&maria, dbtMySQL, prefix},
          {&sqlite, dbtSQLite, QString()}}) {
        SCOPED_TRACE(type == dbtMySQL ? "MariaDB" : "SQLite");
        // The prefix goes with the type, so on MariaDB the statements read the prefixed tables
        // written above, and on SQLite the plain ones.
        SetDatabaseTypeAndPrefix(type, p);
        std::vector<CheckLine> lines;
        int n = 0;
        for (const QString& spelling : look_alike::Spellings()) {
            // A line uses the article number as this database finds it for the spelling. Every
            // spelling must be found.
            const std::optional<QString> stored = StoredArticleNumber(*connection, spelling);
            ASSERT_TRUE(stored) << spelling.toStdString();
            // n starts at 1, so the first line runs from kDay0+3 to kDay0+7. That overlaps the
            // first spelling's NORD and SUED positions from kDay0+3 to kDay0+5. Each line asks for
            // 40 in ZENT.
            lines.push_back({++n, *stored, 0, QStringLiteral("ZENT"), look_alike::kDay0.addDays(2 + n),
                             look_alike::kDay0.addDays(6 + n), QString(), QString(), 40.0});
        }
        SourcesTally tally;
        ExpectSourcesAsOwnDayTables(
            *connection, c, look_alike::kDay0, 2, branches, CheckLines(*connection, lines, request),
            [](const QString& b) { return b; }, tally);
        // Every one of the n lines must get sources, on each database.
        EXPECT_EQ(tally.withSources, n);
        EXPECT_GT(tally.givingBranches, 0);
        // Some of the offered figures must be sub-hires, so that part of the comparison also ran.
        EXPECT_GT(tally.subHired, 0);
        // Resets inside the loop, so the SQLite pass does not start with MariaDB's prefix.
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
