#pragma once

#include "core/lists/ListColumns.h"

#include <QIdentityProxyModel>
#include <QPointer>

class DatabaseConnection;
class ListTableModel;
class Query;
class QTableView;
class QWidget;

// The columns of the branch stock grid; the last one is calculated.
std::span<const ListColumn> BranchStockColumns();

// The page "Übersicht": the article's ~MARTFILBESTAND rows, with the calculated difference column and
// the column layout kept in the user's .GGP section "DlgMartFilBestandGrdMartFilBestand".
class BranchStockGrid : public QIdentityProxyModel
{
public:
    BranchStockGrid(DatabaseConnection* connection, const QString& gridProfile, QWidget* parent);

    QTableView* view() const { return m_view; }
    ListTableModel* rows() const { return m_rows; }

    // LoadBranchStockGrid. A database error is beeped and named in a warning; the grid stays empty.
    void LoadBranchStockGrid(const QString& artNr);
    void saveLayout() const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPointer<Query> m_query;
    QString m_gridProfile;
    ListTableModel* m_rows = nullptr;
    QTableView* m_view = nullptr;
    int m_differenceColumn = -1;
};
