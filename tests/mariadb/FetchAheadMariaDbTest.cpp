#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "support/MariaDbEnvironment.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"

#include <gtest/gtest.h>

namespace {

// What a query saw: its columns and every value with its type, or the message it failed with.
struct Seen
{
    QStringList columns;
    QList<QVariant> values;
    QString failure;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.columns.join(QLatin1Char(',')).toStdString() << " / " << seen.values.size()
               << " values / " << seen.failure.toStdString();
}

// Statements as the program sends them: several column types, NULLs, a name twice, no rows, a literal
// with ";" (never batched) and a line comment at the end.
const std::vector<QStringList> kStatements = {
    {QStringLiteral("SELECT ARTNR, BEZEICHNUNG, BESTANDSOLL FROM ~MART"),
     QStringLiteral("WHERE ARTNR LIKE 'LS-%'"), QStringLiteral("ORDER BY ARTNR")},
    {QStringLiteral("SELECT AUFTRNR, DATVON, DATBIS, ZEITVON, AUFTRMENGE, FAKTOR FROM ~MAUFPO"),
     QStringLiteral("WHERE ARTNR='LS-1000' ORDER BY AUFTRNR, POSNR")},
    {QStringLiteral("SELECT K.FILIALE, P.FILIALE FROM ~MAUFKO K JOIN ~MAUFPO P ON P.AUFTRNR=K.AUFTRNR"),
     QStringLiteral("ORDER BY P.AUFTRNR, P.POSNR, P.UNTPOSNR LIMIT 20")},
    {QStringLiteral("SELECT ARTNR FROM ~MART WHERE ARTNR='gibt es nicht'")},
    {QStringLiteral("SELECT NULL AS NICHTS, 'a;b' AS TEXT")},
    {QStringLiteral("SELECT COUNT(*) AS N FROM ~MART"), QStringLiteral("-- zuletzt")},
};

class FetchAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
        m_linked = *m_env;
        m_linked.host = QStringLiteral("127.0.0.1");
        m_linked.port = m_link->port();
        ASSERT_TRUE(OpenMariaDbNatively(m_connection, m_linked)) << m_connection.lastError().toStdString();
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Runs each statement through the query layer, the row-by-row reader for every second one.
    std::vector<Seen> run(const std::vector<QStringList>& statements)
    {
        std::vector<Seen> seen;
        Query query(&m_connection, QStringLiteral("qryAhead"));
        for (size_t i = 0; i < statements.size(); ++i) {
            Seen s;
            try {
                const auto eachRow = [&] {
                    for (int c = 0; c < query.fieldNames().size(); ++c)
                        s.values << query.value(c);
                };
                OpenQuerySQL(query, statements[i], i % 2 == 1 ? std::function<void()>(eachRow) : nullptr);
                s.columns = query.fieldNames();
                if (i % 2 == 0)
                    for (query.first(); !query.eof(); query.next())
                        eachRow();
            } catch (const SilentAbort& abort) {
                s.failure = abort.message();
            }
            seen.push_back(s);
        }
        return seen;
    }

    qint64 statementsSince(const ServerLink::Counts& before) const
    {
        return m_link->counts().statements() - before.statements();
    }

    std::optional<MariaDbEnvironment> m_env = MariaDbFromEnvironment();
    MariaDbEnvironment m_linked;
    std::unique_ptr<ServerLink> m_link;
    DatabaseConnection m_connection{QStringLiteral("fetchAhead")};
    RecordingFeedback m_feedback;
};

// Sent ahead, the statements cost one exchange (the one with ";" in it goes alone) and every query sees
// what it saw when it sent its own statement: the same columns, values and types.
TEST_F(FetchAheadTest, StatementsSentAheadCostOneExchangeAndAnswerAsAlone)
{
    const std::vector<Seen> alone = run(kStatements);
    ASSERT_EQ(alone[0].failure, QString());
    ASSERT_FALSE(alone[1].values.isEmpty());
    EXPECT_EQ(alone[2].columns, (QStringList{QStringLiteral("FILIALE"), QStringLiteral("FILIALE_1")}));

    const ServerLink::Counts before = m_link->counts();
    std::vector<Seen> ahead;
    {
        const FetchAhead scope(&m_connection, kStatements);
        ahead = run(kStatements);
    }
    EXPECT_EQ(ahead, alone);
    EXPECT_EQ(statementsSince(before), 2);
    EXPECT_EQ(m_link->counts().roundTrips - before.roundTrips, 2);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A statement that fails in the batch is sent again by its query, which fails as it does alone; the
// statements after it are answered as alone too.
TEST_F(FetchAheadTest, AFailingStatementFailsAsAloneAndTheOthersAnswer)
{
    std::vector<QStringList> statements = kStatements;
    statements.erase(statements.begin() + 4); // the one with ";"
    statements.insert(statements.begin() + 2, {QStringLiteral("SELECT * FROM ~GIBTESNICHT")});
    const std::vector<Seen> alone = run(statements);
    ASSERT_FALSE(alone[2].failure.isEmpty());
    m_feedback.messages.clear();

    const ServerLink::Counts before = m_link->counts();
    std::vector<Seen> ahead;
    {
        const FetchAhead scope(&m_connection, statements);
        ahead = run(statements);
    }
    EXPECT_EQ(ahead, alone);
    // The batch, then the failing statement (and the query layer's probe whether the server is still
    // there) and each one after it on its own.
    EXPECT_EQ(statementsSince(before), 1 + 2 + qint64(statements.size()) - 3);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
}

// What no query took is dropped with the scope: the same statement later goes to the server again.
// Through ODBC nothing is sent ahead.
TEST_F(FetchAheadTest, UntakenResultsEndWithTheScopeAndOdbcSendsEachAlone)
{
    {
        const FetchAhead scope(&m_connection, kStatements);
    }
    ServerLink::Counts before = m_link->counts();
    run({kStatements[0]});
    EXPECT_EQ(statementsSince(before), 1);

    ASSERT_TRUE(OpenMariaDbThroughOdbc(m_connection, m_linked)) << m_connection.lastError().toStdString();
    before = m_link->counts();
    {
        const FetchAhead scope(&m_connection, kStatements);
        run(kStatements);
    }
    EXPECT_EQ(statementsSince(before), qint64(kStatements.size()));
}

} // namespace
