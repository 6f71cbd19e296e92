/*
 * Builds a page with a back bar and one list of vehicle trip stops for an article, whose query,
 * model and view live in a PageList. The constructor teaches the list's proxy how to show the
 * record kind as a picture and text, and how to show the trips' dates with their times. `load`
 * clears the list, fills the query through LoadVehicleTrips and shows the rows; it does nothing
 * until `setConnection` has given the list a query. The back button is passed on as
 * `backRequested`.
 */
#include "ui/lists/VehicleTripsPage.h"

#include "core/app/UserFeedback.h"
#include "core/data/ValueHelpers.h"
#include "core/lists/ListColumns.h"
#include "core/lists/VehicleTrips.h"
#include "ui/app/Hint.h"
#include "ui/lists/BackNavigationBar.h"
#include "ui/lists/ListColumnProxy.h"
#include "ui/lists/PageList.h"
#include "ui/lists/TripRecordKindPicture.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Text
{
    // Gives `tr()` the translation context VehicleTripsPage.
    Q_DECLARE_TR_FUNCTIONS(VehicleTripsPage)
};

// The pixel size of the record-kind pictures in the list.
constexpr int kPictureSize = 14;

} // namespace

VehicleTripsPage::VehicleTripsPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createNavigationBar());
    m_list =
        new PageList(this, "gridFahrauftraege", VehicleTripColumns(), QStringLiteral("gridFahrauftraege"));
    ListColumnProxy* proxy = m_list->proxy();
    // A row without a stop (a trip without stops) has no record kind and no picture.
    proxy->setPicture(
        QStringLiteral("Satzart"),
        [](const QVariant& value) {
            // An empty Satzart gives no picture; any other value that is no integer is drawn as
            // kind 0.
            return value.toString().isEmpty() ? QPixmap()
                                              : QPixmap::fromImage(TripRecordKindImage(
                                                    IntFromValue(value).value_or(0), kPictureSize));
        },
        [](const QVariant& value) {
            // The second function gives the kind's text, and leaves it empty for the same rows
            // that get no picture.
            return value.toString().isEmpty() ? QString()
                                              : TripRecordKindText(IntFromValue(value).value_or(0));
        });
    // Order numbers are right-aligned so that their digits line up.
    proxy->setAlignment(QStringLiteral("AuftrNr"), Qt::AlignRight);
    // The trip's start and end carry their time of day too.
    for (const char* field : {"DatumZeitVon", "DatumZeitBis"}) {
        proxy->setText(QLatin1String(field), TripDateTimeText);
        // Each date-and-time column is at least as wide as the sample "00.00.0000 00:00".
        m_list->fitColumn(QLatin1String(field), QStringLiteral("00.00.0000 00:00"));
    }
    for (const char* field : {"ZielZeit", "ZEITVON", "ZEITBIS"})
        m_list->fitColumn(QLatin1String(field), QStringLiteral("00:00"));
    layout->addWidget(m_list->view(), 1);
}

QWidget* VehicleTripsPage::createNavigationBar()
{
    const BackNavigationBar navigation = MakeBackNavigationBar(
        this, "panFahrzeugeNavigation", "btnZurueckFahrzeuge", Text::tr("Artikel in Fahrzeugen"));
    // The bar's back button only forwards its click as `backRequested`.
    connect(navigation.back, &QToolButton::clicked, this, &VehicleTripsPage::backRequested);
    return navigation.bar;
}

void VehicleTripsPage::setConnection(DatabaseConnection* connection, QObject* owner)
{
    m_list->setConnection(connection, owner, QStringLiteral("qryFahrauftraege"));
}

void VehicleTripsPage::setGridProfile(const QString& file)
{
    m_list->setGridProfile(file);
}

void VehicleTripsPage::load(const QString& artNr)
{
    if (!m_list->query())
        return;
    // The busy cursor lasts until `load` returns, covering the clear, the query and the display.
    BusyCursor busy;
    m_list->clear();
    LoadVehicleTrips(*m_list->query(), artNr);
    m_list->showRows();
}

void VehicleTripsPage::closeQuery()
{
    m_list->close();
}

QTableView* VehicleTripsPage::list() const
{
    return m_list->view();
}

ListTableModel* VehicleTripsPage::model() const
{
    return m_list->model();
}
