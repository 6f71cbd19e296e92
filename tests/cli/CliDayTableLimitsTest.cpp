/*
 * Runs vmdispo-cli through the hostile helpers against a demo installation shared by the whole
 * suite. One test checks the longest period against one day more. The other stores infinite
 * quantities in a database copy and checks that the JSON output shows them as strings.
 */
#include "cli/CliDemo.h"
#include "cli/HostileCliCases.h"
#include "core/dispo/PeriodRules.h"
#include "support/TempFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// vmdispo-cli on the demo installation at the edges: the longest period, quantities that are not
// finite.
class CliDayTableLimits : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    // Runs the CLI with the given options against the named main INI file in the suite folder,
    // VELMAR by default.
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
    // --to is set kMaxPeriodDays - 1 days after this date, and the expected message names this
    // date as the start.
    const QDate from(2026, 12, 10);
    const QString shortDate = QStringLiteral("dd.MM.yyyy");
    const hostile::Run longest =
        run({{QStringLiteral("--to"), from.addDays(kMaxPeriodDays - 1).toString(shortDate)}});
    ASSERT_EQ(longest.exitCode, 0) << longest.err.toStdString();
    // One header line plus one line per day of the period.
    EXPECT_EQ(longest.out.count('\n'), 1 + kMaxPeriodDays);
    const hostile::Run tooLong =
        run({{QStringLiteral("--to"), from.addDays(kMaxPeriodDays).toString(shortDate)}});
    // One day more is refused with exit code 1, no output, and exactly the text of
    // PeriodTooLongMessage.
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
        // 9e999 overflows a double, so SQLite stores infinity. Only rows of the showcase article
        // that cover 16.12.2026 are changed.
        ASSERT_TRUE(update.exec(QStringLiteral("UPDATE MAUFPO SET AUFTRMENGE = 9e999 WHERE ARTNR = '%1' AND "
                                               "DATVON <= '2026-12-16' AND DATBIS >= '2026-12-16'")
                                    .arg(QLatin1String(kShowcaseArticle))))
            << update.lastError().text().toStdString();
        // Guards against an empty match, which would leave nothing infinite to check.
        ASSERT_GT(update.numRowsAffected(), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("infinite"));
    WriteSuiteIni(*s_dir, QStringLiteral("INFINITE.INI"),
                  SqliteSuiteIni(*s_dir, QStringLiteral("infinite.sqlite")));

    const hostile::Run r =
        run({{QStringLiteral("--format"), QStringLiteral("json")}}, QStringLiteral("INFINITE"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(root[QStringLiteral("scaleReference")], QJsonValue(QStringLiteral("inf")));
    QSet<QString> texts;
    bool infiniteItem = false;
    // No top-level day value may be null, and the string values are collected to look for "inf"
    // and "-inf".
    for (const QJsonValue& day : root[QStringLiteral("days")].toArray()) {
        for (const QJsonValue& value : day.toObject()) {
            EXPECT_FALSE(value.isNull());
            if (value.isString())
                texts << value.toString();
        }
        // At least one item of some day must carry its quantity as the string "inf".
        for (const QJsonValue& item : day[QStringLiteral("items")].toArray())
            infiniteItem |= item[QStringLiteral("qty")] == QJsonValue(QStringLiteral("inf"));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("inf")));  // the occupied quantity
    EXPECT_TRUE(texts.contains(QStringLiteral("-inf"))); // what is left of the stock
    EXPECT_TRUE(infiniteItem);
}

} // namespace
