/*
 * Checks how text is compared on SQLite connections opened by the program. SQLite's own NOCASE,
 * LIKE and upper fold ASCII letters only, while the program's VMDISPO_UPPER upper-cases every
 * letter. A file written by another tool is then read: lookups through the indexes must agree with
 * table scans, searches must find every case, and the integrity check must pass. Finally a
 * read-only connection used by BackgroundQuery in another thread must have the same function. The
 * helpers Sqlite and Answer build the connection parameters and evaluate single expressions.
 */
#include "SchemaScript.h"
#include "core/data/BackgroundQuery.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"
#include "support/TextComparisonCases.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The options string goes into connectOptions, for example QSQLITE_OPEN_READONLY in the background
// test.
ConnectionParameters Sqlite(const QString& file, const QString& options = {})
{
    ConnectionParameters parameters;
    parameters.driver = QStringLiteral("QSQLITE");
    parameters.databaseName = file;
    parameters.connectOptions = options;
    return parameters;
}

// What "SELECT <expression>" answers on a connection the program opened: the value, or the error.
QString Answer(const QSqlDatabase& db, const QString& expression)
{
    QSqlQuery query(db);
    // The database text is used so that a missing function shows SQLite's own error.
    if (!query.exec(QStringLiteral("SELECT ") + expression))
        return QStringLiteral("error: ") + query.lastError().databaseText();
    if (!query.next())
        return QStringLiteral("no row");
    // NULL is told apart from an empty string, as VMDISPO_UPPER(NULL) must answer NULL.
    return query.isNull(0) ? QStringLiteral("NULL") : query.value(0).toString();
}

struct Case
{
    const char* expression;
    const char* expected;
};

// SQLite's own comparisons stay SQLite's, whatever the program adds: NOCASE and LIKE know the case of
// ASCII letters only and trailing blanks count. The program's VMDISPO_UPPER upper-cases every letter.
TEST(SqliteTextComparison, BuiltInComparisonsStayAndTheProgramAddsItsOwnUpper)
{
    DatabaseConnection connection(QStringLiteral("textComparison"));
    ASSERT_TRUE(connection.open(Sqlite(QStringLiteral(":memory:")))) << connection.lastError().toStdString();
    // For example, 'bühne' against 'BÜHNE' under NOCASE gives 0 because ü is not folded, but
    // against 'BüHNE' it gives 1. 'ZENT  ' against 'zent' gives 0 because trailing blanks count.
    const Case cases[] = {
        {"'ls-1000' COLLATE NOCASE = 'LS-1000'", "1"},
        {"'bühne' COLLATE NOCASE = 'BÜHNE'", "0"},
        {"'bühne' COLLATE NOCASE = 'BüHNE'", "1"},
        {"'ZENT  ' COLLATE NOCASE = 'zent'", "0"},
        {"upper('bühne')", "BüHNE"},
        {"lower('ÄB')", "Äb"},
        {"'Bühne' LIKE 'BÜHNE'", "0"},
        {"'Bühne' LIKE 'b_hne'", "1"},
        {"VMDISPO_UPPER('bühne straße é')", "BÜHNE STRAßE É"},
        {"VMDISPO_UPPER(NULL)", "NULL"},
        {"VMDISPO_UPPER(CAST(X'61FF62' AS TEXT)) = CAST(X'41FF42' AS TEXT)", "1"}, // a broken byte stays
        {"VMDISPO_UPPER('Schäkel 3,25 t') LIKE '%SCHÄKEL%'", "1"},
        {"VMDISPO_UPPER('Bühne') LIKE 'BU%'", "0"}, // accents still count
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(connection.database(), QString::fromUtf8(c.expression)),
                  QString::fromUtf8(c.expected))
            << c.expression;
}

// A file another SQLite tool wrote, with keys that differ only in the case of letters beyond ASCII, in an
// order the ASCII NOCASE gives them ("Äz" before "äa"). The program's connection finds through the
// indexes what a scan without them finds, searches find every case, and the file stays in order.
TEST(SqliteTextComparison, FileOfAnotherToolAnswersAsSqliteItself)
{
    TempFolder dir;
    const QString file = dir.path(QStringLiteral("tool.sqlite"));
    // "Bühne-1" and "BÜHNE-1" differ only in the case of ü, so NOCASE keeps them as separate keys.
    const struct
    {
        const char* artNr;
        const char* typ;
        const char* group;
    } articles[] = {{"Bühne-1", "Bühne Podest", "Bühne"},
                    {"BÜHNE-1", "BÜHNE PODEST", "BÜHNE"},
                    {"äa-1", "Äpfel", "Obst"},
                    {"Äz-1", "äpfel", "obst"},
                    {"ÄA-1", "ÄPFEL", "OBST"},
                    {"LS-1", "Topteil", "Ton"}};
    // The order numbers 1 to 8 follow this list. For example, "büHNE-1" must find orders 1 and 2
    // ("Bühne-1", "bühne-1"), and "äa-1" must find orders 4 and 7 ("äa-1", "äA-1").
    const char* const positions[] = {"Bühne-1", "bühne-1", "BÜHNE-1", "äa-1", "Äz-1", "ÄA-1", "äA-1", "ls-1"};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherTool"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ApplySchema(db, SqlDialect::SQLite, QString());
        QSqlQuery q(db);
        for (const auto& a : articles)
            ASSERT_TRUE(q.exec(
                QString::fromUtf8("insert into MART (ARTNR, TYP, OBERGRUPPE, ARTIKELART) values "
                                  "('%1', '%2', '%3', 1)")
                    .arg(QString::fromUtf8(a.artNr), QString::fromUtf8(a.typ), QString::fromUtf8(a.group))))
                << q.lastError().text().toStdString();
        int nr = 0;
        for (const char* artNr : positions)
            ASSERT_TRUE(q.exec(QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR) values "
                                              "(%1, 1, 1, '%2')")
                                   .arg(++nr)
                                   .arg(QString::fromUtf8(artNr))));
    }
    // The tool's connection is removed after its handle has left scope, before the program opens
    // the file.
    QSqlDatabase::removeDatabase(QStringLiteral("otherTool"));

    DatabaseConnection connection(QStringLiteral("programOnToolFile"));
    ASSERT_TRUE(OpenSuiteFile(connection, file)) << connection.lastError().toStdString();
    RecordingFeedback feedback;
    // What SQLite answers without the index, on the program's own connection.
    const auto scanned = [&](const QString& artNr) {
        QSqlQuery q(connection.database());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT AUFTRNR, POSNR, UNTPOSNR FROM MAUFPO NOT INDEXED WHERE ARTNR "
                                  "= '%1' ORDER BY AUFTRNR")
                       .arg(artNr)));
        QStringList keys;
        while (q.next())
            keys << QStringLiteral("%1/1/1").arg(q.value(0).toInt());
        return keys;
    };
    const std::pair<const char*, QStringList> lookups[] = {
        {"Bühne-1", {"1/1/1", "2/1/1"}},
        {"BÜHNE-1", {"3/1/1"}},
        {"büHNE-1", {"1/1/1", "2/1/1"}},
        {"äa-1", {"4/1/1", "7/1/1"}},
        {"Äz-1", {"5/1/1"}},
        {"ÄA-1", {"6/1/1"}},
        {"ÄZ-1", {"5/1/1"}},
        {"LS-1", {"8/1/1"}},
    };
    for (const auto& [artNr, expected] : lookups) {
        const QString key = QString::fromUtf8(artNr);
        EXPECT_EQ(text_comparison::Positions(connection, key), expected) << artNr;
        EXPECT_EQ(scanned(key), expected) << artNr;
    }

    using text_comparison::Articles;
    // Both Bühne articles are expected, in this order.
    const QStringList buehne{QStringLiteral("BÜHNE-1"), QString::fromUtf8("Bühne-1")};
    // Searching by field, by Intelli and by top group must each find both spellings of ü, which
    // NOCASE alone would not.
    EXPECT_EQ(
        Articles(connection, [](auto& s) { text_comparison::Field(s, "TYP", QStringLiteral("bühne")); }),
        buehne);
    EXPECT_EQ(Articles(connection, [](auto& s) { text_comparison::Intelli(s, QStringLiteral("BÜHNE")); }),
              buehne);
    EXPECT_EQ(Articles(connection, [](auto& s) { s.topGroup = QStringLiteral("bühne"); }), buehne);
    // "äpfel" must find the three articles typed Äpfel, äpfel and ÄPFEL.
    EXPECT_EQ(Articles(connection, [](auto& s) { text_comparison::Field(s, "TYP", QStringLiteral("äpfel")); })
                  .size(),
              3);
    EXPECT_TRUE(feedback.messages.empty());

    QSqlQuery check(connection.database());
    // "ok" shows that the program's reads left the indexes in the order the other tool wrote.
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    // Puts the database type back to dbtNone so later tests start without one.
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

// The article search reads on a connection of its own in another thread: it has the function too.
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
    // The file is opened read-only, so the background reader can only read.
    ASSERT_TRUE(connection.open(Sqlite(file, QStringLiteral("QSQLITE_OPEN_READONLY"))));

    BackgroundQuery background(&connection);
    // Requires the query to run on a connection in its own thread.
    ASSERT_TRUE(background.inBackground());
    QStringList found;
    QObject::connect(&background, &BackgroundQuery::rowsRead,
                     [&](const QStringList&, const QVariantList& rows, bool) {
                         for (const QVariant& row : rows)
                             found << row.toString();
                     });
    // LIKE 'BÜ%' matches 'Bühne' and 'BÜHNE  ' once both are upper-cased, but not 'Buhne'; the
    // trailing blanks stay in the answer.
    background.start(
        QStringLiteral("SELECT VMDISPO_UPPER(X) FROM T WHERE VMDISPO_UPPER(X) LIKE 'BÜ%' ORDER BY 1"));
    // Waits up to ten seconds for the background read to finish before checking the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !background.isRunning(); }, 10000));
    EXPECT_EQ(found, (QStringList{QStringLiteral("BÜHNE"), QStringLiteral("BÜHNE  ")}));
}

} // namespace
