/*
 * Tests how the main window starts and behaves, inside a temporary folder. SetUp points user-scope
 * QSettings into that folder and writes a VELMAR.INI whose [Path] User entry points at a User
 * subfolder. It also writes the suite database suite.sqlite, including any parameter rows a
 * derived fixture set first. start() builds a StartupEnvironment from the arguments, a program
 * folder, the working folder and a fixed today, then shows the window. create() builds one without
 * showing it, for starts expected to end early. Tests inspect controls by object name, the
 * session, startupEnded, startupExitCode and the messages collected in m_feedback.
 */
#include "ui/app/TFrmMain.h"

#include "core/app/IniFile.h"
#include "support/OnDialog.h"
#include "support/PeriodChoice.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"
#include "ui/app/TDlgAnmeldung.h"
#include "ui/dispo/DateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A fixed day, so the default period of today to today plus 90 days has known bounds in every
// test.
const QDate kToday(2026, 12, 12);

// One check box of the options panel: its object name, the name of the group box that must be its
// direct parent, its caption, and whether it is expected checked under CentralParametersTest.
struct OptionCheckBox
{
    const char* controlName;
    const char* group;
    const char* caption;
    bool onWithTheDemoParameters; // central options with the production sums switched on
};

// The options panel as the suite shows it.
const OptionCheckBox kOptionCheckBoxes[] = {
    {"chkAngebote", "grpOptionenAnzeigen", "Angebote", true},
    {"chkAuftr", "grpOptionenAnzeigen", "Aufträge", true},
    {"chkIntern", "grpOptionenAnzeigen", "Interne Auftr.", true},
    {"chkAktiv", "grpOptionenAnzeigen", "Aktive Auftr.", true},
    {"chkMietVerkauf", "grpOptionenAnzeigen", "Mietverkaufs-Aufträge", true},
    {"chkAbgeschl", "grpOptionenAnzeigen", "Abgeschlossene Aufträge", false},
    {"chkTransporteInDerDatenbankVorhanden", "grpOptionenAnzeigen", "Transportaufträge MultiLager", true},
    {"chkLinieNichtDisponierbare", "grpOptionenAnzeigen", "Linie für nicht disponierbare Artikel", false},
    {"chkSummenBestellungen", "grpOptionenSummen", "Bestellungen", true},
    {"chkSummenFertigung", "grpOptionenSummen", "Fertigung", true},
    {"chkWerkstattInAuftragstabelle", "grpTagesanzeiger", "Werkstatt-Aufträge anzeigen", true},
    {"chkWerkstattOhneVorAuftr", "grpTagesanzeiger", "Werkstatt-Aufträge ohne Vor-Aufträge", true},
};

// A main INI file with its own user root, and the remembered window state in a private folder.
class MainWindowTest : public testing::Test
{
protected:
    // The settings path is set before any window exists, so remembered window state is read from
    // and written to the temporary folder and never to the real user settings. Derived fixtures
    // must fill m_parameterRows before calling this, because the database is written here.
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_dir.path(QStringLiteral("settings")));
        writeIni("VELMAR.INI", "Database=DEMO\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=suite.sqlite\r\n");
        WriteSuiteDatabase(m_dir.path(QStringLiteral("suite.sqlite")), m_parameterRows);
    }

    // Every INI gets the same [Path] User entry ahead of the given option lines, so user profiles
    // land under User in the temporary folder. The option bytes may open further sections
    // themselves, as the [Mandant] block in one test does.
    void writeIni(const char* name, const QByteArray& options)
    {
        m_dir.write(QString::fromLatin1(name),
                    "[Path]\r\nUser=" + m_dir.path(QStringLiteral("User")).toUtf8() + "\r\n[Options]\r\n" +
                        options);
    }

    // Logged in as DEMO unless the arguments name another login; the dialog is tested on its own.
    std::unique_ptr<TFrmMain> start(QStringList arguments = {})
    {
        // /K= always comes first. The DEMO login is added only when no argument contains /P=:
        // {"/U=ANNA","/P=ANNA"} stays as given, while {"/DV=31.02.2016"} gains /U=DEMO and
        // /P=DEMO.
        arguments.prepend(QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")));
        if (arguments.filter(QStringLiteral("/P=")).isEmpty())
            arguments << QStringLiteral("/U=DEMO") << QStringLiteral("/P=DEMO");
        auto window = std::make_unique<TFrmMain>(
            StartupEnvironment{arguments, m_dir.path(QStringLiteral("prog")), m_dir.path(), kToday});
        window->show();
        return window;
    }

    // Created as the program creates it, not shown: for starts that end early.
    std::unique_ptr<TFrmMain> create()
    {
        return std::make_unique<TFrmMain>(
            StartupEnvironment{{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                                QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")},
                               m_dir.path(),
                               m_dir.path(),
                               kToday});
    }

    // A missing control fails the test without stopping it and names the control; the returned
    // pointer can then be null.
    template <typename T> static T* child(const TFrmMain& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempFolder m_dir;
    RecordingFeedback m_feedback;
    // Extra SQL statements run when the suite database is written; empty in the base fixture.
    QStringList m_parameterRows;
};

// An installation whose central parameters switch on the multi-warehouse mode and the central options.
class CentralParametersTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The key column is written as given here, in mixed case across rows. The tests expect
        // these rows to turn on multi-warehouse mode, disable the option groups with the hint
        // label shown, and set the boxes as kOptionCheckBoxes lists.
        m_parameterRows = {
            QStringLiteral("insert into TALPARAM values ('MultiLager', '1', NULL), "
                           "('DispoDialog', 'PerParam', NULL), ('dispodialog', 'SummenFert', NULL)")};
        // The base SetUp runs after the rows are set, because it writes the database that must
        // contain them.
        MainWindowTest::SetUp();
    }
};

TEST_F(MainWindowTest, StartsWithTodayPlus90DaysAndHiddenProgress)
{
    auto window = start({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
    EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumVon")->date(), kToday);
    EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumBis")->date(), kToday.addDays(90));
    EXPECT_FALSE(child<QProgressBar>(*window, "ProgressBar")->isVisible());
    EXPECT_TRUE(window->bFormIsCreated());
    EXPECT_EQ(child<QLabel>(*window, "panUser")->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(child<QLabel>(*window, "panDB")->text(), QStringLiteral("DEMO"));
    // The version text is only checked for being non-empty.
    EXPECT_FALSE(child<QLabel>(*window, "panVers")->text().isEmpty());
    // Without the multi-warehouse parameter the branch controls stay hidden.
    EXPECT_FALSE(child<QWidget>(*window, "panEinzelArtFiliale")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "panArtikelBestandKonzern")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "btnShowFilBestand")->isVisible());
    EXPECT_TRUE(child<QLabel>(*window, "panFiliale")->text().isEmpty());
    // Hidden here, but expected visible when /FZD is among the arguments, as in CommandLineDates.
    EXPECT_FALSE(child<QWidget>(*window, "btnFahrauftraege")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "panLegendeFarben")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "chkTrayInfo")->isVisible());
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(MainWindowTest, CommandLineDatesMoveThePeriod)
{
    // Without /AUTOEINZELN, the expected period runs from ten days before /DV to ten days after
    // /DB, and the article field stays empty although /AN is given.
    const QStringList dates{QStringLiteral("/AN=03020011250"), QStringLiteral("/DV=30.10.2015"),
                            QStringLiteral("/DB=10.11.2015"), QStringLiteral("/FZD")};
    {
        auto window = start(dates);
        EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumVon")->date(), QDate(2015, 10, 20));
        EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumBis")->date(), QDate(2015, 11, 20));
        EXPECT_TRUE(child<QLineEdit>(*window, "editEinzelnerArtikelArtNr")->text().isEmpty());
        EXPECT_TRUE(child<QWidget>(*window, "btnFahrauftraege")->isVisible());
    }
    // With /AUTOEINZELN the margin shrinks to three days on each side, and the /AN value is
    // expected in the article field.
    auto automatic = start(QStringList(dates) << QStringLiteral("/AUTOEINZELN"));
    EXPECT_EQ(child<DateEdit>(*automatic, "ddateDispoDatumVon")->date(), QDate(2015, 10, 27));
    EXPECT_EQ(child<DateEdit>(*automatic, "ddateDispoDatumBis")->date(), QDate(2015, 11, 13));
    EXPECT_EQ(child<QLineEdit>(*automatic, "editEinzelnerArtikelArtNr")->text(),
              QStringLiteral("03020011250"));
}

TEST_F(MainWindowTest, InvalidCommandLineDateIsNamedAndTheDefaultPeriodStays)
{
    // The 31st of February does not exist. One warning quoting the whole argument is expected, and
    // the period stays at today to today plus 90.
    auto window = start({QStringLiteral("/DV=31.02.2016")});
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(m_feedback.messages[0].text.contains(QStringLiteral("\"/DV=31.02.2016\"")));
    EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumVon")->date(), kToday);
    EXPECT_EQ(child<DateEdit>(*window, "ddateDispoDatumBis")->date(), kToday.addDays(90));
}

TEST_F(MainWindowTest, EscapeInAnyFieldClosesTheWindow)
{
    // Each field gets a fresh window, which must close on Escape whichever of these controls has
    // focus.
    for (const char* field : {"editEinzelnerArtikelArtNr", "ddateDispoDatumBis", "cboFiliale"}) {
        auto window = start();
        QWidget* target = child<QWidget>(*window, field);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << field;
    }
}

TEST_F(MainWindowTest, RememberedChoicesSurviveARestartButClosedOrdersDoNot)
{
    {
        auto window = start({QStringLiteral("/U=ANNA"), QStringLiteral("/P=ANNA")});
        // Period choice 4 is set through the support helper and read back with ChosenPeriod after
        // the restart.
        ChoosePeriod(*window, 4);
        child<QCheckBox>(*window, "chkTransporteInDerDatenbankVorhanden")->setChecked(true);
        child<QCheckBox>(*window, "chkSummenFertigung")->setChecked(true);
        child<QCheckBox>(*window, "chkAbgeschl")->setChecked(true);
        // The window is closed and destroyed inside this scope, before the second start reads the
        // remembered choices.
        window->close();
    }
    auto window = start({QStringLiteral("/U=ANNA"), QStringLiteral("/P=ANNA")});
    EXPECT_EQ(ChosenPeriod(*window), 4);
    EXPECT_TRUE(child<QCheckBox>(*window, "chkTransporteInDerDatenbankVorhanden")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "chkSummenFertigung")->isChecked());
    // Closed orders are expected unchecked after the restart, matching the tooltip checked in
    // EveryNamedControlExists. Offers were never switched on and stay off.
    EXPECT_FALSE(child<QCheckBox>(*window, "chkAbgeschl")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "chkAngebote")->isChecked());
}

TEST_F(MainWindowTest, TimelineSettingsAreReadFromAndWrittenToTheProfile)
{
    // The profile is expected at User/<short name>/<short name>.GUP below the User folder named in
    // the INI.
    const QString profile = m_dir.path(QStringLiteral("User/ANNA/ANNA.GUP"));
    {
        auto window = start({QStringLiteral("/U=ANNA"), QStringLiteral("/P=ANNA")});
        window->close();
    }
    // After one start and close, the profile holds the timeline values 60 and 210, read back here
    // as strings.
    IniFile written(profile);
    EXPECT_EQ(written.readString(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth")),
              QStringLiteral("60"));
    EXPECT_EQ(written.readString(QStringLiteral("Dispo"), QStringLiteral("PlannerAuftr.Display.DisplayUnit")),
              QStringLiteral("210"));

    // The width is changed between starts. Finding 75 afterwards shows the value is read at start
    // and written back on close, rather than the default being written again.
    written.writeInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 75);
    {
        auto window = start({QStringLiteral("/U=ANNA"), QStringLiteral("/P=ANNA")});
        window->close();
    }
    EXPECT_EQ(
        IniFile(profile).readInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 0),
        75);
}

TEST_F(MainWindowTest, ClientTransferListsTheClientsLocations)
{
    // The location's own file names the database NORD. The central VELMAR.INI is then overwritten
    // with nothing but a [Mandant] list of two names.
    writeIni("VELMAR-Nord.INI",
             "Database=NORD\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=suite.sqlite\r\n");
    m_dir.write(QStringLiteral("VELMAR.INI"), "[Mandant]\r\nCount=2\r\nMandant1=Süd\r\nMandant2=Nord\r\n");
    const QStringList args{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR-Nord")),
                           QStringLiteral("/MANDANT=Nord"), QStringLiteral("/MANTRANS"),
                           QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
    // /K= names the location's file, yet the session is expected to use VELMAR.INI in the same
    // folder as its central file.
    auto window = std::make_unique<TFrmMain>(StartupEnvironment{args, m_dir.path(), m_dir.path(), kToday});
    window->show();
    EXPECT_EQ(window->session().strIniFileZentrale, m_dir.path(QStringLiteral("VELMAR.INI")));
    EXPECT_TRUE(child<QWidget>(*window, "panMandantenLocations")->isVisible());
    QComboBox* locations = child<QComboBox>(*window, "cboMandantenLocations");
    // Two entries are expected: "Headquarter" first, then "Nord". panDB shows the database from
    // the location's file.
    ASSERT_EQ(locations->count(), 2);
    EXPECT_EQ(locations->itemText(0), QStringLiteral("Headquarter"));
    EXPECT_EQ(locations->itemText(1), QStringLiteral("Nord"));
    EXPECT_EQ(child<QLabel>(*window, "panDB")->text(), QStringLiteral("NORD"));
}

// A location whose file names an unknown database type ends the program, as at start-up.
TEST_F(MainWindowTest, LocationWithAnUnknownDatabaseTypeEndsTheProgram)
{
    // The location file uses a lower-case .ini extension and names SQLSERVER as its driver.
    writeIni("VELMAR-Nord.ini", "Database=NORD\r\nDatabaseDriverName=SQLSERVER\r\n");
    writeIni("VELMAR.INI", "Database=DEMO\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=suite.sqlite\r\n"
                           "[Mandant]\r\nCount=1\r\nMandant1=Nord\r\n");
    const QStringList args{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                           QStringLiteral("/MANDANT=Nord"), QStringLiteral("/MANTRANS"),
                           QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
    auto window = std::make_unique<TFrmMain>(StartupEnvironment{args, m_dir.path(), m_dir.path(), kToday});
    window->show();
    QComboBox* locations = child<QComboBox>(*window, "cboMandantenLocations");
    ASSERT_EQ(locations->count(), 2);
    locations->setCurrentIndex(1);
    // In Qt, setCurrentIndex does not emit activated, so the signal is emitted by hand to stand
    // for the user's choice.
    emit locations->activated(1);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages[0].text.contains(QStringLiteral("\"SQLSERVER\"")));
    // Exactly one message quoting the driver name is expected, and the window is then hidden.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CentralParametersTest, MultiWarehouseAndCentralOptionsComeFromTheParameters)
{
    auto window = start({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")});
    EXPECT_TRUE(window->session().bMultiLager);
    // DEMO is expected to have user id 1 in the suite database.
    EXPECT_EQ(window->session().i_TALUSER_ID, 1);
    EXPECT_TRUE(child<QWidget>(*window, "panEinzelArtFiliale")->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "panArtikelBestandKonzern")->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "btnShowFilBestand")->isVisible());
    EXPECT_EQ(child<QLabel>(*window, "panFiliale")->text(), QStringLiteral("ZENT"));

    // Opens the options panel so the hint label and the group states can be checked.
    child<QPushButton>(*window, "btnOptionen")->click();
    EXPECT_TRUE(child<QLabel>(*window, "labHinwProgParam")->isVisible());
    // The groups are disabled because the options come from the central parameters, not from the
    // user.
    for (const char* group : {"grpOptionenAnzeigen", "grpOptionenSummen", "grpTagesanzeiger"})
        EXPECT_FALSE(child<QWidget>(*window, group)->isEnabled()) << group;
    for (const OptionCheckBox& box : kOptionCheckBoxes)
        EXPECT_EQ(child<QCheckBox>(*window, box.controlName)->isChecked(), box.onWithTheDemoParameters)
            << box.controlName;
    EXPECT_TRUE(m_feedback.messages.empty());
}

// On a laptop screen every control stays reachable, with every optional panel shown.
TEST_F(CentralParametersTest, EveryControlFitsA1280By720Window)
{
    // /MANTRANS and /MANDANT are added so the locations panel is also shown while the layout is
    // measured.
    auto window = start({QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("/MANTRANS"),
                         QStringLiteral("/MANDANT=Nord")});
    window->resize(1280, 720);
    // Processing events lets the resize and the layout take effect before any geometry is read.
    QApplication::processEvents();
    ASSERT_EQ(window->size(), QSize(1280, 720));
    ASSERT_TRUE(child<QWidget>(*window, "panMandantenLocations")->isVisible());
    int checked = 0;
    for (const char* bar : {"panEinzelnArtButtons", "panInfo", "panStatus"}) {
        for (QWidget* control : child<QWidget>(*window, bar)->findChildren<QWidget*>()) {
            // Unnamed helper widgets and hidden controls are skipped. Each remaining control must
            // lie fully inside the window rectangle, measured in window coordinates.
            if (control->objectName().isEmpty() || !control->isVisible())
                continue;
            const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(inWindow))
                << control->objectName().toStdString() << " at " << inWindow.x() << "," << inWindow.y() << " "
                << inWindow.width() << "x" << inWindow.height();
            ++checked;
        }
    }
    // Requiring more than 30 checked controls keeps the loops from passing because they found
    // almost nothing.
    EXPECT_GT(checked, 30);
    // The grid takes the rest of the height.
    EXPECT_GT(child<QWidget>(*window, "grfDispo")->height(), 400);
}

TEST_F(MainWindowTest, RefusedDatabaseTypeEndsTheProgram)
{
    // The INI holds only a driver name and no Database entry.
    writeIni("VELMAR.INI", "DatabaseDriverName=SQLSERVER\r\n");
    auto window = std::make_unique<TFrmMain>(StartupEnvironment{
        {QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR"))}, m_dir.path(), m_dir.path(), kToday});
    EXPECT_TRUE(window->startupEnded());
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages[0].text.contains(QStringLiteral("\"SQLSERVER\"")));
}

TEST_F(MainWindowTest, DatabaseTypesWithoutAConnectionAreNamed)
{
    for (const char* type : {"ORACLE", "interbase"}) {
        m_feedback.messages.clear();
        // "interbase" is written in lower case, but the message is expected to contain it
        // upper-cased together with "nicht unterstützt".
        writeIni("VELMAR.INI", QByteArray("DatabaseDriverName=") + type + "\r\n");
        // A window is created, not shown, for each type; the messages are cleared first, so each
        // type is judged on its own messages.
        auto window = create();
        EXPECT_TRUE(window->startupEnded());
        ASSERT_FALSE(m_feedback.messages.empty()) << type;
        EXPECT_TRUE(m_feedback.messages[0].text.contains(QString::fromLatin1(type).toUpper()));
        EXPECT_TRUE(m_feedback.messages[0].text.contains(QStringLiteral("nicht unterstützt")));
    }
}

TEST_F(MainWindowTest, MissingDatabaseIsReportedAndTheLoginFails)
{
    // nowhere.sqlite is never created in the temporary folder.
    writeIni("VELMAR.INI", "DatabaseDriverName=SQLITE\r\nDatabaseName=nowhere.sqlite\r\n");
    auto window = create();
    EXPECT_FALSE(window->session().bDatabaseConnected);
    EXPECT_TRUE(window->startupEnded());
    // Without a connection nothing was checked: no word about a wrong password.
    ASSERT_EQ(m_feedback.messages.size(), 2u);
    // The order is fixed: first the message naming the file, then the fixed text about the missing
    // server connection.
    EXPECT_TRUE(m_feedback.messages[0].text.contains(QStringLiteral("nowhere.sqlite")));
    EXPECT_EQ(m_feedback.messages[1].text, QStringLiteral("Keine Verbindung zum Server!"));
}

TEST_F(MainWindowTest, LoginOnADatabaseWithoutUsersShowsTheDatabaseError)
{
    // A separate file without the user table leaves suite.sqlite untouched for other use.
    WriteSuiteDatabase(m_dir.path(QStringLiteral("nousers.sqlite")), {QStringLiteral("drop table TALUSER")});
    writeIni("VELMAR.INI", "DatabaseDriverName=SQLITE\r\nDatabaseName=nousers.sqlite\r\n");
    auto window = create();
    EXPECT_TRUE(window->startupEnded());
    ASSERT_FALSE(m_feedback.messages.empty());
    // No message may be empty or the wrong-password text, and the last one is expected to name the
    // missing table.
    for (const RecordingFeedback::Message& m : m_feedback.messages) {
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_NE(m.text, QStringLiteral("Benutzername oder Passwort ist ungültig!"));
    }
    EXPECT_TRUE(m_feedback.messages.back().text.contains(QStringLiteral("TALUSER"), Qt::CaseInsensitive))
        << m_feedback.messages.back().text.toStdString();
}

TEST_F(MainWindowTest, RefusedCommandLineLoginEndsTheProgram)
{
    auto window = std::make_unique<TFrmMain>(
        StartupEnvironment{{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                            QStringLiteral("/U=DEMO"), QStringLiteral("/P=falsch")},
                           m_dir.path(),
                           m_dir.path(),
                           kToday});
    // A wrong password on the command line ends start-up with bAnmeldungOk false and exactly one
    // error, with the same wording the dialog shows.
    EXPECT_TRUE(window->startupEnded());
    EXPECT_FALSE(window->session().bAnmeldungOk);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_EQ(m_feedback.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(m_feedback.messages[0].text, QStringLiteral("Benutzername oder Passwort ist ungültig!"));
}

// A start that ends because the program could not do its job tells the caller so; ending by choice
// does not count as failing.
TEST_F(MainWindowTest, StartThatEndsEarlyGivesTheExitStatusOfItsCause)
{
    struct Case
    {
        const char* name;
        QByteArray options;
        const char* password; // nullptr: the login dialog, which is cancelled
        bool ended;
        int exitCode;
    };
    // Prefix for the SQLite cases; each case appends its file name.
    const QByteArray sqlite = "DatabaseDriverName=SQLITE\r\nDatabaseName=";
    const QByteArray nobodyListens = "DatabaseDriverName=MYSQL\r\nMySQLConncetionVariante=1\r\n"
                                     "DatabaseServerName=127.0.0.1,1\r\nDatabaseName=velmar\r\n"
                                     "UseSQLUser=1\r\nDatabaseUser=dispo\r\nDatabasePW=x\r\n";
    // Expected exit codes are 1 when the program cannot work: no database file, no server, a
    // refused type, or the dialog given up without a database. A refused login gives 2. A
    // cancelled dialog gives 0, and so does a successful start, where startupEnded is false.
    const Case cases[] = {
        {"missing database file", sqlite + "nowhere.sqlite\r\n", "DEMO", true, 1},
        {"server port nobody listens on", nobodyListens, "DEMO", true, 1},
        {"refused database type", "DatabaseDriverName=SQLSERVER\r\n", "DEMO", true, 1},
        {"refused login", sqlite + "suite.sqlite\r\n", "falsch", true, 2},
        {"dialog given up without a database", sqlite + "nowhere.sqlite\r\n", nullptr, true, 1},
        {"dialog cancelled", sqlite + "suite.sqlite\r\n", nullptr, true, 0},
        {"logged in", sqlite + "suite.sqlite\r\n", "DEMO", false, 0},
    };
    // Kept in scope for every case, so the login dialog opened by the cases without a password is
    // rejected instead of waiting for input.
    const OnDialog<TDlgAnmeldung> cancel([](TDlgAnmeldung* dialog) { dialog->reject(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // VELMAR.INI is rewritten for each case, while suite.sqlite from SetUp stays in place.
        writeIni("VELMAR.INI", c.options);
        QStringList arguments{QStringLiteral("/K=") + m_dir.path(QStringLiteral("VELMAR")),
                              QStringLiteral("/U=DEMO")};
        if (c.password)
            arguments << QStringLiteral("/P=") + QString::fromLatin1(c.password);
        // A const window is built on the stack, never shown and destroyed at the end of each
        // iteration.
        const TFrmMain window(StartupEnvironment{arguments, m_dir.path(), m_dir.path(), kToday});
        EXPECT_EQ(window.startupEnded(), c.ended);
        EXPECT_EQ(window.startupExitCode(), c.exitCode);
    }
}

TEST_F(MainWindowTest, LoginFixesTheUsersFilesAndTheBranchSelector)
{
    // The name is typed in lower case.
    auto window = start({QStringLiteral("/U=anna"), QStringLiteral("/P=anna")});
    const Session& session = window->session();
    // The session keeps the short name upper-cased, and panUser shows it the same way.
    EXPECT_EQ(session.strKurzname, QStringLiteral("ANNA"));
    // Every path follows the short name as the user table stores it, not as typed.
    EXPECT_EQ(session.profileFiles.strUserProfile, m_dir.path(QStringLiteral("User/ANNA/ANNA.GUP")));
    EXPECT_EQ(child<QLabel>(*window, "panUser")->text(), QStringLiteral("ANNA"));
    // The tooltip is expected to start with the short name, the full name in parentheses and " in
    // ".
    EXPECT_TRUE(
        child<QLabel>(*window, "panUser")->toolTip().startsWith(QStringLiteral("ANNA (Anna Lang) in ")));
    QComboBox* branches = child<QComboBox>(*window, "cboFiliale");
    // Three branches are expected, with SUED first, and the selector enabled even without the
    // multi-warehouse parameters of CentralParametersTest.
    ASSERT_EQ(branches->count(), 3);
    EXPECT_EQ(branches->itemText(0), QStringLiteral("SUED"));
    EXPECT_TRUE(branches->isEnabled());
    EXPECT_EQ(branches->toolTip(), QStringLiteral("Anzeige bezieht sich auf Lager/Filiale"));
}

TEST_F(MainWindowTest, EveryNamedControlExists)
{
    auto window = start();
    // findChild<QObject*> checks only that each name exists, whatever its type.
    for (const char* name : {"panStatus",
                             "ProgressBar",
                             "panDB",
                             "panVers",
                             "panUser",
                             "panFiliale",
                             "panEinzelnArtButtons",
                             "ddateDispoDatumVon",
                             "btnDatumVonMinus",
                             "btnDatumVonPlus",
                             "ddateDispoDatumBis",
                             "btnDatumBisMinus",
                             "btnDatumBisPlus",
                             "btnRefresh",
                             "cbBereich",
                             "panEinzelArtFiliale",
                             "cboFiliale",
                             "panMandantenLocations",
                             "cboMandantenLocations",
                             "btnFarben",
                             "btnClose",
                             "LMDPageControl1",
                             "tsEinzelnerArtikel",
                             "panRegister",
                             "btnZuGrafik",
                             "btnZuAuftr",
                             "btnZuBest",
                             "btnTransporte",
                             "btnZuFertigung",
                             "btnFahrauftraege",
                             "panInfo",
                             "btnOptionen",
                             "btnEinzelnerArtikelRefresh",
                             "btnEinzelnerArtikelArtikelSuchen",
                             "btnEinzelnerArtikelHeute",
                             "editEinzelnerArtikelArtNr",
                             "editEinzelnerArtikelTyp",
                             "labAufloesung",
                             "panArtikelBestand",
                             "btnShowFilBestand",
                             "panArtikelBestandKonzern",
                             "pgCtrlAnzeigeEinzelnerArtikel",
                             "tsDispo",
                             "grfDispo",
                             "tsAuftr",
                             "tsTransporte",
                             "tsBestellungen",
                             "tsFertigung",
                             "tsFahrauftraege",
                             "tsTagesAnzeiger",
                             "tsTagesanzeigerTransporte",
                             "panOption",
                             "grpOptionenAnzeigen",
                             "grpOptionenSummen",
                             "grpTagesanzeiger",
                             "labHinwProgParam",
                             "chkTrayInfo",
                             "panLegendeFarben",
                             "ButtonFremdAnwendungDispo"})
        EXPECT_NE(window->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    for (const OptionCheckBox& box : kOptionCheckBoxes) {
        const QCheckBox* check = child<QCheckBox>(*window, box.controlName);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QString::fromUtf8(box.caption));
        // Each box must be a direct child of its group box, not of a widget nested inside it.
        EXPECT_EQ(check->parent(), child<QGroupBox>(*window, box.group)) << box.controlName;
    }
    // Titles are compared exactly, including the leading and trailing space of " Anzeigen: ".
    const std::pair<const char*, const char*> groupTitles[] = {{"grpOptionenAnzeigen", " Anzeigen: "},
                                                               {"grpOptionenSummen", "Summenzeilen:"},
                                                               {"grpTagesanzeiger", "Tagesanzeiger:"}};
    for (const auto& [name, title] : groupTitles)
        EXPECT_EQ(child<QGroupBox>(*window, name)->title(), QString::fromLatin1(title));
    EXPECT_EQ(child<QLabel>(*window, "labHinwProgParam")->text(),
              QStringLiteral("Hinweis: Optionen werden in den zentralen Programm-Parametern eingestellt!"));
    EXPECT_EQ(child<QCheckBox>(*window, "chkAbgeschl")->toolTip(),
              QStringLiteral("Diese Option wird nicht gespeichert und muss bewusst eingeschaltet werden!"));
}

} // namespace
