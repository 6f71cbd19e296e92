#pragma once

#include <QObject>

class DatabaseConnection;
class Query;

// The data module: the result sets of the movement loading (read into rows while they are fetched,
// they keep none), the order list and the helper query of the day computation, all on the program's
// one connection.
class TDM : public QObject
{
public:
    explicit TDM(DatabaseConnection* connection, QObject* parent = nullptr);

    DatabaseConnection* connection() const { return m_connection; }

    Query* qryDAuftr;   // order and transport positions
    Query* qryDRepar;   // open workshop orders
    Query* qryBestPo;   // open purchase positions
    Query* qryFerAgKop; // open production orders
    Query* SQLAuftr;    // the order list
    Query* QryHelp;

private:
    DatabaseConnection* m_connection;
};
