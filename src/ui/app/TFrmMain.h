#pragma once

#include "core/app/Session.h"
#include "core/app/WindowState.h"
#include "core/data/DatabaseConnection.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/PeriodRules.h"
#include "core/dispo/ShortageScan.h"
#include "core/lists/DayView.h"
#include "core/lists/PlannerTimeline.h"
#include "core/search/GroupTree.h"
#include "ui/dispo/PageButtons.h"

#include <QDate>
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <memory>

class ArticleBar;
class BackgroundGroupTree;
class BackgroundOrderList;
class BackgroundShortageScan;
struct CheckedPosition;
struct OrderCheckRequest;
struct SourcesRequest;
class OrderCheckDialog;
class LinesCheckDialog;
class ArticlePageArea;
class DateBar;
class LegendPanel;
class MainStatusBar;
class OptionsPanel;
class PageButtons;
class QPushButton;
class QStackedWidget;
class QWheelEvent;
class SilentAbort;
class Query;
class TDM;
class TDlgMArtFilBest;
class TDlgSuchMArt;
struct MainMenuActions;
class QUrl;
class QSystemTrayIcon;
class RequestEndpoint;
struct SuiteWindow;

// What the program start hands the main window: its arguments, where it lives and what day it is.
struct StartupEnvironment
{
    QStringList arguments; // without the program name
    QString programFolder; // folder of the program file
    QString translationsFolder;
    QDate today;
};

// The availability display's main window. Creation reads the command line and the configuration,
// connects and logs in; the first showing lays the window out and, in automatic mode, shows an article.
class TFrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFrmMain(const StartupEnvironment& environment, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // True when start-up ended the program (failed login, refused database type, accepted update):
    // the window is then never shown.
    bool startupEnded() const { return m_startupEnded; }
    // The program's exit status when start-up ended it: 0 when it ended as asked (a cancelled login on a
    // database that answers, an accepted update), 1 when it could not start (configuration, database),
    // 2 when the command line's login was refused.
    int startupExitCode() const { return m_startupExitCode; }
    const Session& session() const { return m_session; }
    bool bFormIsCreated() const { return m_bFormIsCreated; }

    void SetProgress(int percent);
    // Exactly this size, never fitted to the desktop (for pictures of the program).
    void setExactSize(const QSize& size);

    // For pictures of the program: shows a page by its button's caption ("Dispo", "Aufträge",
    // "Bestellungen", "Transporte", "Fertigung", "Fahrzeuge"), "Grafik" (the order timeline) or
    // "Tagesanzeiger" (the day view of `day`, else of the period start). False for an unknown page.
    bool showPageByCaption(const QString& caption, const QDate& day = {});
    // The article search as "Suchen" opens it, not yet shown (also for its picture).
    std::unique_ptr<TDlgSuchMArt> createArticleSearch();
    // The answer of "Auftrag prüfen" for the order, not yet shown; none when there is no answer (said).
    std::unique_ptr<OrderCheckDialog> createOrderCheck(int auftrNr);
    // "Anfrage prüfen" with the lines typed last, not yet shown.
    std::unique_ptr<LinesCheckDialog> createLinesCheck();
    // Where missing pieces may come from, for the order check and the shortage list.
    SourcesRequest sourcesRequest() const;
    OrderCheckRequest orderCheckRequest() const;
    // The branch stock dialog of the article shown, as its button opens it, not yet shown.
    std::unique_ptr<TDlgMArtFilBest> createBranchStock();

    // Recomputes the day table for the article field, the period fields and `branch`.
    void RunDispo(const QString& branch);
    // The article's stock figures beside the grid; returns the type text.
    QString ShowArticleFigures(const QString& artNr);

    const std::vector<TATDispo>& FDispo() const { return m_FDispo; }
    const StockFigures& stock() const { return m_stock; }
    double scaleReference() const { return m_scaleReference; }
    const TimelineData& orderTimeline() const { return m_orderTimeline; }
    // The order list is being read in the background for its page.
    bool orderListLoading() const;
    // The article groups; waits while they are still being read.
    const std::vector<GroupNode>& groupTree();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildArticlePage();
    void connectControls();

    // creation
    void restoreWindowState();
    void fitFrameIntoDesktop();
    void runCreationBlock();
    void readCommandLine();
    void switchLanguage();
    bool readConfiguration();
    void MakeADOConnectionString();
    void ReadDatabaseSettings();
    bool ShowDlgAnmeldung();
    void readMultiWarehouseSetting();

    // showing
    void FormShow();
    void CheckForUpdate();
    void readTimelineSettings();
    void FillBranchList();
    void fillLocationList();
    void createGroupTree();
    void applyCentralDispoOptions();
    void runAutomaticMode();

    // closing
    void writeTimelineSettings();
    WindowState currentWindowState() const;

    void btnRefreshClick();
    void btnEinzelnerArtikelRefreshClick();
    void btnEinzelnerArtikelHeuteClick();
    void ApplyPeriodChoice();
    void cboMandantenLocationsCloseUp(int index, const QString& text);
    Period readPeriod();
    static QString chooseArticleHint();
    bool takeKnownArticle(MovementContext& context);
    std::vector<QStringList> refreshStatements(const MovementContext& context) const;
    void showNoArticle(const QString& gridText);
    void computeDispo(const QString& branch);
    void refreshFailed(const SilentAbort& abort);
    void showPeriodChoice();
    // The period choice ticked, else the one ticked last (hidden while the dates show another span).
    int periodChoice() const;
    void CheckDispoPeriod();
    bool askPeriodExtension();
    void LayoutDispoGrid();
    void showArticlePage(ArticlePage page);
    void loadPendingOrderList();
    void orderListArrived(bool done);
    void dropOrderListLoad();
    // The status bar's "Abbrechen" while a scan or the order list runs.
    void updateCancellable();
    void grfDispoDblClick(int column);
    bool handleWheel(QWheelEvent* event);

    // the order list page and the day view
    void connectListPages();
    void showOrderList(const QDate& periodStart, const QDate& today);
    void openDayView(const QDate& day);
    void LoadDayView();
    void dayViewBack();
    DayViewOptions dayViewOptions() const;
    void OpenOrderInOrderModule(int auftrNr, int posNr, int untPosNr);
    void loadTransports(const MovementContext& context);
    void loadArticlePage(ArticlePage page);
    void ShowTransportOrder(int zuTranspAuftrNr);
    void runAction(const std::function<void()>& action);
    MovementContext movementContext(const QString& branch) const;

    // Commands whose work arrives with a later part of the program say so in the status bar.
    void notYetAvailable(const QString& what);

    // the branch stock dialog of the current article
    void showBranchStock();

    // whether an order can be served
    void checkOrder(int proposed = 0);
    void checkLines();
    int proposedOrder() const;
    void showCheckedPosition(const CheckedPosition& position);

    // the articles that run short, or are free, in the period
    void showShortages();
    void showFreeArticles();
    ShortageScanRequest scanRequest(Period& period, QString& branch);
    BackgroundShortageScan* prepareScan(const QString& cancelledText, const Period& period,
                                        const QString& branch,
                                        const std::function<QString(const BackgroundShortageScan&)>& choose);

    // among the suite's modules
    void connectSuiteCommands(const MainMenuActions& menu);
    void ButtonFremdAnwendungDispoClick();
    QString answerRequest(const QString& text);
    QString handleRequest(const QString& text);
    void openHelpAddress(const QUrl& address);
    void createTrayIcon();
    void startRequestEndpoint();
    std::vector<SuiteWindow> announcedWindows() const;
    void bringToFront(const SuiteWindow& window);
    void searchArticle();
    void toggleOptionsPanel();
    void toggleLegendPanel();

    StartupEnvironment m_environment;
    Session m_session;
    QString sProgVersion;
    QString strProgKurzname;
    bool m_bFormIsCreated = false;
    bool m_startupEnded = false;
    int m_startupExitCode = 0;
    bool m_shownOnce = false;
    bool m_frameFitted = false;
    std::optional<WindowState> m_restoredState;

    DatabaseConnection ADOConnection1;
    TDM* DM = nullptr;
    std::unique_ptr<DispoEngine> m_engine;
    std::vector<TATDispo> m_FDispo;
    StockFigures m_stock;
    double m_scaleReference = 0;
    TimelineData m_orderTimeline;
    struct OrderListRequest
    {
        MovementContext context;
        QDate today;
    };
    std::optional<OrderListRequest> m_pendingOrderList; // read when the order list page is next shown
    BackgroundOrderList* m_orderListLoad = nullptr;
    quint64 m_orderListRequests = 0; // order lists asked for so far
    quint64 m_loadingOrderList = 0;  // the one being read
    bool m_orderListCancelled = false;
    QDate m_periodStart;
    QString m_computedArticle;                // the article of the day table
    QString m_figuresArticle;                 // the article the figures beside the grid were read for
    QString m_gridHint = chooseArticleHint(); // what the grid says while it has no day table
    QString m_articleRefusal;                 // why the last refresh showed no article, when it was refused
    QString m_requestRefusal;                 // why the request being handled was not shown
    bool m_handlingRequest = false;
    quint64 m_builtTables = 0; // day tables computed so far
    int m_visibleDays = 31;    // the days that share the grid's width
    bool m_keepHandedOverPeriod = false;
    QString m_typedLines; // the lines of "Anfrage prüfen", kept for the next time

    int m_periodChoice = -1; // the choice ticked last, kept while none is ticked
    QDate m_markedFrom;      // the days a caller asked for, written bold in the grid
    QDate m_markedTo;

    QDate m_DispoTagesanzeiger;         // the day of the day view
    std::vector<GroupNode> m_groupTree; // the article groups, for the article search
    std::unique_ptr<BackgroundGroupTree> m_groupTreeLoad; // while they are read
    QStringList m_freeArticlesGroup;                      // the last choice of "Freie Artikel" in this run
    int m_freeArticlesMinimum = 1;
    Query* qry1 = nullptr; // the window's query for start-up reads and the header figures
    QTranslator m_translator;
    QTimer TimerVisible;

    MainStatusBar* m_statusBar = nullptr;
    DateBar* m_dateBar = nullptr;
    QStackedWidget* LMDPageControl1 = nullptr;
    PageButtons* m_pageButtons = nullptr;
    ArticleBar* m_articleBar = nullptr;
    ArticlePageArea* m_pages = nullptr;
    OptionsPanel* m_options = nullptr;
    LegendPanel* m_legend = nullptr;
    QPushButton* ButtonFremdAnwendungDispo = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr; // never shown
    RequestEndpoint* m_requestEndpoint = nullptr;
};
