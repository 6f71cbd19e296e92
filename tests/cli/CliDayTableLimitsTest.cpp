#include "DemoData.h"
#include "cli/HostileCliCases.h"
#include "core/dispo/PeriodRules.h"
#include "support/TempFiles.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// vmdispo-cli on the demo installation at the edges: the longest period, quantities that are not
// finite, an output that cannot be written.
class CliDayTableLimits : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = QDate(2026, 12, 12);
        GenerateDemoData(demo);
        writeIni(QStringLiteral("VELMAR.INI"), "demo.sqlite");
    }
    static void TearDownTestSuite() { delete s_dir; }

    static void writeIni(const QString& name, const QByteArray& database)
    {
        s_dir->write(name, "[Path]\r\nUser=" + s_dir->path(QStringLiteral("User")).toUtf8() +
                               "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=" + database +
                               "\r\n");
    }

    static hostile::Run run(const hostile::Options& options,
                            const QString& mainIni = QStringLiteral("VELMAR"))
    {
        return hostile::RunCli(hostile::Arguments(s_dir->path(mainIni), options, {}));
    }

    static TempFolder* s_dir;
};

TempFolder* CliDayTableLimits::s_dir = nullptr;

TEST_F(CliDayTableLimits, AHundredYearsAreComputedOneDayMoreIsRefused)
{
    const QDate from(2026, 12, 10);
    const QString shortDate = QStringLiteral("dd.MM.yyyy");
    const hostile::Run longest =
        run({{QStringLiteral("--to"), from.addDays(kMaxPeriodDays - 1).toString(shortDate)}});
    ASSERT_EQ(longest.exitCode, 0) << longest.err.toStdString();
    EXPECT_EQ(longest.out.count('\n'), 1 + kMaxPeriodDays);
    const hostile::Run tooLong =
        run({{QStringLiteral("--to"), from.addDays(kMaxPeriodDays).toString(shortDate)}});
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_TRUE(tooLong.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(tooLong.err.trimmed()),
              PeriodTooLongMessage(from, from.addDays(kMaxPeriodDays)));
}

// JSON has no infinite numbers: such a quantity (a REAL of 9e999 in the database) is the string "inf"
// or "-inf", never null, so that a script can tell it from a missing value.
TEST_F(CliDayTableLimits, InfiniteQuantitiesAreStringsInJson)
{
    const QString file = s_dir->path(QStringLiteral("infinite.sqlite"));
    ASSERT_TRUE(QFile::copy(s_dir->path(QStringLiteral("demo.sqlite")), file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("infinite"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery update(db);
        ASSERT_TRUE(update.exec(QStringLiteral("UPDATE MAUFPO SET AUFTRMENGE = 9e999 WHERE ARTNR = '%1' AND "
                                               "DATVON <= '2026-12-16' AND DATBIS >= '2026-12-16'")
                                    .arg(QLatin1String(kShowcaseArticle))))
            << update.lastError().text().toStdString();
        ASSERT_GT(update.numRowsAffected(), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("infinite"));
    writeIni(QStringLiteral("INFINITE.INI"), "infinite.sqlite");

    const hostile::Run r =
        run({{QStringLiteral("--format"), QStringLiteral("json")}}, QStringLiteral("INFINITE"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(root[QStringLiteral("scaleReference")], QJsonValue(QStringLiteral("inf")));
    QSet<QString> texts;
    bool infiniteItem = false;
    for (const QJsonValue& day : root[QStringLiteral("days")].toArray()) {
        for (const QJsonValue& value : day.toObject()) {
            EXPECT_FALSE(value.isNull());
            if (value.isString())
                texts << value.toString();
        }
        for (const QJsonValue& item : day[QStringLiteral("items")].toArray())
            infiniteItem |= item[QStringLiteral("qty")] == QJsonValue(QStringLiteral("inf"));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("inf")));  // the occupied quantity
    EXPECT_TRUE(texts.contains(QStringLiteral("-inf"))); // what is left of the stock
    EXPECT_TRUE(infiniteItem);
}

// A full disk must not pass for a complete table.
TEST_F(CliDayTableLimits, AnOutputThatCannotBeWrittenExitsOne)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QString& format : {QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("table")}) {
        SCOPED_TRACE(format.toStdString());
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(VMDISPO_CLI_PROGRAM),
                      hostile::Arguments(s_dir->path(QStringLiteral("VELMAR")),
                                         {{QStringLiteral("--format"), format}}, {}));
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError().trimmed()),
                  QStringLiteral("Die Tabelle konnte nicht vollständig ausgegeben werden."));
    }
}

// Every command follows one rule: an output that did not arrive whole (a full disk, a closed stream)
// exits 1 with one line saying so.
TEST_F(CliDayTableLimits, EveryCommandExitsOneWhenItsOutputIsLost)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    const QString mainIni = s_dir->path(QStringLiteral("VELMAR"));
    const hostile::Options period{{QStringLiteral("--from"), QStringLiteral("01.11.2026")},
                                  {QStringLiteral("--to"), QStringLiteral("31.03.2027")}};
    const std::pair<QStringList, QString> commands[] = {
        {hostile::Arguments(mainIni, {}, {}),
         QStringLiteral("Die Tabelle konnte nicht vollständig ausgegeben werden.")},
        {hostile::Arguments(mainIni, {{QStringLiteral("--text"), QStringLiteral("%")}}, {},
                            QStringLiteral("search")),
         QStringLiteral("Die Artikelliste konnte nicht vollständig ausgegeben werden.")},
        {hostile::Arguments(mainIni, period, {}, QStringLiteral("shortages")),
         QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden.")},
        {{QStringLiteral("--version")},
         QStringLiteral("Die Ausgabe konnte nicht vollständig geschrieben werden.")},
        {{QStringLiteral("--help")},
         QStringLiteral("Die Ausgabe konnte nicht vollständig geschrieben werden.")},
    };
    const std::function<void(QProcess&)> outputs[] = {
        [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); },
        [](QProcess& p) { p.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); },
    };
    for (const auto& [arguments, message] : commands) {
        for (const auto& output : outputs) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
            QProcess process;
            output(process);
            process.start(QStringLiteral(VMDISPO_CLI_PROGRAM), arguments);
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 1);
            EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), message + QLatin1Char('\n'));
        }
    }
}

} // namespace
