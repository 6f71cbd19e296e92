/*
 * Tells whether a connection can be copied onto a second connection that sees the same data, and
 * hands out connection names unique within the process for such copies.
 */
#include "core/data/ConnectionCopy.h"

#include "core/data/DatabaseConnection.h"

#include <atomic>

bool CanOpenCopy(const DatabaseConnection& connection)
{
    const QSqlDatabase db = connection.database();
    const QString name = db.databaseName();
    return db.isOpen() && !(db.driverName() == QLatin1String("QSQLITE") &&
                            (name.isEmpty() || name == QLatin1String(":memory:") ||
                             name.contains(QLatin1String("mode=memory"))));
}

QString UniqueConnectionName(const QString& prefix)
{
    // Atomic, so copies opened in several threads at once each draw a different number.
    static std::atomic_int counter = 0;
    return prefix + QString::number(++counter);
}
