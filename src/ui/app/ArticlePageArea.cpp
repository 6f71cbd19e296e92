/*
 * Builds a stack of named, tab-less pages and switches between them by object name. The
 * constructor first creates every empty page, each with a zero-margin vertical layout, and only
 * then puts content into them, because page() finds a page only once addNamedPage has made it.
 * kPages is the one link between an ArticlePage value and its widget.
 */
#include "ui/app/ArticlePageArea.h"

#include "ui/dispo/DispoGrid.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/ProductionPage.h"
#include "ui/lists/PurchaseOrdersPage.h"
#include "ui/lists/VehicleTripsPage.h"
#include "ui/lists/TransportsPage.h"

#include <QVBoxLayout>

namespace {

// One table row: the value showPage matches, the object name page() looks up, and the caption kept
// as the page's window title.
struct PageName
{
    ArticlePage page;
    const char* objectName;
    const char* caption;
};

// The constructor adds pages in this order; the day view has no row, so showPage never selects it.
constexpr PageName kPages[] = {
    {ArticlePage::Dispo, "tsDispo", "Dispo"},
    {ArticlePage::Auftraege, "tsAuftr", "Aufträge"},
    {ArticlePage::Transporte, "tsTransporte", "Transporte"},
    {ArticlePage::Bestellungen, "tsBestellungen", "Bestellungen"},
    {ArticlePage::Fertigung, "tsFertigung", "Fertigung"},
    {ArticlePage::Fahrzeuge, "tsFahrauftraege", "Fahrzeuge"},
};

} // namespace

ArticlePageArea::ArticlePageArea(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("pgCtrlAnzeigeEinzelnerArtikel"));
    for (const PageName& p : kPages)
        addNamedPage(QString::fromLatin1(p.objectName), QString::fromUtf8(p.caption));
    QWidget* dayView = addNamedPage(QStringLiteral("tsTagesAnzeiger"), QStringLiteral("Tagesanzeiger"));
    m_dayView = new DayViewPage(dayView);
    dayView->layout()->addWidget(m_dayView);

    // Each name used here must be in kPages, since page() returns null for an unknown name and its
    // layout() is used at once.
    m_grid = new DispoGrid(page(QStringLiteral("tsDispo")));
    page(QStringLiteral("tsDispo"))->layout()->addWidget(m_grid);
    m_orders = new OrdersPage(page(QStringLiteral("tsAuftr")));
    page(QStringLiteral("tsAuftr"))->layout()->addWidget(m_orders);
    m_transports = addPageContent<TransportsPage>(QStringLiteral("tsTransporte"));
    m_purchases = addPageContent<PurchaseOrdersPage>(QStringLiteral("tsBestellungen"));
    m_production = addPageContent<ProductionPage>(QStringLiteral("tsFertigung"));
    m_vehicleTrips = addPageContent<VehicleTripsPage>(QStringLiteral("tsFahrauftraege"));

    setCurrentWidget(page(QStringLiteral("tsDispo")));
}

QWidget* ArticlePageArea::addNamedPage(const QString& objectName, const QString& caption)
{
    auto* widget = new QWidget(this);
    widget->setObjectName(objectName);
    widget->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(widget);
    return widget;
}

void ArticlePageArea::showPage(ArticlePage page)
{
    // A value with no row leaves the current page as it is.
    for (const PageName& p : kPages) {
        if (p.page == page)
            setCurrentWidget(this->page(QString::fromLatin1(p.objectName)));
    }
}

void ArticlePageArea::showDayView()
{
    setCurrentWidget(page(QStringLiteral("tsTagesAnzeiger")));
}

QWidget* ArticlePageArea::page(const QString& objectName) const
{
    // Only direct children are searched, so a same-named widget inside a page's content is never
    // returned instead of the page.
    return findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}
