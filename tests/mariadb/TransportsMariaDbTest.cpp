/*
 * Compares the transport list and the transport chains of the showcase article between SQLite and
 * MariaDB on the same demo data. TransportList runs the list statement and turns each row into one
 * text of its fields joined by '|', collected in a set. Chains shows each chain number in a panel
 * and collects the panel's texts. Both helpers set the global database type for their connection
 * before they query and reset it to dbtNone afterwards, so the test can switch between the two
 * databases call by call.
 */
#include "DemoData.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/lists/Transports.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// A listed position as text: order, kind, position, chain, statuses, branches, dates, quantity.
using ListRow = QString;

// The set makes the comparison ignore row order, and equal rows count once. Field order: six
// numbers, then seven texts, then two dates, then the quantity. Index 3 is ZUTRANSPAUFTRNR, which
// the test reads back below.
std::set<ListRow> TransportList(DatabaseConnection& connection, TDatabaseType type, const QString& branch,
                                const QDate& from, const QDate& to)
{
    SetDatabaseTypeAndPrefix(type, QString());
    Query q(&connection, QStringLiteral("qryAufBearbPos"));
    // On failure the query is still walked, so a statement error shows up as a failure here and as
    // missing rows in the set comparison.
    EXPECT_TRUE(OpenQuerySQL(q, TransportListStatement(QLatin1String(kShowcaseArticle), branch, from, to)));
    std::set<ListRow> rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList fields;
        for (const char* field : {"AUFTRNR", "TRANSPORT_ART", "POSNR", "ZUTRANSPAUFTRNR",
                                  "BEARBEITUNGS_STATUS_NR", "BEARBEITUNGS_STATUS_NR_1"})
            fields << QString::number(FieldInt(q, QLatin1String(field)));
        for (const char* field : {"BEARBEITUNGS_STATUS_TEXT", "BEARBEITUNGS_STATUS_TEXT_1", "STATUSTEXT_1",
                                  "VON_FILIALE", "ERST_TRANSP_FILIALE", "ZWEIT_TRANSP_FILIALE", "ZEITBIS"})
            fields << FieldStr(q, QLatin1String(field));
        for (const char* field : {"DATVON", "DATBIS"})
            fields << FieldDateTime(q, QLatin1String(field)).date().toString(Qt::ISODate);
        fields << QString::number(FieldFloat(q, QStringLiteral("MENGE")));
        rows.insert(fields.join(QLatin1Char('|')));
    }
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return rows;
}

// The chain panel's texts of every chain, as shown freshly.
std::map<int, QStringList> Chains(DatabaseConnection& connection, TDatabaseType type,
                                  const std::set<int>& numbers)
{
    SetDatabaseTypeAndPrefix(type, QString());
    // One query object serves every chain number in turn.
    Query q(&connection, QStringLiteral("qryTransportKette"));
    std::map<int, QStringList> chains;
    for (const int number : numbers) {
        TransportChainPanel panel;
        ShowTransportChainOfRow(panel, q, number, 1);
        // The first two texts are the chain number the panel shows and its receive-duration
        // caption. The test reads positions 0 and 1 below, and each chain row adds seven more
        // texts.
        QStringList texts{QString::number(panel.zuTranspAuftrNr), panel.receiveDurationCaption};
        for (const TransportChainRow& row : panel.rows)
            texts << row.number << row.branch << row.date << row.time << row.duration << row.last
                  << row.statusText;
        chains[number] = texts;
    }
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return chains;
}

// The transport list and the chains in MariaDB's dialect show the same as on SQLite for the same demo
// data: the showcase article's chains with and without return transport through the branch ZENT.
TEST(TransportsOnMariaDb, ListAndChainsAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    RecordingFeedback feedback;
    const QDate today = env->today; // the day of the test server's demo data
    DemoOnBothDatabases databases(QStringLiteral("transports"));
    ASSERT_EQ(databases.open(*env), QString());
    DatabaseConnection& sqlite = databases.sqlite;
    DatabaseConnection& maria = databases.maria;

    std::set<int> chainNumbers;
    // The empty string is passed as a branch like the other two. Chain numbers are gathered over
    // all three lists.
    for (const char* branch : {"ZENT", "NORD", ""}) {
        SCOPED_TRACE(branch);
        const QDate from = today.addDays(-5);
        const QDate to = today.addDays(30);
        const std::set<ListRow> rows = TransportList(sqlite, dbtSQLite, QLatin1String(branch), from, to);
        // MariaDB must give exactly the same set of row texts as SQLite for the same branch and
        // period.
        EXPECT_EQ(TransportList(maria, dbtMySQL, QLatin1String(branch), from, to), rows);
        for (const ListRow& row : rows)
            chainNumbers.insert(row.section(QLatin1Char('|'), 3, 3).toInt());
    }
    EXPECT_FALSE(chainNumbers.empty());

    const std::map<int, QStringList> chains = Chains(sqlite, dbtSQLite, chainNumbers);
    // Each chain is shown freshly on both databases, and the maps must match text for text.
    EXPECT_EQ(Chains(maria, dbtMySQL, chainNumbers), chains);
    // any asks whether some chain with a number other than 0 shows the given caption. A panel
    // number of "0" means the row belongs to no chain.
    const auto any = [&chains](const QString& caption) {
        return std::any_of(chains.begin(), chains.end(), [&](const auto& chain) {
            return chain.second[0] != QLatin1String("0") && chain.second[1] == caption;
        });
    };
    // Both captions must occur, so chains with and without return transport are both among those
    // compared.
    EXPECT_TRUE(any(QStringLiteral("Dauer:")));
    EXPECT_TRUE(any(QStringLiteral("Kein Rücktransport !")));
    EXPECT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();
}

} // namespace
