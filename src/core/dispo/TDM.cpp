/*
 * Creates the module's six queries on the one connection with the module as their parent, so they
 * live and go with it.
 */
#include "core/dispo/TDM.h"

#include "core/data/Query.h"

TDM::TDM(DatabaseConnection* connection, QObject* parent)
    : QObject(parent), qryDAuftr(new Query(connection, QStringLiteral("qryDAuftr"), this)),
      qryDRepar(new Query(connection, QStringLiteral("qryDRepar"), this)),
      qryBestPo(new Query(connection, QStringLiteral("qryBestPo"), this)),
      qryFerAgKop(new Query(connection, QStringLiteral("qryFerAgKop"), this)),
      SQLAuftr(new Query(connection, QStringLiteral("SQLAuftr"), this)),
      QryHelp(new Query(connection, QStringLiteral("QryHelp"), this)), m_connection(connection)
{
    // The module carries the name "DM".
    setObjectName(QStringLiteral("DM"));
}
