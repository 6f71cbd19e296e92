#include "cli/HostileCliCases.h"
#include "schema/SuiteTableColumns.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The main INI file of a MySQL installation on the test server.
void WriteMainIni(const MariaDbEnvironment& env, const TempFolder& dir)
{
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(dir, env));
}

// CHECKSUM TABLE over every table of the test database, as one text.
QString Checksums(const MariaDbEnvironment& env)
{
    QString sums;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("hostileSums"));
        db.setHostName(env.host);
        db.setPort(env.port);
        db.setUserName(env.user);
        db.setPassword(env.password);
        db.setDatabaseName(env.database);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        // The suite's own tables only: other tests make and drop prefixed tables beside them meanwhile.
        QStringList names;
        for (const SuiteTable& table : kSuiteTables)
            names << QString::fromLatin1(table.name);
        QSqlQuery checksum(db);
        EXPECT_TRUE(checksum.exec(QStringLiteral("CHECKSUM TABLE ") + names.join(QStringLiteral(", "))))
            << checksum.lastError().text().toStdString();
        while (checksum.next())
            sums += checksum.value(0).toString() + QLatin1Char('=') + checksum.value(1).toString() +
                    QLatin1Char('\n');
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hostileSums"));
    return sums;
}

TEST(CliHostileInputMariaDb, EveryCaseIsAnsweredOrRefusedAndNothingIsWritten)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    TempFolder dir;
    WriteMainIni(*env, dir);
    const QString before = Checksums(*env);
    hostile::CheckHostileCases(dir.path(QStringLiteral("VELMAR")));
    EXPECT_EQ(Checksums(*env), before);
}

// The server compares without regard to case (and trailing blanks): the article and branch it finds are
// computed as it spells them, since the transport rules compare branch codes exactly.
TEST(CliHostileInputMariaDb, ArticleAndBranchAreTakenAsTheDatabaseSpellsThem)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    TempFolder dir;
    WriteMainIni(*env, dir);
    const QString mainIni = dir.path(QStringLiteral("VELMAR"));
    const hostile::Options json{
        {QStringLiteral("--format"), QStringLiteral("json")},
        {QStringLiteral("--show"), QStringLiteral("Angebote,Auftr,Intern,Aktiv,MietVerkauf,Transporte")}};
    const hostile::Run exact = hostile::RunCli(hostile::Arguments(mainIni, json, {}));
    ASSERT_EQ(exact.exitCode, 0) << exact.err.toStdString();
    hostile::Options otherSpelling = json;
    otherSpelling.emplace_back(QStringLiteral("--article"), QStringLiteral("ls-1000 "));
    otherSpelling.emplace_back(QStringLiteral("--branch"), QStringLiteral("zent"));
    const hostile::Run r = hostile::RunCli(hostile::Arguments(mainIni, otherSpelling, {}));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, exact.out);
}

} // namespace
