/*
 * Tests the demo data generator and its command-line program. The generated SQLite file must come
 * out the same on every run and carry exactly the suite's table columns in all three schema
 * scripts. It must hold the demo user, every kind of movement of the showcase article, stock
 * figures that agree across tables and exactly the number of benchmark movements asked for. The
 * program tests cover argument parsing, install mode, error messages, the language switch and the
 * refusal to write partial files or to write into targets that are not regular files. Generate
 * writes a file in-process with a fixed today, and DemoFile opens it read-only under a connection
 * name of its own. The program tests start the built executable through QProcess and check its
 * exit code, its output and the files left behind.
 */
#include "DemoData.h"

#include "DemoDataArguments.h"
#include "DemoInstallation.h"
#include "SchemaScript.h"
#include "core/app/PasswordSchemes.h"
#include "schema/SuiteTableColumns.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A fixed today makes every run generate the same dates. The showcase queries below write the same
// day as a literal, so both must change together.
const QDate kToday(2026, 6, 15);

std::string Str(const QString& text)
{
    return text.toStdString();
}

// Returns the path of the written file, ready for DemoFile. A scale of 0 asks for the demo without
// benchmark movements.
QString Generate(const TempFolder& folder, const QString& name, int scale)
{
    DemoDataOptions options;
    options.sqliteFile = folder.path(name);
    options.today = kToday;
    options.scale = scale;
    GenerateDemoData(options);
    return options.sqliteFile;
}

// An open connection to a generated file for the lifetime of the object.
class DemoFile
{
public:
    // Each object takes the next counter value into its connection name, for example "demo-test-1"
    // and then "demo-test-2". Two files open at the same time therefore never share a Qt
    // connection.
    explicit DemoFile(const QString& file) : m_name(QStringLiteral("demo-test-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // The file is opened read-only, so no check can change the data another check reads.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
    }
    // Every other method takes a short-lived handle from db() and drops it on return, so no handle
    // is left when the connection is removed here.
    ~DemoFile() { QSqlDatabase::removeDatabase(m_name); }
    DemoFile(const DemoFile&) = delete;
    DemoFile& operator=(const DemoFile&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }

    // Returns the first column of the first row. When the statement fails or returns no row, it
    // records a non-fatal failure and returns an invalid QVariant, whose toInt() is 0.
    QVariant scalar(const QString& sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql) || !query.next()) {
            ADD_FAILURE() << Str(sql) << ": " << Str(query.lastError().text());
            return {};
        }
        return query.value(0);
    }

    // Every value with its type, row by row in stored order.
    QString dump(const QString& table, const QString& where = QString()) const
    {
        QSqlQuery query(db());
        // The where text is appended as it stands after the table name. Sorting by rowid gives
        // stored order, so two files differ in the dump when rows were written in another order.
        query.exec(QStringLiteral("SELECT * FROM %1 %2 ORDER BY rowid").arg(table, where));
        QString text;
        // Each value is written with its type name, so a number stored as text and the same number
        // stored as an integer give different dumps. For example, "int:5|" does not equal
        // "QString:5|".
        while (query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                text += QString::fromLatin1(query.value(i).typeName()) + QLatin1Char(':') +
                        query.value(i).toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
        return text;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

QStringList Columns(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

// Table and column names of the CREATE TABLE statements of a script.
std::map<QString, QStringList> ScriptTables(const QString& script)
{
    std::map<QString, QStringList> tables;
    // Only statements starting with "CREATE TABLE " count. Index and other statements are skipped.
    for (const QString& statement : SqlStatements(script)) {
        if (!statement.startsWith(QLatin1String("CREATE TABLE ")))
            continue;
        QStringList lines = statement.split(QLatin1Char('\n'));
        // The third word of the first line is the table name: "CREATE TABLE MART (" gives "MART".
        const QString name = lines.takeFirst().section(QLatin1Char(' '), 2, 2);
        for (const QString& line : lines) {
            // The first word of each further line is its column name. For example, "  ARTNR
            // VARCHAR(20)," gives ARTNR. Key lines and the closing parenthesis are not columns.
            const QString first = line.trimmed().section(QLatin1Char(' '), 0, 0);
            if (!first.isEmpty() && first != QLatin1String("PRIMARY") && first != QLatin1String("KEY") &&
                first != QLatin1String("UNIQUE") && first != QLatin1String(")"))
                tables[name].append(first);
        }
    }
    return tables;
}

// One file from this process, one from the program: nothing may depend on the run.
TEST(DemoData, SameArgumentsGiveTheSameTables)
{
    TempFolder folder;
    // The in-process file uses scale 300, and the program below is given the same scale and today.
    const DemoFile first(Generate(folder, QStringLiteral("a.sqlite"), 300));
    QProcess program;
    // today is passed as dd.MM.yyyy, the form the program's --today reads.
    program.start(QStringLiteral(VMDISPO_DEMODATA_PROGRAM),
                  {QStringLiteral("--sqlite"), folder.path(QStringLiteral("b.sqlite")),
                   QStringLiteral("--scale"), QStringLiteral("300"), QStringLiteral("--today"),
                   kToday.toString(QStringLiteral("dd.MM.yyyy"))});
    // The program gets up to 60 seconds. If it hangs, the test stops here instead of comparing
    // half a file.
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const DemoFile second(folder.path(QStringLiteral("b.sqlite")));
    for (const SuiteTable& table : kSuiteTables) {
        const QString name = QString::fromLatin1(table.name);
        const QString dump = first.dump(name);
        // An empty dump would make the equality below hold trivially, so each suite table must
        // hold rows.
        EXPECT_FALSE(dump.isEmpty()) << Str(name);
        EXPECT_EQ(dump, second.dump(name)) << Str(name);
    }
}

TEST(DemoData, ScriptsAndFileHoldExactlyTheSuiteColumns)
{
    for (SqlDialect dialect : {SqlDialect::SQLite, SqlDialect::MySql, SqlDialect::MsSql}) {
        const std::map<QString, QStringList> tables = ScriptTables(SchemaScript(dialect));
        // The count shows that a script holds no table beyond the suite's. The loop below checks
        // that each suite table is there with exactly its columns in order.
        EXPECT_EQ(tables.size(), std::size(kSuiteTables)) << "dialect " << int(dialect);
        for (const SuiteTable& table : kSuiteTables) {
            const auto found = tables.find(QString::fromLatin1(table.name));
            ASSERT_NE(found, tables.end()) << table.name << " in dialect " << int(dialect);
            EXPECT_EQ(found->second, Columns(table.columns)) << table.name << " in dialect " << int(dialect);
        }
    }

    TempFolder folder;
    // The file is generated at scale 0 and checked against the same list, so the generator's own
    // tables match the scripts.
    const DemoFile demo(Generate(folder, QStringLiteral("demo.sqlite"), 0));
    for (const SuiteTable& table : kSuiteTables) {
        // Statements name tables in capitals or small letters; SQLite finds them either way.
        for (const QString& name :
             {QString::fromLatin1(table.name).toUpper(), QString::fromLatin1(table.name).toLower()}) {
            // record() of an unknown table is empty, so a table missing under either spelling
            // gives an empty column list and fails.
            const QSqlRecord record = demo.db().record(name);
            QStringList columns;
            for (int i = 0; i < record.count(); ++i)
                columns.append(record.fieldName(i));
            EXPECT_EQ(columns, Columns(table.columns)) << Str(name);
        }
    }
}

// The demo user's stored password columns must decode, with the default shift and mask, to the
// texts the test expects. The user's branch must be ZENT, and its access text must include
// LagerWechseln.
TEST(DemoData, DemoUserLogsInWithDemo)
{
    TempFolder folder;
    const DemoFile demo(Generate(folder, QStringLiteral("demo.sqlite"), 0));
    QSqlQuery user(demo.db());
    ASSERT_TRUE(user.exec(QStringLiteral("SELECT ID, Passwort, ID_STRING, FILIALE, Zugriff FROM TALUSER "
                                         "WHERE KURZNAME = 'DEMO'")));
    ASSERT_TRUE(user.next());
    EXPECT_EQ(DecodeShiftPassword(user.value(1).toString(), kDefaultPasswordShift), QStringLiteral("DEMO"));
    EXPECT_EQ(DecodeHexPassword(user.value(2).toString(), kDefaultPasswordMask), QStringLiteral("DEMO"));
    EXPECT_EQ(user.value(3).toString(), QStringLiteral("ZENT"));
    EXPECT_TRUE(user.value(4).toString().contains(QStringLiteral("LagerWechseln")));
    // The user's ID is read here for the branch query in the cases below.
    const QString id = user.value(0).toString();

    struct Case
    {
        const char* what;
        QString sql;
    };
    // Each count must be above zero, so the demo data includes these edge rows: a user without a
    // staff row, an empty hex password, a user without branches, a closed branch and the transit
    // branch.
    const Case cases[] = {
        {"staff row of DEMO", QStringLiteral("SELECT count(*) FROM PERS WHERE KURZZEICHEN = 'DEMO'")},
        {"branches of DEMO",
         QStringLiteral("SELECT count(*) FROM taluserfiliale WHERE TALUSER_ID = %1").arg(id)},
        {"a user without staff row",
         QStringLiteral("SELECT count(*) FROM TALUSER WHERE KURZNAME NOT IN (SELECT KURZZEICHEN FROM PERS)")},
        {"a user with an empty hex password",
         QStringLiteral("SELECT count(*) FROM TALUSER WHERE ID_STRING = ''")},
        {"a user without branches",
         QStringLiteral(
             "SELECT count(*) FROM TALUSER WHERE ID NOT IN (SELECT TALUSER_ID FROM taluserfiliale)")},
        {"a closed branch", QStringLiteral("SELECT count(*) FROM FILIALEN WHERE STATUSNR = 1")},
        {"the transit branch", QStringLiteral("SELECT count(*) FROM FILIALEN WHERE FILIALE = 'TRANS'")},
        {"multi-warehouse parameter",
         QStringLiteral(
             "SELECT count(*) FROM TALPARAM WHERE PARAMNAME = 'MultiLager' AND PARAMVARIANTE = '1'")},
    };
    for (const Case& c : cases)
        EXPECT_GT(demo.scalar(c.sql).toInt(), 0) << c.what;
}

TEST(DemoData, ShowcaseArticleHasEveryKindOfMovement)
{
    TempFolder folder;
    const DemoFile demo(Generate(folder, QStringLiteral("demo.sqlite"), 0));
    // %1 is the select expression and %2 the condition, both applied to the showcase article's
    // positions.
    const QString positions = QStringLiteral("SELECT %1 FROM MAUFPO WHERE ARTNR = 'LS-1000' AND %2");
    const QString today = QStringLiteral("'2026-06-15'");

    struct Case
    {
        const char* what;
        QString sql;
        int atLeast;
    };
    // atLeast is a lower bound. For the distinct counts it equals the number of values listed, so
    // "the five loaded statuses" needs each of the statuses 1, 2, 3, 4 and 6 to occur.
    const Case cases[] = {
        {"overdue issued pieces",
         positions.arg(
             QStringLiteral("count(*)"),
             QStringLiteral("STATUSNR = 1 AND DATBIS < %1 AND AKTAUSGMENGE > BISHRUECKMENGE").arg(today)),
         1},
        {"issued now",
         positions.arg(QStringLiteral("count(*)"),
                       QStringLiteral("STATUSNR = 1 AND DATVON <= %1 AND DATBIS >= %1").arg(today)),
         1},
        {"the five loaded statuses",
         positions.arg(QStringLiteral("count(DISTINCT STATUSNR)"), QStringLiteral("STATUSNR IN (1,2,3,4,6)")),
         5},
        {"a status the module ignores",
         positions.arg(QStringLiteral("count(*)"), QStringLiteral("STATUSNR IN (0,5)")), 1},
        {"priorities 0 to 6",
         positions.arg(QStringLiteral("count(DISTINCT PRIO)"), QStringLiteral("PRIO BETWEEN 0 AND 6")), 7},
        {"rental, sale, rental sale",
         positions.arg(QStringLiteral("count(DISTINCT KENNZMIETEVERKAUF)"),
                       QStringLiteral("KENNZMIETEVERKAUF IN (1,2,3)")),
         3},
        {"special status", positions.arg(QStringLiteral("count(*)"), QStringLiteral("SONDERSTATUS = 1")), 1},
        {"outside, transfer and reserve quantities",
         positions.arg(
             QStringLiteral("count(*)"),
             QStringLiteral("STATUSNR = 2 AND (FREMDMENGE > 0 OR TransferMenge > 0 OR RESERVEMENGE > 0)")),
         3},
        {"a chapter never read", positions.arg(QStringLiteral("count(*)"), QStringLiteral("POSNR >= 9000")),
         1},
        {"individual pieces", positions.arg(QStringLiteral("count(*)"), QStringLiteral("LFDNR > 0")), 2},
        {"loose times of day",
         positions.arg(QStringLiteral("count(*)"),
                       QStringLiteral("(ZEITVON IS NULL OR ZEITVON = '' OR ZEITVON "
                                      "LIKE '%,%' OR ZEITVON LIKE '%-%' OR length(ZEITVON) = 1)")),
         4},
        {"both order marks",
         QStringLiteral(
             "SELECT count(DISTINCT K.MIAuftrag) FROM MAUFPO P JOIN MAUFKO K ON K.AUFTRNR = P.AUFTRNR "
             "WHERE P.ARTNR = 'LS-1000' AND K.MIAuftrag IN (1,2)"),
         2},
        {"open workshop orders of pieces",
         QStringLiteral("SELECT count(*) FROM REPAUF WHERE ARTNR = 'LS-1000' AND STATUSNR < 3 AND LFDNR > 0"),
         3},
        {"pieces in the workshop",
         QStringLiteral("SELECT count(*) FROM REPAUF WHERE ARTNR = 'LS-1000' AND STATUSNR = 1 AND LFDNR > 0"),
         2},
        {"open transports of all four kinds",
         QStringLiteral("SELECT count(DISTINCT TRANSPORT_ART) FROM TRANSPO WHERE ARTNR = 'LS-1000' "
                        "AND BEARBEITUNGS_STATUS_NR IN (1,2,3,4)"),
         4},
        {"a full chain of four orders",
         QStringLiteral("SELECT count(*) FROM (SELECT ZUTRANSPAUFTRNR FROM TRANSKO WHERE ZUTRANSPAUFTRNR > 0 "
                        "AND ID IN (SELECT TRANSKO_ID FROM TRANSPO WHERE ARTNR = 'LS-1000') "
                        "GROUP BY ZUTRANSPAUFTRNR HAVING count(DISTINCT TRANSPORT_ART) = 4)"),
         1},
        {"a chain without return transport",
         QStringLiteral(
             "SELECT count(*) FROM TRANSKO S WHERE S.TRANSPORT_ART = 1 AND S.ZUTRANSPAUFTRNR > 0 "
             "AND S.ID IN (SELECT TRANSKO_ID FROM TRANSPO WHERE ARTNR = 'LS-1000') AND NOT EXISTS "
             "(SELECT 1 FROM TRANSKO R WHERE R.ZUTRANSPAUFTRNR = S.ZUTRANSPAUFTRNR AND R.TRANSPORT_ART = 3)"),
         1},
        {"open purchases",
         QStringLiteral(
             "SELECT count(*) FROM BESTPO WHERE ARTNR = 'LS-1000' AND KENNZMIETEKAUF = 1 AND STATUSNR = 2 "
             "AND AUFTRMENGE > BISHLIEFERMENGE"),
         2},
        {"hire-in for an order position",
         QStringLiteral("SELECT count(*) FROM BESTPO B JOIN MAUFPO P ON P.ID_STRING = B.AUFTRPOS_ID_STRING "
                        "WHERE B.ARTNR = 'LS-1000' AND B.KENNZMIETEKAUF = 2 AND P.BESTNR = B.BESTNR"),
         1},
        {"open purchases of every kind for an order position",
         QStringLiteral(
             "SELECT count(DISTINCT B.KENNZMIETEKAUF) FROM BESTPO B JOIN MAUFPO P ON P.ID_STRING = "
             "B.AUFTRPOS_ID_STRING WHERE B.ARTNR = 'LS-1000' AND B.STATUSNR = 2 "
             "AND B.AUFTRMENGE > B.BISHLIEFERMENGE"),
         3},
        {"open production orders",
         QStringLiteral("SELECT count(*) FROM FERAGKOP WHERE FERTIGARTNR = 'LS-1000' AND FERTIGZUBEREICH = 2 "
                        "AND STATUSNR < 5"),
         4},
        {"production made from an open purchase",
         QStringLiteral("SELECT count(*) FROM FERAGKOP F JOIN BESTPO B ON B.ID_STRING = F.BESTPO_ID_STRING "
                        "WHERE F.FERTIGARTNR = 'LS-1000' AND F.FERTIGZUBEREICH = 2 AND F.STATUSNR < 5 AND "
                        "B.STATUSNR = 2"),
         1},
        {"delivery trip stops with vehicle and name",
         QStringLiteral("SELECT count(*) FROM MAUFPO P JOIN FzgDispoFahrauftrag T ON T.ID = "
                        "P.FahrauftragPosLieferung_ID "
                        "JOIN FzgDispoFahrauftragPos S ON S.FahrauftragNr = T.FahrauftragNr "
                        "JOIN Fahrzeuge V ON V.ID = T.Fahrzeuge_ID JOIN Pers N ON N.PERSNR = V.ID_ID "
                        "WHERE P.ARTNR = 'LS-1000' AND P.STATUSNR IN (2,4)"),
         3},
        {"pick-up trip stops",
         QStringLiteral(
             "SELECT count(*) FROM MAUFPO P JOIN FzgDispoFahrauftrag T ON T.ID = P.FahrauftragPosAbholung_ID "
             "JOIN FzgDispoFahrauftragPos S ON S.FahrauftragNr = T.FahrauftragNr "
             "WHERE P.ARTNR = 'LS-1000' AND P.STATUSNR IN (2,4)"),
         3},
    };
    for (const Case& c : cases)
        EXPECT_GE(demo.scalar(c.sql).toInt(), c.atLeast) << c.what;
}

TEST(DemoData, StockFiguresAgreeAcrossTables)
{
    TempFolder folder;
    // Scale 300 adds benchmark movements, so the stock figures must also agree with them in the
    // file.
    const DemoFile demo(Generate(folder, QStringLiteral("demo.sqlite"), 300));
    struct Case
    {
        const char* what;
        QString sql;
    };
    // Each statement counts the rows that break a rule, and every count must be 0. Quantities are
    // compared with a tolerance of 0.001, so floating-point rounding does not count as a mismatch.
    const Case mismatches[] = {
        {"article totals = sum of the branch rows",
         QStringLiteral(
             "SELECT count(*) FROM MART M JOIN (SELECT ARTNR, sum(BESTANDSOLL) S, sum(BESTANDNICHTDISP) N, "
             "sum(BESTANDAKT) A, sum(BESTANDAKTVERK) V FROM MARTFILBESTAND GROUP BY ARTNR) B "
             "ON B.ARTNR = M.ARTNR WHERE abs(M.BESTANDSOLL - B.S) + abs(M.BESTANDNICHTDISP - B.N) "
             "+ abs(M.BESTANDAKT - B.A) + abs(M.BESTANDAKTVERK - B.V) > 0.001")},
        // The branch stock list takes a branch's first row and subtracts issued and repaired pieces.
        {"stored current stock = stock - issued - in the workshop",
         QStringLiteral(
             "SELECT count(*) FROM MARTFILBESTAND B WHERE B.LAGERORT = (SELECT min(LAGERORT) FROM "
             "MARTFILBESTAND X "
             "WHERE X.ARTNR = B.ARTNR AND X.FILIALE = B.FILIALE) AND abs(B.BESTANDSOLL + B.BESTANDNICHTDISP "
             "- coalesce((SELECT sum(AKTAUSGMENGE - BISHRUECKMENGE) FROM MAUFPO P WHERE P.ARTNR = B.ARTNR "
             "AND P.FILIALE = B.FILIALE AND P.STATUSNR = 1), 0) - (SELECT count(*) FROM REPAUF R "
             "WHERE R.ARTNR = B.ARTNR AND R.FILIALE = B.FILIALE AND R.STATUSNR = 1) - B.BESTANDAKT) > "
             "0.001")},
        {"negative current stock",
         QStringLiteral("SELECT count(*) FROM MARTFILBESTAND WHERE BESTANDAKT < 0")},
        {"branch rows of unknown articles or closed branches",
         QStringLiteral(
             "SELECT count(*) FROM MARTFILBESTAND WHERE ARTNR NOT IN (SELECT ARTNR FROM MART) OR FILIALE "
             "NOT IN (SELECT FILIALE FROM FILIALEN WHERE STATUSNR <> 1 AND FILIALE <> 'TRANS')")},
        {"movements of unknown articles",
         QStringLiteral(
             "SELECT (SELECT count(*) FROM MAUFPO WHERE ARTNR NOT IN (SELECT ARTNR FROM MART)) "
             "+ (SELECT count(*) FROM TRANSPO WHERE ARTNR NOT IN (SELECT ARTNR FROM MART)) "
             "+ (SELECT count(*) FROM REPAUF WHERE ARTNR NOT IN (SELECT ARTNR FROM MART)) "
             "+ (SELECT count(*) FROM BESTPO WHERE ARTNR NOT IN (SELECT ARTNR FROM MART)) "
             "+ (SELECT count(*) FROM FERAGKOP WHERE FERTIGARTNR NOT IN (SELECT ARTNR FROM MART))")},
        {"positions without order head",
         QStringLiteral("SELECT count(*) FROM MAUFPO WHERE AUFTRNR NOT IN (SELECT AUFTRNR FROM MAUFKO)")},
        {"transport rows marked like transports",
         QStringLiteral("SELECT count(*) FROM MAUFPO WHERE KENNZ3 BETWEEN 1001 AND 1004")},
        {"articles outside the group tree",
         QStringLiteral(
             "SELECT count(*) FROM MART M WHERE NOT EXISTS (SELECT 1 FROM AGRUPP2 G WHERE G.OBERGRUPPE = "
             "M.OBERGRUPPE AND upper(G.GRUPPE) = upper(M.GRUPPE) AND G.UNTGRUPPE = M.UNTGRUPPE) "
             "OR length(M.OBERGRUPPE) > 15 OR length(M.GRUPPE) > 15 OR length(M.UNTGRUPPE) > 15")},
        {"groups outside their top group",
         QStringLiteral(
             "SELECT count(*) FROM AGRUPPEN WHERE OBERGRUPPE NOT IN (SELECT GRUPPENBEZ FROM ARTGRUPP)")},
    };
    for (const Case& c : mismatches)
        EXPECT_EQ(demo.scalar(c.sql).toInt(), 0) << c.what;
}

// Scale 1000 must add exactly 1000 rows for the benchmark article, spread so that each of the five
// movement tables gets some. The file without scale must hold none of them.
TEST(DemoData, ScaleAddsExactlyThatManyBenchMovements)
{
    TempFolder folder;
    const DemoFile plain(Generate(folder, QStringLiteral("plain.sqlite"), 0));
    const DemoFile scaled(Generate(folder, QStringLiteral("scaled.sqlite"), 1000));
    const QString kinds[] = {
        QStringLiteral("SELECT count(*) FROM MAUFPO WHERE ARTNR = 'BENCH-1'"),
        QStringLiteral("SELECT count(*) FROM TRANSPO WHERE ARTNR = 'BENCH-1'"),
        QStringLiteral("SELECT count(*) FROM REPAUF WHERE ARTNR = 'BENCH-1'"),
        QStringLiteral("SELECT count(*) FROM BESTPO WHERE ARTNR = 'BENCH-1'"),
        QStringLiteral("SELECT count(*) FROM FERAGKOP WHERE FERTIGARTNR = 'BENCH-1'"),
    };
    int total = 0;
    for (const QString& sql : kinds) {
        EXPECT_EQ(plain.scalar(sql).toInt(), 0) << Str(sql);
        const int rows = scaled.scalar(sql).toInt();
        EXPECT_GT(rows, 0) << Str(sql);
        total += rows;
    }
    EXPECT_EQ(total, 1000);
    // The dates are ISO texts, whose text order equals date order, so the earliest and latest
    // start can be compared as strings. The benchmark positions must span at least the two bounds.
    EXPECT_LE(
        scaled.scalar(QStringLiteral("SELECT min(DATVON) FROM MAUFPO WHERE ARTNR = 'BENCH-1'")).toString(),
        QStringLiteral("2025-11-01"));
    EXPECT_GE(
        scaled.scalar(QStringLiteral("SELECT max(DATVON) FROM MAUFPO WHERE ARTNR = 'BENCH-1'")).toString(),
        QStringLiteral("2027-01-01"));
    // The demo around the benchmark article stays as it is.
    for (const char* table : {"MAUFPO", "REPAUF", "TRANSPO", "BESTPO"})
        EXPECT_EQ(plain.dump(QString::fromLatin1(table)),
                  scaled.dump(QString::fromLatin1(table), QStringLiteral("WHERE ARTNR <> 'BENCH-1'")))
            << table;
}

// Each case either names part of the expected error or is nullptr when it must be accepted. The
// second argument stands for a password from the environment.
TEST(DemoDataArguments, ReadsOptionsAndRejectsBadOnes)
{
    struct Case
    {
        QStringList arguments;
        const char* error; // part of the message; nullptr: accepted
    };
    const QStringList mysql = {
        QStringLiteral("--mysql"), QStringLiteral("--host"),     QStringLiteral("db"),
        QStringLiteral("--port"),  QStringLiteral("3307"),       QStringLiteral("--user"),
        QStringLiteral("u"),       QStringLiteral("--database"), QStringLiteral("d")};
    // The checks after the loop read cases[0], cases[1] and cases[12] by index. Inserting or
    // moving a case breaks them.
    const Case cases[] = {
        {{QStringLiteral("--sqlite"), QStringLiteral("a.sqlite")}, nullptr},
        {{QStringLiteral("--sqlite=a.sqlite"), QStringLiteral("--scale"), QStringLiteral("25"),
          QStringLiteral("--today"), QStringLiteral("01.02.2027")},
         nullptr},
        {mysql, nullptr},
        {{}, "genau eines"},
        {{QStringLiteral("--sqlite")}, "--sqlite braucht einen Wert"},
        {QStringList{QStringLiteral("--sqlite"), QStringLiteral("a")} + mysql, "genau eines"},
        {{QStringLiteral("--sqlite"), QStringLiteral("a"), QStringLiteral("--today"),
          QStringLiteral("31.02.2026")},
         "31.02.2026"},
        {{QStringLiteral("--sqlite"), QStringLiteral("a"), QStringLiteral("--scale"), QStringLiteral("-1")},
         "-1"},
        {{QStringLiteral("--sqlite"), QStringLiteral("a"), QStringLiteral("--scale"),
          QStringLiteral("viele")},
         "viele"},
        {mysql + QStringList{QStringLiteral("--port"), QStringLiteral("0")}, "Port"},
        {{QStringLiteral("--mysql"), QStringLiteral("--user"), QStringLiteral("u")}, "--database"},
        {{QStringLiteral("--sqlite"), QStringLiteral("a"), QStringLiteral("--verbose")},
         "Unbekannte Option: --verbose"},
        {{QStringLiteral("--install"), QStringLiteral("demo"), QStringLiteral("--today"),
          QStringLiteral("01.02.2027")},
         nullptr},
        {{QStringLiteral("--install")}, "--install braucht einen Wert"},
        {{QStringLiteral("--install"), QStringLiteral("demo"), QStringLiteral("--sqlite"),
          QStringLiteral("a")},
         "gehen nicht zusammen"},
        {QStringList{QStringLiteral("--install"), QStringLiteral("demo")} + mysql, "gehen nicht zusammen"},
        {{QStringLiteral("--install"), QStringLiteral("demo"), QStringLiteral("--prefix"),
          QStringLiteral("T_")},
         "--prefix geht nicht zusammen"},
    };
    for (const Case& c : cases) {
        const DemoDataArguments parsed =
            ParseDemoDataArguments(c.arguments, QStringLiteral("aus-der-umgebung"));
        // An error case passes when the message contains the given part, so the wording around it
        // may change.
        if (c.error)
            EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error)))
                << Str(c.arguments.join(u' ')) << " -> " << Str(parsed.error);
        else
            EXPECT_EQ(parsed.error, QString()) << Str(c.arguments.join(u' '));
    }

    // "--sqlite=a.sqlite" is read like a separate value. The date "01.02.2027" is read day first,
    // which the QDate check below shows.
    DemoDataArguments parsed = ParseDemoDataArguments(cases[1].arguments, QString());
    EXPECT_EQ(parsed.options.target, DemoTarget::SQLite);
    EXPECT_EQ(parsed.options.sqliteFile, QStringLiteral("a.sqlite"));
    EXPECT_EQ(parsed.options.scale, 25);
    EXPECT_EQ(parsed.options.today, QDate(2027, 2, 1));
    // Without --today the parsed date stays invalid, so the choice of a day is left for later.
    EXPECT_FALSE(ParseDemoDataArguments(cases[0].arguments, QString()).options.today.isValid());

    // cases[12] is the install case, whose database file goes inside the install folder.
    parsed = ParseDemoDataArguments(cases[12].arguments, QString());
    EXPECT_EQ(parsed.installFolder, QStringLiteral("demo"));
    EXPECT_EQ(parsed.options.sqliteFile, QStringLiteral("demo/vmdispo-demo.sqlite"));

    // The environment stands in for a missing password only.
    parsed = ParseDemoDataArguments(mysql, QStringLiteral("aus-der-umgebung"));
    EXPECT_EQ(parsed.options.target, DemoTarget::MySql);
    EXPECT_EQ(parsed.options.port, 3307);
    EXPECT_EQ(parsed.options.password, QStringLiteral("aus-der-umgebung"));
    // A password given on the command line wins over the one from the environment.
    parsed =
        ParseDemoDataArguments(mysql + QStringList{QStringLiteral("--password"), QStringLiteral("geheim")},
                               QStringLiteral("aus-der-umgebung"));
    EXPECT_EQ(parsed.options.password, QStringLiteral("geheim"));
}

// --install writes the database and the main INI file that points at it; again it refreshes the data; a
// main INI file of other contents is someone's configuration: it stays, and so does the database beside it.
TEST(DemoDataProgram, InstallWritesADemoInstallationAndKeepsAForeignIni)
{
    TempFolder folder;
    const QString demo = folder.path(QStringLiteral("neu/demo"));
    // The lambda returns the exit code, so it must use EXPECT: gtest's ASSERT only works in
    // functions returning void. stderr is read only when a place to store it is given.
    const auto install = [&demo](QString* error = nullptr) {
        QProcess program;
        program.start(QStringLiteral(VMDISPO_DEMODATA_PROGRAM), {QStringLiteral("--install"), demo});
        EXPECT_TRUE(program.waitForFinished(60000));
        if (error)
            *error = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    };
    ASSERT_EQ(install(), 0);
    QFile ini(demo + QStringLiteral("/VELMAR.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The written INI file must be exactly the text DemoMainIniText builds for this folder.
    EXPECT_EQ(QString::fromUtf8(ini.readAll()), DemoMainIniText(demo));
    ini.close();
    EXPECT_EQ(DemoFile(DemoDatabaseFile(demo))
                  .scalar(QStringLiteral("SELECT count(*) FROM MART WHERE ARTNR = 'LS-1000'"))
                  .toInt(),
              1);
    // A second install over its own unchanged INI file succeeds.
    EXPECT_EQ(install(), 0);

    // Appending a line makes the INI file differ from the demo's text, so the program must take it
    // as someone else's configuration.
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[Options]\nDatabase=ECHT\n");
    ini.close();
    // The database's modification time is taken before the refused install and compared after it,
    // to show the file was not rewritten.
    const QDateTime written = QFileInfo(DemoDatabaseFile(demo)).lastModified();
    QString error;
    EXPECT_EQ(install(&error), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("bleibt, wie sie ist"))) << Str(error);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().endsWith("Database=ECHT\n"));
    EXPECT_EQ(QFileInfo(DemoDatabaseFile(demo)).lastModified(), written);
}

TEST(DemoDataProgram, ExitsWithGermanMessageOnBadInput)
{
    TempFolder folder;
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* message; // part of stderr
    };
    // The first case names a file in a folder that does not exist. The last case is the one good
    // call, and its file is checked after the loop.
    const Case cases[] = {
        {{QStringLiteral("--sqlite"), folder.path(QStringLiteral("fehlt/demo.sqlite"))},
         1,
         "kann nicht geschrieben werden: der Ordner fehlt"},
        {{QStringLiteral("--sqlite"), folder.path(QStringLiteral("demo.sqlite")), QStringLiteral("--prefix"),
          QStringLiteral("dbo.")},
         1,
         "Tabellenpräfix"},
        {{QStringLiteral("--today"), QStringLiteral("morgen")}, 1, "TT.MM.JJJJ"},
        {{QStringLiteral("--sqlite"), folder.path(QStringLiteral("demo.sqlite")), QStringLiteral("--today"),
          QStringLiteral("15.06.2026")},
         0,
         ""},
    };
    for (const Case& c : cases) {
        QProcess program;
        program.start(QStringLiteral(VMDISPO_DEMODATA_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        // NormalExit shows that every case ended by its own exit and not by a crash or signal.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode) << Str(c.arguments.join(u' '));
        // An empty message part is contained in any text, so the good case only checks the exit
        // code.
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(QString::fromUtf8(c.message)))
            << Str(c.arguments.join(u' '));
    }
    // Only the good case may have written demo.sqlite, and that file must hold the showcase
    // article.
    EXPECT_EQ(DemoFile(folder.path(QStringLiteral("demo.sqlite")))
                  .scalar(QStringLiteral("SELECT count(*) FROM MART "
                                         "WHERE ARTNR = 'LS-1000'"))
                  .toInt(),
              1);
}

// "/LNG=ENG", as the other programs take it, turns its messages and its usage into English; an unknown
// language keeps German and says so.
TEST(DemoDataProgram, SpeaksTheLanguageAskedFor)
{
    TempFolder folder;
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* out; // the start of stdout
        const char* err; // part of stderr
    };
    const QString sqlite = folder.path(QStringLiteral("demo.sqlite"));
    // The language switch is accepted in any letter case and at any position among the arguments,
    // as the second and third cases show.
    const Case cases[] = {
        {{QStringLiteral("/LNG=ENG"), QStringLiteral("--today"), QStringLiteral("morgen")},
         1,
         "",
         "Invalid date for --today: morgen (expected DD.MM.YYYY).\n\nUsage:\n"},
        {{QStringLiteral("/lng=eng"), QStringLiteral("--help")}, 0, "Usage:\n  vmdispo-demodata", ""},
        {{QStringLiteral("--sqlite"), sqlite, QStringLiteral("/LNG=ENG"), QStringLiteral("--today"),
          QStringLiteral("15.06.2026")},
         0,
         "",
         ""},
        {{QStringLiteral("/LNG=XYZ"), QStringLiteral("--help")},
         0,
         "Aufruf:\n",
         "Die Sprache \"XYZ\" ist nicht vorhanden"},
    };
    for (const Case& c : cases) {
        QProcess program;
        program.start(QStringLiteral(VMDISPO_DEMODATA_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), c.exitCode) << Str(c.arguments.join(u' '));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // A null text starts with nothing, not even with "".
        EXPECT_TRUE(*c.out == '\0' || out.startsWith(QString::fromUtf8(c.out)))
            << Str(c.arguments.join(u' ')) << Str(out) << Str(err);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.err))) << Str(err);
        // A successful write reports on stdout how many rows it wrote.
        if (c.exitCode == 0 && c.arguments.contains(QStringLiteral("--sqlite"))) {
            EXPECT_TRUE(out.contains(QStringLiteral(" rows written to "))) << Str(out);
        }
    }
}

// The generator writes its database and main INI file as every program writes: a target that is no
// regular file is refused and keeps its type, a write broken off (a limit on the file size stands in for
// a full disk) keeps the old database and leaves no main INI file without its database, a name whose
// bytes are no valid text is refused; each with exit 1 and one line, nothing of its own left behind.
TEST(DemoDataProgram, WritesOnlyWholeFilesIntoRegularTargets)
{
    TempFolder folder;
    const QString fifo = folder.path(QStringLiteral("rohr.sqlite"));
    // A named pipe as target. Opening it for writing would block without a reader, so the program
    // must refuse it before that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dir = folder.path(QStringLiteral("ordner.sqlite"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // write returns the path of a file holding this text. The file stands for an earlier database
    // that a broken write must leave as it is.
    const QString old = folder.write(QStringLiteral("alt.sqlite"), "die alte Datenbank");
    const QString install = folder.path(QStringLiteral("voll"));
    struct Case
    {
        QString what;
        QStringList arguments;
        bool fullDisk = false;
        QString path;    // what must be left as it was
        mode_t type = 0; // its type afterwards
    };
    std::vector<Case> cases{
        {QStringLiteral("pipe"), {QStringLiteral("--sqlite"), fifo}, false, fifo, S_IFIFO},
        {QStringLiteral("folder"), {QStringLiteral("--sqlite"), dir}, false, dir, S_IFDIR},
        {QStringLiteral("full disk, old file"), {QStringLiteral("--sqlite"), old}, true, old, S_IFREG},
        {QStringLiteral("full disk, install"),
         {QStringLiteral("--install"), install},
         true,
         install,
         S_IFDIR},
        // The name reaches the program through the shell, byte for byte.
        {QStringLiteral("no valid text"),
         {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --sqlite \"$(printf 'x\\377.sqlite')\""),
          QStringLiteral(VMDISPO_DEMODATA_PROGRAM)},
         false,
         folder.path(),
         S_IFDIR},
    };
    // A private node of the full disk's numbers: the machine's own is never a target.
    const QString device = folder.path(QStringLiteral("voll.sqlite"));
    // Creating a character device node usually needs privileges. When mknod fails, the device case
    // is simply not run.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        cases.push_back(
            {QStringLiteral("device"), {QStringLiteral("--sqlite"), device}, false, device, S_IFCHR});
    // The folder's entries before the runs, so anything the program leaves behind shows up in the
    // comparison at the end.
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.what));
        QProcess program;
        // The working directory is the test folder, so files the program creates beside its target
        // are caught there too.
        program.setWorkingDirectory(folder.path());
        // The modifier runs in the child after fork and before exec. It caps the file size at 100
        // KiB, 102400 bytes. With SIGXFSZ ignored, a write past the cap fails with an error
        // instead of killing the program, so the program must deal with the failure itself.
        if (c.fullDisk)
            program.setChildProcessModifier([] {
                const rlimit limit{100 * 1024, 100 * 1024};
                ::signal(SIGXFSZ, SIG_IGN);
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        // The invalid-name case runs through /bin/sh. printf builds the name's raw byte, and the
        // program gets it as $0's argument, byte for byte.
        const bool shell = c.arguments.first() == QLatin1String("-c");
        program.start(shell ? QStringLiteral("/bin/sh") : QStringLiteral(VMDISPO_DEMODATA_PROGRAM),
                      c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        const QByteArray err = program.readAllStandardError();
        // Each case must end with exit code 1 and exactly one newline on stderr, that is, a single
        // line.
        EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        struct stat st = {};
        // lstat looks at the path itself without following links, so a target replaced by a link
        // or a file would show another type.
        ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    }
    EXPECT_EQ(TempFolder::read(old), "die alte Datenbank");
    // The refused install must leave its folder empty, with no database and no INI file.
    EXPECT_TRUE(QDir(install).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_TRUE(QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    QStringList after =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // The install folder did not exist before. It may stay as an empty folder, which the check
    // above allows, and every other entry must be as it was.
    after.removeOne(QStringLiteral("voll"));
    EXPECT_EQ(after, before);
}

} // namespace
