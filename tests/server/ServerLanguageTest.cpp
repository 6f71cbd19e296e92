// The service and its page in the language a request asks for.
#include "cli/CliDemo.h"
#include "server/PageTexts.h"
#include "server/RequestLanguage.h"
#include "server/ServerProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

// EnglishAsked gets the raw Accept-Language value and the answer to fall back on. The rows show
// how it decides. Weights count, not order: "de;q=0.5, en;q=0.9" gives English. A weight of 0
// rules a language out. A header naming neither language, as "fr", "*", an empty or a garbled one,
// leaves the fallback.
TEST(RequestLanguage, TheFirstOfEnglishAndGermanByPreferenceDecides)
{
    const struct
    {
        const char* header;
        // The fallback that decides when the header names neither English nor German, as the empty
        // and "fr" rows show.
        bool byDefault;
        bool english;
    } cases[] = {
        {"", false, false},
        {"", true, true},
        {"en", false, true},
        {"en-GB,en;q=0.9", false, true},
        {"de-DE,de;q=0.9,en;q=0.8", true, false},
        {"fr-FR,en;q=0.5,de;q=0.4", false, true},
        {"de;q=0.5, en;q=0.9", false, true},
        {"fr", true, true},
        {"fr", false, false},
        {"en;q=0", false, false},
        {"*", false, false},
        {";;,=,q=", false, false},
    };
    // The header and fallback go into the failure message, so a failing row can be told from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(EnglishAsked(c.header, c.byDefault), c.english) << c.header << " default " << c.byDefault;
}

// Collects the first capture of every match of `pattern` in one file of the service's web folder.
// An unopened file reads as empty, so the set comes back empty and the caller's size check fails
// as well.
QSet<QString> Matches(const QString& file, const QString& pattern)
{
    // The path is joined from string literals, so VMDISPO_TEST_DATA_DIR must expand to one; the
    // web folder is reached through ".." from it.
    QFile f(QStringLiteral(VMDISPO_TEST_DATA_DIR "/../src/server/web/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QSet<QString> found;
    const QString text = QString::fromUtf8(f.readAll());
    // A text used several times on the page lands in the set only once.
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured(1);
    return found;
}

// Every text the page asks for is one the service translates, and the service lists no text the page
// does not have: a page text missing here would stay German in English.
TEST(PageTexts, TheServiceKnowsExactlyThePagesTexts)
{
    // In the page, the values of data-text, data-placeholder and data-label attributes. In the
    // script, the single-quoted first argument of t( or N( calls, kept with any backslash escape
    // as written. The \b keeps calls such as set('x') out.
    const QSet<QString> page =
        Matches(QStringLiteral("index.html"),
                QStringLiteral(R"re(data-(?:text|placeholder|label)="([^"]*)")re")) +
        Matches(QStringLiteral("app.js"), QStringLiteral(R"re(\b[tN]\('((?:[^'\\]|\\.)*)')re"));
    QSet<QString> listed;
    for (const char* text : PageTextSources())
        listed << QString::fromUtf8(text);
    // Guards the patterns themselves: if they matched nothing, both set differences below would be
    // empty and pass.
    EXPECT_GT(page.size(), 50);
    EXPECT_EQ(page - listed, QSet<QString>()) << "page texts the service does not list";
    EXPECT_EQ(listed - page, QSet<QString>()) << "listed texts the page does not have";
}

// One demo installation serves the whole suite, written once before its first test; each test
// starts its own service on it.
class ServerLanguage : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    // Deletes the folder and leaves the pointer null.
    static void TearDownTestSuite() { delete std::exchange(s_dir, nullptr); }

    static QStringList arguments(const QStringList& more = {})
    {
        return QStringList{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR"))} + more;
    }
    // With an empty `language` no Accept-Language header is sent at all. A failed request gives an
    // empty object, as does a body that is not a JSON object.
    static QJsonObject answer(const ServerProcess& server, const char* path, const char* language,
                              int expectedStatus = 200)
    {
        httplib::Headers headers;
        if (*language)
            headers.emplace("Accept-Language", language);
        const httplib::Result r = server.client()->Get(path, headers);
        EXPECT_TRUE(r);
        if (!r)
            return {};
        EXPECT_EQ(r->status, expectedStatus) << path;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
    }

    static inline TempFolder* s_dir = nullptr;
};

// The page's texts and date forms, and a refusal, in the request's language; German without one.
TEST_F(ServerLanguage, EachRequestIsAnsweredInTheLanguageItAsksFor)
{
    const ServerProcess server(arguments());
    const QJsonObject english = answer(server, "/api/v1/texts", "en-US,en;q=0.9");
    EXPECT_EQ(english.value(QStringLiteral("language")), QStringLiteral("en"));
    // English dates are asked for day first with slashes, German ones (below) with dots.
    EXPECT_EQ(english.value(QStringLiteral("dateFormat")), QStringLiteral("dd/MM/yyyy"));
    const QJsonObject texts = english.value(QStringLiteral("texts")).toObject();
    EXPECT_EQ(texts.value(QStringLiteral("Verfügbarkeit anzeigen")), QStringLiteral("Show availability"));
    // One translation for every listed text, none missing and none extra.
    EXPECT_EQ(texts.size(), static_cast<qsizetype>(PageTextSources().size()));

    const QJsonObject german = answer(server, "/api/v1/texts", "");
    EXPECT_EQ(german.value(QStringLiteral("language")), QStringLiteral("de"));
    EXPECT_EQ(german.value(QStringLiteral("dateFormat")), QStringLiteral("dd.MM.yyyy"));
    const QJsonObject same = german.value(QStringLiteral("texts")).toObject();
    // Without a header the texts come back in German, each equal to its own key.
    for (auto it = same.begin(); it != same.end(); ++it)
        EXPECT_EQ(it.value().toString(), it.key());

    // Refusals are translated as well: the same 401 in both languages.
    EXPECT_EQ(answer(server, "/api/v1/shortages", "en", 401).value(QStringLiteral("error")),
              QStringLiteral("Login required (POST /api/v1/login)."));
    EXPECT_EQ(answer(server, "/api/v1/shortages", "de-DE", 401).value(QStringLiteral("error")),
              QStringLiteral("Anmeldung erforderlich (POST /api/v1/login)."));
}

// Started with /LNG=ENG the service answers English unless a request asks for German.
TEST_F(ServerLanguage, LngEngMakesEnglishTheServicesOwn)
{
    const ServerProcess server(arguments({QStringLiteral("/LNG=ENG")}));
    EXPECT_EQ(answer(server, "/api/v1/texts", "").value(QStringLiteral("language")), QStringLiteral("en"));
    // With English as the service's own language, a header naming neither language ("fr") still
    // gets English.
    EXPECT_EQ(answer(server, "/api/v1/texts", "fr").value(QStringLiteral("language")), QStringLiteral("en"));
    EXPECT_EQ(answer(server, "/api/v1/texts", "de").value(QStringLiteral("language")), QStringLiteral("de"));
}

} // namespace
