/*
 * Decides whether a user sees the article list's own stock columns: always in a single-warehouse
 * installation, otherwise only when the user may change the warehouse.
 */
#include "core/app/UserRights.h"

#include "core/app/Session.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 4> kOwnStock{"BESTANDSOLL", "BESTANDAKT", "BESTANDAKTVERK", "BESTANDNICHTDISP"};

} // namespace

std::span<const char* const> OwnStockColumns()
{
    return kOwnStock;
}

bool IsOwnStockColumn(const QString& field)
{
    // A qualified name ("MART.BESTANDSOLL") is the same column.
    const QString name = field.section(QLatin1Char('.'), -1).trimmed();
    // Only the part after the last dot counts, so "mart.bestandsoll" matches BESTANDSOLL.
    return std::any_of(kOwnStock.begin(), kOwnStock.end(), [&](const char* column) {
        return name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0;
    });
}

bool SeesOwnStockColumns(bool multiWarehouse, bool userMayChangeWarehouse)
{
    return !multiWarehouse || userMayChangeWarehouse;
}

bool SeesOwnStockColumns(const Session& session)
{
    return SeesOwnStockColumns(session.bMultiLager, session.user.bUserDarfLagerWechseln);
}
