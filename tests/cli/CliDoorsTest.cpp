/*
 * Checks what each demo user may see and choose through the command-line tool, and how it reads
 * dates. Stock columns and sorting by them follow the warehouse right, a --branch value must be
 * one the user's branch list offers, German, ISO and English date forms give the same table, and a
 * missing parameter table ends every command with one error line. The suite writes one demo
 * installation, and run puts the main INI first, then the login, then the command split at spaces,
 * so no argument here can contain a space.
 */
#include "cli/CliDemo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The demo's users: DEMO and SCHMIDT may change the warehouse, MUELLER (whose right is spelled in the
// wrong case) and LAGER may not. DEMO, MUELLER and LAGER have assigned branches, SCHMIDT none.
struct DemoUser
{
    const char* name;
    const char* password;
    // True exactly for DEMO and SCHMIDT, the two users that may change the warehouse, and it is
    // the expectation for every own stock column.
    bool seesOwnStock;
};
// The order does not matter: tests loop over all users or look one up by name.
const DemoUser kUsers[] = {
    {"DEMO", "DEMO", true},
    {"MUELLER", "NORD1", false},
    {"SCHMIDT", "SUED2", true},
    {"LAGER", "LAGER", false},
};

QStringList Login(const char* user, const char* password)
{
    return {QStringLiteral("/U=") + QLatin1String(user), QStringLiteral("/P=") + QLatin1String(password)};
}

QStringList Words(const QString& text)
{
    // SkipEmptyParts lets a command text start with a space or hold two in a row, as the period
    // strings below do, without producing empty arguments.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class CliDoors : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    // std::exchange deletes the folder and also resets the pointer to nullptr.
    static void TearDownTestSuite() { delete std::exchange(s_dir, nullptr); }

    // The name is given without the ".INI" of the file written in SetUpTestSuite.
    static QString mainIni() { return QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")); }
    static CliRun run(const QStringList& login, const QString& arguments)
    {
        return RunCli(QStringList{mainIni()} + login + Words(arguments));
    }

    // An inline static member (C++17) needs no definition outside the class.
    inline static TempFolder* s_dir = nullptr;
};

// The demo keeps stock per branch: a user without the warehouse right never sees the article list's own
// stock columns, in any format, nor sorts by them.
TEST_F(CliDoors, StockColumnsFollowTheWarehouseRight)
{
    // The article list's own stock columns; their presence is checked in JSON keys, in the CSV
    // header and, through the "Ges.Best." heading, in the table.
    const QStringList own{"BESTANDSOLL", "BESTANDAKT", "BESTANDAKTVERK", "BESTANDNICHTDISP"};
    for (const DemoUser& user : kUsers) {
        SCOPED_TRACE(user.name);
        const QStringList login = Login(user.name, user.password);
        const CliRun json = run(login, QStringLiteral("search --text LS-1000 --format json"));
        ASSERT_EQ(json.exitCode, 0) << json.errText().toStdString();
        const QJsonArray articles =
            QJsonDocument::fromJson(json.out).object().value(QStringLiteral("articles")).toArray();
        ASSERT_FALSE(articles.isEmpty());
        const QJsonObject first = articles.first().toObject();
        EXPECT_TRUE(first.contains(QStringLiteral("ARTNR")));
        for (const QString& column : own)
            EXPECT_EQ(first.contains(column), user.seesOwnStock) << column.toStdString();

        const CliRun csv = run(login, QStringLiteral("search --text LS-1000 --format csv"));
        ASSERT_EQ(csv.exitCode, 0);
        // The CSV header is the text before the first newline, split at semicolons.
        const QStringList heads =
            QString::fromUtf8(csv.out.left(csv.out.indexOf('\n'))).split(QLatin1Char(';'));
        for (const QString& column : own)
            EXPECT_EQ(heads.contains(column), user.seesOwnStock) << column.toStdString();
        const CliRun table = run(login, QStringLiteral("search --text LS-1000"));
        ASSERT_EQ(table.exitCode, 0);
        EXPECT_EQ(table.out.contains("Ges.Best."), user.seesOwnStock);

        // Sorted by a hidden column (or the branch column that sorts by it), the order would tell it.
        for (const char* field : {"BESTANDSOLL", "FilBestGes"}) {
            // Sorting is asked with --field; for a user without the right, both fields must fail.
            const CliRun sorted =
                run(login, QStringLiteral("search --text 1+ --field ") + QLatin1String(field));
            if (user.seesOwnStock) {
                EXPECT_EQ(sorted.exitCode, 0) << field;
                continue;
            }
            EXPECT_EQ(sorted.exitCode, 1) << field;
            EXPECT_TRUE(sorted.out.isEmpty()) << field;
            // The message names BESTANDSOLL even when FilBestGes was asked for ("the column is not
            // available to the user").
            EXPECT_EQ(sorted.errText(),
                      QStringLiteral("Die Spalte BESTANDSOLL steht dem Benutzer %1 nicht zur "
                                     "Verfügung.\n")
                          .arg(QLatin1String(user.name)));
        }
    }
}

// A branch is computed for a user only when the window's list offers it to that user: the assigned
// branches, else every active one. "*" (all branches, the list's empty entry) is offered to everyone.
TEST_F(CliDoors, BranchesFollowTheUsersList)
{
    struct Case
    {
        const char* user;
        const char* branch;
        bool offered;
    };
    // Branches are given in any letter case: "zent" is offered to LAGER and comes back as "ZENT".
    const Case cases[] = {
        {"DEMO", "NORD", true},    {"DEMO", "*", true},       {"LAGER", "WEST", true},
        {"LAGER", "zent", true},   {"LAGER", "NORD", false},  {"LAGER", "SUED", false},
        {"LAGER", "*", true},      {"MUELLER", "NORD", true}, {"MUELLER", "ZENT", false},
        {"SCHMIDT", "SUED", true}, {"SCHMIDT", "*", true},    {"SCHMIDT", "TRANS", false},
        {"SCHMIDT", "OST", false},
    };
    // Starts with a space and ends with "--branch ", so the case's branch is appended right after
    // it.
    const QString period = QStringLiteral(" --today 12.12.2026 --from 01.12.2026 --to 07.12.2026 --branch ");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.user << " " << c.branch);
        // The result is dereferenced without checking for end, so every case's user must be in
        // kUsers.
        const DemoUser& user = *std::find_if(std::begin(kUsers), std::end(kUsers),
                                             [&](const DemoUser& u) { return qstrcmp(u.name, c.user) == 0; });
        const QStringList login = Login(user.name, user.password);
        // The upper-cased branch is what the JSON header and the refusal message carry.
        const QString stored = QString::fromLatin1(c.branch).toUpper();
        // The branch check is expected to be the same for the day table, shortages and free.
        for (const QString& command :
             {QStringLiteral("--article LS-1000"), QStringLiteral("shortages"), QStringLiteral("free")}) {
            SCOPED_TRACE(command.toStdString());
            const CliRun r =
                run(login, command + period + QLatin1String(c.branch) + QStringLiteral(" --format json"));
            if (c.offered) {
                EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
                // For "*" no single branch is compared, only the exit code.
                if (stored != QLatin1String("*")) {
                    EXPECT_EQ(
                        QJsonDocument::fromJson(r.out).object().value(QStringLiteral("branch")).toString(),
                        stored);
                }
                continue;
            }
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.out.isEmpty());
            // "The branch is not offered to the user for selection", with the upper-cased branch
            // in quotes.
            EXPECT_EQ(r.errText(),
                      QStringLiteral("Die Filiale \"%1\" steht dem Benutzer %2 nicht zur Wahl.\n")
                          .arg(stored, QLatin1String(user.name)));
        }
    }
}

// ISO dates and the English form are read beside the German one, in either language; the table is the
// same.
TEST_F(CliDoors, DatesInEveryForm)
{
    const QStringList demo = Login("DEMO", "DEMO");
    const QString article = QStringLiteral("--article LS-1000 --format json ");
    // The German form gives the reference output that each other form must match byte for byte.
    const CliRun german =
        run(demo, article + QStringLiteral("--from 01.12.2026 --to 31.12.2026 --today 12.12.2026"));
    ASSERT_EQ(german.exitCode, 0) << german.errText().toStdString();
    // ISO, day-first with slashes, and mixed separators with a two-digit year; "31,12,26" must
    // read as 31.12.2026 for the output to match.
    for (const char* dates : {"--from 2026-12-01 --to 2026-12-31 --today 2026-12-12",
                              "--from 01/12/2026 --to 31/12/2026 --today 12/12/2026",
                              "--from 1-12-2026 --to 31,12,26 --today 12.12.2026"}) {
        // Each form is read both with the default language and with /LNG=ENG.
        for (const QStringList& language : {QStringList(), QStringList{QStringLiteral("/LNG=ENG")}}) {
            SCOPED_TRACE(testing::Message() << dates << " " << language.join(QString()).toStdString());
            const CliRun r = run(demo + language, article + QLatin1String(dates));
            EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
            EXPECT_EQ(r.out, german.out);
        }
    }
    // Even with /LNG=ENG a slash date is read day first, so "12/31/2026" has month 31 and is
    // refused with exit 1.
    const CliRun monthFirst = run(demo + QStringList{QStringLiteral("/LNG=ENG")},
                                  article + QStringLiteral("--from 12/31/2026 --to 31/12/2026"));
    EXPECT_EQ(monthFirst.exitCode, 1);
    EXPECT_EQ(monthFirst.errText(),
              QStringLiteral("Invalid date \"12/31/2026\" at --from (expected DD/MM/YYYY or YYYY-MM-DD).\n"));
}

// With the parameter table gone every command ends at once: exit 1, the query layer's one line, no
// output, no file; never an escaped exception (exit 134), never exit 0 with the defaults.
TEST_F(CliDoors, UnreadableParameterTableEndsEveryCommand)
{
    // A copy in which TALPARAM is renamed, so every statement that reads it fails, while the other
    // tables stay readable.
    const QString file = s_dir->path(QStringLiteral("noparams.sqlite"));
    ASSERT_TRUE(QFile::copy(s_dir->path(QStringLiteral("demo.sqlite")), file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("noparams"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery rename(db);
        ASSERT_TRUE(rename.exec(QStringLiteral("ALTER TABLE TALPARAM RENAME TO TALPARAM_ALT")))
            << rename.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("noparams"));
    WriteSuiteIni(*s_dir, QStringLiteral("NOPARAMS.INI"),
                  SqliteSuiteIni(*s_dir, QStringLiteral("noparams.sqlite")));

    // The HTML page branch-stock would write; it must not exist afterwards.
    const QString page = s_dir->path(QStringLiteral("noparams.htm"));
    const QString period = QStringLiteral(" --today 12.12.2026 --from 01.12.2026 --to 07.12.2026");
    // The commands cover the day table with and without --show, search, shortages, free,
    // order-check and branch-stock.
    const QStringList commands{
        QStringLiteral("--article LS-1000") + period,
        QStringLiteral("--article LS-1000 --show Auftr") + period,
        QStringLiteral("--article LS-1000 --show Auftr --branch ZENT --format json") + period,
        QStringLiteral("search --text LS"),
        QStringLiteral("shortages") + period,
        QStringLiteral("shortages --show Auftr") + period,
        QStringLiteral("free") + period,
        QStringLiteral("order-check --order 10173 --today 12.12.2026"),
        QStringLiteral("branch-stock --article LS-1000 --html ") + page,
    };
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        const CliRun r = RunCli(QStringList{QStringLiteral("/K=") + s_dir->path(QStringLiteral("NOPARAMS"))} +
                                Login("DEMO", "DEMO") + Words(command));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.left(300).toStdString();
        // One newline in stderr means one line: the query layer's error and nothing more.
        EXPECT_EQ(r.err.count('\n'), 1) << r.errText().toStdString();
        EXPECT_TRUE(r.errText().contains(QLatin1String("TALPARAM"))) << r.errText().toStdString();
    }
    EXPECT_FALSE(QFile::exists(page));
}

} // namespace
