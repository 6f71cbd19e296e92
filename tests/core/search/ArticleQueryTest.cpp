/*
 * Checks BuildArticleQuery, which turns the article search dialog's settings into statement lines
 * together with an outcome, a sort column and a note. It also checks BuildHistoryQuery and
 * ArtikelArt2. The tests run on the SearchDatabase fixture: articles(lines) runs the lines and
 * returns the article numbers in the statement's order, and takeMessages collects the messages
 * shown meanwhile. Settings starts from defaults with minLength 0 and applies a lambda, so each
 * case states only what it changes. Several tests feed texts full of quotes, backslashes, markers
 * and keywords, and check that the result lists only what an ordinary search would find.
 */
#include "core/search/ArticleQuery.h"

#include "SearchFixture.h"
#include "core/data/TablePrefix.h"
#include "support/QtPrinters.h"

#include <functional>

namespace {

using Adjust = std::function<void(ArticleSearchSettings&)>;

// No minimum length, so that an empty text lists the filters' result.
ArticleSearchSettings Settings(const Adjust& adjust = {})
{
    ArticleSearchSettings s;
    // With the default minimum length, an empty text would give TooShort, as
    // TooShortOrNoFieldRunsNothing shows with a minimum of 1.
    s.minLength = 0;
    if (adjust)
        adjust(s);
    return s;
}

QStringList Numbers(const char* numbers)
{
    // Splits the expected list on spaces; an empty string gives an empty list.
    return QString::fromLatin1(numbers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

using ArticleQueryTest = SearchDatabase;

TEST_F(ArticleQueryTest, StatementLinesOfTheDialog)
{
    const ArticleQuery q = BuildArticleQuery(Settings([](ArticleSearchSettings& s) {
        s.searchText = QStringLiteral("ab");
        s.typeIndex = 1;
        s.statusIndex = 1;
        s.onlyWithStock = true;
        s.topGroup = QStringLiteral("Kabel");
    }));
    EXPECT_EQ(q.outcome, ArticleQueryOutcome::Run);
    // The text "ab" becomes the upper-case prefix LIKE 'AB%'. typeIndex 1 becomes ARTIKELART=1,
    // statusIndex 1 becomes the INAKTIV 0-or-null line, onlyWithStock compares BESTANDSOLL with 0,
    // and the top group is compared in upper case. The default kind leaves out workshop and
    // inventory articles. The branch columns are constant zeros, and ~MART is a marker replaced by
    // the table prefix later.
    EXPECT_EQ(q.lines, (QStringList{
                           QStringLiteral("SELECT MART.*,"),
                           QStringLiteral("0.0 as FILBESTGES,"),
                           QStringLiteral("0.0 as FILBESTNICHTDISP,"),
                           QStringLiteral("0.0 as FILBESTGESAKTMIETE,"),
                           QStringLiteral("0.0 as FILBESTGESAKTVERK,"),
                           QStringLiteral("0.00 as MIETPREISTAG_W, 0.00 as MIETPREISWO_W,"),
                           QStringLiteral("0.00 as MIETPREISMO_W, 0.00 as VKPREIS1_W"),
                           QStringLiteral("FROM ~MART MART"),
                           QStringLiteral("WHERE   VMDISPO_UPPER(MART.ARTNR) LIKE 'AB%'"),
                           QStringLiteral(" AND  ( (WERKSTATTARTIKEL=0 OR WERKSTATTARTIKEL IS NULL) AND "
                                          "(INVENTARARTIKEL=0 OR INVENTARARTIKEL IS NULL) )"),
                           QStringLiteral(" AND  ARTIKELART=1"),
                           QStringLiteral(" AND (INAKTIV=0 or INAKTIV is null) "),
                           QStringLiteral(" AND  MART.BESTANDSOLL > 0"),
                           QStringLiteral(" AND VMDISPO_UPPER(OBERGRUPPE) ='KABEL'"),
                           QStringLiteral(" AND  (INAKTIV <> 1 OR INAKTIV IS NULL)"),
                           QStringLiteral("ORDER BY MART.ARTNR"),
                       }));
    // No sort column is set in the lambda, so the default comes back as ArtNr.
    EXPECT_EQ(q.sortColumn, QStringLiteral("ArtNr"));
}

TEST_F(ArticleQueryTest, FiltersListTheirArticles)
{
    struct Case
    {
        const char* what;
        Adjust adjust;
        const char* expected; // in the statement's order
    };
    // The expected numbers are in the order the statement returns them, so the sort cases check
    // the ORDER BY too. For example, sorting by TYP puts KAB-2 before KAB-1, and sorting by a
    // branch column puts the NULL stock of DI-1 first.
    const Case cases[] = {
        {"stock articles, active ones also without the flag", {}, "AD-1 DI-1 KAB-1 KAB-2"},
        {"only active", [](auto& s) { s.statusIndex = 1; }, "AD-1 DI-1 KAB-1 KAB-2"},
        {"only inactive", [](auto& s) { s.statusIndex = 2; }, "KAB-3"},
        {"workshop articles", [](auto& s) { s.kind = ArticleKind::Werkstatt; }, "LS-1"},
        {"inventory articles", [](auto& s) { s.kind = ArticleKind::Inventar; }, "VK-1"},
        {"every kind", [](auto& s) { s.kind = ArticleKind::Alle; }, "AD-1 DI-1 KAB-1 KAB-2 LS-1 VK-1"},
        {"sale",
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.typeIndex = 2;
         },
         "VK-1"},
        {"service", [](auto& s) { s.typeIndex = 3; }, "DI-1"},
        {"article number begins with", [](auto& s) { s.searchText = QStringLiteral("kab"); }, "KAB-1 KAB-2"},
        {"type begins with, sorted by type",
         [](auto& s) {
             s.searchText = QStringLiteral("schuko*m");
             s.sortColumn = QStringLiteral("TYP");
         },
         "KAB-2 KAB-1"},
        {"stock of at least 5, sorted by stock",
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.searchText = QStringLiteral("5+");
             s.sortColumn = QStringLiteral("BESTANDSOLL");
         },
         "KAB-1 VK-1"},
        {"multi-field search in every field",
         [](auto& s) {
             s.intelliSearch = true;
             s.intelliFields = ArticleIntelliSearchFields(true);
             s.searchText = QStringLiteral("kabel");
         },
         "AD-1 KAB-1 KAB-2"},
        {"multi-field search finds a backslash",
         [](auto& s) {
             s.intelliSearch = true;
             s.intelliFields = ArticleIntelliSearchFields(true);
             s.searchText = QStringLiteral("1\\2");
         },
         "AD-1"},
        {"with stock",
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.onlyWithStock = true;
         },
         "AD-1 KAB-1 LS-1 VK-1"},
        {"with stock in the current branch of a multi-warehouse installation",
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.onlyWithStock = true;
             s.multiWarehouse = true;
             s.branch = QStringLiteral("ZENT");
         },
         "KAB-2 VK-1"},
        {"top group in another case",
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.topGroup = QStringLiteral("bühne");
         },
         "LS-1"},
        {"top group and group",
         [](auto& s) {
             s.topGroup = QStringLiteral("kabel");
             s.group = QStringLiteral("STROM");
         },
         "KAB-1 KAB-2"},
        {"sub group alone", [](auto& s) { s.subGroup = QStringLiteral("schuko"); }, "KAB-1 KAB-2"},
        {"the root", [](auto& s) { s.topGroup = QStringLiteral("*"); }, "AD-1 DI-1 KAB-1 KAB-2"},
        {"group selection not used",
         [](auto& s) {
             s.useGroupSelection = false;
             s.topGroup = QStringLiteral("Verbrauch");
         },
         "AD-1 DI-1 KAB-1 KAB-2"},
        {"a branch column sorts by the stock (NULL first)",
         [](auto& s) { s.sortColumn = QStringLiteral("FilBestGes"); }, "DI-1 KAB-2 AD-1 KAB-1"},
    };
    for (const Case& c : cases) {
        const ArticleQuery q = BuildArticleQuery(Settings(c.adjust));
        // Every filter case must give a statement that may run, not a TooShort or NoTickedField
        // outcome.
        ASSERT_TRUE(q.mayRun()) << c.what;
        EXPECT_EQ(articles(q.lines), Numbers(c.expected)) << c.what;
    }
    // None of the filter cases shows a message.
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST_F(ArticleQueryTest, SortColumnIsAdjustedOrReplaced)
{
    struct Case
    {
        const char* sort;
        const char* text;
        const char* sortColumn;
        const char* orderBy; // empty: no ORDER BY line
        bool note;
    };
    // A known column keeps its spelling in sortColumn. FILBESTGESAKTVERK and Artikelart2 map to
    // BESTANDSOLL and ARTIKELART. An empty sort with a search text falls back to MART.ARTNR, while
    // an empty sort and an empty text give no ORDER BY at all. Extra words or the computed
    // MIETPREISTAG_W fall back to ARTNR and set a note.
    for (const Case& c : {
             Case{"ArtNr", "", "ArtNr", "ORDER BY MART.ARTNR", false},
             Case{"KundArtNr", "", "KundArtNr", "ORDER BY MART.KUNDARTNR", false},
             Case{"MART.TYP", "", "MART.TYP", "ORDER BY MART.TYP", false},
             Case{"FILBESTGESAKTVERK", "", "BESTANDSOLL", "ORDER BY MART.BESTANDSOLL", false},
             Case{"Artikelart2", "1", "ARTIKELART", "ORDER BY MART.ARTIKELART", false},
             Case{"", "A", "MART.ARTNR", "ORDER BY MART.ARTNR", false},
             Case{"", "", "", "", false},
             Case{"ARTNR; DROP TABLE MART", "", "ARTNR", "ORDER BY MART.ARTNR", true},
             Case{"ARTNR DESC", "", "ARTNR", "ORDER BY MART.ARTNR", true},
             Case{"MIETPREISTAG_W", "", "ARTNR", "ORDER BY MART.ARTNR", true},
         }) {
        const ArticleQuery q = BuildArticleQuery(Settings([&c](ArticleSearchSettings& s) {
            s.sortColumn = QString::fromLatin1(c.sort);
            s.searchText = QString::fromLatin1(c.text);
        }));
        EXPECT_EQ(q.sortColumn, QString::fromLatin1(c.sortColumn)) << c.sort;
        // The last line counts only when it is an ORDER BY line; otherwise it is compared as
        // empty.
        EXPECT_EQ(q.lines.last().startsWith(QLatin1String("ORDER BY")) ? q.lines.last() : QString(),
                  QString::fromLatin1(c.orderBy))
            << c.sort;
        EXPECT_EQ(!q.note.isEmpty(), c.note) << c.sort;
        // With each sort the statement still runs and lists articles.
        EXPECT_FALSE(articles(q.lines).isEmpty()) << c.sort;
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST_F(ArticleQueryTest, TooShortOrNoFieldRunsNothing)
{
    // A minimum of 1 with an empty text gives TooShort, no lines and no message.
    ArticleQuery q = BuildArticleQuery(Settings([](auto& s) {
        s.minLength = 1;
        s.searchText.clear();
    }));
    EXPECT_EQ(q.outcome, ArticleQueryOutcome::TooShort);
    EXPECT_TRUE(q.lines.isEmpty());
    EXPECT_EQ(takeMessages(), QStringList());

    // Names outside the eight fields are never put into the statement.
    for (const QList<IntelliSearchField>& fields :
         {ArticleIntelliSearchFields(false),
          QList<IntelliSearchField>{{QStringLiteral("1=1) OR (1"), true}}}) {
        q = BuildArticleQuery(Settings([&fields](auto& s) {
            s.intelliSearch = true;
            s.intelliFields = fields;
            s.searchText = QStringLiteral("a");
        }));
        EXPECT_EQ(q.outcome, ArticleQueryOutcome::NoTickedField);
        EXPECT_TRUE(q.lines.isEmpty());
        EXPECT_EQ(takeMessages().size(), 1);
    }
}

TEST_F(ArticleQueryTest, HistoryEntryListsItsType)
{
    const QStringList lines = BuildHistoryQuery(QStringLiteral("Rock'n'Roll"));
    // The apostrophes become acute accents inside the literal, so the type closes no quote. No
    // article has that type, so the result is empty.
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{QStringLiteral("FROM ~MART MART WHERE "),
                                                        QString::fromUtf8("TYP='Rock´n´Roll'")}));
    EXPECT_EQ(articles(lines), QStringList());
    // LS-1 is the only article whose type is Topteil.
    EXPECT_EQ(articles(BuildHistoryQuery(QStringLiteral("Topteil"))), QStringList{QStringLiteral("LS-1")});
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST_F(ArticleQueryTest, CalculatedArticleKind)
{
    struct Case
    {
        int art;
        int single;
        const char* expected;
    };
    // Kind 1 splits into ME and MM by the single flag, and kinds 2, 3 and 4 give VM, DI and AZ.
    // Kinds 0 and 5 give an empty text.
    for (const Case& c : {Case{1, 1, "ME"}, Case{1, 0, "MM"}, Case{2, 1, "VM"}, Case{3, 0, "DI"},
                          Case{4, 0, "AZ"}, Case{0, 0, ""}, Case{5, 1, ""}})
        EXPECT_EQ(ArtikelArt2(c.art, c.single), QString::fromLatin1(c.expected)) << c.art << c.single;
}

// Texts a user or a database might hand in. None of them is in the fixture (nor empty once the quotes
// are dropped), so every search for them lists nothing, except that the multi-field search finds the
// one backslash (AD-1) for a lone backslash: the statements run unchanged.
QStringList HostileTexts()
{
    return {
        QStringLiteral("'x"),
        QStringLiteral("x''y"),
        QStringLiteral("' OR '1'='1"),
        QStringLiteral("%' OR 1=1 --"),
        QStringLiteral("KAB' OR ARTNR LIKE '%"),
        QStringLiteral("\\"),
        QStringLiteral("\\'"),
        QStringLiteral("x\\' OR 1=1 -- "),
        QStringLiteral("~MART"),
        QStringLiteral("~"),
        QStringLiteral(" FROM ~MART WHERE "),
        QStringLiteral("DROP DATA"),
        QStringLiteral("x; DELETE FROM MART"),
        QStringLiteral("'\\~").repeated(3500), // 10 kB
    };
}

TEST_F(ArticleQueryTest, HostileSearchTextsAndGroupsNeverChangeTheStatement)
{
    // Four search paths: by article number, by description, by stock, and the multi-field search
    // over every field. Each hostile text goes through each path.
    const QList<Adjust> searches{
        [](auto& s) { s.sortColumn = QStringLiteral("ARTNR"); },
        [](auto& s) { s.sortColumn = QStringLiteral("BEZEICHNUNG"); },
        [](auto& s) { s.sortColumn = QStringLiteral("BESTANDSOLL"); },
        [](auto& s) {
            s.intelliSearch = true;
            s.intelliFields = ArticleIntelliSearchFields(true);
        },
    };
    for (const QString& text : HostileTexts()) {
        for (qsizetype i = 0; i < searches.size(); ++i) {
            const ArticleQuery q = BuildArticleQuery(Settings([&](ArticleSearchSettings& s) {
                s.kind = ArticleKind::Alle;
                searches[i](s);
                s.searchText = text;
            }));
            ASSERT_TRUE(q.mayRun());
            // Only the multi-field search (index 3) finds AD-1, and only for "\\" and "\\'", which
            // are a lone backslash once the quotes are removed.
            const bool backslash = i == 3 && QString(text).remove(QLatin1Char('\'')) == QLatin1String("\\");
            EXPECT_EQ(articles(q.lines), backslash ? QStringList{QStringLiteral("AD-1")} : QStringList())
                << text.left(40).toStdString() << " search " << i;
            EXPECT_EQ(takeMessages(), QStringList()) << text.left(40).toStdString() << " search " << i;
        }
        // As a group at each level. The statement guard refuses a statement with "DROP DATA" as a whole.
        for (const Adjust& level :
             {Adjust([&text](auto& s) { s.topGroup = text; }), Adjust([&text](auto& s) { s.group = text; }),
              Adjust([&text](auto& s) { s.subGroup = text; })}) {
            const ArticleQuery q = BuildArticleQuery(Settings(level));
            EXPECT_EQ(articles(q.lines), QStringList()) << text.left(40).toStdString();
            const QStringList messages = takeMessages();
            // The text is converted to upper case as the database would convert it before the
            // check, so a lower-case "drop data" would also have to be refused.
            if (UpperAsDatabase(text).contains(QLatin1String("DROP DATA")))
                EXPECT_TRUE(messages.size() == 1 &&
                            messages[0].startsWith(QStringLiteral("Unzulässige Anweisung")))
                    << messages.join(QLatin1Char('|')).toStdString();
            else
                EXPECT_EQ(messages, QStringList()) << text.left(40).toStdString();
        }
    }
}

TEST_F(ArticleQueryTest, MarkerInsideATextIsNoTable)
{
    const ArticleQuery q = BuildArticleQuery(Settings([](auto& s) {
        s.intelliSearch = true;
        s.intelliFields = ArticleIntelliSearchFields(true);
        s.searchText = QStringLiteral("~MART");
        s.topGroup = QStringLiteral("~AGRUPP2");
    }));
    // ApplyTablePrefix swaps ~MART for main.MART only where it names a table. The tildes inside
    // the quoted search text and group stay as they are.
    const QString sent = ApplyTablePrefix(q.lines.join(QLatin1String("\r\n")));
    EXPECT_TRUE(sent.contains(QLatin1String("FROM main.MART MART"))) << sent.toStdString();
    // The multi-field search wraps its pattern in parentheses, with a percent sign on both sides.
    EXPECT_TRUE(sent.contains(QLatin1String("LIKE ('%~MART%')"))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QLatin1String("='~AGRUPP2'"))) << sent.toStdString();
}

} // namespace
