/*
 * Sends requests to the service that ordinary clients would not send, including header floods,
 * huge addresses and bodies, broken HTTP, wrong methods and content types, over a raw socket, and
 * checks that each refusal is the service's JSON with a fitting status and headers. One service
 * process and its installation folder are shared by the whole suite and created once before its
 * tests. Further tests use the httplib client for order-number validation, keep-alive with logout
 * on one connection, and the access log the service writes to standard error.
 */
#include "cli/CliDemo.h"
#include "server/RawConnection.h"
#include "server/ServerProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <thread>

namespace {

// Returns an empty string when the body is not a JSON object holding "error".
QString ErrorOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("error")).toString();
}

// For example, "X-Flood: 1\r\n" is 12 bytes, so 1,000,000 repetitions give 12 MB; reserving up
// front avoids repeated growth.
QByteArray Repeated(const QByteArray& line, int times)
{
    QByteArray all;
    all.reserve(line.size() * times);
    for (int i = 0; i < times; ++i)
        all += line;
    return all;
}

// The service on the demo installation, for requests no well-behaved client sends.
class ServerHttp : public testing::Test
{
protected:
    // Created once for the suite and held as raw pointers so their lifetime is bounded by
    // SetUpTestSuite and TearDownTestSuite.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
        s_server = new ServerProcess({QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR"))});
    }
    static void TearDownTestSuite()
    {
        // The server is deleted before the folder holding its installation, and both pointers are
        // reset to nullptr.
        delete std::exchange(s_server, nullptr);
        delete std::exchange(s_dir, nullptr);
    }

    // Sends `request` (from another thread, so that a service which stops reading early is no dead end)
    // and reads the answer.
    static RawAnswer ask(const QByteArray& request)
    {
        RawConnection connection(s_server->port());
        // The thread captures `connection` by reference, so join must come before the function
        // returns and destroys the connection.
        std::thread sender([&] { connection.send(request); });
        RawAnswer answer = connection.readAnswer(60);
        sender.join();
        return answer;
    }

    // Each call logs in again and returns a new token.
    static std::string token()
    {
        return TokenOf(s_server->client()->Post(
            "/api/v1/login", LoginBody(QStringLiteral("DEMO"), QStringLiteral("DEMO")), "application/json"));
    }

    static TempFolder* s_dir;
    static ServerProcess* s_server;
};

TempFolder* ServerHttp::s_dir = nullptr;
ServerProcess* ServerHttp::s_server = nullptr;

// Every refusal of the connection layer and the routes is the service's JSON with the status that says
// why; a header flood is cut off at its limit instead of being read into memory.
TEST_F(ServerHttp, EveryRefusalIsTheServicesJson)
{
    // This request head has no closing blank line; each case appends its own headers and the final
    // "\r\n".
    const QByteArray get = "GET /api/v1/texts HTTP/1.1\r\nHost: vmdispo\r\n";
    struct Case
    {
        const char* what;
        QByteArray request;
        int status;
        const char* error; // the start of the message
    };
    // Limits taken from the messages: 100 header lines or 16 KB in total, so 150 lines and one 20
    // KB line both exceed them. The address limit is 8192 characters, so 9 KB exceeds it. The body
    // limit is 64 KB = 65536 bytes, and 70 KB = 71680 bytes, whose chunk size in hex is 11800.
    // "zz" is no hex chunk size. The last case sends no token, so the login check answers 401
    // before the order number is looked at.
    const Case cases[] = {
        {"a million header lines", get + Repeated("X-Flood: 1\r\n", 1'000'000) + "\r\n", 431,
         "Zu viele oder zu lange Kopfzeilen (höchstens 100 Zeilen, zusammen 16 KB)."},
        {"more header lines than allowed", get + Repeated("X-Many: 1\r\n", 150) + "\r\n", 431,
         "Zu viele oder zu lange Kopfzeilen"},
        {"one header line of 20 KB", get + "X-Long: " + QByteArray(20 * 1024, 'a') + "\r\n\r\n", 431,
         "Zu viele oder zu lange Kopfzeilen"},
        {"an address of 9 KB",
         "GET /api/v1/texts?x=" + QByteArray(9 * 1024, 'a') + " HTTP/1.1\r\nHost: v\r\n\r\n", 414,
         "Die Adresse ist zu lang (höchstens 8192 Zeichen)."},
        {"an address of 1 MB",
         "GET /api/v1/texts?x=" + QByteArray(1024 * 1024, 'a') + " HTTP/1.1\r\nHost: v\r\n\r\n", 414,
         "Die Adresse ist zu lang"},
        {"a body of 70 KB",
         "POST /api/v1/login HTTP/1.1\r\nHost: v\r\nContent-Type: application/json\r\nContent-Length: "
         "71680\r\n\r\n" +
             QByteArray(70 * 1024, ' '),
         413, "Die Anfrage ist zu groß (höchstens 64 KB)."},
        {"a chunked body of 70 KB",
         "POST /api/v1/login HTTP/1.1\r\nHost: v\r\nTransfer-Encoding: chunked\r\n\r\n11800\r\n" +
             QByteArray(70 * 1024, ' ') + "\r\n0\r\n\r\n",
         413, "Die Anfrage ist zu groß"},
        {"no HTTP at all", "HELLO THERE\r\n\r\n", 400, "Die Anfrage ist kein gültiges HTTP."},
        {"a broken chunk",
         "POST /api/v1/login HTTP/1.1\r\nHost: v\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400,
         "Die Anfrage ist kein gültiges HTTP."},
        {"two lengths",
         "POST /api/v1/login HTTP/1.1\r\nHost: v\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400,
         "Die Anfrage ist kein gültiges HTTP."},
        {"an unknown address", "GET /api/v2/everything HTTP/1.1\r\nHost: v\r\n\r\n", 404,
         "Unbekannte Adresse \"/api/v2/everything\"."},
        {"an unknown file", "GET /favicon.ico HTTP/1.1\r\nHost: v\r\n\r\n", 404, "Unbekannte Adresse"},
        {"DELETE on health", "DELETE /api/v1/health HTTP/1.1\r\nHost: v\r\n\r\n", 405,
         "DELETE ist für \"/api/v1/health\" nicht erlaubt, nur GET, HEAD."},
        {"GET on login", "GET /api/v1/login HTTP/1.1\r\nHost: v\r\n\r\n", 405,
         "GET ist für \"/api/v1/login\" nicht erlaubt, nur POST."},
        {"a multipart login",
         "POST /api/v1/login HTTP/1.1\r\nHost: v\r\nContent-Type: multipart/form-data; boundary=x\r\n"
         "Content-Length: 9\r\n\r\n--x\r\nbad\r\n",
         415, "Die Anmeldung wird als application/json erwartet."},
        {"a negative order number", "GET /api/v1/orders/-1/check HTTP/1.1\r\nHost: v\r\n\r\n", 401,
         "Anmeldung erforderlich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new raw connection per case, so one refused request cannot affect the next.
        const RawAnswer answer = ask(c.request);
        EXPECT_EQ(answer.status, c.status) << answer.head.toStdString();
        EXPECT_EQ(answer.header("Content-Type"), "application/json; charset=utf-8");
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff");
        // Only the start of the message is compared, because most cases give just its opening
        // words.
        EXPECT_TRUE(ErrorOf(answer.body).startsWith(QString::fromUtf8(c.error))) << answer.body.toStdString();
        // Each 405 must list the allowed methods in an Allow header.
        if (c.status == 405)
            EXPECT_FALSE(answer.header("Allow").isEmpty());
    }
}

// An order number the command refuses is refused in the command's words, as by vmdispo-cli.
TEST_F(ServerHttp, AnOrderNumberIsCheckedByTheCommand)
{
    const std::string bearer = "Bearer " + token();
    // "99999999999" exceeds the 32-bit int range (2147483647). With a valid token, all four values
    // reach the command and get 400, unlike the 401 seen without a token.
    for (const char* order : {"-1", "0", "abc", "99999999999"}) {
        SCOPED_TRACE(order);
        const httplib::Result r = s_server->client()->Get(std::string("/api/v1/orders/") + order + "/check",
                                                          httplib::Headers{{"Authorization", bearer}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_TRUE(ErrorOf(QByteArray::fromStdString(r->body))
                        .startsWith(QStringLiteral("Ungültige Auftragsnummer")))
            << r->body;
    }
}

// A connection carries one request after the other; a logout needs no body, and the token ends with it.
TEST_F(ServerHttp, KeepAliveAndALogoutWithoutBody)
{
    // Already ends in CRLF, so each request below adds only the blank line or one more header.
    const QByteArray bearer = "Authorization: Bearer " + QByteArray::fromStdString(token()) + "\r\n";
    RawConnection connection(s_server->port());
    connection.send("GET /api/v1/articles?text=LS-1000 HTTP/1.1\r\nHost: v\r\n" + bearer + "\r\n");
    EXPECT_EQ(connection.readAnswer(60).status, 200);
    // The logout has no body and no Content-Length and travels on the same connection right after
    // the first answer.
    connection.send("POST /api/v1/logout HTTP/1.1\r\nHost: v\r\n" + bearer + "\r\n");
    EXPECT_EQ(connection.readAnswer(60).status, 200);
    connection.send("GET /api/v1/articles?text=LS-1000 HTTP/1.1\r\nHost: v\r\n" + bearer +
                    "Connection: close\r\n\r\n");
    const RawAnswer after = connection.readAnswer(60);
    // The same token is refused with 401 once the logout has ended it.
    EXPECT_EQ(after.status, 401);
    // "Connection: close" asks the service to end the connection; this waits up to 30 seconds for
    // that close.
    connection.readUntilClosed(std::chrono::seconds(30));
    EXPECT_TRUE(connection.closedByService());
}

// One access line per request (time, address, user, method, path, status, bytes, duration) on standard
// error; never a token or a password, and nothing a terminal would obey.
TEST_F(ServerHttp, OneAccessLinePerRequestWithoutSecrets)
{
    const std::string secret = token();
    const httplib::Headers bearer{{"Authorization", "Bearer " + secret}};
    s_server->client()->Get("/api/v1/articles?text=LS-1000", bearer);
    // A query parameter named token must appear in the log as "***", while the request itself gets
    // 400.
    s_server->client()->Get("/api/v1/articles?text=LS-1000&token=leaked", bearer);
    // `%1B%5B31m` decodes to ESC followed by "[31m"; the log may hold no raw 0x1B byte.
    s_server->client()->Get("/api/v1/articles?text=%1B%5B31m", bearer);
    // A wrong password gets 403, and since no user is known, the user field in its log line is
    // "-".
    s_server->client()->Post("/api/v1/login", LoginBody(QStringLiteral("DEMO"), QStringLiteral("Geheim-7")),
                             "application/json");
    // The line is written once the answer is out: the last request's may come a moment after it.
    QByteArray log = s_server->log();
    // Polls up to 100 times at 100 ms, about 10 seconds, for the last line to appear.
    for (int i = 0; i < 100 && !log.contains(" - POST /api/v1/login 403 "); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        log = s_server->log();
    }
    const QString text = QString::fromUtf8(log);
    // Timestamp in UTC with milliseconds, then address, user, method, path, status, byte count and
    // duration. MultilineOption lets ^ and $ match each line of the log.
    const QRegularExpression line(
        QStringLiteral(
            R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 DEMO GET /api/v1/articles\?text=LS-1000 200 \d+ \d+ms$)"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(line.match(text).hasMatch()) << log.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" DEMO GET /api/v1/articles?text=LS-1000&token=*** 400 ")))
        << log.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" 127.0.0.1 - POST /api/v1/login 403 "))) << log.toStdString();
    // Neither the bearer token nor any part of the wrong password may appear anywhere in the log.
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(secret)));
    EXPECT_FALSE(log.contains("Geheim"));
    EXPECT_FALSE(log.contains('\x1b'));
}

} // namespace
