/*
 * Ties a query, a table model, a column proxy and a view into one list; the constructor builds
 * them and widens the date columns. showRows loads the open query or empties the list, then
 * restores the stored layout. Header moves and resizes save the layout unless a restore is
 * running, and close saves once more before closing the query.
 */
#include "ui/lists/PageList.h"

#include "core/data/Query.h"
#include "ui/lists/ListColumnProxy.h"
#include "ui/lists/ListLayout.h"
#include "ui/lists/ListTableModel.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int kCellPadding = 10;

} // namespace

PageList::PageList(QWidget* parent, const char* viewName, std::span<const ListColumn> columns,
                   const QString& layoutSection)
    : QObject(parent), m_columns(columns), m_section(layoutSection)
{
    m_model = new ListTableModel(columns, this);
    m_proxy = new ListColumnProxy(m_model, this);
    m_view = new QTableView(parent);
    m_view->setObjectName(QLatin1String(viewName));
    m_view->setModel(m_proxy);
    SetUpListView(*m_view, columns);
    // Each date column gets at least the width of "00.00.0000" plus padding.
    for (const ListColumn& column : columns) {
        if (column.kind == ColumnKind::Date)
            fitColumn(QLatin1String(column.field), QStringLiteral("00.00.0000"));
    }
    for (auto signal : {&QHeaderView::sectionMoved, &QHeaderView::sectionResized})
        connect(m_view->horizontalHeader(), signal, this, &PageList::saveLayout);
}

void PageList::setConnection(DatabaseConnection* connection, QObject* owner, const QString& queryName)
{
    // When the owner has already deleted the old query, the QPointer is null and deleting it does
    // nothing.
    delete m_query.data();
    m_query = new Query(connection, queryName, owner);
}

void PageList::fitColumn(const QString& field, const QString& sample)
{
    const int column = m_model->columnOf(field);
    const int width = m_view->fontMetrics().horizontalAdvance(sample) + kCellPadding;
    // Widens only, never narrows; a field with no column (-1) is skipped.
    if (column >= 0 && m_view->columnWidth(column) < width)
        m_view->setColumnWidth(column, width);
}

void PageList::clear()
{
    m_model->clear();
}

void PageList::showRows()
{
    if (m_query && m_query->isOpen())
        m_model->load(*m_query);
    else
        m_model->clear();
    if (m_model->rowCount() > 0)
        m_view->selectRow(0);
    // Keeps saveLayout from writing back a half-restored layout while the header changes.
    m_restoringLayout = true;
    RestoreListLayout(*m_view, m_columns, m_gridProfile, m_section);
    m_restoringLayout = false;
}

void PageList::close()
{
    saveLayout();
    CloseQuery(m_query);
}

void PageList::saveLayout()
{
    if (!m_restoringLayout)
        SaveListLayout(*m_view, m_columns, m_gridProfile, m_section);
}
