/*
 * Gives a table view a custom context menu with one entry; choosing it calls selectedOrder at that
 * moment and passes the result to checkOrder.
 */
#include "ui/lists/OrderCheckMenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTableView>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderCheckMenu)
};

} // namespace

void AddOrderCheckMenu(QTableView* list, const std::function<int()>& selectedOrder,
                       const std::function<void(int)>& checkOrder)
{
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list, [=](const QPoint& at) {
        QMenu menu(list);
        QAction* check = menu.addAction(Text::tr("Auftrag prüfen ..."));
        check->setObjectName(QStringLiteral("popAuftragPruefen"));
        // The menu opens modally at the click point, mapped from viewport to screen coordinates;
        // closing it without a choice calls nothing.
        if (menu.exec(list->viewport()->mapToGlobal(at)) == check)
            checkOrder(selectedOrder());
    });
}
