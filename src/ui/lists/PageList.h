#pragma once

#include "core/data/Query.h"
#include "core/lists/ListColumns.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DatabaseConnection;
class ListColumnProxy;
class ListTableModel;
class QTableView;
class QWidget;

// The read-only list of a page that shows one query: the query, a table with the columns of a list, and
// the column layout kept in the user's grid-profile file (.GGP) under `layoutSection`, read after every
// load and written whenever the user moves or resizes a column.
class PageList : public QObject
{
public:
    PageList(QWidget* parent, const char* viewName, std::span<const ListColumn> columns,
             const QString& layoutSection);

    // The query named `queryName` on this connection; `owner` closes it with its other queries.
    void setConnection(DatabaseConnection* connection, QObject* owner, const QString& queryName);
    void setGridProfile(const QString& file) { m_gridProfile = file; }

    // Null before setConnection.
    Query* query() const { return m_query; }
    QTableView* view() const { return m_view; }
    ListTableModel* model() const { return m_model; }
    ListColumnProxy* proxy() const { return m_proxy; }

    // Widens the column to show `sample` whole where the list's width in characters falls short (those
    // widths are counted in a narrow font); dates are fitted already.
    void fitColumn(const QString& field, const QString& sample);

    // Empties the list before its query runs again.
    void clear();
    // The rows of the open query (none when it is closed), then the stored layout.
    void showRows();
    // Keeps the layout and closes the query.
    void close();

private:
    void saveLayout();

    std::span<const ListColumn> m_columns;
    QString m_section;
    QString m_gridProfile;
    QPointer<Query> m_query; // its owner may delete it first
    ListTableModel* m_model = nullptr;
    ListColumnProxy* m_proxy = nullptr;
    QTableView* m_view = nullptr;
    bool m_restoringLayout = false;
};
