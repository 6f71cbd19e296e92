// The main window's start-up: the creation steps (command line, language, configuration, connection,
// login, program parameters) and the showing steps (layout, branch and location lists, central options,
// automatic mode), in their fixed order.
#include "core/app/CentralOptions.h"
#include "core/app/ClientFiles.h"
#include "core/app/IniFile.h"
#include "core/app/Language.h"
#include "core/app/SessionSetup.h"
#include "core/app/StartupPeriod.h"
#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/ProgramParams.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/reports/BranchList.h"
#include "core/search/BackgroundGroupTree.h"
#include "core/search/GroupTree.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/GermanLocale.h"
#include "ui/app/Hint.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/ProfileKeys.h"
#include "ui/app/TDlgAnmeldung.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/LegendPanel.h"
#include "ui/dispo/OptionsPanel.h"
#include "ui/dispo/PageButtons.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScopeGuard>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

// Passed to the date bar's period choice in FormShow.
constexpr int kPeriodChoiceWidth = 800;

} // namespace

// ---- creation -------------------------------------------------------------------------------------

void TFrmMain::restoreWindowState()
{
    // Without a remembered state the window keeps its built geometry, period choice and options.
    m_restoredState = LoadWindowState();
    if (!m_restoredState)
        return;
    if (m_restoredState->geometry.isValid())
        setGeometry(m_restoredState->geometry);
    m_dateBar->setPeriodChoice(m_restoredState->periodChoice);
    m_options->setOptions(RememberedDispoOptions(m_restoredState->options));
}

// The steps run in a fixed order: the command line first, because the configuration, connection
// and login all read it; a failed configuration or refused login sets m_startupEnded and returns
// early, leaving the later steps undone.
void TFrmMain::runCreationBlock()
{
    // Whatever ends this block, the progress bar is hidden afterwards.
    const auto hideProgress = qScopeGuard([this] { SetProgress(0); });
    readCommandLine();
    SetProgress(20);
    // An unreadable configuration ends start-up with exit code 1 before any connection is tried.
    if (!readConfiguration()) {
        m_startupEnded = true;
        m_startupExitCode = 1;
        return;
    }
    MakeADOConnectionString();
    // Built in place so that it exists while the database settings and a command-line login are
    // read; leaving the block destroys it in any case.
    std::optional<FetchAhead> ahead(std::in_place, &ADOConnection1, StartupStatements(m_session));
    ReadDatabaseSettings();
    // The login dialog may wait long: what it checks is read when it asks.
    if (!m_session.commandLine.passwordGiven())
        ahead.reset();
    SetProgress(20);
    // Assumed true here; ShowDlgAnmeldung clears it on each failing path.
    m_session.bAnmeldungOk = true;
    // The exit code is already set inside ShowDlgAnmeldung, so only the end flag is set here.
    if (!ShowDlgAnmeldung()) {
        m_startupEnded = true;
        return;
    }
    readMultiWarehouseSetting();
    m_pageButtons->setVehiclesVisible(m_session.commandLine.bFahrzeugDispo);
}

void TFrmMain::readCommandLine()
{
    m_session.sPublicFolder = PublicFolder();
    m_session.commandLine = ParseCommandLine(m_environment.arguments, DefaultMainIniFile());
    const CommandLineOptions& cmd = m_session.commandLine;
    m_session.strKurzname = cmd.strKurzname;

    // InitialPeriod derives the start period from the command line and today.
    DispoPeriod period = InitialPeriod(cmd, m_environment.today);
    // Without dates from the caller the period already ends where the remembered choice will end it.
    if (cmd.sAutoDatVon.isEmpty() && cmd.sAutoDatBis.isEmpty() && periodChoice() >= 0)
        period.to = PeriodEndForChoice(period.from, period.to, periodChoice());
    m_dateBar->setDateFrom(period.from);
    m_dateBar->setDateTo(period.to);
    // The marked days are the command line's dates as given, independent of any end set by the
    // period choice above.
    m_markedFrom = cmd.dAutoDatVon;
    m_markedTo = cmd.dAutoDatBis;
    showPeriodChoice();
    // Each unusable date gets its own warning, naming the period actually used instead.
    for (const QString& invalid : cmd.invalidDates) {
        MsgBox(Text::tr("Die Angabe \"[S]\" enthält kein gültiges Datum (TT.MM.JJJJ) und wird nicht "
                        "verwendet.[LF]Der Zeitraum beginnt am [S] und endet am [S]."),
               {invalid, ShortDateText(period.from), ShortDateText(period.to)}, MsgKind::Warning);
    }
}

void TFrmMain::switchLanguage()
{
    const QString code = RequestedLanguage(m_environment.arguments);
    // A language that cannot be loaded leaves the built-in German texts, and says so.
    if (!SwitchLanguage(m_translator, code, m_environment.translationsFolder))
        MsgBox(MissingLanguageMessage(code), {}, MsgKind::Warning);
    else if (code.compare(QLatin1String("ENG"), Qt::CaseInsensitive) == 0)
        UseEnglishLocale(*QCoreApplication::instance());
}

bool TFrmMain::readConfiguration()
{
    const CommandLineOptions& cmd = m_session.commandLine;
    m_session.strIniFileZentrale = cmd.strIniFile;
    // Example: with client transfer on and a client named, the central file is derived from the
    // main file and that client; otherwise both are the main file.
    if (cmd.bMandantenTransfer && !cmd.sMandant.isEmpty())
        m_session.strIniFileZentrale = CentralIniFile(cmd.strIniFile, cmd.sMandant);
    return ReadMainConfiguration(m_session, cmd.strIniFile, m_environment.programFolder);
}

void TFrmMain::MakeADOConnectionString()
{
    // A failed connection is only reported in the status bar; start-up goes on and later steps
    // check bDatabaseConnected.
    if (!ConnectDatabase(m_session, ADOConnection1, m_session.commandLine.strIniFile))
        m_statusBar->showMessage(Text::tr("Keine Verbindung zur Datenbank."));
}

void TFrmMain::ReadDatabaseSettings()
{
    ::ReadDatabaseSettings(m_session, *qry1);
}

bool TFrmMain::ShowDlgAnmeldung()
{
    UserData user;
    // Without a password on the command line the dialog asks; its callback checks each attempt
    // against the database while the dialog is open.
    if (!m_session.commandLine.passwordGiven()) {
        TDlgAnmeldung dialog(sProgVersion, m_session.ini.strDataBase, m_session.commandLine.strKurzname,
                             [this](const QString& name, const QString& password) {
                                 return CheckLoginQuietly(m_session, *qry1, name, password);
                             });
        if (dialog.exec() != QDialog::Accepted) {
            m_session.bAnmeldungOk = false;
            // Given up because nobody could log in without a database, not by choice.
            m_startupExitCode = m_session.bDatabaseConnected ? 0 : 1;
            return false;
        }
        user = dialog.user();
    } else {
        // With a password given, the command-line credentials are checked once, without a dialog.
        const LoginResult result = CheckCommandLineLogin(m_session, *qry1);
        if (!result.ok) {
            if (!result.message.isEmpty())
                MsgBox(result.message, {}, MsgKind::Error);
            m_session.bAnmeldungOk = false;
            // As the command line's front end: a refused login is 2, a database that did not answer 1.
            m_startupExitCode = result.databaseError || !m_session.bDatabaseConnected ? 1 : 2;
            return false;
        }
        user = result.user;
    }
    // Both paths meet here, so a dialog login and a command-line login set up the session and
    // status bar alike.
    AcceptLogin(m_session, user);
    m_statusBar->setUser(user.strKurzname);
    SetHint(m_statusBar->findChild<QWidget*>(QStringLiteral("panUser")),
            user.strKurzname + QStringLiteral(" (") + user.strLangname + QStringLiteral(") in ") +
                m_session.profileFiles.strUserProfile);
    return true;
}

void TFrmMain::readMultiWarehouseSetting()
{
    ReadMultiWarehouseSetting(m_session, *qry1);
    // Without multi-warehouse the status bar's branch is cleared.
    m_statusBar->setBranch(m_session.bMultiLager ? m_session.sFiliale : QString());
}

// ---- showing --------------------------------------------------------------------------------------

void TFrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later show events must not rerun FormShow and start-up.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // A remembered window state of 2 maximizes the window, before the frame is fitted to the
    // desktop.
    if (m_restoredState && m_restoredState->windowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    fitFrameIntoDesktop();
    FormShow();
}

bool TFrmMain::event(QEvent* event)
{
    // Window managers add the frame while mapping the window; it is known by the first activation.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)
        fitFrameIntoDesktop();
    return QMainWindow::event(event);
}

void TFrmMain::FormShow()
{
    m_statusBar->setVersion(sProgVersion);
    m_statusBar->setUser(m_session.strKurzname);
    m_statusBar->setDatabase(m_session.ini.strDataBase);
    m_legend->hide();
    CheckForUpdate();
    // m_startupEnded is set by a failed creation block or by CheckForUpdate; either way the lists,
    // options and request endpoint are not set up.
    if (m_startupEnded)
        return; // the updater takes over
    readTimelineSettings();
    m_articleBar->setMultiWarehouseVisible(m_session.bMultiLager);
    findChild<QWidget*>(QStringLiteral("panEinzelArtFiliale"))->setVisible(m_session.bMultiLager);
    FillBranchList();
    fillLocationList();
    m_dateBar->setPeriodChoiceWidth(kPeriodChoiceWidth);
    SetProgress(40);
    // Without an article the first thing to type is one; typing must not overwrite the period.
    m_articleBar->focusArticleNumber();
    m_options->hideTrayOption();
    m_pages->grid()->setEmptyText(m_gridHint);
    // Only starts the background load; groupTree() waits for it when first needed.
    createGroupTree();
    SetProgress(50);
    applyCentralDispoOptions();
    // Whole days, midnight to one minute before midnight.
    m_session.sRepaZeitVon = QStringLiteral("00:00:00");
    m_session.sRepaZeitBis = QStringLiteral("23:59:00");
    m_bFormIsCreated = true;
    startRequestEndpoint();
    runAutomaticMode();
    TimerVisible.start();
}

void TFrmMain::readTimelineSettings()
{
    const QString& profile = m_session.profileFiles.strUserProfile;
    if (profile.isEmpty())
        return;
    BusyCursor busy;
    const IniFile ini(profile);
    // Until the first build sets its own values.
    PlannerView* timeline = m_pages->orders()->timeline();
    // Missing keys leave the defaults 60 and 210; a user without a profile file keeps the view's
    // own values.
    timeline->setRowWidth(ini.readInteger(kDispoSection, kTimelineWidthKey, 60));
    timeline->setCellMinutes(ini.readInteger(kDispoSection, kTimelineUnitKey, 210));
}

void TFrmMain::FillBranchList()
{
    QComboBox* combo = m_dateBar->branchCombo();
    combo->clear();
    // Without a database the combo stays empty but is still enabled below.
    if (m_session.bDatabaseConnected) {
        BranchListInput input = BranchListInputOf(m_session);
        // The home branch is what the status bar's panFiliale label shows.
        input.homeBranch = m_statusBar->findChild<QLabel*>(QStringLiteral("panFiliale"))->text();
        const BranchList list = ::FillBranchList(*qry1, input);
        combo->addItems(list.entries);
        combo->setCurrentIndex(list.selected);
        combo->setToolTip(list.toolTip);
        // The home branch as the list spells it, so that case-sensitive databases find its figures too.
        if (m_session.bMultiLager && list.selected >= 0 &&
            combo->currentText().compare(m_session.sFiliale, Qt::CaseInsensitive) == 0)
            m_session.sFiliale = combo->currentText();
    }
    // Start-up enables the selector again whatever the filling decided; the tool tip stays.
    combo->setEnabled(true);
}

void TFrmMain::fillLocationList()
{
    const CommandLineOptions& cmd = m_session.commandLine;
    // The location panel shows only with client transfer, and the list is filled only when a
    // client is named too.
    findChild<QWidget*>(QStringLiteral("panMandantenLocations"))->setVisible(cmd.bMandantenTransfer);
    if (!cmd.bMandantenTransfer || cmd.sMandant.isEmpty())
        return;
    QComboBox* combo = m_dateBar->locationCombo();
    combo->clear();
    combo->addItems(ClientLocations(m_session.strIniFileZentrale, cmd.sMandant));
}

// Read once for the article search, which copies it, in the background: a statement per group would
// hold up the first grid over a slow link. Whoever needs it first waits for it.
void TFrmMain::createGroupTree()
{
    // Without a database no load starts, and groupTree() returns the stored tree, which no load
    // has filled.
    if (!m_session.bDatabaseConnected)
        return;
    m_groupTreeLoad = std::make_unique<BackgroundGroupTree>(
        ADOConnection1,
        GroupSortColumns{m_session.sArtOberGruSort, m_session.sArtGruSort, m_session.sArtUntGruSort});
}

const std::vector<GroupNode>& TFrmMain::groupTree()
{
    if (m_groupTreeLoad) {
        m_groupTreeLoad->waitUntilDone();
        // Moving the load out empties m_groupTreeLoad, so later calls neither wait nor repeat its
        // messages; the load object is destroyed at the end of this block.
        const std::unique_ptr<BackgroundGroupTree> load = std::move(m_groupTreeLoad);
        m_groupTree = load->tree().nodes;
        for (const BackgroundGroupTree::Message& message : load->messages())
            Feedback().showMessage(message.kind, message.text, mbOK);
    }
    return m_groupTree;
}

void TFrmMain::applyCentralDispoOptions()
{
    // Not central unless the installation's options say so; with no database the panel stays under
    // user control.
    bool central = false;
    if (m_session.bDatabaseConnected) {
        try {
            const InstallationOptions installation = ReadInstallationOptions(*qry1, m_options->options());
            central = installation.central;
            if (central)
                m_options->setOptions(installation.options);
        } catch (const SilentAbort&) {
            CloseQuery(qry1);
        }
    }
    m_options->setCentrallyControlled(central);
}

void TFrmMain::runAutomaticMode()
{
    const auto hideProgress = qScopeGuard([this] { SetProgress(0); });
    const CommandLineOptions& cmd = m_session.commandLine;
    // Only when the command line asks for a single article; the guard still hides the progress
    // bar.
    if (!cmd.bAutoEinzelnerArtikel)
        return;
    // AutomaticModePeriod receives the date bar's current period along with the command line.
    const DispoPeriod period =
        AutomaticModePeriod(cmd, DispoPeriod{m_dateBar->dateFrom(), m_dateBar->dateTo()});
    m_dateBar->setDateFrom(period.from);
    m_dateBar->setDateTo(period.to);
    m_articleBar->setArticleNumber(cmd.sAutoArtNr);
    try {
        // Each silent abort is swallowed separately, so a failed figure display still lets the
        // grid be laid out and computed, and the Dispo page is shown either way.
        ShowArticleFigures(cmd.sAutoArtNr);
    } catch (const SilentAbort&) {
    }
    LayoutDispoGrid();
    // Set before RunDispo, as the shortage list and module requests do as well.
    m_keepHandedOverPeriod = true;
    try {
        RunDispo(m_dateBar->branchCombo()->currentText());
    } catch (const SilentAbort&) {
    }
    m_pageButtons->press(ArticlePage::Dispo);
    m_pages->showPage(ArticlePage::Dispo);
    m_pages->grid()->setFocus();
}
