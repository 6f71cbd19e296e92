/*
 * Tests the order-check command against the day tables the same program prints. The fixture writes
 * the demo installation once per suite and adds two orders straight into its SQLite file. It
 * shares the folder through a static pointer. run() puts an optional command word first, then the
 * installation, the DEMO login and a fixed --today. check() runs order-check in JSON and parses
 * it. FromDayTable reduces a day table's JSON to its lowest free figure, that figure's day and the
 * number of short days, which the first test compares with each position's figures; the other
 * tests compare formats, verdicts and competing movements.
 */
#include "cli/CliDemo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The order check of the demo installation (multi-warehouse, dated 12.12.2026) against the day tables
// the same program prints for each position's article, period and branch.
class CliOrderCheck : public testing::Test
{
protected:
    // Runs once for the whole suite, so all four tests read the same installation and the two
    // added orders.
    static void SetUpTestSuite()
    {
        // Heap-allocated so the folder lives from SetUpTestSuite until TearDownTestSuite deletes
        // it.
        s_dir = new TempFolder;
        // WriteCliDemoInstallation returns the database path, which AddOrders opens directly.
        AddOrders(WriteCliDemoInstallation(*s_dir));
    }
    // Order 90001: an article the day table refuses, no pieces on the day LS-1000 is short (a sale,
    // which no table counts) and a position with its start only; order 90002: those no pieces alone.
    static void AddOrders(const QString& database)
    {
        {
            // The inner block destroys db and q before removeDatabase, which Qt expects of a named
            // connection; the name "orders" keeps it apart from any default connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("orders"));
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Each row gives AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, KENNZMIETEVERKAUF, DATVON,
            // DATBIS and AUFTRMENGE. The two zero-quantity rows carry 2 in KENNZMIETEVERKAUF, the
            // others 1.
            const char* const rows[] = {
                "(90001, 1, 1, 'XX-9999', 2, 1, '2026-12-13', '2026-12-14', 1)",
                "(90001, 1, 2, 'LS-1000', 2, 2, '2026-12-13', '2026-12-14', 0)",
                "(90001, 1, 3, 'LS-1000', 2, 1, '2026-12-13', NULL, 4)",
                "(90002, 1, 1, 'LS-1000', 2, 2, '2026-12-13', '2026-12-14', 0)",
            };
            for (const char* row : rows)
                ASSERT_TRUE(q.exec(
                    QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, "
                                   "KENNZMIETEVERKAUF, DATVON, DATBIS, AUFTRMENGE, FILIALE, PRIO) "
                                   "values ") +
                    QString::fromLatin1(row).replace(QStringLiteral(")"), QStringLiteral(", 'ZENT', 2)"))))
                    << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("orders"));
    }
    static void TearDownTestSuite() { delete s_dir; }

    // A given command word goes in front of everything. An empty one leaves the installation
    // argument first, which makes the call a day table.
    static CliRun run(const QStringList& arguments, const QString& command = {})
    {
        QStringList all{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                        QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--today"),
                        QStringLiteral("12.12.2026")};
        if (!command.isEmpty())
            all.prepend(command);
        return RunCli(all + arguments);
    }
    // Parses stdout as JSON. When the output is not a JSON object, the result is an empty object,
    // so every field read from it is null or 0.
    static QJsonObject check(int order, const char* format = "json")
    {
        const CliRun r = run({QStringLiteral("--order"), QString::number(order), QStringLiteral("--format"),
                              QLatin1String(format)},
                             QStringLiteral("order-check"));
        EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }

    // An inline static member, defined in the class; it is null outside the span between suite
    // setup and teardown.
    inline static TempFolder* s_dir = nullptr;
};

// lowest starts at +infinity so the first day always replaces it. A table with no days leaves
// lowest infinite, lowestDay empty and shortDays 0.
struct DayFigures
{
    double lowest = std::numeric_limits<double>::infinity();
    QString lowestDay;
    int shortDays = 0;
};

// The article's own day table over the position's period and branch, as `vmdispo-cli` prints it, with
// `booked` pieces more taken on every day.
DayFigures FromDayTable(const CliRun& table, double booked)
{
    DayFigures f;
    for (const QJsonValue& day :
         QJsonDocument::fromJson(table.out).object()[QStringLiteral("days")].toArray()) {
        // booked takes the position's own pieces off each day when the table does not count them:
        // Dispo 3 with booked 5 gives -2, a short day.
        const double dispo = day[QStringLiteral("Dispo")].toDouble() - booked;
        // Strict less-than keeps the earliest of several days with the same lowest figure.
        if (dispo < f.lowest) {
            f.lowest = dispo;
            f.lowestDay = day[QStringLiteral("Datum")].toString();
        }
        // The comparison adds 1 for a short day and 0 otherwise.
        f.shortDays += dispo < 0;
    }
    return f;
}

// Every position's figures are its article's day table's (less its own pieces where the table does not
// count its kind), for an order that can be served, one that cannot and one of an uncounted kind; the
// verdict follows the positions.
TEST_F(CliOrderCheck, FiguresAreThoseOfTheArticlesDayTables)
{
    struct Case
    {
        int order;
        bool deliverable;
    };
    const Case cases[] = {{10173, false}, {10002, true}, {10004, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const QJsonObject result = check(c.order);
        EXPECT_EQ(result[QStringLiteral("order")].toInt(), c.order);
        EXPECT_EQ(result[QStringLiteral("today")].toString(), QStringLiteral("2026-12-12"));
        EXPECT_EQ(result[QStringLiteral("deliverable")].toBool(), c.deliverable);
        const QJsonArray positions = result[QStringLiteral("positions")].toArray();
        ASSERT_FALSE(positions.isEmpty());
        bool allCovered = true;
        for (const QJsonValue& value : positions) {
            const QJsonObject p = value.toObject();
            SCOPED_TRACE(p[QStringLiteral("article")].toString().toStdString());
            // deliverable must equal "no position is short", gathered here and compared after the
            // loop.
            allCovered = allCovered && !p[QStringLiteral("short")].toBool();
            // The JSON carries ISO dates, while the day table's --from and --to are given as
            // dd.MM.yyyy.
            const auto date = [&](const char* key) {
                return QDate::fromString(p[QLatin1String(key)].toString(), Qt::ISODate)
                    .toString(QStringLiteral("dd.MM.yyyy"));
            };
            // The position's own article, branch and period, so both sides read the same days.
            const CliRun table = run({QStringLiteral("--article"), p[QStringLiteral("article")].toString(),
                                      QStringLiteral("--branch"), p[QStringLiteral("branch")].toString(),
                                      QStringLiteral("--from"), date("from"), QStringLiteral("--to"),
                                      date("to"), QStringLiteral("--format"), QStringLiteral("json")});
            ASSERT_EQ(table.exitCode, 0) << table.errText().toStdString();
            const double quantity = p[QStringLiteral("quantity")].toDouble();
            // counted false means the table's Dispo lacks this position's pieces, so its quantity
            // is taken off every day; counted true subtracts nothing.
            const DayFigures own = FromDayTable(table, p[QStringLiteral("counted")].toBool() ? 0 : quantity);
            EXPECT_EQ(p[QStringLiteral("lowestFree")].toDouble(), own.lowest);
            EXPECT_EQ(p[QStringLiteral("worstDay")].toString(), own.lowestDay);
            EXPECT_EQ(p[QStringLiteral("shortDays")].toInt(), own.shortDays);
            // missing is the shortfall capped at the quantity: lowest -3 with quantity 2 gives 2,
            // lowest -1 gives 1, and a lowest of 0 or more gives 0.
            EXPECT_EQ(p[QStringLiteral("missing")].toDouble(),
                      own.lowest < 0 ? std::min(-own.lowest, quantity) : 0);
            // firstShortDay is null exactly when no day is short.
            EXPECT_EQ(p[QStringLiteral("firstShortDay")].isNull(), own.shortDays == 0);
        }
        EXPECT_EQ(allCovered, c.deliverable);
    }
}

// The three formats list the same positions and competing movements; the table names the verdict in its
// title and lists what competes under each short position.
TEST_F(CliOrderCheck, FormatsListTheSamePositions)
{
    // The JSON counts serve as the reference for the line counts of the csv and table outputs.
    const QJsonArray positions = check(10173)[QStringLiteral("positions")].toArray();
    int competing = 0;
    int competingOfShort = 0;
    for (const QJsonValue& p : positions) {
        const int n = p[QStringLiteral("competing")].toArray().size();
        competing += n;
        // Only movements of short positions count here, because the table lists competing
        // movements only under short positions.
        competingOfShort += p[QStringLiteral("short")].toBool() ? n : 0;
    }
    // Guards the table's line count: at least one short position must have competing movements.
    EXPECT_GT(competingOfShort, 0);
    const CliRun csv = run({QStringLiteral("--order"), QStringLiteral("10173"), QStringLiteral("--format"),
                            QStringLiteral("csv")},
                           QStringLiteral("order-check"));
    ASSERT_EQ(csv.exitCode, 0);
    // trimmed drops the final newline, so split yields no empty last line.
    const QList<QByteArray> csvLines = csv.out.trimmed().split('\n');
    EXPECT_EQ(
        csvLines.front(),
        QByteArray("POSNR;UNTPOSNR;ARTNR;LFDNR;FILIALE;from;to;quantity;counted;lowestFree;"
                   "worstDay;firstShortDay;shortDays;missing;line;check;movement;transportKind;number;"
                   "movementPOSNR;movementUNTPOSNR;movementFrom;movementTo;pieces;customer;event;venue"));
    // One header line, one line per position and one per competing movement, whether or not its
    // position is short.
    EXPECT_EQ(csvLines.size(), 1 + positions.size() + competing);
    for (const QByteArray& line : csvLines)
        EXPECT_EQ(line.count(';'), csvLines.front().count(';')) << line.toStdString();

    // Without --format the command prints the table.
    const CliRun table =
        run({QStringLiteral("--order"), QStringLiteral("10173")}, QStringLiteral("order-check"));
    ASSERT_EQ(table.exitCode, 0);
    const QList<QByteArray> tableLines = table.out.trimmed().split('\n');
    EXPECT_EQ(tableLines.front(), QByteArray("Auftrag 10173: nicht lieferbar"));
    // Besides the title and one other line, the table holds one line per position and one per
    // competing movement of a short position.
    EXPECT_EQ(tableLines.size(), 2 + positions.size() + competingOfShort);
}

// Only missing pieces make an order "nicht lieferbar"; a position whose article the day table refuses is
// said, without figures, and leaves the order "nicht vollständig prüfbar"; a position keeps the one date it
// has. The same in every format.
TEST_F(CliOrderCheck, VerdictAndRefusedPositions)
{
    const struct
    {
        int order;
        const char* verdict;
        const char* title;
    } cases[] = {
        {90001, "notFullyChecked", "Auftrag 90001: nicht vollständig prüfbar"},
        {90002, "deliverable", "Auftrag 90002: lieferbar"},
        {10177, "notDeliverable", "Auftrag 10177: nicht lieferbar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const QJsonObject result = check(c.order);
        EXPECT_EQ(result[QStringLiteral("verdict")].toString(), QLatin1String(c.verdict));
        // Only 90002 is deliverable; the refused position leaves 90001 not deliverable even though
        // its verdict is not notDeliverable.
        EXPECT_EQ(result[QStringLiteral("deliverable")].toBool(), c.order == 90002);
        const CliRun table =
            run({QStringLiteral("--order"), QString::number(c.order)}, QStringLiteral("order-check"));
        // The title is the table's first line, so splitting without trimming is enough.
        EXPECT_EQ(table.out.split('\n').front(), QByteArray(c.title));
    }

    const QJsonArray positions = check(90001)[QStringLiteral("positions")].toArray();
    // The test expects the positions in the order of their sub-position numbers as inserted:
    // refused article, zero pieces, start date only.
    ASSERT_EQ(positions.size(), 3);
    const QJsonObject refused = positions[0].toObject();
    EXPECT_TRUE(refused[QStringLiteral("refused")].toBool());
    for (const char* figure : {"lowestFree", "worstDay", "shortDays", "missing"})
        EXPECT_TRUE(refused[QLatin1String(figure)].isNull()) << figure;
    EXPECT_TRUE(refused[QStringLiteral("competing")].toArray().isEmpty());
    const QJsonObject none = positions[1].toObject();
    EXPECT_FALSE(none[QStringLiteral("refused")].toBool());
    EXPECT_FALSE(none[QStringLiteral("short")].toBool());
    // The zero-quantity position still sees one short day in its article's table but misses
    // min(shortfall, 0) = 0 pieces, so it is not short.
    EXPECT_EQ(none[QStringLiteral("shortDays")].toInt(), 1);
    EXPECT_EQ(none[QStringLiteral("missing")].toDouble(), 0);
    const QJsonObject oneDate = positions[2].toObject();
    EXPECT_EQ(oneDate[QStringLiteral("from")].toString(), QStringLiteral("2026-12-13"));
    // With no end date stored, "to" stays null rather than being filled in.
    EXPECT_TRUE(oneDate[QStringLiteral("to")].isNull());

    const CliRun table =
        run({QStringLiteral("--order"), QStringLiteral("90001")}, QStringLiteral("order-check"));
    EXPECT_TRUE(table.out.contains("Der Artikel \"XX-9999\" wurde nicht gefunden."))
        << table.out.toStdString();
    EXPECT_TRUE(table.out.contains("13.12.2026")) << table.out.toStdString();
    const CliRun csv = run({QStringLiteral("--order"), QStringLiteral("90001"), QStringLiteral("--format"),
                            QStringLiteral("csv")},
                           QStringLiteral("order-check"));
    QList<QByteArray> lines;
    for (const QByteArray& line : csv.out.trimmed().split('\n')) {
        // Dropping the competing-movement lines leaves the header and the three position lines.
        if (!line.contains(";competing;"))
            lines << line;
    }
    ASSERT_EQ(lines.size(), 4);
    // The refused position keeps its order data, leaves the five figure columns empty and reads
    // "refused" in the check column.
    EXPECT_EQ(lines[1],
              QByteArray("1;1;XX-9999;0;ZENT;2026-12-13;2026-12-14;1;0;;;;;;position;refused;;;;;;;;;;;"));
    // The undated position has an empty "to", quantity 4, empty lowestFree and day columns,
    // shortDays and missing 0, and "undated" as its check.
    EXPECT_TRUE(lines[3].startsWith("1;3;LS-1000;0;ZENT;2026-12-13;;4;0;;;;0;0;position;undated;"))
        << lines[3].toStdString();
}

// What else takes the pieces of the short day, in a planner's terms: the legend's kind, the number the
// order or transports page shows, the pieces of that day, customer and event.
TEST_F(CliOrderCheck, CompetingMovementsInAPlannersTerms)
{
    const struct
    {
        const char* movement;
        int transportKind; // 0: none
        int number;
        double pieces;
        const char* customer;
        const char* event;
    } expected[] = {
        {"transport", 1, 70087, 6, "", ""},
        {"transport", 2, 70088, 6, "", ""},
        {"issued", 0, 10173, 10, "Messe Nord GmbH", "Messe Bauen+Wohnen"},
        {"workshop", 0, 3049, 1, "Eventagentur Blau", "DGUV V3 Prüfung"},
        {"workshop", 0, 3048, 1, "Eigenbestand", "Motor brummt"},
    };
    // The first position of order 10177 is the short one; its worst day must match before its
    // competing movements are compared.
    const QJsonObject p = check(10177)[QStringLiteral("positions")].toArray().first().toObject();
    EXPECT_EQ(p[QStringLiteral("worstDay")].toString(), QStringLiteral("2026-12-14"));
    const QJsonArray competing = p[QStringLiteral("competing")].toArray();
    // Count and order both matter, since the movements are compared index by index: two
    // transports, then the issued order, then two workshop entries.
    ASSERT_EQ(competing.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < competing.size(); ++i) {
        const QJsonObject m = competing[i].toObject();
        const auto& e = expected[i];
        SCOPED_TRACE(e.number);
        EXPECT_EQ(m[QStringLiteral("movement")].toString(), QLatin1String(e.movement));
        EXPECT_EQ(m[QStringLiteral("transportKind")].toInt(), e.transportKind);
        EXPECT_EQ(m[QStringLiteral("number")].toInt(), e.number);
        EXPECT_EQ(m[QStringLiteral("pieces")].toDouble(), e.pieces);
        EXPECT_EQ(m[QStringLiteral("customer")].toString(), QString::fromUtf8(e.customer));
        EXPECT_EQ(m[QStringLiteral("event")].toString(), QString::fromUtf8(e.event));
        EXPECT_FALSE(m[QStringLiteral("from")].toString().isEmpty());
    }
    const CliRun table =
        run({QStringLiteral("--order"), QStringLiteral("10177")}, QStringLiteral("order-check"));
    // The table line for a transport joins kind, number, pieces and the movement's period.
    EXPECT_TRUE(
        table.out.contains("Transport SendeAuftrag 70087: 6 Stück, 14.12.2026 07:30 – 15.12.2026 15:00"))
        << table.out.toStdString();
    // An issued order is shown with its number and position as the orders page shows them,
    // followed by its pieces.
    EXPECT_TRUE(table.out.contains("Aktiv/Ausgegeben 10173/1.1: 10 Stück")) << table.out.toStdString();
}

} // namespace
