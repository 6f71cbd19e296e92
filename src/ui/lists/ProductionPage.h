#pragma once

#include <QDate>
#include <QWidget>

class DatabaseConnection;
class ListTableModel;
class PageList;
class PlannerView;
class QLabel;
class QTableView;

// The page "Fertigung": the open production orders of the article `qryFerAgKopGrid` and, below a movable
// splitter, one bar per order on the production timeline `PlannerFertigung`.
class ProductionPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProductionPage(QWidget* parent = nullptr);

    // The connection the list's query runs on; `owner` closes it with its other queries.
    void setConnection(DatabaseConnection* connection, QObject* owner);
    // The user's grid-profile file (.GGP), where the list keeps its column layout.
    void setGridProfile(const QString& file);
    // LoadProductionOrders: the list and the timeline anew for the article; without production orders
    // the timeline starts at `today` and a note says there are none. A database error is shown
    // ("Abfragefehler:") and leaves list and timeline without rows.
    void load(const QString& artNr, const QDate& today);
    // Keeps the list's layout and closes its query.
    void closeQuery();

    QTableView* list() const;
    ListTableModel* model() const;
    PlannerView* timeline() const { return m_timeline; }
    // "no production orders", shown while the loaded list is empty.
    QLabel* emptyNote() const { return m_emptyNote; }

private:
    PageList* m_list = nullptr;
    PlannerView* m_timeline = nullptr;
    QLabel* m_emptyNote = nullptr;
};
