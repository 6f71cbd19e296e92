#pragma once

#include <QWidget>

class DatabaseConnection;
class ListTableModel;
class PageList;
class QTableView;

// The page "Bestellungen": the article's open purchase positions `qryBestPo`, with the customer order
// each was bought for.
class PurchaseOrdersPage : public QWidget
{
    Q_OBJECT

public:
    explicit PurchaseOrdersPage(QWidget* parent = nullptr);

    // The connection the list's query runs on; `owner` closes it with its other queries.
    void setConnection(DatabaseConnection* connection, QObject* owner);
    // The user's grid-profile file (.GGP), where the list keeps its column layout.
    void setGridProfile(const QString& file);
    // LoadPurchaseOrders: the list anew for the article. A database error is shown ("Abfragefehler:")
    // and leaves the list empty.
    void load(const QString& artNr);
    // Keeps the list's layout and closes its query.
    void closeQuery();

    QTableView* list() const;
    ListTableModel* model() const;

private:
    PageList* m_list = nullptr;
};
