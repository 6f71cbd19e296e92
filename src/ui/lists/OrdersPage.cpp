/*
 * Builds a two-tab page: a read-only order table whose cell colours come from per-row facts, and a
 * timeline with a running quantity sum, a jump-to-now button and printing. showList fills the
 * table from a query and restores the stored column layout on the first load and on the first load
 * after each user column change; column moves and resizes write the layout back at once. Table
 * double clicks, timeline double clicks and the table's context menu become the openOrderRequested
 * and orderCheckRequested signals. showTimeline, setNow and clear feed the timeline and then
 * recompute whether "Jetzt" is enabled.
 */
#include "ui/lists/OrdersPage.h"

#include "core/data/MsgBox.h"
#include "core/lists/ListCellColors.h"
#include "core/lists/ListColumns.h"
#include "core/lists/PlannerTimeline.h"
#include "ui/app/Hint.h"
#include "ui/lists/ListLayout.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/OrderCheckMenu.h"
#include "ui/lists/PlannerView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrdersPage)
};

// Grid-profile section under which this list's column layout is read and written.
const QString kLayoutSection = QStringLiteral("grdUebersKopf");

// Picks the colour kind by field name: DATBIS and FERTIGISTDAT get their own kinds, and every
// other column is Plain.
OrderListColumnKind KindOf(const ListColumn& column)
{
    const QLatin1String field(column.field);
    if (field == QLatin1String("DATBIS"))
        return OrderListColumnKind::DatBis;
    if (field == QLatin1String("FERTIGISTDAT"))
        return OrderListColumnKind::FertigIstDat;
    return OrderListColumnKind::Plain;
}

} // namespace

OrdersPage::OrdersPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pgCtrlAuftr"));
    m_tabs->addTab(createTablePage(), Text::tr("Tabelle"));
    m_tabs->addTab(createTimelinePage(), Text::tr("Grafik"));
    layout->addWidget(m_tabs);
    // Landscape is set once here; the print dialog edits this same printer, so the user's later
    // settings are kept between prints.
    m_printer.setPageOrientation(QPageLayout::Landscape);
}

QWidget* OrdersPage::createTablePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsAuftrTabelle"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(Text::tr("Für diesen Artikel gibt es die u.a. Aufträge."), page));
    top->addStretch(1);
    // Kept for the suite's keyboard users; a double click on a row does the same.
    auto* open = new QPushButton(Text::tr("Auftrag öffnen"), page);
    open->setObjectName(QStringLiteral("btnAuftrBearb"));
    SetHint(open, Text::tr("Auftrag öffnen/bearbeiten"));
    open->hide();
    connect(open, &QPushButton::clicked, this, &OrdersPage::requestOpenOrder);
    top->addWidget(open);
    layout->addLayout(top);

    m_list = new QTableView(page);
    m_list->setObjectName(QStringLiteral("grdUebersKopf"));
    SetHint(m_list, Text::tr("Aufträge in dem gewählten Zeitraum mit dem gewählten Artikel"));
    m_model = new ListTableModel(OrderListColumns(), this);
    // Runs for each cell: it gathers the row's HERKUNFT, STATUSNR, PRIO, MIAuftrag and DATBIS
    // values into one facts record and lets OrderListCellColors choose, using the period start and
    // today stored by the last showList.
    m_model->setColourRule([this](const ListTableModel& model, int row, const ListColumn& column) {
        const OrderListRowFacts facts{
            model.intValue(row, QStringLiteral("HERKUNFT")), model.intValue(row, QStringLiteral("STATUSNR")),
            model.intValue(row, QStringLiteral("PRIO")), model.intValue(row, QStringLiteral("MIAuftrag")),
            model.dateValue(row, QStringLiteral("DATBIS"))};
        return OrderListCellColors(facts, KindOf(column), m_periodStart, m_today);
    });
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are one text line plus 4 pixels high; the header below gets room for two text lines
    // plus 8 pixels.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->verticalHeader()->hide();
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setMinimumHeight(2 * m_list->fontMetrics().height() + 8);
    // Widths from the column definitions apply until showList restores the stored layout on its
    // first load.
    ApplyColumnWidths(*m_list, OrderListColumns());
    // These signals also fire while RestoreListLayout changes the header; columnLayoutChanged
    // ignores them while m_restoringLayout is set.
    connect(header, &QHeaderView::sectionMoved, this, &OrdersPage::columnLayoutChanged);
    connect(header, &QHeaderView::sectionResized, this, &OrdersPage::columnLayoutChanged);
    connect(m_list, &QTableView::doubleClicked, this, &OrdersPage::requestOpenOrder);
    // selectedOrder is asked only when the entry is chosen, so it sees the current row at that
    // time; a workshop row or no row gives 0.
    AddOrderCheckMenu(
        m_list, [this] { return selectedOrder(); },
        [this](int auftrNr) { emit orderCheckRequested(auftrNr); });
    layout->addWidget(m_list, 1);
    return page;
}

QWidget* OrdersPage::createTimelinePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsAuftrGrafik"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    m_rechnen = new QCheckBox(Text::tr("Rechnen"), page);
    m_rechnen->setObjectName(QStringLiteral("chkAuftrGraifikRechnenSumme"));
    SetHint(m_rechnen, Text::tr("Mengen der angeklickten Balken zusammenzählen"));
    connect(m_rechnen, &QCheckBox::clicked, this, &OrdersPage::rechnenClicked);
    // Starts with the text the TimelineSum already holds; each selection and each Rechnen toggle
    // replaces it.
    m_sum = new QLabel(m_timelineSum.label, page);
    m_sum->setObjectName(QStringLiteral("labAuftrGraifikRechnenSumme"));
    // Reserves room for six digits.
    m_sum->setMinimumWidth(m_sum->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    bar->addWidget(m_rechnen);
    bar->addWidget(m_sum);
    bar->addStretch(1);
    // A notch of the wheel moves one cell: a month is hundreds of them.
    m_nowButton = new QPushButton(Text::tr("Jetzt"), page);
    m_nowButton->setObjectName(QStringLiteral("btnAuftrGrafikJetzt"));
    SetHint(m_nowButton,
            Text::tr("Zur aktuellen Zeit springen (Pos1 und Ende: Anfang und Ende des Zeitraums)"));
    // Stays disabled until updateNowButton finds the present moment inside the timeline's cells.
    m_nowButton->setEnabled(false);
    bar->addWidget(m_nowButton);
    layout->addLayout(bar);

    m_timeline = new PlannerView(page);
    m_timeline->setObjectName(QStringLiteral("plannerAuftr"));
    // Two-hour cells at 30 pixels show about five days at once.
    m_timeline->setCellPixels(30);
    m_timeline->setContextMenuPolicy(Qt::CustomContextMenu);
    // The timeline's own context menu has a single entry, and only choosing it opens the print
    // dialog.
    connect(m_timeline, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* print = menu.addAction(Text::tr("Grafik drucken"));
        print->setObjectName(QStringLiteral("popGrafikDrucken"));
        if (menu.exec(m_timeline->mapToGlobal(at)) == print)
            printWithDialog();
    });
    connect(m_timeline, &PlannerView::itemSelected, this, &OrdersPage::timelineItemSelected);
    // After the jump, focus moves to the timeline so its keys act on it without a further click.
    connect(m_nowButton, &QPushButton::clicked, this, [this] {
        m_timeline->showNow();
        m_timeline->setFocus(Qt::OtherFocusReason);
    });
    // A double click reports an item index; indexes outside the items are dropped, and the order
    // goes out with chapter and position 0.
    connect(m_timeline, &PlannerView::itemDoubleClicked, this, [this](int index) {
        const auto& items = m_timeline->content().items;
        if (index >= 0 && index < static_cast<int>(items.size()))
            emit openOrderRequested(items[static_cast<size_t>(index)].orderNumber, 0, 0);
    });
    layout->addWidget(m_timeline, 1);
    return page;
}

void OrdersPage::showList(Query& SQLAuftr, const QDate& periodStart, const QDate& today)
{
    // Stored before loading, so every colour computed for the new rows uses these dates.
    m_periodStart = periodStart;
    m_today = today;
    m_model->load(SQLAuftr);
    // Selecting the first row gives selectedOrder and requestOpenOrder a row straight away.
    if (m_model->rowCount() > 0)
        m_list->selectRow(0);
    // std::exchange reads the mark and clears it in one step, so the layout is read once per
    // marking, not on every reload.
    if (std::exchange(m_layoutMark, false)) {
        // While this is set, the header signals fired by the restore are not saved back and do not
        // set the mark again.
        m_restoringLayout = true;
        RestoreListLayout(*m_list, OrderListColumns(), m_gridProfile, kLayoutSection);
        m_restoringLayout = false;
    }
}

void OrdersPage::showTimeline(const TimelineData& timeline, const QDate& day)
{
    m_timeline->setContent(timeline);
    m_timeline->setCurrentDay(day);
    // A new period can move "now" into or out of the cells.
    updateNowButton();
}

void OrdersPage::setNow(const QDateTime& now)
{
    m_timeline->setNow(now);
    updateNowButton();
}

// Enables "Jetzt" only when now lies in [period start 00:00, end of the last cell). Example:
// 120-minute cells and 60 cells give 432000 seconds, so the range ends five days after the period
// start at 00:00; a time on the fourth day enables the button, and one on the sixth day disables
// it.
void OrdersPage::updateNowButton()
{
    const TimelineData& data = m_timeline->content();
    const QDateTime now = m_timeline->now();
    // 60LL keeps the product of minutes and cell count in 64 bits.
    const QDateTime cellsEnd =
        QDateTime(data.periodStart, QTime(0, 0)).addSecs(60LL * data.cellMinutes * data.cellCount);
    m_nowButton->setEnabled(now.isValid() && data.periodStart.isValid() &&
                            now >= QDateTime(data.periodStart, QTime(0, 0)) && now < cellsEnd);
}

void OrdersPage::clear()
{
    m_model->clear();
    // Empty data has an invalid period start, so updateNowButton disables the button.
    m_timeline->setContent(TimelineData{});
    updateNowButton();
}

bool OrdersPage::timelineShown() const
{
    // Index 1 is "Grafik", the second tab added in the constructor.
    return m_tabs->currentIndex() == 1;
}

int OrdersPage::selectedOrder() const
{
    // No current index gives -1, which returns 0 like a row whose HERKUNFT is 1; any other row
    // returns its AUFTRNR.
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    if (row < 0 || m_model->intValue(row, QStringLiteral("HERKUNFT")) == 1)
        return 0;
    return m_model->intValue(row, QStringLiteral("AUFTRNR"));
}

void OrdersPage::requestOpenOrder()
{
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    if (row < 0) {
        // Without a current row, all three values are 0.
        emit openOrderRequested(0, 0, 0);
        return;
    }
    // Workshop rows hand over the repair number with chapter and position 0.
    const bool workshop = m_model->intValue(row, QStringLiteral("HERKUNFT")) == 1;
    emit openOrderRequested(m_model->intValue(row, QStringLiteral("AUFTRNR")),
                            workshop ? 0 : m_model->intValue(row, QStringLiteral("POSNR")),
                            workshop ? 0 : m_model->intValue(row, QStringLiteral("UNTPOSNR")));
}

void OrdersPage::columnLayoutChanged()
{
    // Header changes made by showList's restore are not saved.
    if (m_restoringLayout)
        return;
    // Marks the layout to be read again after the next load and writes it to the grid profile at
    // once.
    m_layoutMark = true;
    SaveListLayout(*m_list, OrderListColumns(), m_gridProfile, kLayoutSection);
}

void OrdersPage::timelineItemSelected(int index)
{
    const auto& items = m_timeline->content().items;
    // Indexes outside the current items are ignored.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const TimelineItem& item = items[static_cast<size_t>(index)];
    // The sum object gets the item's key, its quantity tag and whether Rechnen is checked, and its
    // new label is shown.
    m_timelineSum.itemSelected(item.key, item.quantityTag, m_rechnen->isChecked());
    m_sum->setText(m_timelineSum.label);
}

void OrdersPage::rechnenClicked()
{
    // Toggling Rechnen updates the sum and its label and clears the timeline's selection.
    m_timelineSum.rechnenClicked(m_rechnen->isChecked());
    m_sum->setText(m_timelineSum.label);
    m_timeline->clearSelection();
}

void OrdersPage::printWithDialog()
{
    QPrintDialog dialog(&m_printer, this);
    dialog.setWindowTitle(Text::tr("Grafik drucken"));
    // The dialog edits m_printer in place, and only an accepted dialog prints.
    if (dialog.exec() == QDialog::Accepted)
        printTimeline();
}

bool OrdersPage::printTimeline()
{
    QString error;
    if (m_timeline->print(&m_printer, &error))
        return true;
    // The view's error text is shown in an error box, and false is returned to the caller.
    MsgBox(error, {}, MsgKind::Error);
    return false;
}
