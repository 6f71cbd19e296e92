#include "support/CliRun.h"
#include "support/QtPrinters.h"
#include "support/SuiteFixture.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs the real vmdispo-cli on a small SQLite installation.
class CliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteSuiteDatabase(m_dir.path(QStringLiteral("suite.sqlite")));
        WriteSuiteIni(m_dir, QStringLiteral("VELMAR.INI"),
                      SqliteSuiteIni(m_dir, QStringLiteral("suite.sqlite")));
    }

    CliRun run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")));
        return RunCli(arguments);
    }

    TempFolder m_dir;
};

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
        const CliRun r =
            run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                 QStringLiteral("X"), QStringLiteral("--from"), QStringLiteral("01.03.2026"),
                 QStringLiteral("--to"), QStringLiteral("02.03.2026")});
        EXPECT_EQ(r.exitCode, 1) << name << ": " << r.err.toStdString();
        EXPECT_FALSE(r.errText().contains(QStringLiteral("ungültig"))) << name;
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << name;
    }

    // No user table at all: the database's own message names it.
    const QString other = m_dir.path(QStringLiteral("other.sqlite"));
    WriteSuiteDatabase(other, {QStringLiteral("drop table TALUSER")});
    m_dir.write(QStringLiteral("suite.sqlite"), TempFolder::read(other));
    const CliRun noUsers = run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
    EXPECT_EQ(noUsers.exitCode, 1);
    EXPECT_TRUE(noUsers.errText().contains(QStringLiteral("TALUSER"), Qt::CaseInsensitive))
        << noUsers.err.toStdString();
    EXPECT_FALSE(noUsers.errText().contains(QStringLiteral("ungültig")));
}

// A server nobody answers on is said in the program's words on the first line; the driver's own English
// text follows on a line of its own, as a detail for whoever looks further.
TEST_F(CliTest, UnreachableServerIsSaidInTheProgramsWordsFirst)
{
    struct Case
    {
        const char* type;
        const char* sentence;
    };
    const Case cases[] = {
        {"MYSQL", "Warnung: Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten."},
        {"MSSQL", "Warnung: Problem beim Verbinden mit dem SQL-Server!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_dir.write(QStringLiteral("VELMAR.INI"),
                    "[Path]\r\nUser=" + m_dir.path(QStringLiteral("User")).toUtf8() +
                        "\r\n[Options]\r\nDatabaseDriverName=" + c.type +
                        "\r\nMySQLConncetionVariante=1\r\nDatabaseServerName=127.0.0.1,1\r\n"
                        "DatabaseName=velmar\r\nUseSQLUser=1\r\nDatabaseUser=dispo\r\nDatabasePW=x\r\n"
                        "DatabaseConnectTimeout=2\r\n");
        const CliRun r =
            run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                 QStringLiteral("LS-1000"), QStringLiteral("--from"), QStringLiteral("01.03.2026"),
                 QStringLiteral("--to"), QStringLiteral("02.03.2026")});
        EXPECT_EQ(r.exitCode, 1);
        const QStringList lines = r.errText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << r.err.toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8(c.sentence));
        EXPECT_TRUE(lines[1].startsWith(QLatin1String("  ")) && lines[1].trimmed().size() > 5)
            << r.err.toStdString();
        EXPECT_FALSE(r.errText().contains(QStringLiteral("DEMO")));
        EXPECT_FALSE(r.errText().contains(QLatin1String("PW=x")));
    }
}

// Every file and folder below `folder`, relative to it.
QStringList TreeOf(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// The user name becomes a folder below the user root: a refused name leaves nothing behind, inside the
// root or outside it, and only a login makes the user's folder.
TEST_F(CliTest, HostileUserNamesTouchNoFolder)
{
    WriteSuiteIni(
        m_dir, QStringLiteral("VELMAR.INI"),
        {{QStringLiteral("Path"), QStringLiteral("User"), m_dir.path(QStringLiteral("root/User"))},
         {QStringLiteral("Options"), QStringLiteral("DatabaseDriverName"), QStringLiteral("SQLITE")},
         {QStringLiteral("Options"), QStringLiteral("DatabaseName"), QStringLiteral("suite.sqlite")}});
    const QStringList before = TreeOf(m_dir.path());
    struct Case
    {
        QString user;
        int exitCode;
        QString message;
    };
    const QString refusal = QStringLiteral("Fehler: Der Benutzername ist ungültig: er darf kein \"/\", kein "
                                           "\"\\\", kein \"..\" und keine Steuerzeichen enthalten!\n");
    const QString invalid = QStringLiteral("Benutzername oder Passwort ist ungültig!\n");
    const Case cases[] = {
        {QStringLiteral("../../zz"), 1, refusal},
        {QStringLiteral("a/b"), 1, refusal},
        {QStringLiteral(".."), 1, refusal},
        {QStringLiteral("..\\..\\zz"), 1, refusal},
        {QStringLiteral("a\tb"), 1, refusal},
        {QStringLiteral("a\nb"), 1, refusal},
        {QStringLiteral("\x1b[2J"), 1, refusal},
        {QStringLiteral("\x7f"), 1, refusal},
        {QStringLiteral("\"DEMO\""), 2, invalid},
        {QStringLiteral("'DEMO'"), 2, invalid},
        {QStringLiteral("DROP DATA"), 2, invalid},
        {QStringLiteral("O'Brien"), 2, invalid},
        {QString(), 2, invalid},
        {QStringLiteral("~"), 2, invalid},
    };
    for (const Case& c : cases) {
        const CliRun r =
            run({QStringLiteral("/U=") + c.user, QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                 QStringLiteral("X"), QStringLiteral("--from"), QStringLiteral("01.03.2026"),
                 QStringLiteral("--to"), QStringLiteral("02.03.2026")});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.user.toStdString();
        EXPECT_EQ(r.errText(), c.message) << c.user.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.user.toStdString();
        EXPECT_EQ(TreeOf(m_dir.path()), before) << c.user.toStdString();
    }
    // A right name with a wrong password makes no folder either.
    EXPECT_EQ(run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=falsch")}).exitCode, 2);
    EXPECT_EQ(TreeOf(m_dir.path()), before);

    const CliRun demo =
        run({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
             QStringLiteral("X"), QStringLiteral("--from"), QStringLiteral("01.03.2026"),
             QStringLiteral("--to"), QStringLiteral("01.03.2026")});
    EXPECT_TRUE(QFileInfo(m_dir.path(QStringLiteral("root/User/DEMO"))).isDir()) << demo.err.toStdString();
}

// A main INI file that is a pipe would never end the reading, /dev/zero would end it only when the
// memory is gone: both are named and the defaults apply, as for any unreadable file.
TEST_F(CliTest, AMainIniFileThatIsNoPlainFileIsNamed)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.path(QStringLiteral("PIPE.INI"))).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), m_dir.path(QStringLiteral("ZERO.INI"))));
    QFile huge(m_dir.path(QStringLiteral("HUGE.INI")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{16} << 30));
    huge.close();
    const std::pair<const char*, const char*> cases[] = {
        {"PIPE", "sie ist keine gewöhnliche Datei"},
        {"ZERO", "sie ist keine gewöhnliche Datei"},
        {"HUGE", "sie ist größer als 4 MiB"},
    };
    for (const auto& [name, reason] : cases) {
        const CliRun r = RunCli({QStringLiteral("/K=") + m_dir.path(QString::fromLatin1(name)),
                                 QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
        EXPECT_EQ(r.exitCode, 1) << name;
        const QString firstLine = r.errText().section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(firstLine, QStringLiteral("Warnung: Die Konfigurationsdatei \"") +
                                 m_dir.path(QString::fromLatin1(name)) +
                                 QStringLiteral(".INI\" kann nicht gelesen werden (") +
                                 QString::fromUtf8(reason) +
                                 QStringLiteral("). Es gelten die Standard-Einstellungen."))
            << name;
    }
}

} // namespace
