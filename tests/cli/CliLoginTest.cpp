#include "support/QtPrinters.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the real vmdispo-cli on a small SQLite installation.
class CliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteSuiteDatabase(m_dir.path(QStringLiteral("suite.sqlite")));
        m_dir.write(QStringLiteral("VELMAR.INI"),
                    "[Path]\r\nUser=" + m_dir.path(QStringLiteral("User")).toUtf8() +
                        "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\n"
                        "DatabaseName=suite.sqlite\r\n");
    }

    CliRun run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")));
        QProcess process;
        process.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    TempFolder m_dir;
};

TEST_F(CliTest, RefusedLoginExitsTwoWithTheMessage)
{
    for (const char* password : {"/P=falsch", "/P="}) {
        const CliRun r = run({QStringLiteral("/U=DEMO"), QString::fromLatin1(password),
                              QStringLiteral("--article"), QStringLiteral("X")});
        EXPECT_EQ(r.exitCode, 2) << password;
        EXPECT_TRUE(r.err.contains(QStringLiteral("Benutzername oder Passwort ist ungültig!")))
            << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("falsch")));
    }
    const CliRun noPassword = run({QStringLiteral("/U=DEMO")});
    EXPECT_EQ(noPassword.exitCode, 2);
    EXPECT_TRUE(noPassword.err.contains(QStringLiteral("Benutzername oder Passwort ist nicht angegeben!")));
}

TEST_F(CliTest, BadArgumentsExitOneWithAOneLineMessage)
{
    const char* cases[][2] = {
        {"--from", "31.02.2016"},
        {"--format", "xml"},
        {"--lfdnr", "eins"},
        {"--unknown", "x"},
    };
    for (const auto& c : cases) {
        const CliRun r = run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QString::fromLatin1(c[0]),
                              QString::fromLatin1(c[1])});
        EXPECT_EQ(r.exitCode, 1) << c[0];
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
}

TEST_F(CliTest, MissingDatabaseIsAnError)
{
    m_dir.write(QStringLiteral("VELMAR.INI"),
                "[Path]\r\nUser=" + m_dir.path(QStringLiteral("User")).toUtf8() +
                    "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\n"
                    "DatabaseName=none.sqlite\r\n");
    const CliRun r = run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("none.sqlite")));
}

// A database that cannot answer the login is a database error (exit 1 with its message), never a refused
// login: scripts must not take a broken installation for a wrong password.
TEST_F(CliTest, DatabaseErrorsDuringTheLoginExitOne)
{
    QByteArray valid = TempFolder::read(m_dir.path(QStringLiteral("suite.sqlite")));
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"random", QByteArray(4096, '\x5a')},
        {"truncated", valid.left(1500)},
    };
    for (const auto& [name, content] : files) {
        m_dir.write(QStringLiteral("suite.sqlite"), content);
        const CliRun r = run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                              QStringLiteral("X"), QStringLiteral("--from"), QStringLiteral("01.03.2026"),
                              QStringLiteral("--to"), QStringLiteral("02.03.2026")});
        EXPECT_EQ(r.exitCode, 1) << name << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("ungültig"))) << name;
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << name;
    }

    // No user table at all: the database's own message names it.
    const QString other = m_dir.path(QStringLiteral("other.sqlite"));
    WriteSuiteDatabase(other, {QStringLiteral("drop table TALUSER")});
    m_dir.write(QStringLiteral("suite.sqlite"), TempFolder::read(other));
    const CliRun noUsers = run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
    EXPECT_EQ(noUsers.exitCode, 1);
    EXPECT_TRUE(noUsers.err.contains(QStringLiteral("TALUSER"), Qt::CaseInsensitive)) << noUsers.err.toStdString();
    EXPECT_FALSE(noUsers.err.contains(QStringLiteral("ungültig")));
}

} // namespace
