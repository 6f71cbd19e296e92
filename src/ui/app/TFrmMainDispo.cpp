// The main window's availability display: the two refresh operations, the period rules of the date
// bar, the options that refresh at once, the client locations and the page change.
#include "core/app/ClientFiles.h"
#include "core/app/SessionSetup.h"
#include "core/app/StartupPeriod.h"
#include "core/app/Today.h"
#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/PeriodRules.h"
#include "core/dispo/StoredKeys.h"
#include "core/dispo/TDM.h"
#include "core/lists/BackgroundOrderList.h"
#include "core/lists/Transports.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/OptionsPanel.h"
#include "ui/dispo/PageButtons.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/TransportsPage.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QWheelEvent>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

} // namespace

QString TFrmMain::chooseArticleHint()
{
    return Text::tr("Kein Artikel gewählt: Artikelnummer eingeben und Enter drücken oder über "
                    "„Suchen“ einen Artikel wählen.");
}

MovementContext TFrmMain::movementContext(const QString& branch) const
{
    MovementContext c;
    c.artNr = m_articleBar->articleNumber();
    c.from = m_dateBar->dateFrom();
    c.to = m_dateBar->dateTo();
    c.branch = branch;
    c.options = m_options->options();
    c.mietVerkauf = c.options.isOn(DispoOption::MietVerkauf);
    c.bMultiLager = m_session.bMultiLager;
    c.bDispoCheckOhneVergangene = m_session.bDispoCheckOhneVergangene;
    c.sRepaZeitVon = m_session.sRepaZeitVon;
    c.sRepaZeitBis = m_session.sRepaZeitBis;
    return c;
}

bool TFrmMain::askPeriodExtension()
{
    const QDate start = m_dateBar->dateFrom();
    if (MsgBox(PeriodExtensionQuestion(start, m_dateBar->dateTo()), {}, MsgKind::Confirmation,
               mbYes | mbAbort) != mbYes)
        return false;
    m_dateBar->setDateTo(start.addDays(42));
    m_dateBar->setPeriodChoice(kSixWeeksChoice);
    return true;
}

// The period as typed. A text that is no date ends the action with the field's own message; an empty
// end takes the start.
Period TFrmMain::readPeriod()
{
    DateEdit* fromField = m_dateBar->dateFromEdit();
    const QDate start = fromField->checkedDate();
    if (!start.isValid()) {
        MsgBox(Text::tr("Bitte geben Sie das Datum ein, ab dem die Dispo angezeigt wird."), {},
               MsgKind::Error);
        fromField->setFocus(Qt::OtherFocusReason);
        throw SilentAbort();
    }
    if (!m_dateBar->dateToEdit()->checkedDate().isValid())
        m_dateBar->setDateTo(start);
    return {start, m_dateBar->dateTo()};
}

void TFrmMain::CheckDispoPeriod()
{
    if (!m_bFormIsCreated)
        return;
    readPeriod();
    // A period handed over by the suite is shown as asked for, once, its days sharing the grid's width;
    // later refreshes follow the choice. An open end such as 31.12.9999 is refused, not computed; it is
    // judged as handed over, since a date field cannot hold a five-digit year.
    if (std::exchange(m_keepHandedOverPeriod, false)) {
        const DispoPeriod handedOver =
            AutomaticModePeriod(m_session.commandLine, {m_dateBar->dateFrom(), m_dateBar->dateTo()});
        const QString tooLong = PeriodTooLongMessage(handedOver.from, handedOver.to);
        if (!tooLong.isEmpty()) {
            MsgBox(tooLong, {}, MsgKind::Error);
            throw SilentAbort();
        }
        const qint64 days = m_dateBar->dateFrom().daysTo(m_dateBar->dateTo()) + 1;
        if (days > 0)
            m_visibleDays = static_cast<int>(std::min<qint64>(days, std::numeric_limits<int>::max()));
        return;
    }
    if (m_dateBar->dateTo() < m_dateBar->dateFrom() && !askPeriodExtension())
        return;
    const int choice = periodChoice();
    const QDate start = m_dateBar->dateFrom();
    if (start.daysTo(m_dateBar->dateTo()) + 1 > 0) {
        m_dateBar->setDateTo(PeriodEndForChoice(start, m_dateBar->dateTo(), choice));
        m_visibleDays = GetPeriodDays(choice);
    }
}

void TFrmMain::RunDispo(const QString& branch)
{
    m_pages->grid()->forgetPressPosition();
    CheckDispoPeriod();
    try {
        computeDispo(branch);
    } catch (const SilentAbort& abort) {
        refreshFailed(abort);
        showPeriodChoice();
        throw;
    }
    showPeriodChoice();
}

// A refresh that stopped on the way (the server lost, a statement that ends the action) has said why.
// The grid then keeps no figures under dates they were not read for: it is emptied under the dates as
// asked, so that the next refresh asks for them again, and the progress bar is reset.
void TFrmMain::refreshFailed(const SilentAbort& abort)
{
    SetProgress(0);
    if (abort.kind() == AbortKind::LostServer || !ADOConnection1.isConnected())
        showNoArticle(Text::tr("Keine Verbindung zur Datenbank."));
    else if (abort.kind() == AbortKind::FailedStatement)
        showNoArticle(Text::tr("Die Dispo konnte nicht berechnet werden."));
    else
        LayoutDispoGrid(); // refused: said, and the grid already shows what it should
}

void TFrmMain::computeDispo(const QString& branch)
{
    BusyCursor busy;
    // An order list still being read belongs to the table this refresh replaces.
    dropOrderListLoad();
    SetProgress(10);
    MovementContext context = movementContext(m_session.bMultiLager ? branch : QString());
    if (context.to < context.from) {
        if (!askPeriodExtension()) {
            SetProgress(0);
            LayoutDispoGrid();
            return;
        }
        CheckDispoPeriod();
        context = movementContext(m_session.bMultiLager ? branch : QString());
    }
    const FetchAhead ahead(&ADOConnection1, refreshStatements(context));
    if (!takeKnownArticle(context)) {
        SetProgress(0);
        throw SilentAbort();
    }
    const QDate today = Today();
    BuildDispoResult result = BuildDispo(*DM, *m_engine, context, today, 0, kPeriodEndTimeMs);
    // Statements that failed because the server went away were said; what was read is not the article.
    if (!ADOConnection1.isConnected())
        throw SilentAbort(LostServerMessage(), AbortKind::LostServer);
    bool newPeriod = false;
    if (result.outcome == BuildOutcome::NoKindSelected) {
        // The standard kinds are switched on without starting another refresh.
        DispoOptions options = m_options->options();
        for (DispoOption o : {DispoOption::Auftr, DispoOption::Intern, DispoOption::Aktiv})
            options.set(o, true);
        m_options->setOptions(options);
    } else if (result.outcome == BuildOutcome::Built) {
        m_gridHint.clear();
        ++m_builtTables;
        m_computedArticle = context.artNr;
        m_FDispo = std::move(result.FDispo); // a long period holds hundreds of thousands of day items
        m_stock = result.stock;
        m_scaleReference = result.scaleReference;
        newPeriod = std::exchange(m_periodStart, context.from) != context.from;
        // Only the order list page shows the order list: it is read when that page is next shown.
        m_pendingOrderList = OrderListRequest{context, today};
        loadTransports(context);
    }
    showArticlePage(ArticlePage::Dispo);
    SetProgress(0);
    LayoutDispoGrid();
    // A new period starts with today as the current day when it is shown, else with its first day.
    if (newPeriod) {
        const qint64 todayColumn = context.from.daysTo(today);
        const bool shown = todayColumn >= 0 && todayColumn < static_cast<qint64>(m_FDispo.size());
        m_pages->grid()->setCurrentColumn(shown ? static_cast<int>(todayColumn) : 0);
    }
}

// What a refresh reads for the article as typed: its spelling, the computation and the transport list.
std::vector<QStringList> TFrmMain::refreshStatements(const MovementContext& context) const
{
    std::vector<QStringList> statements = StoredKeyStatements(context.artNr, QString());
    for (QStringList& statement : DispoStatements(context))
        statements.push_back(std::move(statement));
    if (context.options.isOn(DispoOption::Transporte))
        statements.push_back(TransportListStatement(context.artNr, context.branch, context.from, context.to));
    return statements;
}

// A grid of zeros for an article the database does not have would read as "fully booked": such an
// article is said and the grid is emptied. A known one is taken as the database spells it.
bool TFrmMain::takeKnownArticle(MovementContext& context)
{
    m_articleRefusal.clear();
    if (context.artNr.trimmed().isEmpty()) {
        showNoArticle(chooseArticleHint());
        return false;
    }
    const std::optional<QString> stored = StoredArticleNumber(ADOConnection1, context.artNr);
    if (!stored) {
        m_articleRefusal = UnknownArticleMessage(context.artNr);
        showNoArticle(m_articleRefusal);
        MsgBox(m_articleRefusal, {}, MsgKind::Error);
        return false;
    }
    if (*stored != context.artNr && m_articleBar->articleNumber() == context.artNr)
        m_articleBar->setArticleNumber(*stored);
    context.artNr = *stored;
    return true;
}

void TFrmMain::showNoArticle(const QString& gridText)
{
    m_gridHint = gridText;
    m_FDispo.clear();
    // The next table is a new period, whatever its start: it opens on today.
    m_periodStart = QDate();
    m_computedArticle.clear();
    dropOrderListLoad();
    m_pendingOrderList.reset();
    m_pages->orders()->clear();
    m_pages->transports()->clear();
    m_pageButtons->setTransportsVisible(false);
    m_figuresArticle.clear();
    m_articleBar->showFigures(ArticleFigures{});
    showArticlePage(ArticlePage::Dispo);
    m_pageButtons->press(ArticlePage::Dispo);
    LayoutDispoGrid();
}

QString TFrmMain::ShowArticleFigures(const QString& artNr)
{
    m_figuresArticle = artNr;
    // Without an article the sums would read "0", as if it had no stock.
    if (artNr.trimmed().isEmpty()) {
        m_articleBar->showFigures(ArticleFigures{});
        return QString();
    }
    // A failing statement leaves the figures it did not reach as they were.
    ArticleFigures figures = m_articleBar->figures();
    const auto show = qScopeGuard([&] { m_articleBar->showFigures(figures); });
    ::ShowArticleFigures(*qry1, artNr, m_session.sFiliale, m_session.bMultiLager,
                         m_options->options().isOn(DispoOption::SummenFertigung), figures);
    return figures.typeText;
}

void TFrmMain::btnRefreshClick()
{
    if (LMDPageControl1->currentWidget()->objectName() != QLatin1String("tsEinzelnerArtikel"))
        return;
    RunDispo(m_dateBar->branchCombo()->currentText());
    // A computation that stopped early leaves the grid on its article; the figures stay with it. An
    // article the database does not have keeps them empty.
    if (m_FDispo.empty() && !m_articleRefusal.isEmpty())
        m_articleBar->showFigures(ArticleFigures{});
    else
        ShowArticleFigures(m_FDispo.empty() ? m_articleBar->articleNumber() : m_computedArticle);
    m_pageButtons->press(ArticlePage::Dispo);
}

void TFrmMain::btnEinzelnerArtikelRefreshClick()
{
    RunDispo(m_dateBar->branchCombo()->currentText());
    m_pageButtons->press(ArticlePage::Dispo);
    // The figures beside the grid always belong to the article the grid shows.
    if (!m_FDispo.empty() && m_computedArticle != m_figuresArticle)
        ShowArticleFigures(m_computedArticle);
}

void TFrmMain::ApplyPeriodChoice()
{
    if (!m_bFormIsCreated)
        return;
    const Period typed = readPeriod();
    m_dateBar->setDateTo(PeriodEndForChoice(typed.from, typed.to, periodChoice()));
    btnRefreshClick();
}

void TFrmMain::btnEinzelnerArtikelHeuteClick()
{
    const Period typed = readPeriod();
    const Period period = TodayPeriod(typed.from, typed.to, Today());
    m_dateBar->setDateFrom(period.from);
    m_dateBar->setDateTo(period.to);
    btnEinzelnerArtikelRefreshClick();
}

void TFrmMain::cboMandantenLocationsCloseUp(int index, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString iniFile = IniFileForLocation(m_session.strIniFileZentrale, index, text);
    if (!ReadMainConfiguration(m_session, iniFile, m_environment.programFolder)) {
        // An unknown database type ends the program, as at start-up: going on would query the old
        // connection with another installation's settings.
        ADOConnection1.close();
        close();
        throw SilentAbort();
    }
    ADOConnection1.close();
    if (!ConnectDatabase(m_session, ADOConnection1, iniFile))
        m_statusBar->showMessage(Text::tr("Keine Verbindung zur Datenbank."));
    m_statusBar->setDatabase(m_session.ini.strDataBase);
    btnRefreshClick();
}

void TFrmMain::showArticlePage(ArticlePage page)
{
    if (page == ArticlePage::Auftraege)
        loadPendingOrderList();
    m_pages->showPage(page);
    loadArticlePage(page);
    // The resolution belongs to the day grid and is shown only with it.
    m_articleBar->setResolutionVisible(page == ArticlePage::Dispo);
}

// The order list and the order timeline for the last computation's period and options, read in the
// background: the window goes on meanwhile, and "Abbrechen" in the status bar stops the reading (the list
// is then read the next time its page is shown).
void TFrmMain::loadPendingOrderList()
{
    if (!m_pendingOrderList || (orderListLoading() && m_loadingOrderList == m_orderListRequests))
        return;
    if (!m_orderListLoad) {
        m_orderListLoad = new BackgroundOrderList(&ADOConnection1, this);
        connect(m_orderListLoad, &BackgroundOrderList::finished, this,
                [this](bool done) { runAction([this, done] { orderListArrived(done); }); });
        connect(m_statusBar, &MainStatusBar::cancelRequested, this, [this] {
            if (!orderListLoading())
                return;
            m_orderListCancelled = true;
            m_orderListLoad->cancel();
        });
    }
    m_loadingOrderList = m_orderListRequests;
    m_orderListCancelled = false;
    m_pages->orders()->clear();
    m_statusBar->showMessage(Text::tr("Die Aufträge werden gelesen …"));
    m_statusBar->setCancellable(true);
    m_orderListLoad->start(m_pendingOrderList->context, m_pendingOrderList->today, m_orderTimeline);
}

bool TFrmMain::orderListLoading() const
{
    return m_orderListLoad && m_orderListLoad->isRunning();
}

void TFrmMain::orderListArrived(bool done)
{
    updateCancellable();
    if (!done) {
        if (std::exchange(m_orderListCancelled, false))
            m_statusBar->showMessage(Text::tr("Das Lesen der Aufträge wurde abgebrochen."));
        else
            m_statusBar->clearMessage(); // superseded by a refresh
        return;
    }
    m_statusBar->clearMessage();
    BackgroundOrderList::Result result = std::move(m_orderListLoad->result());
    if (!m_pendingOrderList || m_loadingOrderList != m_orderListRequests)
        return;
    const OrderListRequest request = *std::exchange(m_pendingOrderList, std::nullopt);
    // The query of the list takes the rows read in the background by their text, sending nothing; an
    // error they ended with it reports as its own.
    if (result.rows)
        ADOConnection1.keepFetchedAhead(result.statementText, std::move(*result.rows));
    const auto drop = qScopeGuard([&] { ADOConnection1.dropFetchedAhead(result.statementText); });
    BusyCursor busy;
    LoadOrderList(*DM, request.context, [&] {
        m_orderTimeline = result.timeline
                              ? std::move(*result.timeline)
                              : MakePlannerDispoTimeLine(*DM->SQLAuftr, m_orderTimeline, request.context.from,
                                                         request.context.to, 3, 60, request.today);
    });
    showOrderList(request.context.from, request.today);
}

// A superseded list is never shown: the next showing of its page reads the new one.
void TFrmMain::dropOrderListLoad()
{
    ++m_orderListRequests;
    if (orderListLoading())
        m_orderListLoad->cancel();
}

// Runs a user action; a database error already shown ends only that action.
void TFrmMain::runAction(const std::function<void()>& action)
{
    try {
        action();
    } catch (const SilentAbort&) {
    }
}

void TFrmMain::LayoutDispoGrid()
{
    if (!m_bFormIsCreated)
        return;
    const DispoOptions options = m_options->options();
    DispoGrid* grid = m_pages->grid();
    grid->setToday(Today());
    grid->setHandedOverDates(m_markedFrom, m_markedTo);
    grid->setVisibleDays(m_visibleDays);
    grid->setEmptyText(m_gridHint);
    // Without a table the header shows the days of the period start field.
    const QDate start = m_FDispo.empty() ? m_dateBar->dateFrom() : m_periodStart;
    grid->setDayTable(&m_FDispo, m_stock, m_scaleReference, start,
                      {options.isOn(DispoOption::SummenBestellungen),
                       options.isOn(DispoOption::SummenFertigung),
                       options.isOn(DispoOption::LinieNichtDisponierbare), m_session.bMultiLager});
}

int TFrmMain::periodChoice() const
{
    const int shown = m_dateBar->periodChoice();
    return shown >= 0 ? shown : m_periodChoice;
}

// The choice the refreshes follow is ticked while the dates span its days; a period handed over shows
// none ticked, and the next refresh follows the choice again.
void TFrmMain::showPeriodChoice()
{
    m_periodChoice = periodChoice();
    const QDate from = m_dateBar->dateFrom();
    const QDate to = m_dateBar->dateTo();
    const bool spans = m_periodChoice >= 0 && from.isValid() && to.isValid() &&
                       from.daysTo(to) + 1 == GetPeriodDays(m_periodChoice);
    m_dateBar->setPeriodChoice(spans ? m_periodChoice : -1);
}
