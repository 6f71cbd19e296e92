/*
 * Checks the start-up path from a typed short name to the user's folders. ShortNameRefusal rejects
 * names with path separators, "..", or control characters. UserFolderTest writes a SQLite suite
 * database and a main INI whose user root lies inside a temporary folder. Its startAs runs
 * ReadMainConfiguration, ConnectDatabase and CheckCommandLineLogin in that order, and calls
 * AcceptLogin only after a successful login. The folder tree is compared before and after each
 * run. The last test reads installation settings from TALPARAM through a Query. Those values stay
 * held by the connection until forgetProgramParams, and failures are reported as an AbortKind.
 */
#include "core/app/SessionSetup.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The exact error text expected both as the return of ShortNameRefusal and as the one message
// shown for a refused name.
const QString kRefusal = QStringLiteral("Der Benutzername ist ungültig: er darf kein \"/\", kein \"\\\", "
                                        "kein \"..\" und keine Steuerzeichen enthalten!");

// Every file and folder below `folder`, relative to it.
QStringList TreeOf(const QString& folder)
{
    // Hidden and system entries are included so that nothing left behind escapes the comparison.
    // Sorting makes the list independent of directory order.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

TEST(ShortNameRefusal, NamesThatCouldLeadOutOfTheUserRoot)
{
    // The refused names include a tab, a newline, a string starting with ESC, DEL (0x7f), NUL and
    // U+0085, so both C0 and C1 control characters are checked, not only separators.
    const QString refused[] = {
        QStringLiteral("../../zz"), QStringLiteral("a/b"),     QStringLiteral(".."),
        QStringLiteral("a\\b"),     QStringLiteral("..\\x"),   QStringLiteral("x\ty"),
        QStringLiteral("a\nb"),     QStringLiteral("\x1b[2J"), QStringLiteral("a\x7f"),
        QString(QChar(0)),          QStringLiteral("a\u0085"), QStringLiteral("/"),
    };
    for (const QString& name : refused)
        EXPECT_EQ(ShortNameRefusal(name), kRefusal) << name.toStdString();
    // Quotes, blanks, umlauts and single dots stay inside the folder they are put in.
    const QString usable[] = {
        QStringLiteral("DEMO"),     QStringLiteral("anna"),   QStringLiteral("O'Neil"),
        QStringLiteral("\"DEMO\""), QStringLiteral("Müller"), QString(),
        QStringLiteral("."),        QStringLiteral("~"),      QStringLiteral("DROP DATA"),
        QStringLiteral("a.b"),
    };
    for (const QString& name : usable)
        EXPECT_EQ(ShortNameRefusal(name), QString()) << name.toStdString();
}

class UserFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteSuiteDatabase(m_dir.path(QStringLiteral("suite.sqlite")));
        // The user root, root/User, does not exist yet, so any folder a run creates shows up in
        // TreeOf.
        m_ini = WriteSuiteIni(
            m_dir, QStringLiteral("VELMAR.INI"),
            {{QStringLiteral("Path"), QStringLiteral("User"), m_dir.path(QStringLiteral("root/User"))},
             {QStringLiteral("Options"), QStringLiteral("DatabaseDriverName"), QStringLiteral("SQLITE")},
             {QStringLiteral("Options"), QStringLiteral("DatabaseName"), QStringLiteral("suite.sqlite")}});
    }
    // Resets the process-wide database type that connecting sets, so a later test starts with
    // none.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // The start-up steps up to the login, as the command line takes them. True when logged in.
    bool startAs(Session& session, const QString& name, const QString& password)
    {
        // The name goes into both the session and its command-line copy, the way the command line
        // would supply it.
        session.strKurzname = name;
        session.commandLine.strKurzname = name;
        session.commandLine.strPasswort = password;
        if (!ReadMainConfiguration(session, m_ini, m_dir.path(QStringLiteral("prog"))))
            return false;
        if (!ConnectDatabase(session, m_connection, m_ini))
            return false;
        // Only a successful login reaches AcceptLogin, and in these tests AcceptLogin is the step
        // that creates the user's folders.
        const LoginResult login = CheckCommandLineLogin(session, m_query);
        if (login.ok)
            AcceptLogin(session, login.user);
        return login.ok;
    }

    TempFolder m_dir;
    QString m_ini;
    // Collects the messages shown while the fixture lives. Each case clears it before running.
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("userFolderTest")};
    // Declared after m_connection, so it is constructed after the connection and destroyed before
    // it.
    Query m_query{&m_connection, QStringLiteral("qry1")};
};

// A refused name leaves nothing behind, inside the user root or outside it.
TEST_F(UserFolderTest, OnlyALoginMakesFolders)
{
    const QStringList before = TreeOf(m_dir.path());
    struct Case
    {
        QString name;
        QString password;
        QString message; // the one message shown
    };
    const QString invalid = QStringLiteral("Benutzername oder Passwort ist ungültig!");
    // The first five names are refused by the name check. The rest pass that check and fail at the
    // login: a quoted name, a quote with "--", an empty name, and a wrong password.
    const Case cases[] = {
        {QStringLiteral("../../zz"), QStringLiteral("x"), kRefusal},
        {QStringLiteral("a/b"), QStringLiteral("DEMO"), kRefusal},
        {QStringLiteral(".."), QStringLiteral("DEMO"), kRefusal},
        {QStringLiteral("DEMO\n"), QStringLiteral("DEMO"), kRefusal},
        {QStringLiteral("\x1b]0;x\x07"), QStringLiteral("DEMO"), kRefusal},
        {QStringLiteral("\"DEMO\""), QStringLiteral("DEMO"), invalid},
        {QStringLiteral("DEMO' --"), QStringLiteral("DEMO"), invalid},
        {QString(), QStringLiteral("DEMO"), invalid},
        {QStringLiteral("DEMO"), QStringLiteral("falsch"), invalid},
    };
    for (const Case& c : cases) {
        m_feedback.messages.clear();
        Session session;
        EXPECT_FALSE(startAs(session, c.name, c.password)) << c.name.toStdString();
        // Neither kind of failure may create a file or folder anywhere below the temporary folder.
        EXPECT_EQ(TreeOf(m_dir.path()), before) << c.name.toStdString();
        // The login's refusal is the caller's to show; the name's refusal is shown at once.
        if (c.message == kRefusal) {
            ASSERT_EQ(m_feedback.messages.size(), 1u) << c.name.toStdString();
            EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Error);
            EXPECT_EQ(m_feedback.messages[0].text, kRefusal);
        } else {
            EXPECT_TRUE(m_feedback.messages.empty()) << c.name.toStdString();
        }
    }

    Session session;
    // The lower-case name logs in, but the folder and profile carry the stored upper-case name.
    ASSERT_TRUE(startAs(session, QStringLiteral("demo"), QStringLiteral("DEMO")));
    EXPECT_EQ(TreeOf(m_dir.path(QStringLiteral("root"))),
              (QStringList{QStringLiteral("User"), QStringLiteral("User/DEMO")}));
    EXPECT_EQ(session.strUserDirRoot, m_dir.path(QStringLiteral("root/User/DEMO")));
    EXPECT_EQ(session.profileFiles.strUserProfile, m_dir.path(QStringLiteral("root/User/DEMO/DEMO.GUP")));
}

// However the name was typed, the user has one folder and one set of files, named as stored.
TEST_F(UserFolderTest, EveryPathFollowsTheStoredShortName)
{
    // Leading or trailing blanks and lower case all resolve to the stored DEMO. After four logins
    // there is still only one folder.
    for (const QString& typed :
         {QStringLiteral(" DEMO"), QStringLiteral("DEMO "), QStringLiteral("demo"), QStringLiteral("DEMO")}) {
        Session session;
        ASSERT_TRUE(startAs(session, typed, QStringLiteral("DEMO"))) << typed.toStdString();
        EXPECT_EQ(session.strKurzname, QStringLiteral("DEMO"));
        EXPECT_EQ(session.strUserDirRoot, m_dir.path(QStringLiteral("root/User/DEMO")))
            << typed.toStdString();
        // The user's CFG file lies in root/User, beside the user's folder rather than inside it.
        EXPECT_EQ(session.ini.strUserFile, m_dir.path(QStringLiteral("root/User/DEMO.CFG")))
            << typed.toStdString();
        EXPECT_EQ(session.profileFiles.strUserProfile, m_dir.path(QStringLiteral("root/User/DEMO/DEMO.GUP")))
            << typed.toStdString();
    }
    EXPECT_EQ(TreeOf(m_dir.path(QStringLiteral("root"))),
              (QStringList{QStringLiteral("User"), QStringLiteral("User/DEMO")}));
}

TEST_F(UserFolderTest, TheDialogsNameIsCheckedAsWell)
{
    Session session;
    ASSERT_TRUE(ReadMainConfiguration(session, m_ini, m_dir.path(QStringLiteral("prog"))));
    ASSERT_TRUE(ConnectDatabase(session, m_connection, m_ini));
    // The dialog path returns the refusal as code 10 with the message, instead of showing it, and
    // must leave the query closed.
    const LoginResult r =
        CheckLoginQuietly(session, m_query, QStringLiteral("../DEMO"), QStringLiteral("DEMO"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, 10);
    EXPECT_EQ(r.message, kRefusal);
    EXPECT_FALSE(m_query.isOpen());
}

// After the login another location's main INI file brings its own user root, made at once.
TEST_F(UserFolderTest, ALocationChosenAfterTheLoginGetsItsFolders)
{
    Session session;
    ASSERT_TRUE(startAs(session, QStringLiteral("DEMO"), QStringLiteral("DEMO")));
    const QString nord =
        m_dir.write(QStringLiteral("VELMAR-Nord.INI"),
                    "[Path]\r\nUser=" + m_dir.path(QStringLiteral("nord/User")).toUtf8() +
                        "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=suite.sqlite\r\n");
    // Reading a second main INI after the login creates that location's user folder at once, with
    // no new login.
    ASSERT_TRUE(ReadMainConfiguration(session, nord, m_dir.path(QStringLiteral("prog"))));
    EXPECT_TRUE(QFileInfo(m_dir.path(QStringLiteral("nord/User/DEMO"))).isDir());
}

} // namespace

namespace {

// The installation's settings follow the parameter table each time they are read: a removed row is off
// again. Without the table they are not read at all, and the kind says why.
TEST(ReadInstallationSettings, EachReadFollowsTheTable)
{
    TempFolder dir;
    RecordingFeedback feedback;
    const QString file = dir.path(QStringLiteral("suite.sqlite"));
    // Three rows set MultiLager, the dispo check and the article group sort column.
    WriteSuiteDatabase(
        file, {QStringLiteral("insert into TALPARAM values ('MultiLager', '1', NULL), "
                              "('dispocheck', 'ohnevergangene', NULL), ('ArtGruppen', 'Sort', 'GRUPPE')")});
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    DatabaseConnection connection(QStringLiteral("installationSettings"));
    ASSERT_TRUE(OpenSuiteFile(connection, file));
    Query query(&connection, QStringLiteral("qry1"));
    Session session;
    // Marked connected by hand because ConnectDatabase is not run in this test.
    session.bDatabaseConnected = true;
    EXPECT_EQ(ReadInstallationSettings(session, query), std::nullopt);
    EXPECT_TRUE(session.bMultiLager);
    EXPECT_TRUE(session.bDispoCheckOhneVergangene);
    EXPECT_EQ(session.sArtGruSort, QStringLiteral("GRUPPE"));
    // No inserted row sets this value, yet the read still gives SORTKENNZ.
    EXPECT_EQ(session.sArtOberGruSort, QStringLiteral("SORTKENNZ"));

    // Writes through a separate connection named "writer". Its handle is cleared before
    // removeDatabase so the name can be removed and reused by the next call.
    const auto change = [&](const QString& statement) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    };
    change(QStringLiteral("delete from TALPARAM where PARAMNAME <> 'ArtGruppen'"));
    // What the connection holds is the answer until it is forgotten, as the service does on refreshing.
    EXPECT_EQ(ReadInstallationSettings(session, query), std::nullopt);
    EXPECT_TRUE(session.bMultiLager);
    connection.forgetProgramParams();
    EXPECT_EQ(ReadInstallationSettings(session, query), std::nullopt);
    EXPECT_FALSE(session.bMultiLager);
    EXPECT_FALSE(session.bDispoCheckOhneVergangene);
    EXPECT_EQ(session.sArtGruSort, QStringLiteral("GRUPPE"));
    EXPECT_TRUE(feedback.messages.empty());

    // The row is restored, then the table is renamed, so the next read's statement fails. The
    // result is FailedStatement with one message, the query closed, and bMultiLager left false.
    change(QStringLiteral("insert into TALPARAM values ('MultiLager', '1', NULL)"));
    change(QStringLiteral("alter table TALPARAM rename to TALPARAM_ALT"));
    connection.forgetProgramParams();
    EXPECT_EQ(ReadInstallationSettings(session, query), AbortKind::FailedStatement);
    EXPECT_FALSE(session.bMultiLager); // kept as it was, not read
    EXPECT_EQ(feedback.messages.size(), 1u);
    EXPECT_FALSE(query.isOpen());

    connection.close();
    // With the connection closed, the same read reports a lost server instead.
    EXPECT_EQ(ReadInstallationSettings(session, query), AbortKind::LostServer);
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
