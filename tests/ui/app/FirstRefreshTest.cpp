#include "core/app/Today.h"
#include "support/DemoWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/DispoGridPainter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Windows whose first refresh computes nothing (or meets a stock nobody can draw) used to hang at full
// CPU while painting. Each case starts a fresh window as a new user would: empty settings store, a
// fresh demo installation, one change to it.
struct FirstRefreshCase
{
    const char* name;
    QStringList demoChanges; // SQL run on the demo database before the start
    QStringList arguments;   // besides the login
    std::vector<MsgButton> answers;
    bool clickRefresh; // "Aktualisieren" after the start
    bool invertPeriod; // the period ends before it starts when refreshing
    bool expectTable;
};

void RunOnFile(const QString& file, const QStringList& statements)
{
    const QString name = QStringLiteral("first-refresh-demo");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

QString Date(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

class FirstRefreshTest : public testing::TestWithParam<FirstRefreshCase>
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_dir.path(QStringLiteral("settings")));
        RunOnFile(WriteDemoInstallation(m_dir), GetParam().demoChanges);
    }

    std::unique_ptr<TFrmMain> start() { return StartDemoWindow(m_dir, GetParam().arguments); }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
};

TEST_P(FirstRefreshTest, GridShowsTheDaysOfTheDateFieldAndStaysResponsive)
{
    const FirstRefreshCase& c = GetParam();
    m_feedback.answers = c.answers;
    std::unique_ptr<TFrmMain> window = start();
    auto* dates = window->findChild<DateBar*>();
    auto* grid = window->findChild<DispoGrid*>(QStringLiteral("grfDispo"));
    ASSERT_TRUE(dates && grid);
    window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
        ->setText(QLatin1String(kShowcaseArticle));
    if (c.invertPeriod) {
        dates->setDateFrom(QDate(2027, 3, 10));
        dates->setDateTo(QDate(2027, 3, 1));
    }
    if (c.clickRefresh)
        window->findChild<QPushButton*>(QStringLiteral("btnEinzelnerArtikelRefresh"))->click();

    EXPECT_EQ(window->FDispo().empty(), !c.expectTable);
    const QDate firstDay = c.expectTable ? window->FDispo().front().Datum : dates->dateFrom();
    ASSERT_TRUE(firstDay.isValid());
    EXPECT_EQ(grid->dayOfColumn(0), firstDay);

    // Painting used to loop for ever here; the week cell of the first column shows that day's week.
    const QImage painted = grid->viewport()->grab().toImage();
    const QRect week = grid->cellRect(1, 0);
    const QImage expected =
        RenderDispoHeaderCell(week.size(), 1, 0, firstDay, {Today(), {}, {}, 0}, grid->viewport()->font());
    const QRect inner(1, 0, week.width() - 2, week.height()); // without the current column's frame
    EXPECT_EQ(painted.copy(inner.translated(week.topLeft())), expected.copy(inner));
    EXPECT_LT(window->findChild<QLabel*>(QStringLiteral("labAufloesung"))->text().size(), 40);
}

const FirstRefreshCase kCases[] = {
    {"InvertedPeriodAbortedTwice", {}, {}, {mbAbort, mbAbort}, true, true, false},
    {"AutomaticModeWithTheEndBeforeTheStart",
     {},
     {QStringLiteral("/AUTOEINZELN"), QStringLiteral("/AN=LS-1000"),
      QStringLiteral("/DV=") + Date(Today().addDays(20)), QStringLiteral("/DB=") + Date(Today())},
     {mbAbort},
     false,
     false,
     false},
    // Without central display options a new user starts with every option off.
    {"EveryKindOff",
     {QStringLiteral("delete from TALPARAM where upper(PARAMNAME) = 'DISPODIALOG'")},
     {},
     {},
     true,
     false,
     false},
    {"HugeStock",
     {QStringLiteral("update MART set BESTANDSOLL = 1e300 where ARTNR = 'LS-1000'")},
     {},
     {},
     true,
     false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Window, FirstRefreshTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FirstRefreshCase>& info) {
                             return info.param.name;
                         });

} // namespace
