/*
 * Shows one article's day view: a date bar with one-day steps, an orders tab with a timeline of
 * bars beside an info box, above a list of order positions with totals, and a workshop tab.
 * LoadDayView runs qryAufPo and qryRepAuf for the day in the date field, fills both list models
 * and builds the timeline and totals from the still open qryAufPo. Selection converges on
 * fillInfoBox: a list row change comes through currentRowChanged, a bar click through barSelected,
 * which selects the matching row. setConnection must come before any load. The list's column
 * layout is saved and restored under kLayoutSection.
 */
#include "ui/lists/DayViewPage.h"

#include "core/app/UserFeedback.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/lists/ListCellColors.h"
#include "core/lists/ListColumns.h"
#include "ui/app/Hint.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGridPainter.h"
#include "ui/lists/BackNavigationBar.h"
#include "ui/lists/ListLayout.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/OrderCheckMenu.h"
#include "ui/lists/PlannerView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DayViewPage)
};

// Profile section under which the order list's column order and widths are kept.
const QString kLayoutSection = QStringLiteral("VmFahrzeugDispo/gridAufPo");
// The hour the timeline scrolls to on a new day unless a bar begins earlier.
constexpr int kFirstWorkingHour = 7;

// Only the DATBIS and AUFTRMENGE columns get their own colouring; every other field counts as
// Plain.
DayListColumnKind DayKindOf(const ListColumn& column)
{
    const QLatin1String field(column.field);
    if (field == QLatin1String("DATBIS"))
        return DayListColumnKind::DatBis;
    if (field == QLatin1String("AUFTRMENGE"))
        return DayListColumnKind::AuftrMenge;
    return DayListColumnKind::Plain;
}

QTableView* ReadOnlyList(QWidget* parent, const char* name, ListTableModel* model,
                         std::span<const ListColumn> columns)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    // Rows are one text line plus 4 pixels high; the header leaves room for two lines of title.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setMinimumHeight(2 * view->fontMetrics().height() + 8);
    view->horizontalHeader()->setSectionsMovable(true);
    ApplyColumnWidths(*view, columns);
    return view;
}

QLabel* TotalLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(name));
    // Wide enough for six digits, so totals do not shift the line as they grow.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    return label;
}

} // namespace

DayViewPage::DayViewPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The day's date beside the title: one line less above the bars and the list.
    QWidget* navigation = createNavigationBar();
    // The back bar's row holds button, caption and stretch; index 2 puts the spacing after the
    // caption and index 3 the date bar before the stretch, keeping the date beside the title.
    auto* navigationRow = static_cast<QHBoxLayout*>(navigation->layout());
    navigationRow->insertSpacing(2, 24);
    navigationRow->insertWidget(3, createDateBar());
    layout->addWidget(navigation);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pgCtrlTagesanzeiger"));
    m_tabs->addTab(createOrdersTab(), Text::tr("Aufträge"));
    m_tabs->addTab(createWorkshopTab(), Text::tr("Reparaturen"));
    layout->addWidget(m_tabs, 1);
    // The suite's day view also has a transports page, which is never shown.
    auto* transports = new QWidget(this);
    transports->setObjectName(QStringLiteral("tsTagesanzeigerTransporte"));
    transports->hide();
}

void DayViewPage::setConnection(DatabaseConnection* connection, QObject* owner)
{
    // Replaces any queries from an earlier connection; the new ones belong to `owner`.
    delete m_qryAufPo;
    delete m_qryRepAuf;
    m_qryAufPo = new Query(connection, QStringLiteral("qryAufPo"), owner);
    m_qryRepAuf = new Query(connection, QStringLiteral("qryRepAuf"), owner);
}

QWidget* DayViewPage::createNavigationBar()
{
    const BackNavigationBar navigation = MakeBackNavigationBar(
        this, "panTagesanzeigerNavigation", "btnZurueckTagesanzeiger", Text::tr("Tagesanzeiger"));
    connect(navigation.back, &QToolButton::clicked, this, &DayViewPage::backRequested);
    return navigation.bar;
}

QWidget* DayViewPage::createDateBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 0, 2, 0);
    auto* caption = new QLabel(Text::tr("Datum:"), bar);
    m_date = new DateEdit(bar);
    m_date->setObjectName(QStringLiteral("editDatumTagesanzeiger"));
    caption->setBuddy(m_date);
    row->addWidget(caption);
    row->addWidget(m_date);
    // Each tuple gives a button's object name, its text and the days it steps: -1 back, +1
    // forward.
    for (const auto& [name, text, days] : {std::tuple{"btnDatumBisMinusTagesanzeiger", "-", -1},
                                           std::tuple{"btnDatumBisPlusTagesanzeiger", "+", 1}}) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(name));
        button->setText(QLatin1String(text));
        SetHint(button, days < 0 ? Text::tr("Einen Tag zurück") : Text::tr("Einen Tag vor"));
        // The step is copied into the lambda, since the loop's tuple is gone once the loop ends.
        connect(button, &QToolButton::clicked, this, [this, step = days] { stepDay(step); });
        row->addWidget(button);
    }
    row->addStretch(1);
    return bar;
}

QWidget* DayViewPage::createOrdersTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tsTagesanzeigerGrafik"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* splitter = new QSplitter(Qt::Vertical, tab);
    splitter->setObjectName(QStringLiteral("splitterTagesanzeiger"));

    auto* top = new QWidget(splitter);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    m_timeline = new PlannerView(top);
    m_timeline->setObjectName(QStringLiteral("PlannerTagesanzeigerGrafik"));
    m_timeline->setWheelStepsEnabled(false);
    // The viewport's own resize, which comes after the view's: only then has it its new width.
    m_timeline->viewport()->installEventFilter(this);
    connect(m_timeline, &PlannerView::itemSelected, this, &DayViewPage::barSelected);
    // The bar is selected first so that requestOpenOrder sends the order whose row the bar
    // selected; if no row matches, the previous selection is sent.
    connect(m_timeline, &PlannerView::itemDoubleClicked, this, [this](int index) {
        barSelected(index);
        requestOpenOrder();
    });
    topRow->addWidget(m_timeline, 1);
    topRow->addWidget(createSelectedOrderBox());

    m_model = new ListTableModel(DayListColumns(), this);
    m_model->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The rule reads the row's facts on each call and compares against the day and today of the
    // last load.
    m_model->setColourRule([this](const ListTableModel& model, int row, const ListColumn& column) {
        const DayListRowFacts facts{model.intValue(row, QStringLiteral("STATUSNR")),
                                    model.intValue(row, QStringLiteral("PRIO")),
                                    model.intValue(row, QStringLiteral("SONDERSTATUS")),
                                    model.intValue(row, QStringLiteral("MIAuftrag")),
                                    model.intValue(row, QStringLiteral("KENNZMIETEVERKAUF")),
                                    model.dateValue(row, QStringLiteral("DATBIS"))};
        return DayListCellColors(facts, DayKindOf(column), m_loadedDay, m_today);
    });
    m_list = ReadOnlyList(splitter, "gridAufPo", m_model, DayListColumns());
    // Mouse releases on the list are watched so the info box can follow clicks, see eventFilter.
    m_list->viewport()->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DayViewPage::currentRowChanged);
    connect(m_list, &QTableView::doubleClicked, this, &DayViewPage::requestOpenOrder);
    // The menu asks for the selected order when it opens, not when it is built.
    AddOrderCheckMenu(
        m_list, [this] { return m_selectedOrder; },
        [this](int auftrNr) { emit orderCheckRequested(auftrNr); });
    // Every column move or resize writes the layout back unless a restore is under way.
    for (auto signal : {&QHeaderView::sectionMoved, &QHeaderView::sectionResized})
        connect(m_list->horizontalHeader(), signal, this, &DayViewPage::saveLayout);

    splitter->addWidget(top);
    splitter->addWidget(m_list);
    // The timeline and info box take three parts of the height, the list two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    layout->addWidget(createTotalsLine());
    return tab;
}

QWidget* DayViewPage::createSelectedOrderBox()
{
    auto* box = new QGroupBox(Text::tr("Ausgewählter Auftrag:"), this);
    box->setObjectName(QStringLiteral("grpAusgewaehlterAuftrag"));
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    m_orderNumber = new QLabel(QStringLiteral("0"), box);
    m_orderNumber->setObjectName(QStringLiteral("labAuftrNrTagesanzeiger"));
    m_chapterPosition = new QLabel(QStringLiteral("0.0"), box);
    m_chapterPosition->setObjectName(QStringLiteral("labKapPosTagesanzeiger"));
    auto* open = new QPushButton(Text::tr("Öffnen..."), box);
    open->setObjectName(QStringLiteral("btnAuftrOeffnenTagesanzeiger"));
    SetHint(open, Text::tr("Ausgewählten Auftrag öffnen"));
    connect(open, &QPushButton::clicked, this, &DayViewPage::requestOpenOrder);
    row->addWidget(m_orderNumber);
    row->addWidget(m_chapterPosition);
    row->addStretch(1);
    row->addWidget(open);
    layout->addLayout(row);
    m_info = new QPlainTextEdit(box);
    m_info->setObjectName(QStringLiteral("memoAuftrInfo"));
    m_info->setReadOnly(true);
    m_info->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_info->setFont(mono); // the labels are padded to line up
    // Wide enough for the longest info line in the fixed font, plus 24 pixels for frame and scroll
    // bar.
    m_info->setMinimumWidth(
        m_info->fontMetrics().horizontalAdvance(QStringLiteral("Effekt.Menge: 00.00.0000 um 00:00")) + 24);
    layout->addWidget(m_info, 1);
    return box;
}

QWidget* DayViewPage::createTotalsLine()
{
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(2, 0, 2, 0);
    m_count = TotalLabel(line, "labAnzahlAuftraege");
    m_quantity = TotalLabel(line, "labGesamtTagesmenge");
    m_issued = TotalLabel(line, "labAusgegeben");
    row->addWidget(new QLabel(Text::tr("Anzahl Aufträge: "), line));
    row->addWidget(m_count);
    row->addSpacing(20);
    row->addWidget(new QLabel(Text::tr("Gesamt-Tagesmenge:"), line));
    row->addWidget(m_quantity);
    row->addSpacing(20);
    row->addWidget(new QLabel(Text::tr("Ausgegeben:"), line));
    row->addWidget(m_issued);
    row->addStretch(1);
    return line;
}

QWidget* DayViewPage::createWorkshopTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tsTagesanzeigerReparaturen"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    m_workshopModel = new ListTableModel(WorkshopListColumns(), this);
    // A workshop cell is coloured from the row's status and, in the FERTIGSOLLDAT column, from
    // that date against today.
    m_workshopModel->setColourRule([this](const ListTableModel& model, int row, const ListColumn& column) {
        return WorkshopListCellColors(model.intValue(row, QStringLiteral("StatusNr")),
                                      QLatin1String(column.field) == QLatin1String("FERTIGSOLLDAT"),
                                      model.dateValue(row, QStringLiteral("FERTIGSOLLDAT")), m_today);
    });
    m_workshopList = ReadOnlyList(tab, "gridRepAuf", m_workshopModel, WorkshopListColumns());
    layout->addWidget(m_workshopList);
    return tab;
}

QDate DayViewPage::day() const
{
    return m_date->date();
}

void DayViewPage::setDay(const QDate& day)
{
    m_date->setDate(day);
}

void DayViewPage::showOrdersTab()
{
    m_tabs->setCurrentIndex(0);
}

void DayViewPage::stepDay(int days)
{
    // A typed date is where the step starts; a text that is no date says so.
    try {
        // checkedDate may abort with SilentAbort after reporting a text that is no date; an empty
        // field gives an invalid date and no step.
        const QDate current = m_date->checkedDate();
        if (!current.isValid())
            return;
        // addDays crosses month and year ends: 31.01 plus one is 01.02.
        m_date->setDate(current.addDays(days));
        // The page only moves the date; its owner decides whether to reload.
        emit dayStepped(m_date->date());
    } catch (const SilentAbort&) {
    }
}

void DayViewPage::LoadDayView(const QString& artNr, const DayViewOptions& options, const QDate& today)
{
    // Without setConnection there is no query, and the view is left unchanged.
    if (!m_qryAufPo)
        return;
    BusyCursor busy;
    m_today = today;
    // The day is fixed here; changing the date field later affects nothing until the next load.
    m_loadedDay = day();
    m_list->setUpdatesEnabled(false);
    // The guard restores the column layout and list painting even when a query step below throws.
    const auto restore = qScopeGuard([this] {
        restoreLayout();
        m_list->setUpdatesEnabled(true);
    });
    CloseQuery(m_qryAufPo);
    m_model->clear();
    // Emptying the list moves no current row; an order it no longer lists must not stay selected.
    currentRowChanged();
    // The positions query depends on the article, the day, today and the options.
    OpenQuerySQL(*m_qryAufPo, DayViewStatement(artNr, m_loadedDay, today, options));
    m_model->load(*m_qryAufPo);
    buildTimeline();
    // Selecting the first row moves the current row, which fills the info box through
    // currentRowChanged.
    if (m_model->rowCount() > 0)
        m_list->selectRow(0);
    CloseQuery(m_qryRepAuf);
    m_workshopModel->clear();
    // The workshop list depends only on the article and the day.
    OpenQuerySQL(*m_qryRepAuf, WorkshopListStatement(artNr, m_loadedDay));
    m_workshopModel->load(*m_qryRepAuf);
}

void DayViewPage::closeQueries()
{
    // The column layout is written before the queries close.
    saveLayout();
    CloseQuery(m_qryAufPo);
    CloseQuery(m_qryRepAuf);
}

void DayViewPage::buildTimeline()
{
    // The timeline is read from the open positions query, so it is only built after LoadDayView
    // opened it.
    if (!m_qryAufPo || !m_qryAufPo->isOpen())
        return;
    // The bars are laid out for the viewport's width at this moment; later resizes go through
    // fitRowWidth.
    DayTimeline built = MakeDayTimeline(*m_qryAufPo, m_loadedDay, m_timeline->viewport()->width());
    m_totals = built.totals;
    m_timeline->setContent(std::move(built.timeline));
    fitRowWidth();
    // The flag makes showWorkingHours scroll once per build; if the view has no scroll range yet,
    // it stays set and the next viewport resize tries again.
    m_workingHoursPending = true;
    showWorkingHours();
    m_count->setText(QString::number(m_totals.count));
    m_quantity->setText(DayNumberText(m_totals.quantity));
    m_issued->setText(DayNumberText(m_totals.issued));
}

// The night is rarely worth the room: a new day starts at seven, or at the first bar that begins on the
// day earlier; a view still without its size does so when it gets it.
void DayViewPage::showWorkingHours()
{
    QScrollBar* hours = m_timeline->verticalScrollBar();
    // A maximum of zero means the view has no size yet, so the flag stays set for the resize.
    if (!m_workingHoursPending || hours->maximum() <= 0)
        return;
    m_workingHoursPending = false;
    int hour = kFirstWorkingHour;
    for (const TimelineItem& item : m_timeline->content().items) {
        // Only bars starting on the loaded day after midnight count; a bar at 00:00 or from an
        // earlier day does not pull the view to the top. A bar at 05:30 gives hour 5.
        if (item.start.date() == m_loadedDay && item.start.time() > QTime(0, 0))
            hour = std::min(hour, item.start.time().hour());
    }
    // The scroll value is the hour times the cell size: hour 5 with 20-pixel cells scrolls to 140.
    hours->setValue(hour * m_timeline->cellPixels());
}

// The rows share the width beside the hours; the bars stay, and so does the selection.
void DayViewPage::fitRowWidth()
{
    const int rows = m_timeline->content().rowCount;
    // DayRowWidth divides the area beside the hour column among the timeline's rows.
    m_timeline->setRowWidth(DayRowWidth(m_timeline->itemsArea().width(), rows));
}

void DayViewPage::currentRowChanged()
{
    // With no current row every selected number falls back to 0.
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    m_selectedOrder = row < 0 ? 0 : m_model->intValue(row, QStringLiteral("AUFTRNR"));
    m_selectedChapter = row < 0 ? 0 : m_model->intValue(row, QStringLiteral("POSNR"));
    m_selectedPosition = row < 0 ? 0 : m_model->intValue(row, QStringLiteral("UNTPOSNR"));
    m_orderNumber->setText(QString::number(m_selectedOrder));
    // Chapter and position show as "chapter.position", for example "3.1".
    m_chapterPosition->setText(QString::number(m_selectedChapter) + QLatin1Char('.') +
                               QString::number(m_selectedPosition));
    // The box describes the selected row however it became selected: at loading, by key or by a bar.
    fillInfoBox(m_selectedOrder, m_selectedChapter, m_selectedPosition);
}

void DayViewPage::barSelected(int index)
{
    const auto& items = m_timeline->content().items;
    // An index outside the timeline's items is ignored.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const TimelineItem& bar = items[static_cast<size_t>(index)];
    const QStringList& headers = m_timeline->content().rowHeaders;
    // The row header holds the order number; a bar in a row without a header falls back to its
    // tag. A header that is no number gives 0, and the info box then stays empty.
    const int order = bar.row < headers.size() ? headers[bar.row].toInt() : bar.tag;
    fillInfoBox(order, bar.chapter, bar.position);
}

void DayViewPage::fillInfoBox(int auftrNr, int posNr, int untPosNr)
{
    // The search runs only for another order, chapter or position than the selected one; selectRow
    // then calls back through currentRowChanged with a matching triple, so that second call skips
    // this block.
    if (m_selectedOrder != auftrNr || m_selectedChapter != posNr || m_selectedPosition != untPosNr) {
        const int row = m_model->findRow({{QStringLiteral("AUFTRNR"), auftrNr},
                                          {QStringLiteral("POSNR"), posNr},
                                          {QStringLiteral("UNTPOSNR"), untPosNr}});
        if (row >= 0)
            m_list->selectRow(row);
    }
    // The box is emptied and its colours reset first, so every early return leaves a plain empty
    // box.
    m_info->clear();
    m_info->setStyleSheet(QString());
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    // An order number of 0 or below, no current row or a closed query leaves the box empty.
    if (auftrNr <= 0 || row < 0 || !m_qryAufPo || !m_qryAufPo->isOpen())
        return;
    // The info box reads the query's current row, which follows the list's.
    m_qryAufPo->first();
    // Moves from the first record `row` steps forward, so list row 3 reads the fourth record; this
    // presumes the list keeps the query's record order.
    for (int i = 0; i < row; ++i)
        m_qryAufPo->next();
    // A SilentAbort from reading the record leaves the box empty instead of stopping the
    // selection.
    try {
        const DayInfoBox box = DayViewInfoBox(*m_qryAufPo, m_loadedDay);
        m_info->setPlainText(box.lines.join(QLatin1Char('\n')));
        m_info->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; }")
                                  .arg(DispoColor(box.background).name(), DispoColor(box.text).name()));
    } catch (const SilentAbort&) {
    }
}

bool DayViewPage::eventFilter(QObject* watched, QEvent* event)
{
    // A new viewport width refits the rows and retries a pending scroll to the working hours.
    if (watched == m_timeline->viewport() && event->type() == QEvent::Resize) {
        fitRowWidth();
        showWorkingHours();
    }
    // The timeline's viewport filter is installed before m_list exists, so m_list may still be
    // null here.
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // After Qt has moved the current row.
        QMetaObject::invokeMethod(
            this, [this] { fillInfoBox(m_selectedOrder, m_selectedChapter, m_selectedPosition); },
            Qt::QueuedConnection);
    }
    // Events are only watched, never consumed.
    return QWidget::eventFilter(watched, event);
}

void DayViewPage::saveLayout()
{
    // During restoreLayout the header's own move and resize signals would write the half-restored
    // layout back, so they are skipped.
    if (!m_restoringLayout)
        SaveListLayout(*m_list, DayListColumns(), m_gridProfile, kLayoutSection);
}

void DayViewPage::restoreLayout()
{
    // The flag is set only around the restore; saveLayout checks it.
    m_restoringLayout = true;
    RestoreListLayout(*m_list, DayListColumns(), m_gridProfile, kLayoutSection);
    m_restoringLayout = false;
}

void DayViewPage::requestOpenOrder()
{
    // With no row selected all three numbers are 0.
    emit openOrderRequested(m_selectedOrder, m_selectedChapter, m_selectedPosition);
}
