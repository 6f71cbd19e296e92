/*
 * Runs the command-line tool on a demo installation and checks the day table it prints for one
 * article. The suite writes the installation once into a temporary folder, and the fixture's run
 * puts the login, the article and a fixed today in front of each test's own arguments. The tests
 * cover the JSON fields of each day, the line counts of CSV and table, how --show and the
 * installation's central options choose the kinds that are counted, and that a failing database
 * statement ends with exit 1 and no table. Damaged copies of the database are written beside the
 * demo and chosen through their own main INI name.
 */
#include "cli/CliDemo.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 12);

// vmdispo-cli on the demo installation, dated around a fixed today.
class CliDayTable : public testing::Test
{
protected:
    // Generating the demo data is the slow part, so it runs once for the whole suite rather than
    // once per test; every test reads the same files.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    using Run = CliRun;

    // The main INI is named without the ".INI" that WriteSuiteIni gives the file, for example
    // "VELMAR" for VELMAR.INI. The fixed options come first, so a test passes only period, branch,
    // --show and --format.
    static Run run(QStringList arguments, const QString& mainIni = QStringLiteral("VELMAR"))
    {
        arguments = QStringList{QStringLiteral("/K=") + s_dir->path(mainIni),
                                QStringLiteral("/U=DEMO"),
                                QStringLiteral("/P=DEMO"),
                                QStringLiteral("--article"),
                                QString::fromLatin1(kShowcaseArticle),
                                QStringLiteral("--today"),
                                QStringLiteral("12.12.2026")} +
                    arguments;
        return RunCli(arguments);
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so it is
    // valid only inside the tests.
    static TempFolder* s_dir;
};

TempFolder* CliDayTable::s_dir = nullptr;

TEST_F(CliDayTable, JsonCarriesEveryDayWithItsFieldsAndItems)
{
    // December 1 to 31 inclusive is 31 days, so the check below expects exactly 31 entries in
    // "days".
    const Run r = run({QStringLiteral("--from"), QStringLiteral("01.12.2026"), QStringLiteral("--to"),
                       QStringLiteral("31.12.2026"), QStringLiteral("--branch"), QStringLiteral("ZENT"),
                       QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(root[QStringLiteral("article")].toString(), QLatin1String(kShowcaseArticle));
    EXPECT_EQ(root[QStringLiteral("from")].toString(), QStringLiteral("2026-12-01"));
    EXPECT_EQ(root[QStringLiteral("today")].toString(), QStringLiteral("2026-12-12"));
    EXPECT_EQ(root[QStringLiteral("branch")].toString(),
              QStringLiteral("ZENT")); // the demo is multi-warehouse
    // The stock object must carry the group-wide figure even when a single branch is asked for.
    EXPECT_TRUE(root[QStringLiteral("stock")].toObject().contains(QStringLiteral("groupWide")));
    const QJsonArray days = root[QStringLiteral("days")].toArray();
    ASSERT_EQ(days.size(), 31);
    QSet<QString> kinds;
    for (const QJsonValue& value : days) {
        const QJsonObject day = value.toObject();
        // Every day object, not only the first, must hold these keys, "items" included even when
        // it is empty.
        for (const char* key :
             {"Datum", "Menge", "Dispo", "AuftragNormal", "Transport_FILIALE_ANKUNFT", "StatusCl", "items"})
            ASSERT_TRUE(day.contains(QLatin1String(key))) << key;
        const double dispo = day[QStringLiteral("Dispo")].toDouble();
        const int status = day[QStringLiteral("StatusCl")].toInt();
        // StatusCl follows only the sign of Dispo: Dispo -2 gives the first constant, 0 the
        // second, and 3 the third.
        EXPECT_EQ(status, dispo < 0 ? 0xB7B7FF : dispo == 0 ? 0x93FFFF : 0x8CFB86);
        // Item kinds are gathered over the whole month, so each of the four kinds checked below
        // has to appear on at least one day, not on every day.
        for (const QJsonValue& item : day[QStringLiteral("items")].toArray())
            kinds << item.toObject()[QStringLiteral("kind")].toString();
    }
    EXPECT_EQ(days.first().toObject()[QStringLiteral("Datum")].toString(), QStringLiteral("2026-12-01"));
    EXPECT_TRUE(kinds.contains(QStringLiteral("position")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("transport")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("repair")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("purchase")));
}

TEST_F(CliDayTable, CsvAndTableHaveOneLinePerDay)
{
    const QStringList period{QStringLiteral("--from"), QStringLiteral("10.12.2026"), QStringLiteral("--to"),
                             QStringLiteral("16.12.2026")};
    const Run csv = run(period + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(csv.exitCode, 0);
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    // 10 to 16 December is 7 days, plus the header line makes 8; trimmed() drops the final
    // newline, so the split yields no empty last element.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("Datum;Menge;"));
    EXPECT_TRUE(lines[1].startsWith("2026-12-10;"));
    const Run table = run(period);
    ASSERT_EQ(table.exitCode, 0);
    // Without --format the plain table is printed, with three lines besides the seven day rows.
    EXPECT_EQ(table.out.trimmed().split('\n').size(), 3 + 7);
}

TEST_F(CliDayTable, ShowSelectsTheKindsThatAreCounted)
{
    const QStringList period{QStringLiteral("--from"),   QStringLiteral("01.12.2026"),
                             QStringLiteral("--to"),     QStringLiteral("31.12.2026"),
                             QStringLiteral("--format"), QStringLiteral("json")};
    const auto offers = [](const QByteArray& json) {
        double sum = 0;
        for (const QJsonValue& day : QJsonDocument::fromJson(json).object()[QStringLiteral("days")].toArray())
            sum += day.toObject()[QStringLiteral("AngebotNormal")].toDouble() +
                   day.toObject()[QStringLiteral("AngebotHoch")].toDouble() +
                   day.toObject()[QStringLiteral("AngebotNiedrig")].toDouble();
        return sum;
    };
    const Run all = run(period);
    // --show names only Auftr and Aktiv, leaving out Angebote, so no offer may be counted on any
    // day.
    const Run ordersOnly = run(period + QStringList{QStringLiteral("--show"), QStringLiteral("Auftr,Aktiv")});
    ASSERT_EQ(all.exitCode, 0);
    ASSERT_EQ(ordersOnly.exitCode, 0);
    EXPECT_GT(offers(all.out), 0);
    EXPECT_EQ(offers(ordersOnly.out), 0);
}

// Without --show the table is the one the window shows on a first start: the installation's central
// options when "PerParam" puts them in force (the demo adds the production sums), else the defaults.
TEST_F(CliDayTable, WithoutShowTheInstallationsCentralOptionsApply)
{
    // The period runs into the next year, 1 December 2026 to 31 January 2027.
    const QStringList period{QStringLiteral("--from"),   QStringLiteral("01.12.2026"),
                             QStringLiteral("--to"),     QStringLiteral("31.01.2027"),
                             QStringLiteral("--format"), QStringLiteral("json")};
    const auto show = [&](const char* keys) {
        return run(period + QStringList{QStringLiteral("--show"), QString::fromLatin1(keys)});
    };
    const auto production = [](const QByteArray& json) {
        double sum = 0;
        for (const QJsonValue& day : QJsonDocument::fromJson(json).object()[QStringLiteral("days")].toArray())
            sum += day.toObject()[QStringLiteral("MengeAnzeigeFertigung")].toDouble();
        return sum;
    };
    // The window's defaults: the same list as the demo's central options below, except that
    // SummenFert is missing.
    const char* defaults = "Angebote,Auftr,Intern,Aktiv,MietVerkauf,Transporte,SummenBest,WerkInAuftTab,"
                           "WerkOhneVorAuf";
    const Run central = run(period);
    const Run demoOptions = show("Angebote,Auftr,Intern,Aktiv,MietVerkauf,Transporte,SummenBest,SummenFert,"
                                 "WerkInAuftTab,WerkOhneVorAuf");
    ASSERT_EQ(central.exitCode, 0) << central.err.toStdString();
    EXPECT_GT(production(central.out), 0);
    // Output identical byte for byte shows that the central options in force are exactly this
    // explicit list.
    EXPECT_EQ(central.out, demoOptions.out);
    EXPECT_NE(central.out, show(defaults).out);

    // The same installation without "PerParam": the rows that remain are not in force.
    TempFolder plain;
    {
        // A second installation in its own folder, so the suite's shared database stays untouched.
        // The block ends the QSqlDatabase object before removeDatabase, which Qt needs to close
        // the connection without a warning.
        const QString file = WriteCliDemoInstallation(plain);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("noPerParam"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // Only the rows of variant PERPARAM are deleted, in any letter case; the other parameter
        // rows stay.
        QSqlQuery(db).exec(QStringLiteral("delete from TALPARAM where upper(PARAMVARIANTE) = 'PERPARAM'"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("noPerParam"));
    // Built by hand because run() always logs in to the suite's folder, not to this one.
    const QStringList login{QStringLiteral("/K=") + plain.path(QStringLiteral("VELMAR")),
                            QStringLiteral("/U=DEMO"),
                            QStringLiteral("/P=DEMO"),
                            QStringLiteral("--article"),
                            QString::fromLatin1(kShowcaseArticle),
                            QStringLiteral("--today"),
                            QStringLiteral("12.12.2026")};
    const Run withoutCentral = RunCli(login + period);
    const Run explicitDefaults =
        RunCli(login + period + QStringList{QStringLiteral("--show"), QString::fromLatin1(defaults)});
    ASSERT_EQ(withoutCentral.exitCode, 0) << withoutCentral.err.toStdString();
    // With the defaults in force SummenFert is not shown, so no production quantity is counted on
    // any day.
    EXPECT_EQ(production(withoutCentral.out), 0);
    EXPECT_EQ(withoutCentral.out, explicitDefaults.out);
}

// The window goes on without the rows of a statement that fails; a script must not get such a table
// at all, since it would take it for the truth.
TEST_F(CliDayTable, ADatabaseErrorExitsOneAndWritesNoTable)
{
    // Each case drops one column and names a part of the error text that stderr must contain.
    const struct
    {
        const char* table;
        const char* column; // dropped, so that a statement of the computation fails
        const char* message;
    } cases[] = {
        {"MAUFPO", "FAKTOR", "MAufPo-Abfragefehler:"},
        {"BESTPO", "LAGERBUCHMENGE", "no such column: LAGERBUCHMENGE"},
        {"MARTFILBESTAND", "BESTANDNICHTDISP", "Artikel Bestand (SOLL) - Abfragefehler:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Each pass replaces broken.sqlite and BROKEN.INI, so a case sees only its own dropped
        // column.
        WriteDamagedCopy(*s_dir, QStringLiteral("broken.sqlite"), QStringLiteral("BROKEN.INI"), c.table,
                         c.column);
        // Every case uses the same period, branch, kinds and format; only the damaged database
        // differs.
        const Run r = run({QStringLiteral("--from"), QStringLiteral("10.12.2026"), QStringLiteral("--to"),
                           QStringLiteral("16.12.2026"), QStringLiteral("--branch"), QStringLiteral("ZENT"),
                           QStringLiteral("--show"), QStringLiteral("Auftr,Aktiv,SummenBest,SummenFert"),
                           QStringLiteral("--format"), QStringLiteral("csv")},
                          QStringLiteral("BROKEN"));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.errText().contains(QLatin1String(c.message))) << r.err.toStdString();
        // The query error must come first and the refusal sentence last ("the table is not printed
        // because an error occurred while reading the data").
        EXPECT_TRUE(r.errText().trimmed().endsWith(QStringLiteral(
            "Die Tabelle wird nicht ausgegeben, weil beim Lesen der Daten ein Fehler aufgetreten ist.")))
            << r.err.toStdString();
        // Only the first 300 bytes are printed on failure, to keep the message short.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.left(300).toStdString();
    }
}

// JSON names each movement's customer and event from the order heads; when they cannot be read, the
// table is not printed as if nobody had booked: exit 1. The other formats do not read them.
TEST_F(CliDayTable, UnreadableOrderHeadsFailOnlyTheJson)
{
    // One damaged copy serves all three formats; only the JSON output reads the customer and event
    // names from MAUFKO.
    WriteDamagedCopy(*s_dir, QStringLiteral("broken.sqlite"), QStringLiteral("BROKEN.INI"), "MAUFKO",
                     "VERANSTNAME");
    const struct
    {
        const char* format;
        int exitCode;
    } cases[] = {{"json", 1}, {"csv", 0}, {"table", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // No --branch here, unlike the tests above.
        const Run r =
            run({QStringLiteral("--from"), QStringLiteral("10.12.2026"), QStringLiteral("--to"),
                 QStringLiteral("16.12.2026"), QStringLiteral("--format"), QString::fromLatin1(c.format)},
                QStringLiteral("BROKEN"));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // The message and the empty output are checked only for the format that has to fail.
        if (c.exitCode == 1) {
            EXPECT_TRUE(r.errText().contains(QLatin1String("VERANSTNAME"))) << r.err.toStdString();
            EXPECT_TRUE(r.errText().trimmed().endsWith(QStringLiteral(
                "Die Tabelle wird nicht ausgegeben, weil beim Lesen der Daten ein Fehler aufgetreten ist.")));
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
}

} // namespace
