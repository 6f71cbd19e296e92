/*
 * Runs CheckLogin against a SQLite suite database written into a temporary folder and checks its
 * decisions, result codes, messages and the user data it returns. SetUp writes and opens the
 * database and sets the SQLite database type, TearDown sets the type back to none, and every check
 * goes through the fixture's single Query. RecordingFeedback collects what would be shown to the
 * user; the decisions test expects nothing there.
 */
#include "core/app/Login.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/MakeConnection.h"
#include "core/data/Query.h"
#include "support/LoginChecks.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

class LoginTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteSuiteDatabase(m_dir.path(QStringLiteral("suite.sqlite")));
        SetDatabaseTypeAndPrefix(dbtSQLite, QString());
        ASSERT_TRUE(OpenSuiteFile(m_connection, m_dir.path(QStringLiteral("suite.sqlite"))));
    }
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Names and passwords are passed as UTF-8 so the test cases can stay plain C strings; the
    // empty last argument is passed unchanged to CheckLogin.
    LoginResult check(const char* name, const char* password, bool securityPackage = false)
    {
        return CheckLogin(m_query, QString::fromUtf8(name), QString::fromUtf8(password), securityPackage, {});
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("loginTest")};
    Query m_query{&m_connection, QStringLiteral("qry1")};
};

TEST_F(LoginTest, Decisions)
{
    struct Case
    {
        const char* name;
        const char* password;
        bool securityPackage;
        // 10 means an unknown name or a wrong password, with one shared message; 11 means the
        // password is empty.
        int code; // 0 = accepted
    };
    const Case cases[] = {
        {"DEMO", "DEMO", false, 0},
        {"demo", "demo", false, 0},          // names and passwords in capitals
        {"DEMOXXXXXXYZ", "DEMO", false, 10}, // cut to 10 characters: DEMOXXXXXX is unknown
        {"DEMO", "WRONG", false, 10},
        {"NOBODY", "DEMO", false, 10}, // same answer as a wrong password
        {"DEMO", "", false, 11},
        {"DEMO", "Geheim", true, 0}, // security package: its own column, exact case
        {"DEMO", "GEHEIM", true, 10},
        {"DEMO", "DEMO", true, 10}, // the other column is not tried when ID_STRING holds one
        {"ANNA", "anna", true, 0},  // empty ID_STRING: Passwort, compared in capitals
        {"OTTO", "otto", true, 0},  // NULL ID_STRING likewise
        {"DEMO' OR '1'='1", "DEMO", false, 10},
    };
    for (const Case& c : cases) {
        const LoginResult r = check(c.name, c.password, c.securityPackage);
        EXPECT_EQ(r.ok, c.code == 0) << c.name << " / " << c.password;
        EXPECT_EQ(r.code, c.code) << c.name << " / " << c.password;
        // Whether the login succeeds or fails, the query is closed again afterwards.
        EXPECT_FALSE(m_query.isOpen());
        if (c.code == 10) {
            EXPECT_EQ(r.message, QStringLiteral("Benutzername oder Passwort ist ungültig!"));
        } else if (c.code == 11) {
            EXPECT_EQ(r.message, QStringLiteral("Benutzername oder Passwort ist nicht angegeben!"));
        }
    }
    // Refusals come back in the result's message and are not shown through the feedback.
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(LoginTest, TypedNamesAreOnlyLookedUp)
{
    CheckTypedNamesAreOnlyLookedUp(m_connection);
}

TEST_F(LoginTest, LongNameIsCutBeforeTheLookup)
{
    // A name of more than 10 characters finds the user whose name is its first 10.
    const LoginResult r = check("klausmeier-mueller", "km");
    ASSERT_TRUE(r.ok);
    // The cut name is also looked up in capitals, giving KLAUSMEIER.
    EXPECT_EQ(r.user.strKurzname, QStringLiteral("KLAUSMEIER"));
}

TEST_F(LoginTest, UserDataAfterTheLogin)
{
    const LoginResult demo = check("demo", "demo");
    ASSERT_TRUE(demo.ok);
    EXPECT_EQ(demo.user.strKurzname, QStringLiteral("DEMO"));
    EXPECT_EQ(demo.user.strPasswort, QStringLiteral("DEMO"));
    EXPECT_EQ(demo.user.strLangname, QStringLiteral("Dora Demo"));
    EXPECT_EQ(demo.user.sFiliale, QStringLiteral("ZENT"));
    EXPECT_TRUE(demo.user.bUserDarfLagerWechseln);
    EXPECT_EQ(demo.user.strUserTelefon, QStringLiteral("0711 1"));
    EXPECT_EQ(demo.user.strUserEMail, QStringLiteral("demo@example.org"));
    EXPECT_EQ(demo.user.strUserMobil, QStringLiteral("0170 3"));

    // No staff row: empty phone data; "lagerwechseln" in small letters is no right.
    const LoginResult anna = check("ANNA", "ANNA");
    ASSERT_TRUE(anna.ok);
    EXPECT_EQ(anna.user.strUserTelefon, QString());
    EXPECT_FALSE(anna.user.bUserDarfLagerWechseln);
}

} // namespace
