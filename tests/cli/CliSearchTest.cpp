/*
 * Runs `vmdispo-cli search` on the demo installation and compares its output with the article list
 * the test reads from the same SQLite file. ReadArticles loads MART once per suite into
 * s_articles. Expected() filters that list with a predicate and sorts the article numbers. run()
 * adds the login options, and CsvNumbers() pulls the article numbers from CSV output. The tests
 * cover the JSON layout, narrowing by field, group and status, --limit, the table layout, and
 * hostile search texts.
 */
#include "cli/CliDemo.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An article of the demo database as the test reads it itself.
struct Article
{
    // Copy of texts[0], kept separately so the predicates can read it without an index.
    QString artnr;
    QString typ;
    // Filled in the order ARTNR, KUNDARTNR, OBERGRUPPE, GRUPPE, UNTGRUPPE, TYP, BEZEICHNUNG,
    // HERSTELLER, the first eight columns of the query.
    QStringList texts; // the eight fields of the multi-field search
    QString top;
    QString group;
    QString sub;
    // True only when INAKTIV is exactly 1.
    bool inactive = false;
    // Holds 0 when BESTANDSOLL is NULL; hasStock tells that case apart from a real zero.
    double stock = 0;
    bool hasStock = false;
};

// `vmdispo-cli search` on the demo installation.
class CliSearch : public testing::Test
{
protected:
    // The path WriteCliDemoInstallation returns is the database file that ReadArticles opens.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        s_articles = new std::vector<Article>(ReadArticles(WriteCliDemoInstallation(*s_dir)));
    }
    // Deletes the article list before the folder, which is the reverse of the order they were
    // made.
    static void TearDownTestSuite()
    {
        delete s_articles;
        delete s_dir;
    }

    // The inner block ends the lifetime of the database handle and the query before
    // removeDatabase. Otherwise Qt would report that the "cliSearch" connection is still in use.
    static std::vector<Article> ReadArticles(const QString& file)
    {
        std::vector<Article> articles;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cliSearch"));
            db.setDatabaseName(file);
            // EXPECT is used rather than ASSERT because ASSERT cannot return from a function with
            // a value. If opening fails, the list simply stays empty.
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("select ARTNR, KUNDARTNR, OBERGRUPPE, GRUPPE, UNTGRUPPE, TYP, "
                                              "BEZEICHNUNG, HERSTELLER, INAKTIV, BESTANDSOLL from MART")));
            while (q.next()) {
                Article a;
                // Only the first eight columns go into texts; INAKTIV and BESTANDSOLL are read by
                // their own index.
                for (int i = 0; i < 8; ++i)
                    a.texts << q.value(i).toString();
                a.artnr = a.texts[0];
                a.top = a.texts[2];
                a.group = a.texts[3];
                a.sub = a.texts[4];
                a.typ = a.texts[5];
                a.inactive = q.value(8).toInt() == 1;
                // A NULL target stock is kept apart so the "20+" case can leave out articles
                // without one.
                a.hasStock = !q.value(9).isNull();
                a.stock = q.value(9).toDouble();
                articles.push_back(a);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cliSearch"));
        return articles;
    }

    // The article numbers that fit, in article number order.
    static QStringList Expected(const std::function<bool(const Article&)>& fits)
    {
        QStringList numbers;
        for (const Article& a : *s_articles) {
            if (fits(a))
                numbers << a.artnr;
        }
        numbers.sort();
        return numbers;
    }

    using Run = CliRun;

    // Command, installation and login always come before the test's own arguments. The password
    // can be changed, but none of the tests shown do so.
    static Run run(const QStringList& arguments, const QString& password = QStringLiteral("DEMO"))
    {
        return RunCli(QStringList{QStringLiteral("search"),
                                  QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                                  QStringLiteral("/U=DEMO"), QStringLiteral("/P=") + password} +
                      arguments);
    }

    // The first column of the CSV rows.
    static QStringList CsvNumbers(const Run& r)
    {
        // Trimming removes the final newline, so the last line is a real row. If stdout is empty,
        // the single empty line fails the header check.
        QList<QByteArray> lines = r.out.trimmed().split('\n');
        EXPECT_TRUE(!lines.isEmpty() && lines[0].startsWith("ARTNR;LFDNR;TYP;ARTIKELART2;OBERGRUPPE;GRUPPE;"))
            << r.out.toStdString();
        QStringList numbers;
        // Starts at 1 to skip the header. value(0) takes the text before the first semicolon as
        // the article number.
        for (qsizetype i = 1; i < lines.size(); ++i)
            numbers << QString::fromUtf8(lines[i].split(';').value(0));
        return numbers;
    }

    // Set in SetUpTestSuite and shared by every test in the fixture.
    static TempFolder* s_dir;
    static std::vector<Article>* s_articles;
};

TempFolder* CliSearch::s_dir = nullptr;
std::vector<Article>* CliSearch::s_articles = nullptr;

// A case-insensitive substring match in any of the eight fields. This is the rule the tests expect
// the multi-field search to follow.
bool Contains(const Article& a, const QString& text)
{
    return std::any_of(a.texts.begin(), a.texts.end(),
                       [&text](const QString& field) { return field.contains(text, Qt::CaseInsensitive); });
}

// JSON names the search "IntelliSuche" and repeats the text. Every article must carry the listed
// keys, even the ones whose values are null.
TEST_F(CliSearch, JsonListsTheArticlesOfTheMultiFieldSearch)
{
    const Run r = run({QStringLiteral("--text"), QStringLiteral("topteil"), QStringLiteral("--format"),
                       QStringLiteral("json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(root[QStringLiteral("text")].toString(), QStringLiteral("topteil"));
    EXPECT_EQ(root[QStringLiteral("search")].toString(), QStringLiteral("IntelliSuche"));
    QStringList numbers;
    for (const QJsonValue& value : root[QStringLiteral("articles")].toArray()) {
        const QJsonObject article = value.toObject();
        numbers << article[QStringLiteral("ARTNR")].toString();
        for (const char* key : {"LFDNR", "TYP", "ARTIKELART2", "OBERGRUPPE", "GRUPPE", "UNTGRUPPE",
                                "BESTANDSOLL", "BESTANDAKT", "BESTANDNICHTDISP", "BESTANDAKTVERK"})
            EXPECT_TRUE(article.contains(QLatin1String(key))) << key;
    }
    EXPECT_TRUE(numbers.contains(QLatin1String(kShowcaseArticle)));
    // Compared without sorting, so the JSON order must match ascending article numbers for this
    // text. The list also leaves out inactive articles.
    EXPECT_EQ(numbers, Expected([](const Article& a) {
                  return !a.inactive && Contains(a, QStringLiteral("topteil"));
              }));
    // The first element of the array is taken as the showcase article; it must report ME and a
    // null LFDNR.
    const QJsonObject showcase = root[QStringLiteral("articles")].toArray()[0].toObject();
    EXPECT_EQ(showcase[QStringLiteral("ARTIKELART2")].toString(), QStringLiteral("ME"));
    EXPECT_TRUE(showcase[QStringLiteral("LFDNR")].isNull());
}

// With --field, the match is a prefix on that column, and field names and text ignore case:
// "ls-10" on artnr finds LS-10…. "20+" on BESTANDSOLL means at least 20, and articles with no
// value are left out. Group levels also ignore case. An empty text with a three-level group still
// lists articles. --inactive lists only inactive articles, and "*" stands for any top group.
TEST_F(CliSearch, FieldGroupAndStatusNarrowTheList)
{
    struct Case
    {
        QStringList arguments;
        std::function<bool(const Article&)> fits;
    };
    const auto active = [](const Article& a) { return !a.inactive; };
    const Case cases[] = {
        {{QStringLiteral("--text"), QStringLiteral("ls-10"), QStringLiteral("--field"),
          QStringLiteral("artnr")},
         [&](const Article& a) { return active(a) && a.artnr.startsWith(QStringLiteral("LS-10")); }},
        {{QStringLiteral("--text"), QStringLiteral("20+"), QStringLiteral("--field"),
          QStringLiteral("BESTANDSOLL")},
         [&](const Article& a) { return active(a) && a.hasStock && a.stock >= 20; }},
        {{QStringLiteral("--text"), QStringLiteral("%"), QStringLiteral("--group"),
          QStringLiteral("beschallung/MISCHPULTE")},
         [&](const Article& a) {
             return active(a) && a.top == QLatin1String("Beschallung") &&
                    a.group == QLatin1String("Mischpulte");
         }},
        {{QStringLiteral("--text"), QString(), QStringLiteral("--group"),
          QStringLiteral("Bühne/Traversen/4-Punkt")},
         [&](const Article& a) { return active(a) && a.sub == QLatin1String("4-Punkt"); }},
        {{QStringLiteral("--text"), QStringLiteral("%"), QStringLiteral("--inactive")},
         [](const Article& a) { return a.inactive; }},
        {{QStringLiteral("--text"), QStringLiteral("kabel"), QStringLiteral("--group"), QStringLiteral("*"),
          QStringLiteral("--inactive")},
         [](const Article& a) { return a.inactive && Contains(a, QStringLiteral("kabel")); }},
    };
    for (const Case& c : cases) {
        const Run r = run(c.arguments + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QStringList numbers = CsvNumbers(r);
        const QStringList expected = Expected(c.fits);
        // An empty expectation would let an empty CLI result pass, so every case must match at
        // least one article.
        EXPECT_FALSE(expected.isEmpty()) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // The CLI orders rows by the searched field, not the article number, so both lists are
        // sorted before comparing.
        numbers.sort(); // the list is sorted by the searched field
        EXPECT_EQ(numbers, expected) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// --limit keeps the first articles of the list, in its order.
TEST_F(CliSearch, LimitKeepsTheFirstArticles)
{
    // "%" matches every active article, so this run is the complete list the limits cut from.
    const QStringList all = QStringList{QStringLiteral("--text"), QStringLiteral("%"),
                                        QStringLiteral("--format"), QStringLiteral("csv")};
    const Run whole = run(all);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    const QStringList numbers = CsvNumbers(whole);
    ASSERT_GT(numbers.size(), 5);
    // 100000 is the largest limit the refusal tests accept; mid() then returns the whole list
    // unchanged.
    for (const int limit : {1, 5, 100000}) {
        const Run r = run(all + QStringList{QStringLiteral("--limit"), QString::number(limit)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(CsvNumbers(r), numbers.mid(0, limit)) << limit;
    }
}

// Output is a title line, a column header, then one line per article, so the line count is 2 plus
// the number of expected articles.
TEST_F(CliSearch, TableHasATitleAndOneLinePerArticle)
{
    const Run r = run({QStringLiteral("--text"), QStringLiteral("LS-100"), QStringLiteral("--field"),
                       QStringLiteral("ARTNR")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    const QStringList expected = Expected(
        [](const Article& a) { return !a.inactive && a.artnr.startsWith(QStringLiteral("LS-100")); });
    ASSERT_EQ(lines.size(), 2 + expected.size());
    EXPECT_TRUE(lines[0].startsWith("Suche \"LS-100\" in ARTNR")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Art.Nr.")) << lines[1].toStdString();
    // A space follows the number, so LS-1000 cannot be mistaken for a longer number that starts
    // the same way.
    EXPECT_TRUE(lines[2].startsWith(expected[0].toUtf8() + ' '));
}

// Each text is tried alone, with --field TYP, and as a group limited to its first 100 characters.
// The last text is 4 characters × 2500 = 10000. Every run must list no article. Only "DROP DATA"
// used as a group must fail, with exit code 1 and "unvollständig" on stderr. Even that run must
// print the CSV header, because CsvNumbers checks it.
TEST_F(CliSearch, HostileTextsFindNothingAndRefusedStatementsFail)
{
    for (const QString& text :
         {QStringLiteral("' OR '1'='1"), QStringLiteral("%' OR 1=1 --"), QStringLiteral("\\'"),
          QStringLiteral("~MART"), QStringLiteral("DROP DATA"), QStringLiteral("x'\\~").repeated(2500)}) {
        for (const QStringList& search :
             {QStringList(), QStringList{QStringLiteral("--field"), QStringLiteral("TYP")},
              QStringList{QStringLiteral("--group"), text.left(100)}}) {
            const Run r = run(QStringList{QStringLiteral("--text"), text, QStringLiteral("--format"),
                                          QStringLiteral("csv")} +
                              search);
            EXPECT_EQ(CsvNumbers(r), QStringList()) << text.left(40).toStdString();
            // Only a two-element list starting with --group combined with this one text counts as
            // refused; every other combination must succeed.
            const bool refused = search.size() == 2 && search[0] == QLatin1String("--group") &&
                                 text == QLatin1String("DROP DATA");
            EXPECT_EQ(r.exitCode, refused ? 1 : 0) << text.left(40).toStdString() << r.err.toStdString();
            EXPECT_EQ(r.errText().contains(QStringLiteral("unvollständig")), refused) << r.err.toStdString();
        }
    }
}

} // namespace
