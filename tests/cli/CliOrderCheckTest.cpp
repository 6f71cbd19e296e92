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
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    static CliRun run(const QStringList& arguments, const QString& command = {})
    {
        QStringList all{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                        QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--today"),
                        QStringLiteral("12.12.2026")};
        if (!command.isEmpty())
            all.prepend(command);
        return RunCli(all + arguments);
    }
    static QJsonObject check(int order, const char* format = "json")
    {
        const CliRun r = run({QStringLiteral("--order"), QString::number(order), QStringLiteral("--format"),
                              QLatin1String(format)},
                             QStringLiteral("order-check"));
        EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }

    inline static TempFolder* s_dir = nullptr;
};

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
        const double dispo = day[QStringLiteral("Dispo")].toDouble() - booked;
        if (dispo < f.lowest) {
            f.lowest = dispo;
            f.lowestDay = day[QStringLiteral("Datum")].toString();
        }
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
            allCovered = allCovered && p[QStringLiteral("shortDays")].toInt() == 0;
            const auto date = [&](const char* key) {
                return QDate::fromString(p[QLatin1String(key)].toString(), Qt::ISODate)
                    .toString(QStringLiteral("dd.MM.yyyy"));
            };
            const CliRun table = run({QStringLiteral("--article"), p[QStringLiteral("article")].toString(),
                                      QStringLiteral("--branch"), p[QStringLiteral("branch")].toString(),
                                      QStringLiteral("--from"), date("from"), QStringLiteral("--to"),
                                      date("to"), QStringLiteral("--format"), QStringLiteral("json")});
            ASSERT_EQ(table.exitCode, 0) << table.errText().toStdString();
            const double quantity = p[QStringLiteral("quantity")].toDouble();
            const DayFigures own = FromDayTable(table, p[QStringLiteral("counted")].toBool() ? 0 : quantity);
            EXPECT_EQ(p[QStringLiteral("lowestFree")].toDouble(), own.lowest);
            EXPECT_EQ(p[QStringLiteral("worstDay")].toString(), own.lowestDay);
            EXPECT_EQ(p[QStringLiteral("shortDays")].toInt(), own.shortDays);
            EXPECT_EQ(p[QStringLiteral("missing")].toDouble(),
                      own.lowest < 0 ? std::min(-own.lowest, quantity) : 0);
            EXPECT_EQ(p[QStringLiteral("firstShortDay")].isNull(), own.shortDays == 0);
        }
        EXPECT_EQ(allCovered, c.deliverable);
    }
}

// The three formats list the same positions; the table names the verdict in its title.
TEST_F(CliOrderCheck, FormatsListTheSamePositions)
{
    const int positions = check(10173)[QStringLiteral("positions")].toArray().size();
    const CliRun csv = run({QStringLiteral("--order"), QStringLiteral("10173"), QStringLiteral("--format"),
                            QStringLiteral("csv")},
                           QStringLiteral("order-check"));
    ASSERT_EQ(csv.exitCode, 0);
    const QList<QByteArray> csvLines = csv.out.trimmed().split('\n');
    EXPECT_EQ(csvLines.front(),
              QByteArray("POSNR;UNTPOSNR;ARTNR;LFDNR;FILIALE;from;to;quantity;counted;lowestFree;"
                         "worstDay;firstShortDay;shortDays;missing"));
    EXPECT_EQ(csvLines.size(), 1 + positions);

    const CliRun table =
        run({QStringLiteral("--order"), QStringLiteral("10173")}, QStringLiteral("order-check"));
    ASSERT_EQ(table.exitCode, 0);
    const QList<QByteArray> tableLines = table.out.trimmed().split('\n');
    EXPECT_EQ(tableLines.front(), QByteArray("Auftrag 10173: nicht lieferbar"));
    EXPECT_EQ(tableLines.size(), 2 + positions);
}

} // namespace
