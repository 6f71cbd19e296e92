/*
 * Runs the command-line program against the MariaDB test server through a suite INI file written
 * into a temporary folder, and checks its exit code, standard output and error text. The first
 * test feeds several spellings of a branch to the article command and reads the branch back from
 * the JSON answer, or expects the refusal message. The second points the table prefix at tables
 * that do not exist and expects four different commands to end the same way.
 */
#include "support/CliRun.h"
#include "support/MariaDbEnvironment.h"
#include "support/MariaDbSuiteIni.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Splits on single blanks and drops the empty pieces, so " --from 01.12.2026" gives just "--from"
// and "01.12.2026"; a word that itself holds a blank cannot be passed this way.
QStringList Words(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The server compares the branch with the user's list itself (case and trailing blanks do not count
// there), and the branch is computed as the branch table spells it.
TEST(CliDoorsMariaDb, BranchesFollowTheUsersList)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    TempFolder dir;
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), MariaDbSuiteIni(dir, *env));
    // The period runs from today to six days later, seven days counting both ends, with today also
    // passed as the program's own today.
    const QString today = env->today.toString(QStringLiteral("dd.MM.yyyy"));
    const QString period = QStringLiteral(" --format json --today %1 --from %1 --to %2")
                               .arg(today, env->today.addDays(6).toString(QStringLiteral("dd.MM.yyyy")));
    struct Case
    {
        const char* branch;
        // A null entry means the program must refuse the branch instead of computing.
        const char* computed; // nullptr: refused
    };
    // "west " (small letters, trailing blank) comes back as WEST and "Zent" as ZENT, the branch
    // table's spelling; "nord" is refused with NORD in the message, so the branch is upper-cased
    // before the message is built; "*" passes unchanged.
    const Case cases[] = {{"west ", "WEST"}, {"Zent", "ZENT"}, {"nord", nullptr}, {"*", "*"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        // /K= takes the INI path without its .INI ending; the case's arguments come first, then
        // the period words.
        const CliRun r = RunCli(QStringList{QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                                            QStringLiteral("/U=LAGER"), QStringLiteral("/P=LAGER"),
                                            QStringLiteral("--article"), QStringLiteral("LS-1000"),
                                            QStringLiteral("--branch"), QLatin1String(c.branch)} +
                                Words(period));
        if (c.computed) {
            EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
            EXPECT_EQ(QJsonDocument::fromJson(r.out).object().value(QStringLiteral("branch")).toString(),
                      QLatin1String(c.computed));
            // Skips the refusal checks, which hold only for cases without a computed branch.
            continue;
        }
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.errText(),
                  QStringLiteral("Die Filiale \"NORD\" steht dem Benutzer LAGER nicht zur Wahl.\n"));
    }
}

// Program parameters that cannot be read (here: no table under the configured prefix) end every command on
// the server as on SQLite: exit 1 and one line, the statements sent ahead included.
TEST(CliDoorsMariaDb, UnreadableParametersEndEveryCommand)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    TempFolder dir;
    // With the prefix keine_, none of the suite's tables can be found under the configured names.
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"),
                  MariaDbSuiteIni(dir, *env,
                                  {{QStringLiteral("Options"), QStringLiteral("DatabaseTblPrefix"),
                                    QStringLiteral("keine_")}}));
    const QString period = QStringLiteral(" --from 01.12.2026 --to 07.12.2026");
    for (const QString& command :
         {QStringLiteral("--article LS-1000 --show Auftr") + period, QStringLiteral("search --text LS"),
          QStringLiteral("shortages") + period, QStringLiteral("order-check --order 10173")}) {
        SCOPED_TRACE(command.toStdString());
        const CliRun r = RunCli(QStringList{QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                                            QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")} +
                                Words(command));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        // Exactly one newline on standard error: the failure is reported once, however many
        // statements were sent before it.
        EXPECT_EQ(r.err.count('\n'), 1) << r.errText().toStdString();
        EXPECT_TRUE(r.errText().contains(QLatin1String("talparam"), Qt::CaseInsensitive))
            << r.errText().toStdString();
    }
}

} // namespace
