/*
 * Compares article searches and the group tree between MariaDB and SQLite holding the same demo
 * data, then checks that a row-limited background query returns the start of the full result.
 * Search builds an ArticleQuery from settings changed by one case's Adjust and runs it on one
 * connection under one database type. It returns the sorted article numbers and the start of each
 * message. Tree loads the group tree and renders it with Render. Both set the global database type
 * before their work and reset it to dbtNone afterwards, so calls must not overlap.
 */
#include "DemoData.h"
#include "core/data/BackgroundQuery.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/RowLimit.h"
#include "core/data/SilentAbort.h"
#include "core/data/TablePrefix.h"
#include "core/search/ArticleQuery.h"
#include "core/search/GroupTree.h"
#include "support/DemoOnBothDatabases.h"
#include "support/MariaDbEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Adjust = std::function<void(ArticleSearchSettings&)>;

// What one database answers: the article numbers (sorted, the servers' collations order differently)
// and the messages shown.
struct Answer
{
    QStringList numbers;
    // Each message is cut to its first 21 characters, exactly the length of the refusal text the
    // test expects.
    QStringList messages;
};

Answer Search(DatabaseConnection& connection, TDatabaseType type, const Adjust& adjust)
{
    SetDatabaseTypeAndPrefix(type, QString());
    RecordingFeedback feedback;
    ArticleSearchSettings s;
    // Set before adjust, so a case can still change it.
    s.minLength = 0;
    adjust(s);
    const ArticleQuery q = BuildArticleQuery(s);
    Answer answer;
    Query query(&connection, QStringLiteral("qryMArt"));
    query.sql() = q.lines;
    // A SilentAbort thrown while opening or reading is caught. The numbers read so far and the
    // recorded messages are still compared.
    try {
        OpenQuery(query, true);
        for (query.first(); !query.eof(); query.next())
            answer.numbers << FieldStr(query, QStringLiteral("ARTNR"));
    } catch (const SilentAbort&) {
    }
    answer.numbers.sort();
    for (const RecordingFeedback::Message& m : feedback.messages)
        answer.messages << m.text.left(21);
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return answer;
}

// Renders the nodes depth first as text:marker(children), joined by commas. A group with two leaf
// sub groups thus gives e.g. Mischpulte:16(Analog:15(),Digital:15()).
QString Render(const std::vector<GroupNode>& nodes)
{
    QStringList parts;
    for (const GroupNode& node : nodes)
        parts << node.text + QLatin1Char(':') + QString::number(node.marker) + QLatin1Char('(') +
                     Render(node.children) + QLatin1Char(')');
    return parts.join(QLatin1Char(','));
}

QString Tree(DatabaseConnection& connection, TDatabaseType type, const GroupSortColumns& sort)
{
    SetDatabaseTypeAndPrefix(type, QString());
    RecordingFeedback feedback;
    // A tree cut short, or one that raised a message, fails here on either database.
    const GroupTreeData tree = LoadGroupTree(&connection, sort);
    EXPECT_TRUE(tree.complete);
    EXPECT_TRUE(feedback.messages.empty());
    SetDatabaseTypeAndPrefix(dbtNone, QString());
    return Render(tree.nodes);
}

void Intelli(ArticleSearchSettings& s, const QString& text)
{
    // Turns on the multi-field search over the fields that ArticleIntelliSearchFields(true) gives.
    s.intelliSearch = true;
    s.intelliFields = ArticleIntelliSearchFields(true);
    s.searchText = text;
}

void Field(ArticleSearchSettings& s, const char* column, const QString& text)
{
    // Searches one column: the column goes into sortColumn and the text into searchText.
    s.sortColumn = QLatin1String(column);
    s.searchText = text;
}

// The article query and the group tree in MariaDB's dialect give the demo data's rows as on SQLite, for
// the filters, the clause builders' forms and hostile texts; nothing fails on either.
TEST(SearchOnMariaDb, ArticleQueryAndGroupTreeAsOnSqlite)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    DemoOnBothDatabases databases(QStringLiteral("search"));
    ASSERT_EQ(databases.open(*env), QString());
    DatabaseConnection& sqlite = databases.sqlite;
    DatabaseConnection& maria = databases.maria;

    struct Case
    {
        QString what;
        Adjust adjust;
        bool refused = false; // the statement guard refuses it on both
    };
    // Each case only changes settings, and the same Adjust runs on both databases; the hostile
    // cases are appended below.
    std::vector<Case> cases{
        {QStringLiteral("stock articles"), [](auto&) {}},
        {QStringLiteral("every kind, only active"),
         [](auto& s) {
             s.kind = ArticleKind::Alle;
             s.statusIndex = 1;
         }},
        {QStringLiteral("only inactive"), [](auto& s) { s.statusIndex = 2; }},
        {QStringLiteral("workshop"), [](auto& s) { s.kind = ArticleKind::Werkstatt; }},
        {QStringLiteral("inventory"), [](auto& s) { s.kind = ArticleKind::Inventar; }},
        {QStringLiteral("sale"), [](auto& s) { s.typeIndex = 2; }},
        {QStringLiteral("with stock"), [](auto& s) { s.onlyWithStock = true; }},
        {QStringLiteral("with stock in ZENT"),
         [](auto& s) {
             s.onlyWithStock = true;
             s.multiWarehouse = true;
             s.branch = QStringLiteral("ZENT");
         }},
        {QStringLiteral("top group with an umlaut"), [](auto& s) { s.topGroup = QStringLiteral("Bühne"); }},
        {QStringLiteral("group in another case"),
         [](auto& s) {
             s.topGroup = QStringLiteral("beschallung");
             s.group = QStringLiteral("MISCHPULTE");
         }},
        {QStringLiteral("sub group"), [](auto& s) { s.subGroup = QStringLiteral("topteile"); }},
        {QStringLiteral("multi-field"), [](auto& s) { Intelli(s, QStringLiteral("kw 12")); }},
        {QStringLiteral("multi-field, umlaut"), [](auto& s) { Intelli(s, QStringLiteral("bühne")); }},
        {QStringLiteral("article number"), [](auto& s) { Field(s, "ARTNR", QStringLiteral("ls-10")); }},
        {QStringLiteral("type with wildcards"), [](auto& s) { Field(s, "TYP", QStringLiteral("*kw?1")); }},
        {QStringLiteral("stock at least"), [](auto& s) { Field(s, "BESTANDSOLL", QStringLiteral("20+")); }},
        {QStringLiteral("stock at most"), [](auto& s) { Field(s, "FILBESTGES", QStringLiteral("3-")); }},
        {QStringLiteral("stock like"), [](auto& s) { Field(s, "BESTANDSOLL", QStringLiteral("1")); }},
        {QStringLiteral("kind code"), [](auto& s) { Field(s, "ARTIKELART2", QStringLiteral("2-")); }},
        {QStringLiteral("no number"), [](auto& s) { Field(s, "BESTANDSOLL", QStringLiteral("viel")); }},
        {QStringLiteral("empty marker"),
         [](auto& s) { Field(s, "ARTNR", QStringLiteral("##LEERSTRING##")); }},
    };
    // Quotes, backslashes, comment marks, a prefix token and one overlong text: three characters
    // repeated 3500 times, 10500 in all.
    const QStringList hostile{
        QStringLiteral("' OR '1'='1"), QStringLiteral("%' OR 1=1 -- "),       QStringLiteral("\\"),
        QStringLiteral("x\\"),         QStringLiteral("\\' OR 1=1 #"),        QStringLiteral("~MART"),
        QStringLiteral("DROP DATA"),   QStringLiteral("'\\~").repeated(3500),
    };
    for (const QString& text : hostile) {
        // Only the first 20 characters go into the case's name, which keeps the trace short for
        // the long text.
        const QString name = text.left(20);
        cases.push_back(
            {QStringLiteral("hostile number ") + name, [text](auto& s) { Field(s, "ARTNR", text); }});
        cases.push_back({QStringLiteral("hostile type ") + name, [text](auto& s) { Field(s, "TYP", text); }});
        cases.push_back(
            {QStringLiteral("hostile multi-field ") + name, [text](auto& s) { Intelli(s, text); }});
        // Only DROP DATA, as a top group or a sub group, is expected to be refused. As a number, a
        // type or a multi-field text it must pass without a message.
        cases.push_back({QStringLiteral("hostile top group ") + name, [text](auto& s) { s.topGroup = text; },
                         text == QLatin1String("DROP DATA")});
        cases.push_back({QStringLiteral("hostile sub group ") + name, [text](auto& s) { s.subGroup = text; },
                         text == QLatin1String("DROP DATA")});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        const Answer onSqlite = Search(sqlite, dbtSQLite, c.adjust);
        const Answer onMaria = Search(maria, dbtMySQL, c.adjust);
        EXPECT_EQ(onMaria.numbers, onSqlite.numbers);
        EXPECT_EQ(onMaria.messages, onSqlite.messages);
        // On SQLite a refused case shows exactly the refusal message and every other case shows
        // none; the line above makes MariaDB match that.
        EXPECT_EQ(onSqlite.messages,
                  c.refused ? QStringList{QStringLiteral("Unzulässige Anweisung")} : QStringList());
    }

    const GroupSortColumns sort{QStringLiteral("SORTKENNZ"), QStringLiteral("SORTKENNZ"),
                                QStringLiteral("UNTGRUPPE")};
    const QString tree = Tree(sqlite, dbtSQLite, sort);
    // Two fixed parts of the demo tree make sure the SQLite tree holds real content before the
    // whole MariaDB tree is compared with it.
    EXPECT_TRUE(tree.contains(QStringLiteral("Mischpulte:16(Analog:15(),Digital:15())")))
        << tree.toStdString();
    EXPECT_TRUE(tree.contains(QStringLiteral("Kundenbauten:16()"))) << tree.toStdString();
    EXPECT_EQ(Tree(maria, dbtMySQL, sort), tree);
}

// The dialog's way: the first rows on a connection of their own in the background, through ODBC.
TEST(SearchOnMariaDb, FirstRowsInTheBackgroundAreTheWholeResultsStart)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    DatabaseConnection maria(QStringLiteral("searchBackgroundMaria"));
    ASSERT_TRUE(OpenMariaDbThroughOdbc(maria, *env)) << maria.lastError().toStdString();
    SetDatabaseTypeAndPrefix(dbtMySQL, QString());
    ArticleSearchSettings s;
    s.kind = ArticleKind::Alle;
    // % with kind Alle asks for every article. The prefix is applied once here, and the same
    // statement serves the full read and the limited one.
    s.searchText = QStringLiteral("%");
    const QString whole = ApplyTablePrefix(BuildArticleQuery(s).lines.join(QLatin1String("\r\n")));

    QStringList expected;
    Query query(&maria, QStringLiteral("qryMArt"));
    query.sql() = QStringList{whole};
    ASSERT_TRUE(OpenQuery(query, false));
    for (query.first(); !query.eof(); query.next())
        expected << FieldStr(query, QStringLiteral("ARTNR"));
    // More than ten rows, so the limit of ten below really cuts the result.
    ASSERT_GT(expected.size(), 10);

    BackgroundQuery background(&maria);
    // The background path must be available on a MariaDB connection opened through ODBC.
    EXPECT_TRUE(background.inBackground());
    QStringList numbers;
    QObject::connect(&background, &BackgroundQuery::rowsRead,
                     [&](const QStringList& fields, const QVariantList& rows, bool) {
                         // rows is flat, with fields.size() values per row, so the ARTNR values
                         // sit at artNr, artNr + fields.size() and so on; with 3 fields and ARTNR
                         // second, they are at 1, 4 and 7.
                         const int artNr = static_cast<int>(fields.indexOf(QStringLiteral("ARTNR")));
                         for (qsizetype i = artNr; i < rows.size(); i += fields.size())
                             numbers << rows[i].toString();
                     });
    // LimitRows gives the statement rewritten for MySQL to return at most 10 rows.
    background.start(*LimitRows(whole, 10, dbtMySQL));
    // Waits up to 10000 ms while processing events, so that rowsRead can be delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !background.isRunning(); }, 10000));
    // The limited rows must be the first ten of the full read, in the same order, not just any
    // ten.
    EXPECT_EQ(numbers, expected.mid(0, 10));
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
