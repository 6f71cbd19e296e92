#include "DemoData.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 12);

// vmdispo-cli on the demo installation, dated around a fixed today.
class CliDayTable : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = kToday;
        GenerateDemoData(demo);
        s_dir->write(QStringLiteral("VELMAR.INI"),
                     "[Path]\r\nUser=" + s_dir->path(QStringLiteral("User")).toUtf8() +
                         "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\n"
                         "DatabaseName=demo.sqlite\r\n");
    }
    static void TearDownTestSuite() { delete s_dir; }

    struct Run
    {
        int exitCode;
        QByteArray out;
        QString err;
    };

    static Run run(QStringList arguments)
    {
        arguments = QStringList{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                                QStringLiteral("/U=DEMO"),
                                QStringLiteral("/P=DEMO"),
                                QStringLiteral("--article"),
                                QString::fromLatin1(kShowcaseArticle),
                                QStringLiteral("--today"),
                                QStringLiteral("12.12.2026")} +
                    arguments;
        QProcess process;
        process.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    static TempFolder* s_dir;
};

TempFolder* CliDayTable::s_dir = nullptr;

TEST_F(CliDayTable, JsonCarriesEveryDayWithItsFieldsAndItems)
{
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
    EXPECT_TRUE(root[QStringLiteral("stock")].toObject().contains(QStringLiteral("groupWide")));
    const QJsonArray days = root[QStringLiteral("days")].toArray();
    ASSERT_EQ(days.size(), 31);
    QSet<QString> kinds;
    for (const QJsonValue& value : days) {
        const QJsonObject day = value.toObject();
        for (const char* key :
             {"Datum", "Menge", "Dispo", "AuftragNormal", "Transport_FILIALE_ANKUNFT", "StatusCl", "items"})
            ASSERT_TRUE(day.contains(QLatin1String(key))) << key;
        const double dispo = day[QStringLiteral("Dispo")].toDouble();
        const int status = day[QStringLiteral("StatusCl")].toInt();
        EXPECT_EQ(status, dispo < 0 ? 0xB7B7FF : dispo == 0 ? 0x93FFFF : 0x8CFB86);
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
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("Datum;Menge;"));
    EXPECT_TRUE(lines[1].startsWith("2026-12-10;"));
    const Run table = run(period);
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_EQ(table.out.trimmed().split('\n').size(), 3 + 7);
}

TEST_F(CliDayTable, EarlyStopsAreArgumentErrors)
{
    const Run inverted = run({QStringLiteral("--from"), QStringLiteral("10.12.2026"), QStringLiteral("--to"),
                              QStringLiteral("01.12.2026")});
    EXPECT_EQ(inverted.exitCode, 1);
    EXPECT_FALSE(inverted.err.isEmpty());
    const Run noKind = run({QStringLiteral("--from"), QStringLiteral("01.12.2026"), QStringLiteral("--to"),
                            QStringLiteral("10.12.2026"), QStringLiteral("--show"),
                            QStringLiteral("Transporte,SummenBest")});
    EXPECT_EQ(noKind.exitCode, 1);
    EXPECT_TRUE(noKind.err.contains(QStringLiteral("keine Auftragsart"))) << noKind.err.toStdString();
    EXPECT_TRUE(noKind.out.isEmpty());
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
    const Run ordersOnly = run(period + QStringList{QStringLiteral("--show"), QStringLiteral("Auftr,Aktiv")});
    ASSERT_EQ(all.exitCode, 0);
    ASSERT_EQ(ordersOnly.exitCode, 0);
    EXPECT_GT(offers(all.out), 0);
    EXPECT_EQ(offers(ordersOnly.out), 0);
}

} // namespace
