/*
 * Builds a page holding one list of an article's purchase positions, whose query, model and view
 * all live in a PageList. `load` clears the list, fills the query through LoadPurchaseOrders and
 * then shows the rows; it does nothing until `setConnection` has given the list a query.
 */
#include "ui/lists/PurchaseOrdersPage.h"

#include "core/app/UserFeedback.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/ListColumns.h"
#include "core/lists/PurchaseOrders.h"
#include "ui/lists/ListColumnProxy.h"
#include "ui/lists/PageList.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PurchaseOrdersPage)
};

} // namespace

PurchaseOrdersPage::PurchaseOrdersPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel(Text::tr("Für diesen Artikel gibt es die u.a. Bestellungen."), this));
    m_list = new PageList(this, "gridBestPo", PurchaseOrderColumns(), QStringLiteral("gridBestPo"));
    // The KENNZMIETEKAUF column shows PurchaseKindText for its number; a value that is no integer
    // is passed on as 0.
    m_list->proxy()->setText(QStringLiteral("KENNZMIETEKAUF"), [](const QVariant& value) {
        return PurchaseKindText(IntFromValue(value).value_or(0));
    });
    // The three number columns are right-aligned so that their digits line up.
    for (const char* field : {"AUFTRNR", "POSNR", "UNTPOSNR"})
        m_list->proxy()->setAlignment(QLatin1String(field), Qt::AlignRight);
    layout->addWidget(m_list->view(), 1);
}

void PurchaseOrdersPage::setConnection(DatabaseConnection* connection, QObject* owner)
{
    m_list->setConnection(connection, owner, QStringLiteral("qryBestPo"));
}

void PurchaseOrdersPage::setGridProfile(const QString& file)
{
    m_list->setGridProfile(file);
}

void PurchaseOrdersPage::load(const QString& artNr)
{
    if (!m_list->query())
        return;
    // The busy cursor lasts until `load` returns, covering the clear, the query and the display.
    BusyCursor busy;
    m_list->clear();
    LoadPurchaseOrders(*m_list->query(), artNr);
    m_list->showRows();
}

void PurchaseOrdersPage::closeQuery()
{
    m_list->close();
}

QTableView* PurchaseOrdersPage::list() const
{
    return m_list->view();
}

ListTableModel* PurchaseOrdersPage::model() const
{
    return m_list->model();
}
