#include "core/data/BackgroundQuery.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "support/TempFiles.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ConnectionParameters Sqlite(const QString& file, const QString& options = {})
{
    ConnectionParameters parameters;
    parameters.driver = QStringLiteral("QSQLITE");
    parameters.databaseName = file;
    parameters.connectOptions = options;
    return parameters;
}

// What "SELECT <expression>" answers on a connection the program opened: the value, or the error.
QString Answer(const DatabaseConnection& connection, const QString& expression)
{
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT ") + expression))
        return QStringLiteral("error: ") + query.lastError().databaseText();
    if (!query.next())
        return QStringLiteral("no row");
    return query.isNull(0) ? QStringLiteral("NULL") : query.value(0).toString();
}

struct Case
{
    const char* expression;
    const char* expected;
};

// Keys and search texts compare as on the servers: every letter without regard to case, accents
// still counting, trailing blanks ignored by "=" (PAD SPACE) but not by LIKE.
TEST(SqliteTextComparison, ComparesUpperCasesAndMatchesLikeTheServers)
{
    DatabaseConnection connection(QStringLiteral("textComparison"));
    ASSERT_TRUE(connection.open(Sqlite(QStringLiteral(":memory:")))) << connection.lastError().toStdString();
    const Case cases[] = {
        {"'ls-1000' COLLATE NOCASE = 'LS-1000'", "1"},
        {"'bühne' COLLATE NOCASE = 'BÜHNE'", "1"},
        {"'ÉTÉ' COLLATE NOCASE = 'été'", "1"},
        {"'Bühne' COLLATE NOCASE = 'Buhne'", "0"},
        {"'ZENT  ' COLLATE NOCASE = 'zent'", "1"},
        {"'ZENT' COLLATE NOCASE = 'ZENT' || char(9)", "0"},
        {"'ab' COLLATE NOCASE > 'ab' || char(1)", "1"}, // the shorter one is filled up with blanks
        {"'Äpfel' COLLATE NOCASE < 'äpfel '", "0"},
        {"(SELECT COUNT(DISTINCT column1 COLLATE NOCASE) FROM (VALUES ('Bühne'), ('BÜHNE'), ('bühne ')))",
         "1"},
        {"(SELECT group_concat(column1, ',') FROM (SELECT column1 FROM (VALUES ('zange'), ('Öl'), ('über'), "
         "('Äpfel'), ('apfel'), ('ähre'), ('Birne')) ORDER BY column1 COLLATE NOCASE))",
         "apfel,Birne,zange,ähre,Äpfel,Öl,über"},
        {"upper('bühne straße é')", "BÜHNE STRAßE É"},
        {"lower('ÄÖÜ É LS')", "äöü é ls"},
        {"upper(NULL)", "NULL"},
        {"upper(CAST(X'61FF62' AS TEXT)) = CAST(X'41FF42' AS TEXT)", "1"}, // a broken byte stays
        {"CAST(X'C3' AS TEXT) COLLATE NOCASE = CAST(X'C383' AS TEXT)", "0"},
        {"'Schäkel 3,25 t' LIKE '%SCHÄKEL%'", "1"},
        {"'Bühne' LIKE 'b_hne'", "1"}, // "_" is one letter, not one byte
        {"'Bühne' LIKE 'bu%'", "0"},
        {"'LS-1000' LIKE 'ls-1000 '", "0"},
        {"'LS-1000' NOT LIKE 'ls-1000'", "0"},
        {"'aXbXc' LIKE '%a%b%c'", "1"},
        {"'abcabd' LIKE '%abd'", "1"},
        {"'abcab' LIKE '%abd'", "0"},
        {"'xKy' LIKE '%ky'", "1"}, // the Kelvin sign is a "k" in any case
        {"'' LIKE '%'", "1"},
        {"'' LIKE '_'", "0"},
        {"5.0 LIKE '5%'", "1"},
        {"'x' LIKE NULL", "NULL"},
        {"NULL LIKE 'x'", "NULL"},
        {"'10%' LIKE '10\\%' ESCAPE '\\'", "1"},
        {"'100' LIKE '10\\%' ESCAPE '\\'", "0"},
        {"'A_B' LIKE 'a\\_b' ESCAPE '\\'", "1"},
        {"'AxB' LIKE 'a\\_b' ESCAPE '\\'", "0"},
        {"'Ä%' LIKE 'ä%%' ESCAPE '%'", "1"},
        {"'ab' LIKE 'ab\\' ESCAPE '\\'", "0"},
        {"'x' LIKE 'x' ESCAPE NULL", "NULL"},
        {"'a' LIKE 'a' ESCAPE 'ab'", "error: ESCAPE expression must be a single character"},
        {"'a' LIKE 'a' ESCAPE ''", "error: ESCAPE expression must be a single character"},
    };
    for (const Case& c : cases) {
        const QString expression = QString::fromUtf8(c.expression);
        EXPECT_EQ(Answer(connection, expression), QString::fromUtf8(c.expected)) << c.expression;
    }
}

// Where the program matches rows to keys itself, it finds equal exactly what the database finds equal.
TEST(SqliteTextComparison, TextComparisonKeyAgreesWithTheDatabase)
{
    DatabaseConnection connection(QStringLiteral("textComparisonKeys"));
    ASSERT_TRUE(connection.open(Sqlite(QStringLiteral(":memory:"))));
    SetDatabaseTypeAndPrefix(dbtSQLite, QString());
    const char* const texts[] = {"LS-1000", "ls-1000", "ls-1000 ", "Ls-1000\t", " LS-1000", "Äb", "äB  ",
                                 "Ab",      "straße",  "STRASSE",  "STRAẞE",    "ǅ",        "Ǆ",  "ǆ",
                                 "ς",       "Σ",       "σ",        "𐐀",         "𐐨",        "",   "   "};
    for (const char* a : texts) {
        for (const char* b : texts) {
            const QString left = QString::fromUtf8(a);
            const QString right = QString::fromUtf8(b);
            QSqlQuery query(connection.database());
            query.prepare(QStringLiteral("SELECT ? COLLATE NOCASE = ?"));
            query.addBindValue(left);
            query.addBindValue(right);
            ASSERT_TRUE(query.exec() && query.next());
            EXPECT_EQ(query.value(0).toInt() == 1, TextComparisonKey(left) == TextComparisonKey(right))
                << a << " / " << b;
        }
    }
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// Patterns that would take a naive matcher exponentially long, and one beyond SQLite's length limit.
TEST(SqliteTextComparison, LongPatternsEndOrAreRefused)
{
    DatabaseConnection connection(QStringLiteral("textComparisonLong"));
    ASSERT_TRUE(connection.open(Sqlite(QStringLiteral(":memory:"))));
    const QString text = QString(20000, QLatin1Char('a'));
    EXPECT_EQ(
        Answer(connection, QStringLiteral("'%1' LIKE '%2b'").arg(text, QStringLiteral("%a").repeated(2000))),
        QStringLiteral("0"));
    EXPECT_EQ(
        Answer(connection, QStringLiteral("'%1b' LIKE '%2b'").arg(text, QStringLiteral("%a").repeated(2000))),
        QStringLiteral("1"));
    EXPECT_EQ(Answer(connection, QStringLiteral("'a' LIKE '%1'").arg(QString(50001, QLatin1Char('%')))),
              QStringLiteral("error: LIKE or GLOB pattern too complex"));
}

// The article search reads on a connection of its own in another thread: it compares alike.
TEST(SqliteTextComparison, BackgroundConnectionComparesAlike)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("texts.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("textsWriter"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table T (X varchar(20) collate nocase)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into T values ('Bühne'), ('Buhne'), ('BÜHNE  ')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("textsWriter"));
    DatabaseConnection connection(QStringLiteral("textsReader"));
    ASSERT_TRUE(connection.open(Sqlite(file, QStringLiteral("QSQLITE_OPEN_READONLY"))));

    BackgroundQuery background(&connection);
    ASSERT_TRUE(background.inBackground());
    QStringList found;
    QObject::connect(&background, &BackgroundQuery::rowsRead,
                     [&](const QStringList&, const QVariantList& rows, bool) {
                         for (const QVariant& row : rows)
                             found << row.toString();
                     });
    background.start(QStringLiteral("SELECT upper(X) FROM T WHERE X = 'bühne' AND X LIKE 'BÜ%' ORDER BY 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !background.isRunning(); }, 10000));
    EXPECT_EQ(found, (QStringList{QStringLiteral("BÜHNE"), QStringLiteral("BÜHNE  ")}));
}

} // namespace
