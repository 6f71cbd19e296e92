/*
 * Checks the HTTP service against vmdispo-cli on one shared installation. The suite setup writes
 * the demo installation into a temporary folder, starts one ServerProcess on it and logs in as
 * DEMO once. Every test then reuses that server and token through the static helpers login, get
 * and cli. Most checks compare an endpoint's body byte for byte with what the CLI prints for the
 * same arguments on the same folder; the rest cover gzip, refusals and their status, headers,
 * login and logout, and parallel load. ServerApiOnMariaDb repeats two of the checks with the
 * installation pointed at a MariaDB server instead.
 */
#include "cli/CliDemo.h"
#include "server/Gunzip.h"
#include "server/ServerProcess.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <map>
#include <thread>

namespace {

// Appended to request paths; the CLI cases below spell the same three dates as flags, so a change
// here must be made there too. Passing today explicitly keeps the answers independent of the date
// the tests run on.
const char* const kPeriod = "from=10.12.2026&to=20.12.2026&today=12.12.2026";

// Splits a CLI argument string at single spaces and drops empty parts, so doubled blanks give no
// empty argument. There is no quoting, so an argument cannot contain a space: "search --text LS-1
// --limit 200" gives five arguments.
QStringList Words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The service on the demo installation the CLI tests use, logged in as DEMO.
class ServerApi : public testing::Test
{
protected:
    // Runs once for the whole suite, and the objects are heap-held statics so the server outlives
    // each test. The installation must be written before the server starts, because the server is
    // given its folder through /K=. If the login fails, s_token stays empty;
    // checkEveryEndpointAnswersAsTheCli asserts on that.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
        s_server = new ServerProcess({QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR"))});
        s_token = login("DEMO", "DEMO");
    }
    // std::exchange nulls each pointer as it is deleted. The server goes before the folder it was
    // started on. The statics are shared with ServerApiOnMariaDb, so this reset is what lets that
    // suite start without the previous server or token.
    static void TearDownTestSuite()
    {
        delete std::exchange(s_server, nullptr);
        delete std::exchange(s_dir, nullptr);
        s_token.clear();
    }

    // The token is empty when the login is refused, and the tests treat an empty string as a
    // failed login. When no response arrives at all, status is set to -1.
    static std::string login(const char* user, const char* password, int* status = nullptr)
    {
        const httplib::Result r = s_server->client()->Post(
            "/api/v1/login", LoginBody(QLatin1String(user), QLatin1String(password)), "application/json");
        if (status)
            *status = r ? r->status : -1;
        return TokenOf(r);
    }

    // The default argument is read at each call, so it always takes the current suite token.
    // Passing "" sends no Authorization header, which is how the tests make requests without a
    // login.
    static httplib::Result get(const std::string& path, const std::string& token = s_token)
    {
        httplib::Headers headers;
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        return s_server->client()->Get(path, headers);
    }

    // Each endpoint answers with exactly what vmdispo-cli writes with --format json for the same arguments.
    static void checkEveryEndpointAnswersAsTheCli()
    {
        // Inside a void helper, ASSERT only leaves the helper, and the helper is the test's whole
        // body.
        ASSERT_FALSE(s_token.empty());
        struct Case
        {
            std::string path;
            const char* cli;
        };
        const std::string period = kPeriod;
        // These cases also pin equivalences. A lower-case article must match the CLI given the
        // same spelling. "%25" reaches the service as a literal % wildcard. A search without
        // limit= must equal the CLI with --limit 200. sources=0 must equal leaving --sources out.
        const Case cases[] = {
            {"/api/v1/availability?article=LS-1000&" + period,
             "--article LS-1000 --from 10.12.2026 --to 20.12.2026 --today 12.12.2026"},
            {"/api/v1/availability?article=ls-1000&branch=ZENT&lfdnr=0&show=Auftr,Transporte&" + period,
             "--article ls-1000 --branch ZENT --lfdnr 0 --show Auftr,Transporte --from 10.12.2026 --to "
             "20.12.2026 "
             "--today 12.12.2026"},
            {"/api/v1/articles?text=LS-1", "search --text LS-1 --limit 200"},
            {"/api/v1/articles?text=%25&group=Beschallung/Lautsprecher&limit=3",
             "search --text % --group Beschallung/Lautsprecher --limit 3"},
            {"/api/v1/shortages?" + period, "shortages --from 10.12.2026 --to 20.12.2026 --today 12.12.2026"},
            {"/api/v1/free?min=5&group=Beschallung&" + period,
             "free --min 5 --group Beschallung --from 10.12.2026 --to 20.12.2026 --today 12.12.2026"},
            {"/api/v1/orders/10173/check?today=12.12.2026", "order-check --order 10173 --today 12.12.2026"},
            {"/api/v1/orders/10173/check?today=12.12.2026&sources=1&lead-days=2",
             "order-check --order 10173 --today 12.12.2026 --sources --lead-days 2"},
            {"/api/v1/orders/10173/check?sources=0&today=12.12.2026",
             "order-check --order 10173 --today 12.12.2026"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            // --format json is appended to every case; a failing CLI run stops the case, since
            // comparing against its empty output would prove nothing.
            const CliRun expected =
                cli(Words(c.cli) + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
            ASSERT_EQ(expected.exitCode, 0) << expected.errText().toStdString();
            const httplib::Result r = get(c.path);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 200) << r->body;
            // This is byte equality, not JSON equality, so key order, number formatting and
            // whitespace must match the CLI exactly.
            EXPECT_EQ(QByteArray::fromStdString(r->body), expected.out);
            EXPECT_EQ(r->get_header_value("Content-Type"), "application/json; charset=utf-8");
            // The same, compressed for a client that takes gzip.
            auto raw = s_server->client();
            // Decompression is off so the compressed bytes themselves are checked. The request
            // prefers br and gives gzip a lower weight, and the service must still answer with
            // gzip.
            raw->set_decompress(false);
            const httplib::Result zipped = raw->Get(
                c.path, {{"Authorization", "Bearer " + s_token}, {"Accept-Encoding", "br, gzip;q=0.8"}});
            ASSERT_TRUE(zipped);
            EXPECT_EQ(zipped->get_header_value("Content-Encoding"), "gzip");
            // Gunzip yields nullopt unless the body is exactly one whole gzip member, so truncated
            // data or trailing bytes fail this comparison.
            EXPECT_TRUE(Gunzip(QByteArray::fromStdString(zipped->body)) == expected.out);
        }
    }

    // Many requests at once are all answered, each with the whole day table.
    static void checkParallelRequestsAreAllAnswered(int count)
    {
        const std::string path = "/api/v1/availability?article=LS-1000&" + std::string(kPeriod);
        // The first answer is the reference body; every thread compares against it, read-only,
        // after this request has finished.
        const httplib::Result first = get(path);
        ASSERT_TRUE(first);
        ASSERT_EQ(first->status, 200);
        // Atomic because all threads increment it at once; the test passes only when every one of
        // the count answers matched.
        std::atomic<int> same{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([&] {
                const httplib::Result r = get(path);
                if (r && r->status == 200 && r->body == first->body)
                    ++same;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(same.load(), count);
    }

    static CliRun cli(QStringList arguments)
    {
        // The CLI gets the same installation folder and the user DEMO, the same user the suite
        // token was issued for, so both sides see the same data and rights.
        return RunCli(QStringList{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                                  QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")} +
                      arguments);
    }

    // These are inline statics of ServerApi, so the derived MariaDB suite uses the very same three
    // variables.
    static inline TempFolder* s_dir = nullptr;
    static inline ServerProcess* s_server = nullptr;
    static inline std::string s_token;
};

TEST_F(ServerApi, EveryEndpointAnswersAsTheCli)
{
    checkEveryEndpointAnswersAsTheCli();
}

// The branch stock list is the page the CLI writes, as HTML that runs no script.
// Each movement of a day says what a planner knows it by, and purchases and production what they bring:
// their pieces add up to the day's ordered and production sums, on exactly the days they count.
TEST_F(ServerApi, DayItemsSayWhatTheyAreAndWhatTheyBring)
{
    // The period crosses a month and a year boundary, so that every kind of movement of the
    // showcase article falls inside it.
    const httplib::Result r =
        get("/api/v1/availability?article=LS-1000&from=01.12.2026&to=15.01.2027&today=12.12.2026");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    const QJsonArray days =
        QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object().value("days").toArray();
    ASSERT_FALSE(days.isEmpty());
    // Maps a position's numeric status to its movement name. Any status not listed must read
    // "other", and "special" positions are exempt from the mapping.
    const std::map<int, QString> byStatus = {{1, "issued"}, {2, "order"}, {3, "offer"}, {4, "internal"}};
    const std::map<QString, QString> byKind = {{"repair", "workshop"},
                                               {"transport", "transport"},
                                               {"purchase", "purchase"},
                                               {"production", "production"}};
    QSet<QString> seen;
    int incomingDays = 0;
    for (const QJsonValue& value : days) {
        const QJsonObject day = value.toObject();
        const QString date = day.value("Datum").toString();
        double purchases = 0;
        double production = 0;
        for (const QJsonValue& itemValue : day.value("items").toArray()) {
            const QJsonObject item = itemValue.toObject();
            const QString kind = item.value("kind").toString();
            const QString movement = item.value("movement").toString();
            seen << movement;
            if (kind == "position") {
                if (movement != "special") {
                    const auto it = byStatus.find(item.value("status").toInt());
                    EXPECT_EQ(movement, it == byStatus.end() ? QString("other") : it->second)
                        << date.toStdString();
                }
                EXPECT_FALSE(item.contains("incoming"));
                continue;
            }
            // at() throws for a kind missing from byKind, so an unexpected item kind fails the
            // test instead of passing unchecked.
            EXPECT_EQ(movement, byKind.at(kind)) << date.toStdString();
            // Only purchases and production carry incoming; their pieces are summed per day in the
            // next line.
            EXPECT_EQ(item.contains("incoming"), kind == "purchase" || kind == "production");
            (kind == "purchase" ? purchases : production) += item.value("incoming").toDouble();
        }
        // The incoming pieces of each day must add up exactly to the day's ordered and production
        // totals.
        EXPECT_DOUBLE_EQ(purchases, day.value("MengeBestellt").toDouble()) << date.toStdString();
        EXPECT_DOUBLE_EQ(production, day.value("MengeInFertigung").toDouble()) << date.toStdString();
        // Counts only the days on which both a purchase and production bring something.
        incomingDays += purchases > 0 && production > 0;
    }
    // Orders and workshop orders name their customer and event as the order check names what competes.
    const httplib::Result check = get("/api/v1/orders/10173/check?today=12.12.2026");
    ASSERT_TRUE(check);
    ASSERT_EQ(check->status, 200) << check->body;
    int named = 0;
    for (const QJsonValue& position : QJsonDocument::fromJson(QByteArray::fromStdString(check->body))
                                          .object()
                                          .value("positions")
                                          .toArray()) {
        for (const QJsonValue& competing : position.toObject().value("competing").toArray()) {
            const QJsonObject c = competing.toObject();
            // A competing workshop entry is found among the day items as kind "repair"; every
            // other entry is found as a "position". Transport entries are skipped.
            const QString kind = c.value("movement").toString() == "workshop" ? "repair" : "position";
            if (kind == "position" && c.value("movement").toString() == "transport")
                continue;
            for (const QJsonValue& value : days) {
                for (const QJsonValue& itemValue : value.toObject().value("items").toArray()) {
                    const QJsonObject item = itemValue.toObject();
                    // QJsonValue equality also compares types, so "nr" and "number" must be the
                    // same JSON type for a match.
                    if (item.value("kind").toString() != kind || item.value("nr") != c.value("number"))
                        continue;
                    for (const char* field : {"customer", "event", "venue"})
                        EXPECT_EQ(item.value(field), c.value(field))
                            << field << " of " << c.value("number").toInt();
                    ++named;
                }
            }
        }
    }
    // Guards against the field checks above passing vacuously because no competing entry matched
    // any day item.
    EXPECT_GT(named, 0);
    // The demo has every kind of the showcase article within these weeks.
    EXPECT_GT(incomingDays, 0);
    for (const char* movement :
         {"offer", "order", "internal", "issued", "special", "workshop", "purchase", "production"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(movement))) << movement;
}

// The page's files go compressed to a browser that takes gzip, the same bytes once unpacked.
TEST_F(ServerApi, PageFilesAreGzippedForAClientThatTakesIt)
{
    for (const char* path : {"/", "/app.js", "/app.css", "/icon.svg"}) {
        SCOPED_TRACE(path);
        auto client = s_server->client();
        client->set_decompress(false);
        // "identity" asks for the uncompressed file, which is the reference the gzip body must
        // unpack to.
        const httplib::Result plain = client->Get(path, {{"Accept-Encoding", "identity"}});
        const httplib::Result zipped = client->Get(path, {{"Accept-Encoding", "gzip, deflate, br"}});
        ASSERT_TRUE(plain && zipped);
        ASSERT_EQ(plain->status, 200);
        ASSERT_EQ(zipped->status, 200);
        EXPECT_FALSE(plain->has_header("Content-Encoding"));
        EXPECT_EQ(zipped->get_header_value("Content-Encoding"), "gzip");
        // Vary tells caches that the body depends on Accept-Encoding, so a gzip body is not served
        // to a client that did not ask for it.
        EXPECT_EQ(zipped->get_header_value("Vary"), "Accept-Encoding");
        EXPECT_FALSE(plain->body.empty());
        EXPECT_TRUE(Gunzip(QByteArray::fromStdString(zipped->body)) ==
                    QByteArray::fromStdString(plain->body));
    }
}

TEST_F(ServerApi, BranchStockIsTheCliPage)
{
    // The CLI writes its page into the suite's temporary folder, and the service's answer must
    // equal that file byte for byte.
    const QString file = s_dir->path(QStringLiteral("Filialbestand-cli.htm"));
    const CliRun expected = cli({QStringLiteral("branch-stock"), QStringLiteral("--article"),
                                 QStringLiteral("LS-1000"), QStringLiteral("--html"), file});
    ASSERT_EQ(expected.exitCode, 0) << expected.errText().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const httplib::Result r = get("/api/v1/branch-stock?article=LS-1000");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(QByteArray::fromStdString(r->body), written.readAll());
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The policy allows no scripts and only inline styles.
    EXPECT_EQ(r->get_header_value("Content-Security-Policy"),
              "default-src 'none'; style-src 'unsafe-inline'");
}

// Refusals: the CLI's own line as {"error": ...} with the status that says why.
// Lines not yet booked, posted as JSON: the answer of check-lines for the same lines, the same refusals with
// their status, at most 200 lines.
TEST_F(ServerApi, CheckOfLinesIsTheCliCheck)
{
    // The two lines mix spellings on purpose: a lower-case article, a ISO date, a lower-case
    // branch and a time. The service and check-lines must treat all of them alike.
    const QByteArray lines =
        R"([{"article": "ls-1000", "from": "12.12.2026", "to": "17.12.2026", "quantity": 4, "branch": "ZENT"},
            {"article": "LS-1000", "from": "2026-12-16", "to": "2026-12-18", "quantity": 3, "branch": "nord",
             "timeFrom": "8:00"}])";
    // check-lines reads its lines from a file, so the same bytes that are posted are written here
    // first.
    const QString file = s_dir->path(QStringLiteral("lines.json"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines);
    }
    const CliRun expected =
        cli({QStringLiteral("check-lines"), QStringLiteral("--lines"), file, QStringLiteral("--today"),
             QStringLiteral("12.12.2026"), QStringLiteral("--lead-days"), QStringLiteral("2"),
             QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(expected.exitCode, 0) << expected.errText().toStdString();
    // Works like get: an empty token sends no Authorization header. The content type can be chosen
    // so that the refusal of non-JSON bodies can be tested.
    const auto post = [](const std::string& path, const QByteArray& body, const std::string& token = s_token,
                         const char* type = "application/json") {
        httplib::Headers headers;
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        return s_server->client()->Post(path, headers, body.toStdString(), type);
    };
    const httplib::Result r = post("/api/v1/check?today=12.12.2026&lead-days=2", lines);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(QByteArray::fromStdString(r->body), expected.out);

    // 201 lines, one more than the 200 the service accepts at once.
    QByteArray many = "[";
    for (int i = 0; i < 201; ++i)
        many +=
            QByteArray(i ? "," : "") +
            R"({"article": "LS-1000", "from": "12.12.2026", "to": "13.12.2026", "quantity": 1, "branch": "ZENT"})";
    many += "]";
    // A second user whose branch choice is restricted, used for the 403 case.
    const std::string lager = login("LAGER", "LAGER");
    const struct
    {
        const char* what;
        std::string path;
        QByteArray body;
        std::string token;
        const char* type;
        int status;
        const char* error;
    } cases[] = {
        {"no login", "/api/v1/check", lines, "", "application/json", 401, nullptr},
        {"a form", "/api/v1/check", lines, s_token, "application/x-www-form-urlencoded", 415,
         "Die Zeilen werden als application/json erwartet."},
        {"an unknown parameter", "/api/v1/check?order=1", lines, s_token, "application/json", 400,
         "Unbekannter Parameter \"order\"."},
        {"too many lines", "/api/v1/check", many, s_token, "application/json", 400,
         "Zu viele Zeilen: geprüft werden höchstens 200 Zeilen auf einmal."},
        {"an unknown article", "/api/v1/check",
         R"([{"article": "XX-9", "from": "12.12.2026", "to": "13.12.2026", "quantity": 1, "branch": "ZENT"}])",
         s_token, "application/json", 404, "Zeile 1: Der Artikel \"XX-9\" wurde nicht gefunden."},
        {"a branch the user may not choose", "/api/v1/check",
         R"([{"article": "LS-1000", "from": "12.12.2026", "to": "13.12.2026", "quantity": 1, "branch": "NORD"}])",
         lager, "application/json", 403,
         "Zeile 1: Die Filiale \"NORD\" steht dem Benutzer LAGER nicht zur Wahl."},
        {"broken JSON", "/api/v1/check", "[{", s_token, "application/json", 400, nullptr},
        {"sources neither 0 nor 1",
         "/api/v1/orders/10173/check?sources=yes",
         {},
         s_token,
         nullptr,
         400,
         "Ungültiger Wert \"yes\" bei sources= (erwartet 0 oder 1)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case without a type is sent as a GET; the sources case uses this to reach the order
        // check.
        const httplib::Result got = c.type ? post(c.path, c.body, c.token, c.type) : get(c.path, c.token);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status) << got->body;
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(got->body)).object();
        // A null error pins only that an "error" key exists, because for those cases the test does
        // not fix the message text.
        if (c.error) {
            EXPECT_EQ(body.value(QStringLiteral("error")).toString(), QString::fromUtf8(c.error));
        } else {
            EXPECT_TRUE(body.contains(QStringLiteral("error"))) << got->body;
        }
    }
}

TEST_F(ServerApi, RefusalsCarryTheCliLineAndTheirStatus)
{
    struct Case
    {
        std::string path;
        std::string token;
        int status;
        const char* error;
    };
    const std::string t = s_token;
    // The second case keeps the token's length but changes its bytes, so it must be refused like a
    // missing token. The "=" case puts a raw "=" inside the from= value.
    const Case cases[] = {
        {"/api/v1/availability?article=LS-1000&" + std::string(kPeriod), "", 401,
         "Anmeldung erforderlich (POST /api/v1/login)."},
        {"/api/v1/availability?article=LS-1000&" + std::string(kPeriod), t.substr(1) + "x", 401,
         "Anmeldung erforderlich (POST /api/v1/login)."},
        {"/api/v1/availability?article=LS-1000&from=32.12.2026&to=20.12.2026", t, 400,
         "Ungültiges Datum \"32.12.2026\" bei from= (erwartet TT.MM.JJJJ oder JJJJ-MM-TT)."},
        {"/api/v1/availability?article=LS-1000", t, 400, "article=, from= und to= müssen angegeben werden."},
        {"/api/v1/availability?article=LS-1000&format=csv&" + std::string(kPeriod), t, 400,
         "Unbekannter Parameter \"format\"."},
        {"/api/v1/availability?article=LS-1000&article=X&" + std::string(kPeriod), t, 400,
         "Der Parameter \"article\" ist doppelt."},
        {"/api/v1/availability?article=GIBT-ES-NICHT&" + std::string(kPeriod), t, 404,
         "Der Artikel \"GIBT-ES-NICHT\" wurde nicht gefunden."},
        {"/api/v1/availability?article=LS-1000&branch=NIRGENDS&" + std::string(kPeriod), t, 404,
         "Die Filiale \"NIRGENDS\" wurde nicht gefunden."},
        {"/api/v1/orders/99999/check", t, 404, "Der Auftrag 99999 wurde nicht gefunden."},
        {"/api/v1/articles?text=a&limit=0", t, 400,
         "Ungültige Anzahl \"0\" bei limit= (erwartet 1 bis 100000)."},
        {"/api/v1/branch-stock?article=GIBT-ES-NICHT", t, 404,
         "Der Artikel \"GIBT-ES-NICHT\" wurde nicht gefunden."},
        {"/api/v1/shortages?from=20.12.2026&to=10.12.2026", t, 400,
         "Der Zeitraum ist ungültig: from= liegt nach to=."},
        {"/api/v1/availability?article=LS-1000&from=14.12.2026=31.12.2026&to=31.12.2026", t, 400,
         "Der Wert des Parameters \"from\" enthält ein \"=\" (als %3D schreiben)."},
        {"/api/v1/shortages?group=Nope&" + std::string(kPeriod), t, 404,
         "Die Gruppe \"Nope\" wurde nicht gefunden."},
        {"/api/v1/free?group=Licht/Nope&" + std::string(kPeriod), t, 404,
         "Die Gruppe \"Licht/Nope\" wurde nicht gefunden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const httplib::Result r = get(c.path, c.token);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        // The error text is compared exactly, since each refusal carries the CLI's own line.
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
                      .object()
                      .value(QStringLiteral("error")),
                  QString::fromUtf8(c.error));
    }
}

// HTTP as browsers and proxies speak it: the token's scheme in any case, a login only as JSON (a form or
// plain text, which another site's page can send unasked, is refused), and no answer sniffed as another type.
TEST_F(ServerApi, SchemeCaseJsonLoginAndNoSniffing)
{
    const std::string path = "/api/v1/availability?article=LS-1000&" + std::string(kPeriod);
    // The scheme name must be accepted in any letter case.
    for (const char* scheme : {"Bearer ", "bearer ", "BEARER "}) {
        SCOPED_TRACE(scheme);
        const httplib::Result r = s_server->client()->Get(path, {{"Authorization", scheme + s_token}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    const std::string body = R"({"user":"DEMO","password":"DEMO"})";
    const struct
    {
        const char* type;
        int status;
    } logins[] = {{"application/json", 200},
                  {"application/json; charset=utf-8", 200},
                  {"Application/JSON", 200},
                  {"text/plain", 415},
                  {"application/x-www-form-urlencoded", 415}};
    // Parameters on the JSON type and its letter case are accepted; text/plain and form bodies are
    // refused with 415.
    for (const auto& login : logins) {
        SCOPED_TRACE(login.type);
        const httplib::Result r = s_server->client()->Post("/api/v1/login", body, login.type);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, login.status);
        if (login.status == 415) {
            EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
                          .object()
                          .value(QStringLiteral("error")),
                      QStringLiteral("Die Anmeldung wird als application/json erwartet."));
        }
    }
    // The header is checked on the page, on health and on an API answer.
    for (const std::string& asked : {std::string("/"), std::string("/api/v1/health"), path}) {
        SCOPED_TRACE(asked);
        const httplib::Result r = get(asked);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");
    }
}

// Health needs no login; a refused login is 403, a body without the two texts 400; logging out ends the
// token.
TEST_F(ServerApi, HealthLoginAndLogout)
{
    // An empty token sends no Authorization header, so this proves that health needs no login.
    const httplib::Result health = get("/api/v1/health", "");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, R"({"database":true})");

    int status = 0;
    EXPECT_TRUE(login("DEMO", "FALSCH", &status).empty());
    EXPECT_EQ(status, 403);
    // A user that is a number rather than a text, and no password at all, makes a malformed body,
    // answered with 400.
    const httplib::Result malformed =
        s_server->client()->Post("/api/v1/login", "{\"user\": 1}", "application/json");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->status, 400);

    // Lower-case credentials must log in too. This login issues its own token, so logging it out
    // leaves s_token usable for the later tests.
    const std::string token = login("demo", "demo");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(get("/api/v1/articles?text=LS-1", token)->status, 200);
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    EXPECT_EQ(s_server->client()->Post("/api/v1/logout", headers, "", "application/json")->status, 200);
    // After logout the same token must be refused.
    EXPECT_EQ(get("/api/v1/articles?text=LS-1", token)->status, 401);
}

TEST_F(ServerApi, TwoHundredParallelRequestsAreAllAnswered)
{
    checkParallelRequestsAreAllAnswered(200);
}

// The same on the MariaDB test server, reached as a MySQL installation without a data source is.
class ServerApiOnMariaDb : public ServerApi
{
protected:
    // This hides the base setup. Without a MariaDB environment it returns early and leaves s_dir
    // and s_server null. SetUp repeats the environment check through VMDISPO_REQUIRE_MARIADB
    // before each test.
    static void SetUpTestSuite()
    {
        const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
        if (!env)
            return;
        s_dir = new TempFolder;
        // Only the installation's INI differs: it is built from the environment and points at the
        // MariaDB server instead of the demo data. The server start and login match the base
        // suite.
        WriteSuiteIni(*s_dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(*s_dir, *env));
        s_server = new ServerProcess({QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR"))});
        s_token = login("DEMO", "DEMO");
    }
    void SetUp() override { VMDISPO_REQUIRE_MARIADB(MariaDbFromEnvironment()); }
};

TEST_F(ServerApiOnMariaDb, EveryEndpointAnswersAsTheCli)
{
    checkEveryEndpointAnswersAsTheCli();
}

TEST_F(ServerApiOnMariaDb, TwoHundredParallelRequestsAreAllAnswered)
{
    checkParallelRequestsAreAllAnswered(200);
}

} // namespace
