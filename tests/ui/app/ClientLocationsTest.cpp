#include "DemoData.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QDate kToday(2026, 12, 12);

// A central installation with the client "Nord", each with its own database, the files named as the
// suite on Windows leaves them: the client's file with an upper-case extension. Choosing a location
// refreshes the day grid, so both are full suite databases.
class ClientLocationsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_dir.path(QStringLiteral("settings")));
        for (const char* file : {"zentrale.sqlite", "nord.sqlite"}) {
            DemoDataOptions demo;
            demo.sqliteFile = m_dir.path(QString::fromLatin1(file));
            demo.today = kToday;
            GenerateDemoData(demo);
        }
        const QString options = QStringLiteral("Options");
        WriteSuiteIni(m_dir, QStringLiteral("VELMAR.INI"),
                      SqliteSuiteIni(
                          m_dir, QStringLiteral("zentrale.sqlite"),
                          {{options, QStringLiteral("Database"), QStringLiteral("ZENTRALE")},
                           {QStringLiteral("Mandant"), QStringLiteral("Count"), QStringLiteral("1")},
                           {QStringLiteral("Mandant"), QStringLiteral("Mandant1"), QStringLiteral("Nord")}}));
        WriteSuiteIni(m_dir, QStringLiteral("VELMAR-Nord.INI"),
                      SqliteSuiteIni(m_dir, QStringLiteral("nord.sqlite"),
                                     {{options, QStringLiteral("Database"), QStringLiteral("NORD")}}));
    }

    std::unique_ptr<TFrmMain> start(const char* iniFile)
    {
        const QStringList args{QStringLiteral("/K=") + m_dir.path(QString::fromLatin1(iniFile)),
                               QStringLiteral("/MANDANT=Nord"), QStringLiteral("/MANTRANS"),
                               QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
        auto window =
            std::make_unique<TFrmMain>(StartupEnvironment{args, m_dir.path(), m_dir.path(), kToday});
        window->show();
        window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
            ->setText(QLatin1String(kShowcaseArticle));
        return window;
    }

    static void choose(TFrmMain& window, int index)
    {
        auto* locations = window.findChild<QComboBox*>(QStringLiteral("cboMandantenLocations"));
        ASSERT_NE(locations, nullptr);
        ASSERT_EQ(locations->count(), 2);
        locations->setCurrentIndex(index);
        emit locations->activated(index);
    }

    void expectConnectedTo(const TFrmMain& window, const char* database, const char* file)
    {
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("panDB"))->text(), QString::fromLatin1(database));
        EXPECT_EQ(window.session().ini.strDataBase, QString::fromLatin1(database));
        EXPECT_EQ(window.session().ini.strDatabaseName, QString::fromLatin1(file));
        EXPECT_TRUE(window.session().bDatabaseConnected);
        // The refresh that follows the choice computed the article from that database.
        EXPECT_FALSE(window.FDispo().empty());
        for (const RecordingFeedback::Message& message : m_feedback.messages)
            ADD_FAILURE() << message.text.toStdString();
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
};

// The suite starts the client's session with "/K=…/VELMAR-Nord"; the location entry derives
// "VELMAR-Nord.ini" from the central file, which lies as "VELMAR-Nord.INI".
TEST_F(ClientLocationsTest, EachLocationConnectsToItsDatabase)
{
    for (const char* startFile : {"VELMAR-Nord", "VELMAR"}) {
        SCOPED_TRACE(startFile);
        auto window = start(startFile);
        EXPECT_EQ(window->session().strIniFileZentrale, m_dir.path(QStringLiteral("VELMAR.INI")));
        choose(*window, 1);
        expectConnectedTo(*window, "NORD", "nord.sqlite");
        choose(*window, 0);
        expectConnectedTo(*window, "ZENTRALE", "zentrale.sqlite");
    }
}

} // namespace
