#include "DemoData.h"
#include "cli/HostileCliCases.h"
#include "core/app/CentralOptions.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/ProgramParams.h"
#include "core/data/Query.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/TDM.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The program on the test server through the counting relay: what it sends, not how long it takes.
class RoundTripsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VMDISPO_REQUIRE_MARIADB(m_env);
        m_link = std::make_unique<ServerLink>(m_env->host, m_env->port);
        m_relayed = *m_env;
        m_relayed.host = QStringLiteral("127.0.0.1");
        m_relayed.port = m_link->port();
        ASSERT_TRUE(OpenMariaDbThroughOdbc(m_connection, m_relayed))
            << m_connection.lastError().toStdString();
        SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    qint64 statementsSince(const ServerLink::Counts& before) const
    {
        return m_link->counts().statements() - before.statements();
    }

    std::optional<MariaDbEnvironment> m_env = MariaDbFromEnvironment();
    MariaDbEnvironment m_relayed;
    std::unique_ptr<ServerLink> m_link;
    DatabaseConnection m_connection{QStringLiteral("roundTrips")};
    RecordingFeedback m_feedback;
};

// Every parameter the program reads comes with one statement and answers as its own statement would;
// forgotten, they are read again.
TEST_F(RoundTripsTest, ProgramParametersAreReadOnceAndAnswerAsTheSingleLookups)
{
    struct Lookup
    {
        const char* name;
        const char* variant;
    };
    const Lookup lookups[] = {{"ArtOberGruppen", "Sort"},  {"ArtGruppen", "sort"},
                              {"ArtUntGruppen", "Sort"},   {"DispoCheck", "OhneVergangene"},
                              {"MultiLager", "1"},         {"DispoDialog", "PerParam"},
                              {"DISPODIALOG", "angebote"}, {"DispoDialog", "SummenFert"}};
    Query query(&m_connection, QStringLiteral("qryParam"));
    const ServerLink::Counts before = m_link->counts();
    std::vector<std::pair<bool, QString>> answers;
    for (const Lookup& l : lookups) {
        const QString name = QLatin1String(l.name);
        const QString variant = QLatin1String(l.variant);
        answers.emplace_back(ParamExists(query, name, variant),
                             ParamText(query, name, variant, QStringLiteral("-")));
    }
    ReadInstallationOptions(query, BuiltInDispoOptions());
    EXPECT_EQ(statementsSince(before), 1);

    for (size_t i = 0; i < std::size(lookups); ++i) {
        QSqlQuery single(m_connection.database());
        ASSERT_TRUE(
            single.exec(QStringLiteral("SELECT PARAMTEXT1 FROM TALPARAM WHERE UPPER(PARAMNAME)=UPPER('%1') "
                                       "AND UPPER(PARAMVARIANTE)=UPPER('%2')")
                            .arg(QLatin1String(lookups[i].name), QLatin1String(lookups[i].variant))));
        const bool exists = single.next();
        EXPECT_EQ(answers[i].first, exists) << lookups[i].name << '/' << lookups[i].variant;
        EXPECT_EQ(answers[i].second, exists ? single.value(0).toString().trimmed() : QStringLiteral("-"))
            << lookups[i].name << '/' << lookups[i].variant;
    }
    EXPECT_TRUE(answers[4].first); // the demo keeps stock per branch

    m_connection.forgetProgramParams();
    const ServerLink::Counts again = m_link->counts();
    EXPECT_TRUE(ParamExists(query, QStringLiteral("MultiLager"), QStringLiteral("1")));
    EXPECT_EQ(statementsSince(again), 1);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Through the native client each step's reads go out in one exchange: a refresh's computation (stock and
// every movement set), the figures beside the grid, and a whole CLI day table after the connection. A
// statement whose text drifted from the one sent ahead would cost an exchange of its own and show here.
TEST_F(RoundTripsTest, EachStepsReadsGoOutInOneExchangeThroughTheNativeClient)
{
    DatabaseConnection native(QStringLiteral("roundTripsNative"));
    ASSERT_TRUE(OpenMariaDbNatively(native, m_relayed)) << native.lastError().toStdString();
    MovementContext c;
    c.artNr = QLatin1String(kShowcaseArticle);
    c.from = m_env->today.addDays(-40);
    c.to = m_env->today.addDays(70);
    c.branch = QStringLiteral("ZENT");
    c.bMultiLager = true;
    for (const DispoOptionInfo& info : DispoOptionTable())
        c.options.set(info.option, true);
    TDM dm(&native);
    ServerLink::Counts before = m_link->counts();
    const BuildDispoResult result = BuildDispo(dm, *MakeProductionEngine(), c, m_env->today);
    EXPECT_FALSE(result.FDispo.empty());
    EXPECT_FALSE(result.movements.positions.empty());
    EXPECT_EQ(statementsSince(before), 1);

    Query qry1(&native, QStringLiteral("qry1"));
    ArticleFigures figures;
    before = m_link->counts();
    ShowArticleFigures(qry1, c.artNr, c.branch, true, true, figures);
    EXPECT_FALSE(figures.typeText.isEmpty());
    EXPECT_EQ(statementsSince(before), 1);

    TempFolder dir;
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(dir, m_relayed));
    before = m_link->counts();
    const hostile::Run cli = hostile::RunCli(hostile::Arguments(dir.path(QStringLiteral("VELMAR")), {}, {}));
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    // SET NAMES and the read-only session, the program parameters, the user's id, login row and staff
    // contact (each a statement of its own: the typed name is bound), then the day table's batch.
    EXPECT_EQ(statementsSince(before), 7);
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
