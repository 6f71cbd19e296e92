/*
 * Builds a page that lists an article's open production orders above a timeline with one bar per
 * order, the two parts split by a vertical splitter. The PageList owns the list's query, model and
 * view. `load` clears the list, lets LoadProductionOrders fill both the query and a TimelineData,
 * then shows the rows and hands the data to the timeline. While the list has no query, because
 * `setConnection` has not yet been called, `load` does nothing.
 */
#include "ui/lists/ProductionPage.h"

#include "core/app/UserFeedback.h"
#include "core/data/Query.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ProductionOrders.h"
#include "ui/lists/ListColumnProxy.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/PageList.h"
#include "ui/lists/PlannerView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Text
{
    // Gives `tr()` the translation context ProductionPage, so this page's strings are looked up
    // under that name.
    Q_DECLARE_TR_FUNCTIONS(ProductionPage)
};

} // namespace

ProductionPage::ProductionPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(
        new QLabel(Text::tr("Für diesen Artikel gibt es diese offenen Fertigungs-Aufträge:"), this));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitterFertigung"));
    m_list = new PageList(splitter, "gridFerAgKop", ProductionOrderColumns(), QStringLiteral("gridFerAgKop"));
    // Each column for which IsCentredProductionColumn holds is centred horizontally by the list's
    // proxy; the other columns keep their default alignment.
    for (const ListColumn& column : ProductionOrderColumns()) {
        const QString field = QLatin1String(column.field);
        if (IsCentredProductionColumn(field))
            m_list->proxy()->setAlignment(field, Qt::AlignHCenter);
    }

    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    m_emptyNote =
        new QLabel(Text::tr("Für diesen Artikel gibt es keine offenen Fertigungs-Aufträge."), lower);
    m_emptyNote->setObjectName(QStringLiteral("labKeineFertigung"));
    // The note starts hidden, and only `load` decides whether it shows.
    m_emptyNote->hide();
    m_timeline = new PlannerView(lower);
    m_timeline->setObjectName(QStringLiteral("PlannerFertigung"));
    lowerLayout->addWidget(m_emptyNote);
    // Stretch factor 1 gives the timeline all spare height in the lower part; the note keeps its
    // natural height.
    lowerLayout->addWidget(m_timeline, 1);

    splitter->addWidget(m_list->view());
    splitter->addWidget(lower);
    // The order of the addWidget calls puts the list at index 0 and the lower part at index 1, so
    // equal factors share extra height evenly between them.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
}

void ProductionPage::setConnection(DatabaseConnection* connection, QObject* owner)
{
    m_list->setConnection(connection, owner, QStringLiteral("qryFerAgKopGrid"));
}

void ProductionPage::setGridProfile(const QString& file)
{
    m_list->setGridProfile(file);
}

void ProductionPage::load(const QString& artNr, const QDate& today)
{
    Query* query = m_list->query();
    if (!query)
        return;
    BusyCursor busy;
    m_list->clear();
    TimelineData PlannerFertigung;
    const bool loaded = LoadProductionOrders(*query, artNr, today, PlannerFertigung);
    m_list->showRows();
    m_timeline->setContent(std::move(PlannerFertigung));
    // The note needs a successful load and zero rows, so a failed load that left the list empty
    // does not claim that no orders exist.
    m_emptyNote->setVisible(loaded && m_list->model()->rowCount() == 0);
}

void ProductionPage::closeQuery()
{
    m_list->close();
}

QTableView* ProductionPage::list() const
{
    return m_list->view();
}

ListTableModel* ProductionPage::model() const
{
    return m_list->model();
}
