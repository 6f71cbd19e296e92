#pragma once

#include <QWidget>

class DatabaseConnection;
class ListTableModel;
class PageList;
class QTableView;

// The page "Fahrzeuge" ("Artikel in Fahrzeugen"): every stop of the vehicle trips that deliver or pick
// up an open order position of the article `qryFahrauftraege`, with a back button to the availability
// page.
class VehicleTripsPage : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleTripsPage(QWidget* parent = nullptr);

    // The connection the list's query runs on; `owner` closes it with its other queries.
    void setConnection(DatabaseConnection* connection, QObject* owner);
    // The user's grid-profile file (.GGP), where the list keeps its column layout.
    void setGridProfile(const QString& file);
    // LoadVehicleTrips: the list anew for the article. A database error is shown ("Abfragefehler:") and
    // leaves the list empty.
    void load(const QString& artNr);
    // Keeps the list's layout and closes its query.
    void closeQuery();

    QTableView* list() const;
    ListTableModel* model() const;

signals:
    // The back button: to the availability page, as the day view's back button.
    void backRequested();

private:
    QWidget* createNavigationBar();

    PageList* m_list = nullptr;
};
