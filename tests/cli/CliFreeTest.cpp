/*
 * Checks the free command against shortages and against each article's own day table on the demo
 * installation. The suite keeps the path of the demo database so that activeArticles can read the
 * active articles straight from the file. The fixture's run puts the command before the login and
 * a fixed today, and period adds November 2026 to March 2027 at branch ZENT to every call. The
 * tests compare free and shortages as complements, recompute each listed figure from the day
 * table, rebuild the CSV and table text from the JSON, and check exit 1 for an incomplete list,
 * for output that cannot be written, and for group names in any spelling.
 */
#include "cli/CliDemo.h"
#include "support/TempFiles.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// `vmdispo-cli free` on the demo installation (multi-warehouse), dated 12.12.2026.
class CliFree : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        // Keeps the database file that WriteCliDemoInstallation returns, which activeArticles
        // opens.
        s_database = new QString(WriteCliDemoInstallation(*s_dir));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        delete s_database;
    }

    // An empty command gives the day table call with no subcommand. prepare is passed on to
    // RunCli, and is used here to point standard output at a full device.
    static CliRun run(const QString& command, const QStringList& arguments,
                      const QString& mainIni = QStringLiteral("VELMAR"),
                      const std::function<void(QProcess&)>& prepare = {})
    {
        const QStringList login{QStringLiteral("/K=") + s_dir->path(mainIni), QStringLiteral("/U=DEMO"),
                                QStringLiteral("/P=DEMO"), QStringLiteral("--today"),
                                QStringLiteral("12.12.2026")};
        CliRun r =
            RunCli((command.isEmpty() ? QStringList() : QStringList{command}) + login + arguments, prepare);
        // stderr is trimmed once here, so the comparisons below need no trailing newline.
        r.err = r.err.trimmed();
        return r;
    }

    static QStringList period(const QStringList& more)
    {
        return QStringList{QStringLiteral("--from"),   QStringLiteral("01.11.2026"),
                           QStringLiteral("--to"),     QStringLiteral("31.03.2027"),
                           QStringLiteral("--branch"), QStringLiteral("ZENT")} +
               more;
    }

    // A helper that returns a value cannot use the fatal ASSERT macros of gtest, so a failed run
    // is recorded with EXPECT and yields an empty list.
    static QJsonArray articles(const CliRun& r)
    {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object().value(QStringLiteral("articles")).toArray();
    }

    static QStringList numbers(const QJsonArray& list)
    {
        QStringList numbers;
        for (const QJsonValue& v : list)
            numbers << v.toObject().value(QStringLiteral("article")).toString();
        return numbers;
    }

    // The active articles in ARTNR order, read from the file itself.
    static QStringList activeArticles()
    {
        QStringList list;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("active"));
            db.setDatabaseName(*s_database);
            EXPECT_TRUE(db.open());
            // "INAKTIV <> 1" is NULL, not true, for a NULL INAKTIV, so articles with no flag need
            // the separate "is null" test.
            QSqlQuery q(QStringLiteral("select ARTNR from MART where INAKTIV <> 1 or INAKTIV is null "
                                       "order by ARTNR"),
                        db);
            while (q.next())
                list << q.value(0).toString();
        }
        // Runs after the block has destroyed db, as Qt needs before a connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("active"));
        return list;
    }

    inline static TempFolder* s_dir = nullptr;
    inline static QString* s_database = nullptr;
};

// At least none free on every day is the complement of running short: together the two lists hold every
// active article once, the free one in article number order.
TEST_F(CliFree, FreeFromZeroAndShortAreEveryActiveArticleOnce)
{
    const QStringList json{QStringLiteral("--format"), QStringLiteral("json")};
    // With --min 0 an article is free when its figure is never below 0. For example, an article
    // whose lowest Dispo is -1 belongs only to shortages, one whose lowest is 0 only to free.
    const QStringList free = numbers(articles(run(
        QStringLiteral("free"), period(json + QStringList{QStringLiteral("--min"), QStringLiteral("0")}))));
    const QStringList shortList = numbers(articles(run(QStringLiteral("shortages"), period(json))));
    ASSERT_FALSE(free.isEmpty());
    ASSERT_FALSE(shortList.isEmpty());
    const QStringList active = activeArticles();
    QStringList freeInOrder;
    for (const QString& artNr : active) {
        SCOPED_TRACE(artNr.toStdString());
        // Unequal bools mean that each active article is in exactly one of the two lists.
        EXPECT_NE(free.contains(artNr), shortList.contains(artNr));
        if (free.contains(artNr))
            freeInOrder << artNr;
    }
    // freeInOrder keeps ARTNR order from the file, so this equality proves the free list is sorted
    // by article number.
    EXPECT_EQ(free, freeInOrder);
    // Together with the check above, equal sizes rule out duplicates and articles that are not
    // active.
    EXPECT_EQ(free.size() + shortList.size(), active.size());
}

// Each listed article's figures are those of its own day table: every day at least the minimum, the
// lowest figure and the first day of it. The default minimum is 1.
TEST_F(CliFree, ListedFiguresAreThoseOfTheArticlesOwnDayTable)
{
    // The empty string means no --min, so the default minimum of 1 applies.
    for (const char* min : {"", "3"}) {
        SCOPED_TRACE(min);
        const QStringList minimum =
            *min ? QStringList{QStringLiteral("--min"), QLatin1String(min)} : QStringList();
        const CliRun r =
            run(QStringLiteral("free"),
                period(minimum + QStringList{QStringLiteral("--group"), QStringLiteral("licht"),
                                             QStringLiteral("--format"), QStringLiteral("json")}));
        const QJsonObject header = QJsonDocument::fromJson(r.out).object();
        EXPECT_EQ(header.value(QStringLiteral("min")).toInt(), *min ? 3 : 1);
        EXPECT_EQ(header.value(QStringLiteral("branch")).toString(), QStringLiteral("ZENT"));
        EXPECT_EQ(header.value(QStringLiteral("group")).toString(), QStringLiteral("licht"));
        EXPECT_EQ(header.value(QStringLiteral("from")).toString(), QStringLiteral("2026-11-01"));
        EXPECT_EQ(header.value(QStringLiteral("today")).toString(), QStringLiteral("2026-12-12"));
        const QJsonArray list = articles(r);
        ASSERT_FALSE(list.isEmpty()) << r.out.toStdString();
        for (const QJsonValue& value : list) {
            const QJsonObject article = value.toObject();
            const QString artNr = article.value(QStringLiteral("article")).toString();
            SCOPED_TRACE(artNr.toStdString());
            EXPECT_FALSE(article.value(QStringLiteral("type")).toString().isEmpty());
            // The same period and branch, so the day table is the one free computed from.
            const CliRun day = run(QString(), period({QStringLiteral("--article"), artNr,
                                                      QStringLiteral("--format"), QStringLiteral("json")}));
            ASSERT_EQ(day.exitCode, 0) << day.err.toStdString();
            const QJsonArray days =
                QJsonDocument::fromJson(day.out).object().value(QStringLiteral("days")).toArray();
            ASSERT_FALSE(days.isEmpty());
            // Only a strictly lower figure moves the day, so ties keep the earliest one: Dispo 2,
            // 1, 1 gives lowest 1 on the second day.
            double lowest = days.first().toObject().value(QStringLiteral("Dispo")).toDouble();
            QString first = days.first().toObject().value(QStringLiteral("Datum")).toString();
            for (const QJsonValue& d : days) {
                const double dispo = d.toObject().value(QStringLiteral("Dispo")).toDouble();
                if (dispo < lowest) {
                    lowest = dispo;
                    first = d.toObject().value(QStringLiteral("Datum")).toString();
                }
            }
            EXPECT_GE(lowest, *min ? 3 : 1);
            // Exact equality is expected, since both figures come from the same day table.
            EXPECT_EQ(article.value(QStringLiteral("lowestDispo")).toDouble(), lowest);
            EXPECT_EQ(article.value(QStringLiteral("lowestDay")).toString(), first);
        }
    }
}

// The three formats carry the same rows; the table says what was asked for in its title.
TEST_F(CliFree, CsvAndTableHoldTheRowsOfTheJsonList)
{
    // The group is spelled "Licht" here, and the table title repeats that spelling.
    const QStringList asked{QStringLiteral("--group"), QStringLiteral("Licht"), QStringLiteral("--min"),
                            QStringLiteral("2")};
    const QJsonArray list =
        articles(run(QStringLiteral("free"),
                     period(asked + QStringList{QStringLiteral("--format"), QStringLiteral("json")})));
    ASSERT_FALSE(list.isEmpty());
    QStringList csv{QStringLiteral("ARTNR;TYP;lowestDispo;lowestDay")};
    // The title repeats period, branch, group and minimum and ends with the count of rows; the
    // column headings below use the same widths as the rows.
    QStringList table{
        QStringLiteral("Freie Artikel vom 01.11.2026 bis 31.03.2027, Filiale ZENT, Gruppe Licht, "
                       "mindestens 2 frei: %1 Artikel")
            .arg(list.size()),
        QStringLiteral("Art.Nr.              Typ                                      Min. Dispo Tag")};
    for (const QJsonValue& value : list) {
        const QJsonObject a = value.toObject();
        const QString artNr = a.value(QStringLiteral("article")).toString();
        const QString type = a.value(QStringLiteral("type")).toString();
        // QString::number prints a whole figure without decimals, for example 2.0 as "2".
        const QString lowest = QString::number(a.value(QStringLiteral("lowestDispo")).toDouble());
        const QDate day = QDate::fromString(a.value(QStringLiteral("lowestDay")).toString(), Qt::ISODate);
        csv << QStringList{artNr, type, lowest, day.toString(Qt::ISODate)}.join(QLatin1Char(';'));
        // Article number padded to 20 and type to 40 on the right, the figure right-aligned in 10;
        // a lowestDay of 2026-12-03 prints as 03.12.2026.
        table << artNr.leftJustified(20) + QLatin1Char(' ') + type.leftJustified(40) + QLatin1Char(' ') +
                     lowest.rightJustified(10) + QLatin1Char(' ') +
                     day.toString(QStringLiteral("dd.MM.yyyy"));
    }
    for (const auto& [format, lines] :
         {std::pair{QStringLiteral("csv"), csv}, std::pair{QStringLiteral("table"), table}}) {
        SCOPED_TRACE(format.toStdString());
        const CliRun r =
            run(QStringLiteral("free"), period(asked + QStringList{QStringLiteral("--format"), format}));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The whole stdout is compared, with one newline after the last line.
        EXPECT_EQ(QString::fromUtf8(r.out), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

// Past articles whose statement fails the scan goes on, as the window does; a script must not take the
// list it then prints for the truth. An output that does not arrive whole is said in one line.
TEST_F(CliFree, AnIncompleteListOrOutputExitsOne)
{
    // With MAUFPO.FAKTOR dropped, each article's statement fails, but the scan goes on past it.
    WriteDamagedCopy(*s_dir, QStringLiteral("broken.sqlite"), QStringLiteral("BROKEN.INI"), "MAUFPO",
                     "FAKTOR");
    const CliRun broken =
        run(QStringLiteral("free"), period({QStringLiteral("--format"), QStringLiteral("csv")}),
            QStringLiteral("BROKEN"));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(
        broken.errText().contains(QStringLiteral("Fehler: MAufPo-Abfragefehler: no such column: FAKTOR")))
        << broken.err.toStdString();
    // The query error comes first and this sentence is the last line ("the list of free articles
    // is incomplete: an error occurred while reading the data").
    EXPECT_EQ(broken.errText().split(QLatin1Char('\n')).last(),
              QStringLiteral("Die Liste der freien Artikel ist unvollständig: beim Lesen der Daten ist ein "
                             "Fehler aufgetreten."));
    // /dev/full is a Linux device on which every write fails as if the disk were full; without it
    // the rest of the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no device to stand for a full disk";
    for (const QString& format : {QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")}) {
        SCOPED_TRACE(format.toStdString());
        const CliRun full = run(QStringLiteral("free"), period({QStringLiteral("--format"), format}),
                                QStringLiteral("VELMAR"),
                                [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
        EXPECT_EQ(full.exitCode, 1);
        // "The list could not be output completely", and nothing else on stderr.
        EXPECT_EQ(full.errText(), QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden."));
    }
}

// A group is compared as the article list compares it: any letter case, umlauts included, and "*" as
// top group for any; its articles are then listed, as with the group's own spelling.
TEST_F(CliFree, GroupsInAnySpellingAreKnown)
{
    const auto listed = [](const CliRun& r) { return numbers(articles(r)); };
    const QStringList json{QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--min"),
                           QStringLiteral("0"), QStringLiteral("--group")};
    // The group's own spelling gives the reference list; with --min 0 it holds more articles than
    // with the default minimum of 1.
    const QStringList own =
        listed(run(QStringLiteral("free"), period(json + QStringList{QStringLiteral("Bühne")})));
    ASSERT_FALSE(own.isEmpty());
    // Lower, upper and mixed case, the umlaut included, must list the same articles.
    for (const char* group : {"bühne", "BÜHNE", "bÜhNe"}) {
        SCOPED_TRACE(group);
        const CliRun r = run(QStringLiteral("free"), period(json + QStringList{QString::fromUtf8(group)}));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(listed(r), own);
    }
    // "*" as top group matches any top group; here only the exit code of shortages is checked.
    const CliRun anyTop = run(QStringLiteral("shortages"),
                              period({QStringLiteral("--group"), QStringLiteral("*/lautsprecher")}));
    EXPECT_EQ(anyTop.exitCode, 0) << anyTop.err.toStdString();
}

} // namespace
