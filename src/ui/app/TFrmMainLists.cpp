// The main window's movement pages: the order list and timeline, the day view opened from a grid day,
// the mouse wheel on the grid and the timeline, and the request to open an order in the order module.
#include "core/app/Today.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/TDM.h"
#include "core/lists/BackgroundOrderList.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/OptionsPanel.h"
#include "ui/dispo/PageButtons.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"
#include "ui/lists/ProductionPage.h"
#include "ui/lists/PurchaseOrdersPage.h"
#include "ui/lists/TransportsPage.h"
#include "ui/lists/VehicleTripsPage.h"

#include <QApplication>
#include <QEventLoop>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

void TFrmMain::connectListPages()
{
    DayViewPage* dayView = m_pages->dayView();
    dayView->setConnection(&ADOConnection1, this);
    connect(dayView, &DayViewPage::backRequested, this, [this] { runAction([this] { dayViewBack(); }); });
    connect(dayView, &DayViewPage::dayStepped, this, [this] {
        // Without a day table only the date moves.
        if (m_FDispo.empty())
            return;
        runAction([this] {
            LoadDayView();
            m_pages->dayView()->showOrdersTab();
        });
    });
    connect(dayView, &DayViewPage::openOrderRequested, this, &TFrmMain::OpenOrderInOrderModule);
    connect(m_pages->orders(), &OrdersPage::openOrderRequested, this, &TFrmMain::OpenOrderInOrderModule);
    const auto checkOrderFromList = [this](int auftrNr) { runAction([this, auftrNr] { checkOrder(auftrNr); }); };
    connect(m_pages->orders(), &OrdersPage::orderCheckRequested, this, checkOrderFromList);
    connect(dayView, &DayViewPage::orderCheckRequested, this, checkOrderFromList);
    TransportsPage* transports = m_pages->transports();
    transports->setConnection(&ADOConnection1, this);
    connect(transports, &TransportsPage::transportOrderRequested, this, &TFrmMain::ShowTransportOrder);
    m_pages->purchases()->setConnection(&ADOConnection1, this);
    m_pages->production()->setConnection(&ADOConnection1, this);
    m_pages->vehicleTrips()->setConnection(&ADOConnection1, this);
    connect(m_pages->vehicleTrips(), &VehicleTripsPage::backRequested, this,
            [this] { runAction([this] { dayViewBack(); }); });
}

// The purchase, production and vehicle pages read their lists whenever they are shown.
void TFrmMain::loadArticlePage(ArticlePage page)
{
    const QString article = m_articleBar->articleNumber();
    const QString profile = m_session.profileFiles.strUserGridProfile;
    switch (page) {
    case ArticlePage::Bestellungen:
        m_pages->purchases()->setGridProfile(profile);
        m_pages->purchases()->load(article);
        break;
    case ArticlePage::Fertigung:
        m_pages->production()->setGridProfile(profile);
        m_pages->production()->load(article, Today());
        break;
    case ArticlePage::Fahrzeuge:
        m_pages->vehicleTrips()->setGridProfile(profile);
        m_pages->vehicleTrips()->load(article);
        break;
    default:
        break;
    }
}

// At the end of every computation: the transports of the article in the period, when they are shown at
// all; the page button appears only when there are some. An error was shown; the grid still follows.
// The page is not emptied first: switched off it keeps its list, and the chain panel stays on its chain.
void TFrmMain::loadTransports(const MovementContext& context)
{
    m_pageButtons->setTransportsVisible(false);
    TransportsPage* page = m_pages->transports();
    if (!context.options.isOn(DispoOption::Transporte))
        return;
    page->setGridProfile(m_session.profileFiles.strUserGridProfile);
    try {
        page->LoadTransports(context.artNr, context.branch, context.from, context.to);
    } catch (const SilentAbort&) {
    }
    m_pageButtons->setTransportsVisible(page->rowCount() > 0);
}

void TFrmMain::showOrderList(const QDate& periodStart, const QDate& today)
{
    OrdersPage* orders = m_pages->orders();
    orders->setGridProfile(m_session.profileFiles.strUserGridProfile);
    orders->showList(*DM->SQLAuftr, periodStart, today);
    // The timeline opens on the day the planner is at in the grid.
    const DispoGrid* grid = m_pages->grid();
    orders->showTimeline(m_orderTimeline, grid->dayOfColumn(grid->currentColumn()));
    orders->setNow(QDateTime(Today(), QTime::currentTime()));
}

void TFrmMain::grfDispoDblClick(int column)
{
    if (m_FDispo.empty() || column < 0 || column >= static_cast<int>(m_FDispo.size()))
        return;
    runAction([this, column] { openDayView(m_FDispo[static_cast<size_t>(column)].Datum); });
}

void TFrmMain::openDayView(const QDate& day)
{
    m_DispoTagesanzeiger = day;
    // The page buttons show none of their pages while the day view is up.
    m_pageButtons->releaseAll();
    m_pages->showDayView();
    m_articleBar->setResolutionVisible(false);
    m_pages->dayView()->setDay(day);
    LoadDayView();
    m_pages->dayView()->showOrdersTab();
}

void TFrmMain::LoadDayView()
{
    DayViewPage* dayView = m_pages->dayView();
    dayView->setGridProfile(m_session.profileFiles.strUserGridProfile);
    dayView->LoadDayView(m_articleBar->articleNumber(), dayViewOptions(), Today());
}

DayViewOptions TFrmMain::dayViewOptions() const
{
    const DispoOptions options = m_options->options();
    return {options.isOn(DispoOption::Angebote), options.isOn(DispoOption::WerkstattInAuftragstabelle),
            options.isOn(DispoOption::WerkstattOhneVorAuftr)};
}

void TFrmMain::dayViewBack()
{
    showArticlePage(ArticlePage::Dispo);
    m_pageButtons->press(ArticlePage::Dispo);
    btnRefreshClick();
}

bool TFrmMain::handleWheel(QWheelEvent* event)
{
    if (LMDPageControl1->currentWidget()->objectName() != QLatin1String("tsEinzelnerArtikel"))
        return false;
    const QString page = m_pages->currentWidget()->objectName();
    if (page == QLatin1String("tsAuftr") && m_pages->orders()->timelineShown())
        return m_pages->orders()->timeline()->wheelStep(event->angleDelta().y(), event->modifiers(),
                                                        event->globalPosition());
    if (page != QLatin1String("tsDispo") || !m_pages->grid()->wheelStep(event->angleDelta().y()))
        return false;
    QApplication::processEvents();
    return true;
}

bool TFrmMain::showPageByCaption(const QString& caption, const QDate& day)
{
    struct Named
    {
        const char* caption;
        ArticlePage page;
    };
    static const Named kPages[] = {
        {"Dispo", ArticlePage::Dispo},           {"Aufträge", ArticlePage::Auftraege},
        {"Grafik", ArticlePage::Auftraege},      {"Bestellungen", ArticlePage::Bestellungen},
        {"Transporte", ArticlePage::Transporte}, {"Fertigung", ArticlePage::Fertigung},
        {"Fahrzeuge", ArticlePage::Fahrzeuge},
    };
    if (caption.compare(QStringLiteral("Tagesanzeiger"), Qt::CaseInsensitive) == 0) {
        const QDate shown = day.isValid() ? day : (m_FDispo.empty() ? QDate() : m_FDispo.front().Datum);
        if (!shown.isValid())
            return false;
        runAction([&] { openDayView(shown); });
        return true;
    }
    for (const Named& named : kPages) {
        if (caption.compare(QString::fromUtf8(named.caption), Qt::CaseInsensitive) != 0)
            continue;
        m_pageButtons->press(named.page);
        runAction([&] { showArticlePage(named.page); });
        // A picture shows the list, not the reading of it.
        if (orderListLoading()) {
            QEventLoop loaded;
            connect(m_orderListLoad, &BackgroundOrderList::finished, &loaded, &QEventLoop::quit);
            loaded.exec();
        }
        if (caption.compare(QStringLiteral("Grafik"), Qt::CaseInsensitive) == 0)
            m_pages->orders()->findChild<QTabWidget*>()->setCurrentIndex(1);
        return true;
    }
    return false;
}
