/*
 * Checks the purchase, production and vehicle-trip pages, each built on its own, against a demo
 * SQLite database generated once per suite for today's date. SetUp opens that file through
 * m_connection, and each test hands the connection and an owner object to its pages, loads the
 * showcase article and inspects the model, the shown list and the side widgets. RecordingFeedback
 * collects messages and beeps, so a test can expect none of them or exactly the error box and one
 * beep. openBrokenDatabase reopens the same connection on a file without the suite's tables to
 * drive the failure path, and ExpectRecordKindPicture checks the trip-kind pictures.
 */
#include "DemoData.h"
#include "core/app/Today.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/lists/ProductionOrders.h"
#include "core/lists/VehicleTrips.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/PlannerView.h"
#include "ui/lists/ProductionPage.h"
#include "ui/lists/PurchaseOrdersPage.h"
#include "ui/lists/TripRecordKindPicture.h"
#include "ui/lists/VehicleTripsPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// Each record kind has its colour in the middle and blank corners where its shape leaves room: loadings
// and returns are a house (blank beside the roof), deliveries an arrow to the right, pick-ups one to the
// left (blank beside the tip).
void ExpectRecordKindPicture(const QImage& picture, int kind)
{
    // The picture is taken as square: the same last index serves both axes. Each kind must match
    // its centre colour by name and be fully transparent at two corners, and a kind missing from
    // the table fails the test.
    ASSERT_FALSE(picture.isNull()) << "kind " << kind;
    const int last = picture.width() - 1;
    const QPoint topLeft(0, 0), topRight(last, 0), bottomLeft(0, last), bottomRight(last, last);
    struct Kind
    {
        int satzart;
        QColor centre;
        QPoint blank[2];
    };
    // Kinds 0 and 3 leave the top corners blank (the roof), kind 1 the right corners (tip to the
    // right) and kind 2 the left ones.
    const Kind kinds[] = {{0, QColor(0xE0, 0x90, 0x10), {topLeft, topRight}},
                          {1, QColor(0x20, 0xA0, 0x30), {topRight, bottomRight}},
                          {2, QColor(0x20, 0x60, 0xD0), {topLeft, bottomLeft}},
                          {3, QColor(0x70, 0x70, 0x70), {topLeft, topRight}}};
    for (const Kind& k : kinds) {
        if (kind != k.satzart)
            continue;
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2).name(), k.centre.name())
            << "kind " << kind;
        for (const QPoint& corner : k.blank)
            EXPECT_EQ(picture.pixelColor(corner).alpha(), 0) << "kind " << kind;
        return;
    }
    ADD_FAILURE() << "no record kind " << kind << " in the demo";
}

// Each page alone on the demo database, the showcase article dated around today.
class ArticleListPagesTest : public testing::Test
{
protected:
    // The demo is generated once for the whole suite into a temporary folder, which
    // TearDownTestSuite deletes.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        DemoDataOptions demo;
        demo.sqliteFile = s_dir->path(QStringLiteral("demo.sqlite"));
        demo.today = Today();
        GenerateDemoData(demo);
    }
    static void TearDownTestSuite() { delete s_dir; }

    void SetUp() override
    {
        ASSERT_TRUE(OpenSuiteFile(m_connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    }
    // Resets the global database type and prefix after each test.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // A database that has none of the suite's tables.
    void openBrokenDatabase()
    {
        // The table is written through a separate connection, scoped so that its QSqlDatabase
        // object is gone before removeDatabase. m_connection is then closed and reopened on the
        // new file, so pages that already hold &m_connection read the broken file on their next
        // load.
        const QString file = m_files.path(QStringLiteral("broken.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("broken"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("create table OTHER (X integer)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("broken"));
        m_connection.close();
        ASSERT_TRUE(OpenSuiteFile(m_connection, file));
    }

    static QString text(const QTableView* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }

    static TempFolder* s_dir;
    TempFolder m_files;
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("articlePages")};
    QObject m_owner;
};

TempFolder* ArticleListPagesTest::s_dir = nullptr;

// The showcase article number, which the demo data fills with records of every kind tested here.
const QString kShowcase = QLatin1String(kShowcaseArticle);

TEST_F(ArticleListPagesTest, PurchasePageListsOpenPurchasesWithKindAndOrder)
{
    PurchaseOrdersPage page;
    page.setConnection(&m_connection, &m_owner);
    page.load(kShowcase);
    const QTableView* list = page.list();
    const ListTableModel* model = page.model();
    // The page's own model drives the row loop and gives column indices, while the texts are read
    // from the list's model, as the user sees them.
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_EQ(list->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Bestellte\nMenge"));
    const int kind = model->columnOf(QStringLiteral("KENNZMIETEKAUF"));
    const int order = model->columnOf(QStringLiteral("AUFTRNR"));
    std::set<QString> kinds;
    bool unlinked = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        kinds.insert(text(list, row, kind));
        unlinked = unlinked || text(list, row, order).isEmpty();
    }
    // Exactly these three purchase kinds must appear in the shown texts, with no raw codes and no
    // others.
    EXPECT_EQ(kinds, (std::set<QString>{QStringLiteral("Einkauf"), QStringLiteral("Anmietung"),
                                        QStringLiteral("Personal")}));
    EXPECT_TRUE(unlinked); // a purchase for no order shows no order number, not 0
    EXPECT_TRUE(m_feedback.messages.empty());

    // An unknown article empties the same model rather than leaving the earlier rows.
    page.load(QStringLiteral("KEIN-ARTIKEL"));
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ArticleListPagesTest, ProductionPageShowsOneBarPerOrderOrANote)
{
    ProductionPage page;
    page.setConnection(&m_connection, &m_owner);
    const QDate today = Today();
    page.load(kShowcase, today);
    const int rows = page.model()->rowCount();
    ASSERT_GT(rows, 0);
    const TimelineData& timeline = page.timeline()->content();
    // One timeline bar per list row, tagged with that row's order number in the same order.
    ASSERT_EQ(timeline.items.size(), static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(timeline.items[static_cast<size_t>(row)].tag,
                  page.model()->intValue(row, QStringLiteral("AUFTRNR")));
    EXPECT_EQ(timeline.periodStart, page.model()->dateValue(0, QStringLiteral("BEGINNSOLLDAT")));
    EXPECT_TRUE(page.emptyNote()->isHidden());
    const QModelIndex centred = page.list()->model()->index(0, 0);
    EXPECT_EQ(centred.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);

    // With no rows, the timeline is empty, starts at the given day and shows the empty note
    // instead.
    page.load(QStringLiteral("KEIN-ARTIKEL"), today);
    EXPECT_EQ(page.model()->rowCount(), 0);
    EXPECT_TRUE(page.timeline()->content().items.empty());
    EXPECT_EQ(page.timeline()->content().periodStart, today);
    EXPECT_FALSE(page.emptyNote()->isHidden());
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(ArticleListPagesTest, VehiclePageShowsRecordKindsAsPicturesAndGoesBack)
{
    VehicleTripsPage page;
    page.setConnection(&m_connection, &m_owner);
    page.load(kShowcase);
    const ListTableModel* model = page.model();
    ASSERT_GT(model->rowCount(), 0);
    const QAbstractItemModel* shown = page.list()->model();
    const int kind = model->columnOf(QStringLiteral("Satzart"));
    const int tripStart = model->columnOf(QStringLiteral("DatumZeitVon"));
    std::set<int> kinds;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = shown->index(row, kind);
        // The kind column shows no text, only a picture and, as its tool tip, the kind's name.
        EXPECT_TRUE(cell.data(Qt::DisplayRole).toString().isEmpty());
        ExpectRecordKindPicture(cell.data(Qt::DecorationRole).value<QPixmap>().toImage(),
                                model->intValue(row, QStringLiteral("Satzart")));
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
                  TripRecordKindText(model->intValue(row, QStringLiteral("Satzart"))));
        kinds.insert(model->intValue(row, QStringLiteral("Satzart")));
    }
    EXPECT_TRUE(kinds.count(1) && kinds.count(2)); // deliveries and pick-ups
    // The first trip's start is shown with its time, in hours and minutes.
    EXPECT_TRUE(shown->index(0, tripStart).data().toString().endsWith(QStringLiteral(" 07:00")));
    EXPECT_TRUE(m_feedback.messages.empty());

    QSignalSpy back(&page, &VehicleTripsPage::backRequested);
    page.findChild<QToolButton*>(QStringLiteral("btnZurueckFahrzeuge"))->click();
    EXPECT_EQ(back.count(), 1);
}

// Each page first loads without error, so the messages below come only from the broken database.
TEST_F(ArticleListPagesTest, DatabaseErrorShowsTheFailureBoxAndEmptiesThePage)
{
    PurchaseOrdersPage purchases;
    ProductionPage production;
    VehicleTripsPage trips;
    purchases.setConnection(&m_connection, &m_owner);
    production.setConnection(&m_connection, &m_owner);
    trips.setConnection(&m_connection, &m_owner);
    purchases.load(kShowcase);
    production.load(kShowcase, Today());
    trips.load(kShowcase);
    ASSERT_TRUE(m_feedback.messages.empty());

    openBrokenDatabase();
    const std::tuple<const char*, std::function<void()>, const ListTableModel*> loads[] = {
        {"Bestellungen", [&] { purchases.load(kShowcase); }, purchases.model()},
        {"Fertigung", [&] { production.load(kShowcase, Today()); }, production.model()},
        {"Fahrzeuge", [&] { trips.load(kShowcase); }, trips.model()},
    };
    for (const auto& [what, load, model] : loads) {
        SCOPED_TRACE(what);
        // Messages and beeps are cleared before each load, so the counts belong to one page.
        m_feedback.messages.clear();
        m_feedback.beeps = 0;
        load();
        // Two messages are expected per failed load, the second being the error box, with exactly
        // one beep.
        ASSERT_EQ(m_feedback.messages.size(), 2u);
        EXPECT_EQ(m_feedback.messages[1].kind, MsgKind::Error);
        EXPECT_TRUE(m_feedback.messages[1].text.startsWith(QStringLiteral("Abfragefehler:\r\n\r\n")));
        EXPECT_EQ(m_feedback.beeps, 1);
        EXPECT_EQ(model->rowCount(), 0);
    }
    EXPECT_TRUE(production.timeline()->content().items.empty());
    // A failed load hides the empty note, because the page cannot tell that there are no orders.
    EXPECT_TRUE(production.emptyNote()->isHidden()); // not "none": unknown
}

TEST_F(ArticleListPagesTest, ColumnLayoutIsKeptInTheGridProfile)
{
    const QString profile = m_files.path(QStringLiteral("DEMO.GGP"));
    {
        // The first page is destroyed at the end of its block, before the second one reads the
        // same profile file.
        VehicleTripsPage page;
        page.setConnection(&m_connection, &m_owner);
        page.setGridProfile(profile);
        page.load(kShowcase);
        // The moved section and the resized width are expected back on the second page after its
        // load.
        page.list()->horizontalHeader()->moveSection(1, 5);
        page.list()->horizontalHeader()->resizeSection(2, 123);
    }
    VehicleTripsPage page;
    page.setConnection(&m_connection, &m_owner);
    page.setGridProfile(profile);
    page.load(kShowcase);
    EXPECT_EQ(page.list()->horizontalHeader()->visualIndex(1), 5);
    EXPECT_EQ(page.list()->horizontalHeader()->sectionSize(2), 123);
}

// Every record kind has a picture of its own; unknown kinds share a plain one.
TEST(TripRecordKindPicture, KindsAreDrawnDistinctly)
{
    std::vector<QImage> pictures;
    for (int kind : {0, 1, 2, 3, 9})
        pictures.push_back(TripRecordKindImage(kind, 14));
    // Counts the pixels with any opacity, so a picture must draw more than 14 of its 14 x 14
    // pixels.
    const auto painted = [](const QImage& image) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return pixels;
    };
    // All five pictures, unknown kind 9 included, must differ pairwise.
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_GT(painted(pictures[i]), 14) << i;
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    }
    // Unknown kinds, 9 and -1 alike, share one picture, and their text names the number.
    EXPECT_EQ(TripRecordKindImage(9, 14), TripRecordKindImage(-1, 14));
    EXPECT_EQ(TripRecordKindText(2), QStringLiteral("Abholung"));
    EXPECT_EQ(TripRecordKindText(9), QStringLiteral("Satzart 9"));
}

} // namespace
