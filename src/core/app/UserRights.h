#pragma once

#include <QString>
#include <span>

struct Session;

// What a logged-in user may see, decided once here for the window, the command line and the service.

// The article list's own stock columns (not the branch figures), which a user who may not change the
// warehouse never sees in a multi-warehouse installation.
std::span<const char* const> OwnStockColumns();
bool IsOwnStockColumn(const QString& field); // compared without regard to case
bool SeesOwnStockColumns(bool multiWarehouse, bool userMayChangeWarehouse);
bool SeesOwnStockColumns(const Session& session);
