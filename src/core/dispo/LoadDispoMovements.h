#pragma once

#include "core/dispo/DispoMovements.h"
#include "core/dispo/MovementStatements.h"

#include <functional>

class TDM;

// Opens the five result sets of one computation. A database error of a set is reported with its
// step's prefix and loading goes on; an error of the purchase or production set ends the loading
// (SilentAbort), and the computation goes on with the sets as they are. `afterOrderList` runs once
// the order list is open (the order timeline is built from it).
void LoadDispoMovements(TDM& dm, const MovementContext& context,
                        const std::function<void()>& afterOrderList = {});

// Reads the open sets into plain rows for the day computation, with the planned production start of
// each purchase position from one further statement. Unreadable dates are reported once per row and
// replaced (start 01.01.1990, end 31.12.2099).
DispoMovements ReadDispoMovements(TDM& dm, const MovementContext& context);
