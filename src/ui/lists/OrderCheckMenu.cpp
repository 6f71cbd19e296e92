#include "ui/lists/OrderCheckMenu.h"

#include <QMenu>
#include <QTableView>

void AddOrderCheckMenu(QTableView* list, const std::function<int()>& selectedOrder,
                       const std::function<void(int)>& checkOrder)
{
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list, [=](const QPoint& at) {
        QMenu menu(list);
        QAction* check = menu.addAction(QStringLiteral("Auftrag prüfen ..."));
        check->setObjectName(QStringLiteral("popAuftragPruefen"));
        if (menu.exec(list->viewport()->mapToGlobal(at)) == check)
            checkOrder(selectedOrder());
    });
}
