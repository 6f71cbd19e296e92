/*
 * Each test starts the service as its own process on a demo installation written into a temporary
 * folder, logs a user in through /api/v1/login and sends bearer-token GETs through the small
 * helpers below, checking statuses, JSON bodies and the "error" text. Some tests compare the
 * service's answer byte for byte with a vmdispo-cli run on the same arguments. Others change the
 * SQLite database through a separately named Qt connection, either before the service starts or
 * while it runs, and then check that the answers follow the change.
 */
#include "cli/CliDemo.h"
#include "server/ServerProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One shared period in day.month.year form, appended to paths that already end in "?" or "&";
// DatesInEveryForm uses it as the baseline the other date forms must match.
const char* const kPeriod = "from=10.12.2026&to=20.12.2026&today=12.12.2026";

// Returns whatever TokenOf makes of the login answer; every caller asserts it is non-empty before
// using it.
std::string Login(const ServerProcess& server, const char* user, const char* password)
{
    return TokenOf(server.client()->Post(
        "/api/v1/login", LoginBody(QLatin1String(user), QLatin1String(password)), "application/json"));
}

// The token is sent as given, so an empty token still produces the header "Bearer " with nothing
// after it.
httplib::Result Get(const ServerProcess& server, const std::string& token, const std::string& path)
{
    return server.client()->Get(path, httplib::Headers{{"Authorization", "Bearer " + token}});
}

// Dereferences `r`, so the caller must already have checked that an answer came. A body that is
// not a JSON object yields an empty string, because Qt returns a null document and an undefined
// value.
QString Error(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
        .object()
        .value(QStringLiteral("error"))
        .toString();
}

// The service applies the window's rights to each token's user, as the command line does: the stock
// columns by the warehouse right, the branches by the user's list (403 for another).
TEST(ServerDoors, RightsOfEachUser)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    // One user and what that user may see. `seesOwnStock` drives two checks: whether the four
    // stock columns appear, and whether sorting by BESTANDSOLL is allowed (200) or refused (403).
    struct Case
    {
        const char* user;
        const char* password;
        bool seesOwnStock;
        int northStatus; // availability in the branch NORD
    };
    // LAGER is the only row expecting 403 for NORD, and the error text checked below names LAGER,
    // so that text fits this row alone.
    const Case cases[] = {
        {"DEMO", "DEMO", true, 200},
        {"MUELLER", "NORD1", false, 200},
        {"SCHMIDT", "SUED2", true, 200},
        {"LAGER", "LAGER", false, 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const std::string token = Login(server, c.user, c.password);
        ASSERT_FALSE(token.empty());
        const httplib::Result articles = Get(server, token, "/api/v1/articles?text=LS-1000");
        ASSERT_TRUE(articles);
        ASSERT_EQ(articles->status, 200);
        const QJsonObject first = QJsonDocument::fromJson(QByteArray::fromStdString(articles->body))
                                      .object()
                                      .value(QStringLiteral("articles"))
                                      .toArray()
                                      .first()
                                      .toObject();
        EXPECT_TRUE(first.contains(QStringLiteral("ARTNR")));
        for (const char* column : {"BESTANDSOLL", "BESTANDAKT", "BESTANDAKTVERK", "BESTANDNICHTDISP"})
            EXPECT_EQ(first.contains(QLatin1String(column)), c.seesOwnStock) << column;
        // `1%2B` is the URL-encoded search text "1+". Sorting by a stock column the user may not
        // see must be refused rather than silently ignored.
        const httplib::Result sorted = Get(server, token, "/api/v1/articles?text=1%2B&field=BESTANDSOLL");
        ASSERT_TRUE(sorted);
        EXPECT_EQ(sorted->status, c.seesOwnStock ? 200 : 403);

        // The shortages path sends the lowercase "nord", yet the same message with "NORD" is
        // expected for all three paths. Each path ends in "&" so that kPeriod can be appended.
        for (const std::string path : {"/api/v1/availability?article=LS-1000&branch=NORD&",
                                       "/api/v1/shortages?branch=nord&", "/api/v1/free?branch=NORD&"}) {
            const httplib::Result r = Get(server, token, path + kPeriod);
            ASSERT_TRUE(r) << path;
            EXPECT_EQ(r->status, c.northStatus) << path;
            if (c.northStatus == 403)
                EXPECT_EQ(Error(r),
                          QStringLiteral("Die Filiale \"NORD\" steht dem Benutzer LAGER nicht zur Wahl."));
        }
    }
}

// Dates come as the page's language writes them or as ISO; a bad one names the service's parameter.
TEST(ServerDoors, DatesInEveryForm)
{
    TempFolder dir;
    WriteCliDemoInstallation(dir);
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    const std::string token = Login(server, "DEMO", "DEMO");
    ASSERT_FALSE(token.empty());
    // The German-form answer is the reference body for the ISO and slash forms below.
    const httplib::Result german =
        Get(server, token, std::string("/api/v1/availability?article=LS-1000&") + kPeriod);
    ASSERT_TRUE(german);
    ASSERT_EQ(german->status, 200);
    // ISO and DD/MM/YYYY must give the same body byte for byte, not merely a 200.
    for (const char* dates : {"from=2026-12-10&to=2026-12-20&today=2026-12-12",
                              "from=10/12/2026&to=20/12/2026&today=12/12/2026"}) {
        const httplib::Result r =
            Get(server, token, std::string("/api/v1/availability?article=LS-1000&") + dates);
        ASSERT_TRUE(r) << dates;
        EXPECT_EQ(r->status, 200) << dates;
        EXPECT_EQ(r->body, german->body) << dates;
    }
    // With Accept-Language "en" the message is English. "12/31/2026" read as DD/MM/YYYY has month
    // 31, so `from` fails while `to=31/12/2026` is valid, and the error names the failing
    // parameter as "from=".
    const httplib::Result english = server.client()->Get(
        "/api/v1/shortages?from=12/31/2026&to=31/12/2026",
        httplib::Headers{{"Authorization", "Bearer " + token}, {"Accept-Language", "en"}});
    ASSERT_TRUE(english);
    EXPECT_EQ(english->status, 400);
    EXPECT_EQ(Error(english),
              QStringLiteral("Invalid date \"12/31/2026\" at from= (expected DD/MM/YYYY or YYYY-MM-DD)."));
}

// A change of the parameter table reaches a running service with its next parameter read: without the
// "MultiLager" row a branch no longer counts, exactly as a new vmdispo-cli process computes it.
TEST(ServerDoors, InstallationSettingsFollowTheParameterTable)
{
    TempFolder dir;
    const QString database = WriteCliDemoInstallation(dir);
    const QString mainIni = QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"));
    // With a parameter interval of 0, the test expects the deleted row to take effect on the very
    // first request after the delete.
    const ServerProcess server({mainIni, QStringLiteral("--parameter-seconds"), QStringLiteral("0")});
    const std::string token = Login(server, "DEMO", "DEMO");
    ASSERT_FALSE(token.empty());
    const std::string zent = std::string("/api/v1/availability?article=LS-1000&branch=ZENT&") + kPeriod;
    const std::string all = std::string("/api/v1/availability?article=LS-1000&") + kPeriod;
    const QStringList cli{mainIni,
                          QStringLiteral("/U=DEMO"),
                          QStringLiteral("/P=DEMO"),
                          QStringLiteral("--article"),
                          QStringLiteral("LS-1000"),
                          QStringLiteral("--branch"),
                          QStringLiteral("ZENT"),
                          QStringLiteral("--from"),
                          QStringLiteral("10.12.2026"),
                          QStringLiteral("--to"),
                          QStringLiteral("20.12.2026"),
                          QStringLiteral("--today"),
                          QStringLiteral("12.12.2026"),
                          QStringLiteral("--format"),
                          QStringLiteral("json")};

    // Every worker answers at least once before the change.
    for (int i = 0; i < 8; ++i) {
        // The service's body must equal the stdout of a fresh CLI run with the same article,
        // branch and dates.
        const httplib::Result before = Get(server, token, zent);
        ASSERT_TRUE(before);
        ASSERT_EQ(before->status, 200);
        EXPECT_EQ(QByteArray::fromStdString(before->body), RunCli(cli).out);
        EXPECT_NE(before->body, Get(server, token, all)->body); // the branch counts
    }
    {
        // A separately named connection avoids clashing with any default connection. The inner
        // scope destroys the QSqlDatabase before removeDatabase, which Qt requires so that no
        // handle still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("params"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery remove(db);
        // UPPER matches the row whatever the case of PARAMNAME. The following assert proves a row
        // was really deleted, so the "after" checks cannot pass on an unchanged table.
        ASSERT_TRUE(
            remove.exec(QStringLiteral("DELETE FROM TALPARAM WHERE UPPER(PARAMNAME) = 'MULTILAGER'")));
        ASSERT_GT(remove.numRowsAffected(), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("params"));
    // A new CLI process reads the changed table, giving the reference the running service must now
    // match.
    const QByteArray single = RunCli(cli).out;
    for (int i = 0; i < 8; ++i) {
        const httplib::Result after = Get(server, token, zent);
        ASSERT_TRUE(after);
        ASSERT_EQ(after->status, 200);
        EXPECT_EQ(QByteArray::fromStdString(after->body), single);
        EXPECT_EQ(after->body, Get(server, token, all)->body); // the branch no longer counts
    }
}

// Without a readable parameter table the service answers every command with 500 and its line, and
// goes on answering: the reason goes to its log only.
TEST(ServerDoors, UnreadableParameterTableIsAnAnswer)
{
    TempFolder dir;
    const QString database = WriteCliDemoInstallation(dir);
    {
        // Renaming the table keeps its rows but makes it unreadable under the name TALPARAM. This
        // is done before the service starts.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("noparams"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery rename(db);
        ASSERT_TRUE(rename.exec(QStringLiteral("ALTER TABLE TALPARAM RENAME TO TALPARAM_ALT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("noparams"));
    const ServerProcess server({QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR"))});
    const std::string token = Login(server, "DEMO", "DEMO");
    ASSERT_FALSE(token.empty());
    for (const std::string path :
         {std::string("/api/v1/availability?article=LS-1000&") + kPeriod,
          std::string("/api/v1/articles?text=LS"), std::string("/api/v1/shortages?") + kPeriod}) {
        // Each path is asked twice, to show the service keeps answering after a failed parameter
        // read.
        for (int i = 0; i < 2; ++i) {
            const httplib::Result r = Get(server, token, path);
            ASSERT_TRUE(r) << path;
            EXPECT_EQ(r->status, 500) << path;
            // Only the general message reaches the client; the reason itself never appears in the
            // body.
            EXPECT_EQ(Error(r), QStringLiteral("Die Anfrage konnte nicht vollständig beantwortet werden."));
        }
    }
    // Health stays 200 even though every data command fails.
    const httplib::Result health = server.client()->Get("/api/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

} // namespace
