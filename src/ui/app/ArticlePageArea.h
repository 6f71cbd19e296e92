#pragma once

#include "ui/dispo/PageButtons.h"

#include <QLayout>
#include <QStackedWidget>

class DayViewPage;
class DispoGrid;
class OrdersPage;
class ProductionPage;
class PurchaseOrdersPage;
class VehicleTripsPage;
class TransportsPage;

// The inner page control of the article view: one page per page button plus the day view, without
// tabs. The subsystems fill their pages; this class only owns the switching.
class ArticlePageArea : public QStackedWidget
{
    Q_OBJECT

public:
    explicit ArticlePageArea(QWidget* parent = nullptr);

    void showPage(ArticlePage page);
    void showDayView();
    QWidget* page(const QString& objectName) const;
    DispoGrid* grid() const { return m_grid; }
    OrdersPage* orders() const { return m_orders; }
    DayViewPage* dayView() const { return m_dayView; }
    TransportsPage* transports() const { return m_transports; }
    PurchaseOrdersPage* purchases() const { return m_purchases; }
    ProductionPage* production() const { return m_production; }
    VehicleTripsPage* vehicleTrips() const { return m_vehicleTrips; }

private:
    QWidget* addNamedPage(const QString& objectName, const QString& caption);
    // The content of a named page, filling it.
    template <typename Content> Content* addPageContent(const QString& pageName)
    {
        QWidget* named = page(pageName);
        auto* content = new Content(named);
        named->layout()->addWidget(content);
        return content;
    }

    DispoGrid* m_grid = nullptr;
    OrdersPage* m_orders = nullptr;
    DayViewPage* m_dayView = nullptr;
    TransportsPage* m_transports = nullptr;
    PurchaseOrdersPage* m_purchases = nullptr;
    ProductionPage* m_production = nullptr;
    VehicleTripsPage* m_vehicleTrips = nullptr;
};
