#pragma once

#include <functional>

class QTableView;

// The list's context menu with "Auftrag prüfen ...", which hands on the order of the row clicked (0 when
// that row is no order).
void AddOrderCheckMenu(QTableView* list, const std::function<int()>& selectedOrder,
                       const std::function<void(int)>& checkOrder);
