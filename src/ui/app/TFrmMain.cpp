/*
 * Builds the main window, connects its bars, pages and panels to their actions, fits the window
 * onto the desktop, and saves state when it closes. The constructor keeps a strict order: language
 * first, then the query, data module and engine, the widgets, the connections, the restored state,
 * a default period of today to today plus 90 days, and finally the creation block. Most control
 * signals go through runAction. An application-wide event filter catches wheel turns and Escape
 * for this window; the destructor removes it. Closing shuts the page queries and data sets and
 * writes the timeline settings. The window state is saved only if the close is accepted.
 */
#include "ui/app/TFrmMain.h"

#include "core/app/IniFile.h"
#include "core/app/ProgramVersion.h"
#include "core/app/WindowState.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/dispo/TDM.h"
#include "core/search/BackgroundGroupTree.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/FirstWindowPlacement.h"
#include "ui/app/MainMenu.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/PendingPaints.h"
#include "ui/app/ProfileKeys.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/LegendPanel.h"
#include "ui/dispo/OptionsPanel.h"
#include "ui/dispo/PageButtons.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"
#include "ui/lists/ProductionPage.h"
#include "ui/lists/PurchaseOrdersPage.h"
#include "ui/lists/VehicleTripsPage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

TFrmMain::TFrmMain(const StartupEnvironment& environment, QWidget* parent)
    : QMainWindow(parent), m_environment(environment)
{
    // Before the first widget is made, so that every text is made in the language asked for.
    switchLanguage();
    // The in-class initializer of m_gridHint ran before switchLanguage; computing it again gives
    // the chosen language.
    m_gridHint = chooseArticleHint(); // in the language just chosen
    qry1 = new Query(&ADOConnection1, QStringLiteral("qry1"), this);
    DM = new TDM(&ADOConnection1, this);
    m_engine = MakeProductionEngine();
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("VELMAR-Dispo"));
    buildWindow();
    connectControls();

    restoreWindowState();
    sProgVersion = ProgramVersion();
    strProgKurzname = QStringLiteral("VmDispo");
    m_bFormIsCreated = false;
    m_pages->showPage(ArticlePage::Dispo);
    m_dateBar->setDateFrom(m_environment.today);
    m_dateBar->setDateTo(m_environment.today.addDays(90));
    // Runs only after every widget and connection exists.
    runCreationBlock();
}

TFrmMain::~TFrmMain()
{
    // The filter sits on qApp, which outlives this window; removing it keeps events from reaching
    // a destroyed object.
    qApp->removeEventFilter(this);
}

void TFrmMain::buildWindow()
{
    const MainMenuActions menu = BuildMainMenu(menuBar());
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    m_dateBar = new DateBar(central);
    layout->addWidget(m_dateBar);

    LMDPageControl1 = new QStackedWidget(central);
    LMDPageControl1->setObjectName(QStringLiteral("LMDPageControl1"));
    LMDPageControl1->addWidget(buildArticlePage());
    layout->addWidget(LMDPageControl1, 1);
    setCentralWidget(central);

    // Floating panels over the page; placed when shown.
    m_options = new OptionsPanel(central);
    m_options->hide();
    m_legend = new LegendPanel(central);
    m_legend->hide();

    // Other suite modules put their requests into this button's caption; it must exist as a real
    // child but stay out of sight.
    ButtonFremdAnwendungDispo = new QPushButton(QStringLiteral("ButtonFremdAnwendungDispo"), central);
    ButtonFremdAnwendungDispo->setObjectName(QStringLiteral("ButtonFremdAnwendungDispo"));
    // A 1x1 geometry at (-2,-2) keeps the button a real, shown child but outside the visible area;
    // NoFocus keeps it out of tab order.
    ButtonFremdAnwendungDispo->setGeometry(-2, -2, 1, 1);
    ButtonFremdAnwendungDispo->setFocusPolicy(Qt::NoFocus);
    connectSuiteCommands(menu);

    // A first start fills at most the screen it opens on, its frame included.
    if (screen())
        setGeometry(
            FirstWindowGeometry(QSize(1400, 860), screen()->availableGeometry(), kAssumedWindowFrame));
    else
        resize(1400, 860);
}

void TFrmMain::setExactSize(const QSize& size)
{
    // Setting m_frameFitted makes fitFrameIntoDesktop return at once, so the picture keeps exactly
    // this size.
    m_frameFitted = true;
    resize(size);
}

// The window manager's frame is known only once the window is shown; a first or remembered placement that
// puts the title bar or the status bar beyond the desktop is corrected then, once.
void TFrmMain::fitFrameIntoDesktop()
{
    if (m_frameFitted || !isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    const QRect client = geometry();
    const QRect outer = frameGeometry();
    // Frame margins are the gap between outer and client rectangles: client top 130 against outer
    // top 100 means a 30 px title bar.
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    // m_frameFitted is set only after the frame is known, so an early call changes nothing and a
    // later one still fits once.
    if (frame.isNull())
        return; // not known yet
    m_frameFitted = true;
    const QRect fitted = FitFrameInside(client, frame, screen()->availableGeometry());
    if (fitted != client)
        setGeometry(fitted);
}

QWidget* TFrmMain::buildArticlePage()
{
    auto* page = new QWidget(LMDPageControl1);
    page->setObjectName(QStringLiteral("tsEinzelnerArtikel"));
    page->setWindowTitle(QStringLiteral("Artikel"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageButtons = new PageButtons(page);
    m_articleBar = new ArticleBar(page);
    m_pages = new ArticlePageArea(page);
    layout->addWidget(m_pageButtons);
    layout->addWidget(m_articleBar);
    layout->addWidget(m_pages, 1);
    return page;
}

void TFrmMain::connectControls()
{
    // On qApp the filter sees wheel and key events of every widget before the widget does.
    qApp->installEventFilter(this);
    connect(m_dateBar, &DateBar::closeRequested, this, &QWidget::close);
    connect(m_dateBar, &DateBar::legendToggleRequested, this, &TFrmMain::toggleLegendPanel);
    connect(m_articleBar, &ArticleBar::optionsToggleRequested, this, &TFrmMain::toggleOptionsPanel);
    connect(m_pageButtons, &PageButtons::pageChosen, this,
            [this](ArticlePage page) { runAction([this, page] { showArticlePage(page); }); });
    connectListPages();
    connect(m_pages->grid(), &DispoGrid::dayDoubleClicked, this, &TFrmMain::grfDispoDblClick);
    connect(m_pages->grid(), &DispoGrid::resolutionChanged, this, [this](const QString& text) {
        // The label is looked up by object name on each change.
        findChild<QLabel*>(QStringLiteral("labAufloesung"))->setText(text);
    });
    connect(m_dateBar, &DateBar::refreshRequested, this,
            [this] { runAction([this] { btnRefreshClick(); }); });
    connect(m_dateBar, &DateBar::periodChoiceClicked, this,
            [this] { runAction([this] { ApplyPeriodChoice(); }); });
    connect(m_dateBar, &DateBar::branchChosen, this, [this](const QString& branch) {
        m_session.sFiliale = branch;
        runAction([this] { btnRefreshClick(); });
    });
    connect(m_dateBar, &DateBar::locationChosen, this, [this](int index, const QString& text) {
        runAction([&] { cboMandantenLocationsCloseUp(index, text); });
    });
    connect(m_articleBar, &ArticleBar::refreshRequested, this,
            [this] { runAction([this] { btnEinzelnerArtikelRefreshClick(); }); });
    // Without a table the grid's header follows the period start as it is typed.
    connect(m_dateBar, &DateBar::dateFromEdited, this, [this] {
        // A computed day table keeps its layout; only an empty one follows the typed start.
        if (m_FDispo.empty())
            LayoutDispoGrid();
    });
    connect(m_articleBar, &ArticleBar::articleConfirmed, this,
            [this] { runAction([this] { btnRefreshClick(); }); });
    connect(m_articleBar, &ArticleBar::searchRequested, this,
            [this] { runAction([this] { searchArticle(); }); });
    connect(m_articleBar, &ArticleBar::branchStockRequested, this,
            [this] { runAction([this] { showBranchStock(); }); });
    connect(m_articleBar, &ArticleBar::todayRequested, this,
            [this] { runAction([this] { btnEinzelnerArtikelHeuteClick(); }); });
    connect(m_options, &OptionsPanel::displayOptionClicked, this,
            [this] { runAction([this] { btnEinzelnerArtikelRefreshClick(); }); });
    // The hint of "Aktualisieren" has always promised F5.
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this,
            [this] { runAction([this] { btnEinzelnerArtikelRefreshClick(); }); });

    TimerVisible.setObjectName(QStringLiteral("TimerVisible"));
    TimerVisible.setSingleShot(true);
    TimerVisible.setInterval(500);
    // After a start the timer stays active for 500 ms; its timeout does nothing but stop it.
    connect(&TimerVisible, &QTimer::timeout, &TimerVisible, &QTimer::stop);
}

void TFrmMain::notYetAvailable(const QString& what)
{
    m_statusBar->showMessage(what + QStringLiteral(": noch nicht verfügbar"), 5000);
}

void TFrmMain::SetProgress(int percent)
{
    m_statusBar->setProgress(percent);
    // Only a non-zero percentage flushes pending paints at once.
    if (percent != 0)
        PaintPendingNow();
}

// ---- closing --------------------------------------------------------------------------------------

void TFrmMain::closeEvent(QCloseEvent* event)
{
    // The page queries and data sets are closed before the base closeEvent decides. The timeline
    // settings are written even if the close is refused.
    m_pages->dayView()->closeQueries();
    m_pages->purchases()->closeQuery();
    m_pages->production()->closeQuery();
    m_pages->vehicleTrips()->closeQuery();
    CloseDataSets(this);
    writeTimelineSettings();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        SaveWindowState(currentWindowState());
}

void TFrmMain::writeTimelineSettings()
{
    const QString& profile = m_session.profileFiles.strUserProfile;
    // Nothing is written without a user profile or when user state is not stored.
    if (profile.isEmpty() || !UserStateStored())
        return;
    BusyCursor busy;
    IniFile ini(profile);
    // The values of the last build, or of the wheel since.
    const PlannerView* timeline = m_pages->orders()->timeline();
    ini.writeInteger(kDispoSection, kTimelineWidthKey, timeline->rowWidth());
    ini.writeInteger(kDispoSection, kTimelineUnitKey, timeline->cellMinutes());
}

WindowState TFrmMain::currentWindowState() const
{
    WindowState state;
    // normalGeometry keeps a maximized window's normal placement; the state codes are 2 maximized,
    // 1 minimized, 0 otherwise. The day view height comes from the restored state, else -1.
    state.geometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    state.windowState = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    state.dayViewTopHeight = m_restoredState ? m_restoredState->dayViewTopHeight : -1;
    state.periodChoice = periodChoice();
    state.options = RememberedDispoOptions(m_options->options());
    return state;
}

// ---- keys and panels ------------------------------------------------------------------------------

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only events for widgets inside this window count, and a handled wheel turn is swallowed.
        if (widget && widget->window() == this && handleWheel(static_cast<QWheelEvent*>(event)))
            return true;
    }
    // Escape anywhere in the window closes it, before the focused control sees the key.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // While a popup is open, Escape goes to the popup, so it closes that first instead of the
        // window.
        if (widget && widget->window() == this && !QApplication::activePopupWidget()) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmMain::toggleOptionsPanel()
{
    // The panel is a child of the central widget, so positions are mapped there. adjustSize runs
    // before move so the current size is used. The panel's left edge sits under the options
    // button, 3 px below the article bar.
    const QPoint buttonLeft = m_articleBar->optionsButton()->mapTo(centralWidget(), QPoint(0, 0));
    const QPoint belowInfo = m_articleBar->mapTo(centralWidget(), QPoint(0, m_articleBar->height()));
    m_options->adjustSize();
    m_options->move(buttonLeft.x(), belowInfo.y() + 3);
    m_options->setVisible(!m_options->isVisible());
    m_options->raise();
}

void TFrmMain::toggleLegendPanel()
{
    const QPoint pagesTop = LMDPageControl1->mapTo(centralWidget(), QPoint(0, 0));
    const QPoint rightPanel = m_dateBar->topRightPanel()->mapTo(centralWidget(), QPoint(0, 0));
    m_legend->adjustSize();
    // The legend's right edge meets the left edge of the date bar's top-right panel, clamped at 0.
    // A panel at x 900 and a legend 250 wide give x 650; a legend 1000 wide gives 0.
    m_legend->move(qMax(0, rightPanel.x() - m_legend->width()), pagesTop.y());
    m_legend->setVisible(!m_legend->isVisible());
    m_legend->raise();
}
