/*
 * Builds a small SQLite file per test through a separate Qt connection, then opens it with
 * DatabaseConnection and checks the stock figures read from it. ReadStockForComputation gives the
 * numbers for an article, a branch or a single piece. ShowArticleFigures fills an ArticleFigures
 * with texts through a shared Query. A missing table ends ShowArticleFigures with SilentAbort, and
 * figures read before the failure are kept.
 */
#include "core/dispo/ArticleStock.h"

#include "SchemaScript.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Article A with group stock 20 (+2 not disposable), branch stock NORD 8; B without stock figures.
class ArticleStockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.path(QStringLiteral("stock.sqlite"));
        {
            // The fixture connection lives in this block so that the handle and the query are gone
            // before removeDatabase; Qt warns when a connection still in use is removed.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stockFixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            ApplySchema(db, SqlDialect::SQLite, QString());
            // A has group stock 20 (+2 not disposable) and branch stock 8 (+1) in NORD, while B
            // has only NULLs. There are three workshop orders (two with status 1), order lines of
            // kinds 1 to 3, and production orders with statuses 2 and 3.
            for (const char* row : {"insert into MART (ARTNR, TYP, BESTANDSOLL, BESTANDNICHTDISP, "
                                    "BESTANDAKT, BESTANDAKTVERK) values "
                                    "('A', 'Topteil', 20, 2, 18, 3), ('B', 'Kabel', NULL, NULL, NULL, NULL)",
                                    "insert into MARTFILBESTAND (ID, ARTNR, FILIALE, LAGERORT, BESTANDSOLL, "
                                    "BESTANDNICHTDISP, BESTANDAKT, "
                                    "BESTANDAKTVERK) values (1, 'A', 'NORD', '', 8, 1, 7, 0)",
                                    "insert into REPAUF (REPNR, STATUSNR, ARTNR, LFDNR, FILIALE) values (1, "
                                    "1, 'A', 1, 'ZENT'), "
                                    "(2, 1, 'A', 2, 'NORD'), (3, 2, 'A', 3, 'NORD')",
                                    "insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, "
                                    "KENNZMIETEVERKAUF, FILIALE, AKTAUSGMENGE, "
                                    "BISHRUECKMENGE) values (1, 1, 1, 'A', 1, 1, 'ZENT', 5, 1), (2, 1, 1, "
                                    "'A', 1, 3, 'NORD', 9, 0), "
                                    "(3, 1, 1, 'A', 1, 2, 'NORD', 2, 0)",
                                    "insert into FERAGKOP (AUFTRNR, STATUSNR, FERTIGARTNR, FERTIGZUBEREICH, "
                                    "VERP_EINHEIT, MENGESOLL, MENGEFERTIG) "
                                    "values (1, 2, 'A', 2, 2, 5, 1.5), (2, 3, 'A', 2, 1, 100, 0)"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(row))) << row;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stockFixture"));
        // The global type is set before the connection opens; TearDown resets it to dbtNone.
        SetDatabaseTypeAndPrefix(dbtSQLite, QString());
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("stockTest")};
};

TEST_F(ArticleStockTest, StockForTheComputation)
{
    struct Case
    {
        const char* what;
        const char* article;
        int lfdnr;
        const char* branch;
        bool multi;
        double disposable, withNonDisposable, groupWide;
    };
    // Group figures are 20 and 20 + 2 = 22, and NORD gives 8 and 8 + 1 = 9 with the group's 20 as
    // groupWide. A branch without a row reads 0, NULL counts as 0, and a nonzero lfdnr gives one
    // piece.
    const Case cases[] = {
        {"group stock", "A", 0, "", false, 20, 22, 0},
        {"branch stock and group-wide stock", "A", 0, "NORD", true, 8, 9, 20},
        {"all branches: the group's stock", "A", 0, "*", true, 20, 22, 20},
        {"branch without a stock row", "A", 0, "SUED", true, 0, 0, 20},
        {"NULL stock counts 0", "B", 0, "", false, 0, 0, 0},
        {"an individual piece is one piece", "A", 7, "NORD", true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const std::optional<StockFigures> stock = ReadStockForComputation(
            &m_connection, QLatin1String(c.article), c.lfdnr, QLatin1String(c.branch), c.multi);
        ASSERT_TRUE(stock) << c.what;
        EXPECT_EQ(stock->disposable, c.disposable) << c.what;
        EXPECT_EQ(stock->disposableAndNonDisposable, c.withNonDisposable) << c.what;
        EXPECT_EQ(stock->groupWide, c.groupWide) << c.what;
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(ArticleStockTest, FiguresBesideTheGrid)
{
    Query qry1(&m_connection, QStringLiteral("qry1"));
    ArticleFigures branch;
    // Workshop 2 counts status-1 orders of every branch. Issued 6 is ZENT's 5 − 1 returned plus
    // NORD's 2 of kind 2. Production 7 matches (5 − 1.5) × 2 of the status-2 order alone.
    ShowArticleFigures(qry1, QStringLiteral("A"), QStringLiteral("NORD"), true, true, branch);
    EXPECT_EQ(branch.typeText, QStringLiteral("Topteil"));
    EXPECT_EQ(branch.gesBestand, QStringLiteral("8"));
    EXPECT_EQ(branch.aktBestand, QStringLiteral("7"));
    EXPECT_EQ(branch.gesBestandKonzern, QStringLiteral("20"));
    EXPECT_EQ(branch.werkstattMenge, QStringLiteral("2"));  // status 1, all branches
    EXPECT_EQ(branch.ausgMenge, QStringLiteral("6"));       // rental and sale; rental sale (3) is not counted
    EXPECT_EQ(branch.fertigungsMenge, QStringLiteral("7")); // statuses 1 and 2 only
    EXPECT_TRUE(branch.productionVisible);
    // The query is left closed, so the same qry1 can be passed again below.
    EXPECT_FALSE(qry1.isOpen());

    ArticleFigures plain;
    ShowArticleFigures(qry1, QStringLiteral("B"), QString(), false, false, plain);
    EXPECT_EQ(plain.typeText, QStringLiteral("Kabel"));
    // A NULL BESTANDSOLL shows as empty text, while issued quantity without order lines shows 0.
    EXPECT_EQ(plain.gesBestand, QString()); // NULL shows empty
    EXPECT_EQ(plain.ausgMenge, QStringLiteral("0"));
    EXPECT_FALSE(plain.productionVisible);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A failing statement ends the figures: those read before it are new, the others keep their texts.
TEST(ArticleFigures, AFailingStatementKeepsTheFiguresItDidNotReach)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("mart-only.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("martOnly"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Only MART exists, so the type and stock read succeed and the next statement fails.
        ASSERT_TRUE(q.exec(QStringLiteral("create table MART (ARTNR varchar(20), TYP varchar(40), "
                                          "BESTANDSOLL float, BESTANDAKT float, BESTANDAKTVERK float)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into MART values ('A', 'Topteil', 20, 18, 3)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("martOnly"));
    RecordingFeedback feedback;
    DatabaseConnection connection(QStringLiteral("martOnlyTest"));
    ASSERT_TRUE(OpenSuiteFile(connection, file));
    Query qry1(&connection, QStringLiteral("qry1"));

    ArticleFigures figures;
    // Preset texts show which fields the call reached before the failure.
    figures.werkstattMenge = figures.ausgMenge = figures.fertigungsMenge = QStringLiteral("alt");
    figures.productionVisible = true;
    EXPECT_THROW(ShowArticleFigures(qry1, QStringLiteral("A"), QString(), false, true, figures), SilentAbort);
    EXPECT_EQ(figures.typeText, QStringLiteral("Topteil"));
    EXPECT_EQ(figures.gesBestand, QStringLiteral("20"));
    EXPECT_EQ(figures.werkstattMenge, QStringLiteral("alt")); // the workshop table is missing
    EXPECT_EQ(figures.ausgMenge, QStringLiteral("alt"));
    EXPECT_EQ(figures.fertigungsMenge, QStringLiteral("alt"));
    EXPECT_TRUE(figures.productionVisible);
    // The query is closed even though the call ended with an exception.
    EXPECT_FALSE(qry1.isOpen());
    EXPECT_EQ(feedback.messages.size(), 1u);
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
