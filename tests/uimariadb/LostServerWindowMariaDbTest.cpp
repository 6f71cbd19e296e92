// The window on the MariaDB test server, reached through a relay that is cut in the middle of a refresh
// to new dates: the server is lost, not a statement refused.
#include "DemoData.h"
#include "core/app/Today.h"
#include "support/DemoWindow.h"
#include "support/MariaDbSuiteIni.h"
#include "support/RecordingFeedback.h"
#include "support/ServerLink.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DispoGrid.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

// After the message the grid holds no figures under dates they were not read for and says why; the date
// bar keeps the dates asked for, and the progress bar is gone.
TEST(LostServerWindowMariaDb, RefreshCutOffEmptiesTheGridUnderTheNewDatesAndResetsTheBar)
{
    const std::optional<MariaDbEnvironment> env = MariaDbFromEnvironment();
    VMDISPO_REQUIRE_MARIADB(env);
    TempFolder dir;
    TempFolder settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ServerLink link(env->host, env->port);
    WriteRelayedMariaDbIni(dir, *env, link.port());
    RecordingFeedback feedback;
    const std::unique_ptr<TFrmMain> window = StartDemoWindow(dir);
    ASSERT_FALSE(window->startupEnded());
    auto* dateBar = window->findChild<DateBar*>();
    window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
        ->setText(QLatin1String(kShowcaseArticle));
    auto* refresh = window->findChild<QPushButton*>(QStringLiteral("btnEinzelnerArtikelRefresh"));
    refresh->click();
    ASSERT_FALSE(window->FDispo().empty());
    ASSERT_TRUE(feedback.messages.empty()) << feedback.messages.front().text.toStdString();

    const QDate newStart = Today().addDays(30);
    dateBar->setDateFrom(newStart);
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    bool cut = false;
    QObject::connect(progress, &QProgressBar::valueChanged, [&](int value) {
        if (value > 0 && !std::exchange(cut, true))
            link.cut();
    });
    refresh->click();
    ASSERT_TRUE(cut);
    ASSERT_FALSE(feedback.messages.empty());
    EXPECT_EQ(feedback.messages.front().text, QStringLiteral("Keine Verbindung zum Server!"));
    EXPECT_TRUE(window->FDispo().empty());
    auto* grid = window->findChild<DispoGrid*>(QStringLiteral("grfDispo"));
    EXPECT_EQ(grid->emptyText(), QStringLiteral("Keine Verbindung zur Datenbank."));
    EXPECT_EQ(dateBar->dateFrom(), newStart);
    EXPECT_EQ(grid->dayOfColumn(0), newStart);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->value(), 0);
}
