#pragma once

#include "ui/dispo/PageButtons.h"

#include <QStackedWidget>

class DayViewPage;
class DispoGrid;
class OrdersPage;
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

private:
    QWidget* addNamedPage(const QString& objectName, const QString& caption);

    DispoGrid* m_grid = nullptr;
    OrdersPage* m_orders = nullptr;
    DayViewPage* m_dayView = nullptr;
    TransportsPage* m_transports = nullptr;
};
