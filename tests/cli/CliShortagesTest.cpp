/*
 * Runs the command line tool's shortages command against a demo installation and checks its JSON
 * and CSV results. The installation is written once per suite into a shared temporary folder. Each
 * run is built from a fixed login, a fixed "today" and the caller's options. The first test checks
 * every listed article against the figures of that article's own day table, which a second call to
 * the tool produces. The second test runs against a damaged copy to check the exit code and the
 * closing stderr line.
 */
#include "cli/CliDemo.h"
#include "support/TempFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// `vmdispo-cli shortages` on the demo installation (multi-warehouse), dated 12.12.2026.
class CliShortages : public testing::Test
{
protected:
    // Google Test calls this once before the suite's first test, so every test reads the same
    // installation through s_dir; TearDownTestSuite deletes it after the last one.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    using Run = CliRun;
    // mainIni picks which INI file in the shared folder the run logs in with, so a test can point
    // at a damaged copy written into the same folder. The caller's arguments come after the fixed
    // ones.
    static Run run(const QStringList& arguments, const QString& mainIni = QStringLiteral("VELMAR"))
    {
        CliRun r =
            RunCli(QStringList{QStringLiteral("shortages"), QStringLiteral("/K=") + s_dir->path(mainIni),
                               QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"),
                               QStringLiteral("--today"), QStringLiteral("12.12.2026")} +
                   arguments);
        // Trimming drops the trailing newline, so the messages print without an extra blank line
        // when an assertion fails.
        r.err = r.err.trimmed();
        return r;
    }

    // Passes no command word, so the tool prints its day table for one article. It uses the same
    // period, branch and "today" as the shortages runs, so the two sets of figures can be
    // compared.
    static Run runDayTable(const QString& artNr)
    {
        CliRun r = RunCli({QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                           QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--today"),
                           QStringLiteral("12.12.2026"), QStringLiteral("--article"), artNr,
                           QStringLiteral("--from"), QStringLiteral("01.11.2026"), QStringLiteral("--to"),
                           QStringLiteral("31.03.2027"), QStringLiteral("--branch"), QStringLiteral("ZENT"),
                           QStringLiteral("--format"), QStringLiteral("json")});
        r.err = r.err.trimmed();
        return r;
    }

    // Null until SetUpTestSuite runs; inline static lets the member be defined inside the class.
    inline static TempFolder* s_dir = nullptr;
};

TEST_F(CliShortages, ListsTheShortArticlesOfTheBranch)
{
    const Run r = run({QStringLiteral("--from"), QStringLiteral("01.11.2026"), QStringLiteral("--to"),
                       QStringLiteral("31.03.2027"), QStringLiteral("--branch"), QStringLiteral("ZENT"),
                       QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray articles =
        QJsonDocument::fromJson(r.out).object().value(QStringLiteral("articles")).toArray();
    // An empty list would let both loops below pass without checking anything.
    ASSERT_FALSE(articles.isEmpty()) << r.out.toStdString();
    QStringList numbers;
    QString previousDay;
    for (const QJsonValue& value : articles) {
        const QJsonObject article = value.toObject();
        numbers << article.value(QStringLiteral("article")).toString();
        // Sorted by the first short day; every listed article has one and a negative lowest figure.
        const QString day = article.value(QStringLiteral("firstShortDay")).toString();
        EXPECT_FALSE(day.isEmpty());
        // Compares the day texts as strings. The first article is compared with an empty
        // previousDay, which any text passes.
        EXPECT_GE(day, previousDay);
        previousDay = day;
        EXPECT_LT(article.value(QStringLiteral("lowestDispo")).toDouble(), 0);
        EXPECT_GT(article.value(QStringLiteral("shortDays")).toInt(), 0);
    }
    // Each listed article's figures are those of its own day table.
    for (const QJsonValue& value : articles) {
        const QJsonObject article = value.toObject();
        const Run day = runDayTable(article.value(QStringLiteral("article")).toString());
        ASSERT_EQ(day.exitCode, 0) << day.err.toStdString();
        const QJsonArray days =
            QJsonDocument::fromJson(day.out).object().value(QStringLiteral("days")).toArray();
        ASSERT_FALSE(days.isEmpty());
        // Starts from the first day's figure rather than 0, so a table with no negative day still
        // yields its real minimum.
        double lowest = days.first().toObject().value(QStringLiteral("Dispo")).toDouble();
        int shortDays = 0;
        QString first;
        for (const QJsonValue& d : days) {
            const double dispo = d.toObject().value(QStringLiteral("Dispo")).toDouble();
            lowest = std::min(lowest, dispo);
            // The post-increment makes the test true only on the first negative day, so first
            // holds that day's date while shortDays counts every negative day. With Dispo −2, 5,
            // −1, first is the first day's date and shortDays is 2.
            if (dispo < 0 && shortDays++ == 0)
                first = d.toObject().value(QStringLiteral("Datum")).toString();
        }
        EXPECT_EQ(article.value(QStringLiteral("firstShortDay")).toString(), first);
        EXPECT_EQ(article.value(QStringLiteral("shortDays")).toInt(), shortDays);
        // Exact double equality: the summary must carry the day table's figure unchanged.
        EXPECT_EQ(article.value(QStringLiteral("lowestDispo")).toDouble(), lowest);
    }
}

// The scan goes on past the articles whose statement fails, as the window does; a script must not take
// the list it then prints for the truth.
TEST_F(CliShortages, ADatabaseErrorExitsOneAndSaysTheListIsIncomplete)
{
    // The expected message below shows that reading FAKTOR from MAufPo fails in this copy, which
    // the run reaches through "BROKEN".
    WriteDamagedCopy(*s_dir, QStringLiteral("broken.sqlite"), QStringLiteral("BROKEN.INI"), "MAUFPO",
                     "FAKTOR");
    const Run r = run({QStringLiteral("--from"), QStringLiteral("01.11.2026"), QStringLiteral("--to"),
                       QStringLiteral("31.03.2027"), QStringLiteral("--branch"), QStringLiteral("ZENT"),
                       QStringLiteral("--format"), QStringLiteral("csv")},
                      QStringLiteral("BROKEN"));
    // The tool still exits 1 even though the scan went on and may have printed a list.
    EXPECT_EQ(r.exitCode, 1);
    const QStringList lines = r.errText().split(QLatin1Char('\n'));
    EXPECT_TRUE(r.errText().contains(QStringLiteral("Fehler: MAufPo-Abfragefehler: no such column: FAKTOR")))
        << r.err.toStdString();
    // The notice must be the last stderr line, after the error lines for the articles that failed.
    EXPECT_EQ(lines.last(),
              QStringLiteral("Die Fehlmengenliste ist unvollständig: beim Lesen der Daten ist ein "
                             "Fehler aufgetreten."));
}

} // namespace
