/*
 * Tests the transports page on a demo installation written once per suite into a temporary folder.
 * Each test opens its own connection to that file and hands it to a shown page. It then loads the
 * transports of one article and branch over days counted from today. The checks read the list
 * model by field name and find the chain panel's labels and frames by object name plus a panel row
 * number from 1 to 4. They also watch the page's signals and the grid profile file. Loading
 * through the fixture also requires that no feedback message was recorded.
 */
#include "ui/lists/TransportsPage.h"

#include "core/app/Today.h"
#include "core/data/SilentAbort.h"
#include "core/lists/PlannerColors.h"
#include "support/DemoWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"
#include "ui/dispo/DispoGridPainter.h"
#include "ui/lists/ListTableModel.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The page alone on the demo database, around today. The showcase article's transports through ZENT:
// a chain sent on day 2 (arriving day 3) and sent back on day 9 (arriving day 10), a chain to WEST on
// day 12 without return transport, and a transport on day 15 without main transport number.
class TransportsPageTest : public testing::Test
{
protected:
    // The folder and the database path live in statics on the heap, so the demo installation is
    // written once and every test of the suite opens the same file.
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        s_database = new QString(WriteDemoInstallation(*s_dir));
    }
    // The path is deleted before the folder that holds the file.
    static void TearDownTestSuite()
    {
        delete s_database;
        delete s_dir;
    }

    void SetUp() override
    {
        // A failed open ends the test here, before the page ever gets the connection.
        ASSERT_TRUE(OpenSuiteFile(m_connection, *s_database));
        m_page.setConnection(&m_connection, &m_owner);
        // The page is sized and shown so the list has real cell geometry; clicks at visual
        // rectangles and the stored column layout depend on it.
        m_page.resize(1280, 600);
        m_page.show();
    }
    // Every test leaves the global database type at dbtNone with an empty prefix.
    void TearDown() override { SetDatabaseTypeAndPrefix(dbtNone, QString()); }

    // Loads the showcase article's transports through ZENT from day `from` to day `to` after today.
    void load(int from, int to, const QString& article = QLatin1String(kShowcaseArticle))
    {
        m_page.LoadTransports(article, QStringLiteral("ZENT"), m_today.addDays(from), m_today.addDays(to));
        // The streamed text reads messages.front(), which is only evaluated when the expectation
        // fails, that is when the list is not empty.
        EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
    }

    QString text(const char* name, int row) const
    {
        // Panel labels are named by field and panel row: "labTransportNr" with row 1 is found as
        // "labTransportNr1".
        const auto* label = m_page.findChild<QLabel*>(QLatin1String(name) + QString::number(row));
        EXPECT_NE(label, nullptr) << name << row;
        // A missing label yields an empty string after the recorded failure, so the caller still
        // compares instead of dereferencing null.
        return label ? label->text() : QString();
    }
    QLabel* label(const char* name, int row) const
    {
        // Unlike text, no failure is recorded for a missing label; callers dereference the result
        // to check its visibility or tooltip.
        return m_page.findChild<QLabel*>(QLatin1String(name) + QString::number(row));
    }
    QColor background(int row, int column) const
    {
        // The colour that follows the selection is read from the model's background brush of the
        // cell.
        return m_page.list()->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    // Kind and chain are raw model fields; chain is 0 for the transport without main transport
    // number.
    int kind(int row) const { return m_page.model()->intValue(row, QStringLiteral("TRANSPORT_ART")); }
    int chain(int row) const { return m_page.model()->intValue(row, QStringLiteral("ZUTRANSPAUFTRNR")); }

    static TempFolder* s_dir;
    static QString* s_database;
    // Taken once per test, so every day offset within one test refers to the same date.
    const QDate m_today = Today();
    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("transportsPage")};
    QObject m_owner;
    // Declared last, the page is destroyed before the connection and owner it was handed.
    TransportsPage m_page;
};

TempFolder* TransportsPageTest::s_dir = nullptr;
QString* TransportsPageTest::s_database = nullptr;

TEST_F(TransportsPageTest, LoadShowsTheListAndTheChainOfItsFirstRow)
{
    // Days 0 to 14 hold the chain to NORD and back and the chain to WEST, but not the transport of
    // day 15.
    load(0, 14);
    ASSERT_GT(m_page.rowCount(), 0);
    QTableView* list = m_page.list();
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Transport-Art"));
    EXPECT_EQ(list->model()->headerData(18, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Haupt-TransportNr."));
    for (int row = 0; row < m_page.rowCount(); ++row)
        EXPECT_EQ(list->model()->index(row, 0).data().toString(), TransportArtText(kind(row))) << row;
    // Right after loading, row 0 is current and the chain panel shows its main transport number in
    // its first row.
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, chain(0));
    EXPECT_EQ(text("labTransportNr", 1), QString::number(chain(0)));

    // The selected row in its own colours, the others by kind.
    const auto kindColour = [](int k, bool selected) {
        // Kinds 1 and 2 share one pair of colours, every other kind the other pair; within a pair
        // the first colour is for the selected row.
        const bool send = k == 1 || k == 2;
        return DispoColor(selected ? (send ? 0x00E1E1 : 0x408000) : (send ? 0xD2FFFF : 0xE1FFE1));
    };
    EXPECT_EQ(background(0, 0), kindColour(kind(0), true));
    ASSERT_GT(m_page.rowCount(), 1);
    EXPECT_EQ(background(1, 0), kindColour(kind(1), false));
    // Selecting row 1 must recolour both rows, so the colours follow the current row rather than
    // being set once at load.
    list->selectRow(1);
    EXPECT_EQ(background(0, 0), kindColour(kind(0), false));
    EXPECT_EQ(background(1, 0), kindColour(kind(1), true));
}

TEST_F(TransportsPageTest, ChainPanelWithAndWithoutReturnTransport)
{
    load(12, 13); // only the chain to WEST
    ASSERT_GT(m_page.rowCount(), 0);
    // The panel lists the route top down: row 1 is the sending branch, row 2 the receiving one.
    EXPECT_EQ(text("labTransportFiliale", 1), QStringLiteral("ZENT"));
    EXPECT_EQ(text("labTransportFiliale", 2), QStringLiteral("WEST"));
    EXPECT_EQ(text("labTransportDatum", 1), m_today.addDays(12).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(text("labTransportDauer", 1), QStringLiteral("1"));
    // Without return transport, row 2 says so in its text label and hides the number and unit
    // labels beside it.
    EXPECT_EQ(text("labTransportDauerText", 2), QStringLiteral("Kein Rücktransport !"));
    EXPECT_TRUE(label("labTransportDauer", 2)->isHidden());
    EXPECT_TRUE(label("labTransportDauerEinheit", 2)->isHidden());
    // Row 3 stays empty: no number and a status of bare brackets, while row 1 shows its status
    // inside the brackets.
    EXPECT_EQ(text("labTransportNr", 3), QString());
    EXPECT_EQ(text("labTransportStatus", 3), QStringLiteral("[]"));
    EXPECT_EQ(text("labTransportStatus", 1), QStringLiteral("[Offen]"));

    load(2, 3); // only the chain to NORD and back
    // The same labels hidden by the WEST load are shown again, so each load resets their
    // visibility.
    EXPECT_EQ(text("labTransportDauerText", 2), QStringLiteral("Dauer:"));
    EXPECT_FALSE(label("labTransportDauer", 2)->isHidden());
    EXPECT_FALSE(label("labTransportDauerEinheit", 2)->isHidden());
    const QStringList durations{text("labTransportDauer", 1), text("labTransportDauer", 2),
                                text("labTransportDauer", 3), text("labTransportDauer", 4)};
    // Worked from the demo chain: sent day 2 and arrived day 3 gives 1, sent back on day 9 gives 6
    // more, arrived day 10 gives 1, and row 4 holds the whole span from day 2 to day 10, 8 days.
    EXPECT_EQ(durations, QStringList({"1", "6", "1", "8"}));
    EXPECT_EQ(text("labTransportDauerText", 4), QStringLiteral("Rückkehr nach:"));
    EXPECT_EQ(text("labTransportDauerEinheit", 4), QStringLiteral("Tagen"));
    EXPECT_EQ(text("labTransportFiliale", 3), QStringLiteral("NORD"));
    EXPECT_EQ(
        label("labTransportDauer", 4)->toolTip(),
        QStringLiteral("Gesammt Dauer des Transports (von Ausbuchen bis zum Rückkehr der Artikel in die "
                       "Ausgangs-Filiale)"));
}

TEST_F(TransportsPageTest, RowsOfTheShownChainMarkTheirKindInThePanel)
{
    load(0, 14);
    const int shown = m_page.chainPanel().zuTranspAuftrNr;
    ASSERT_GT(shown, 0);
    // A copy of the panel before any selection change, compared after the loop.
    const TransportChainPanel before = m_page.chainPanel();
    const auto frame = [this](int row) {
        return m_page.findChild<QFrame*>(QStringLiteral("panTransportKette") + QString::number(row));
    };
    // From the last row up, so that every row becomes the current one.
    for (int row = m_page.rowCount() - 1; row >= 0; --row) {
        m_page.list()->selectRow(row);
        if (chain(row) != shown) {
            // Another chain: the panel stays as it is.
            EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, shown) << row;
            continue;
        }
        // The row's kind picks the panel row it marks: kind k marks panel row k.
        const int k = kind(row);
        for (int i = 1; i <= 4; ++i) {
            // Panel rows 1 and 2 use one pair of values, rows 3 and 4 another; the marked row
            // takes the first value of its pair, the others the second.
            const int expected = i == k ? (i <= 2 ? 0x00E8E8 : 0x71FF71) : (i <= 2 ? 0x8CFFFF : 0xC6FFC6);
            EXPECT_EQ(m_page.chainPanel().rows[static_cast<size_t>(i - 1)].gradientEnd, expected)
                << row << "/" << i;
            // The colour must also reach the frame itself, as the colour's name inside the frame's
            // style sheet.
            EXPECT_TRUE(frame(i)->styleSheet().contains(DispoColor(expected).name())) << row << "/" << i;
        }
    }
    // Changing rows within one chain only recolours; the numbers and durations stay as loaded.
    EXPECT_EQ(m_page.chainPanel().rows[0].number, before.rows[0].number);
    EXPECT_EQ(m_page.chainPanel().rows[3].duration, before.rows[3].duration);

    // A load without rows keeps the panel; clearing empties it.
    load(0, 14, QStringLiteral("KEIN-ARTIKEL"));
    EXPECT_EQ(m_page.rowCount(), 0);
    EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, shown);
    m_page.clear();
    EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, 0);
    EXPECT_EQ(text("labTransportNr", 1), QString());
    EXPECT_EQ(text("labTransportStatus", 2), QStringLiteral("[]"));
}

TEST_F(TransportsPageTest, OpeningHandsTheMainTransportNumberOver)
{
    // The spy records each transportOrderRequested with the main transport number as its first
    // argument.
    QSignalSpy requests(&m_page, &TransportsPage::transportOrderRequested);
    auto* open = m_page.findChild<QPushButton*>(QStringLiteral("btnTransportOeffnen"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Transport öffnen"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Auftrag öffnen/bearbeiten"));
    open->click(); // an empty list
    EXPECT_EQ(requests.count(), 0);

    load(0, 14);
    ASSERT_GT(m_page.rowCount(), 1);
    QTableView* list = m_page.list();
    const QModelIndex second = list->model()->index(1, 1);
    const QPoint at = list->visualRect(second).center();
    // A double click's first press is a click of its own.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Click and double click together emit exactly one request, for the clicked row's chain.
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.takeFirst().at(0).toInt(), chain(1));
    // The button hands over the current row, here row 0 after selecting it.
    list->selectRow(0);
    open->click();
    // takeFirst emptied the spy, so a count of one means one new request.
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.takeFirst().at(0).toInt(), chain(0));

    load(15, 16); // the transport without main transport number
    ASSERT_EQ(m_page.rowCount(), 1);
    EXPECT_EQ(chain(0), 0);
    EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, 0);
    // A main transport number of 0 is never handed over, not even by the button.
    open->click();
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(TransportsPageTest, StoredLayoutIsReadNeverWritten)
{
    // The profile's section for this list names AUFTRNR with 0 and 150; loading must place logical
    // column 1 first at a width of 150.
    const QByteArray stored = "[grdFilTransAusgPos]\r\nSpalten=AUFTRNR:0:150\r\n";
    const QString profile = s_dir->write(QStringLiteral("DEMO.GGP"), stored);
    m_page.setGridProfile(profile);
    load(0, 14);
    QHeaderView* header = m_page.list()->horizontalHeader();
    EXPECT_EQ(header->visualIndex(1), 0);
    EXPECT_EQ(header->sectionSize(1), 150);
    // Moving and resizing columns, then loading again, must leave the profile file byte for byte
    // as written.
    header->moveSection(3, 5);
    header->resizeSection(4, 222);
    load(0, 14);
    EXPECT_EQ(TempFolder::read(profile), stored);
}

TEST_F(TransportsPageTest, DatabaseErrorEndsTheLoadAndKeepsThePanel)
{
    // A chain is loaded first so there is a panel to keep.
    load(2, 3);
    const int shown = m_page.chainPanel().zuTranspAuftrNr;
    ASSERT_GT(shown, 0);
    const QString file = s_dir->path(QStringLiteral("ohne-transporte.sqlite"));
    WriteSuiteDatabase(file); // users and branches, no transport tables
    DatabaseConnection broken(QStringLiteral("transportsBroken"));
    ASSERT_TRUE(OpenSuiteFile(broken, file));
    m_page.setConnection(&broken, &m_owner);
    // The load records one message containing TRANSPO and then throws SilentAbort instead of
    // returning.
    EXPECT_THROW(m_page.LoadTransports(QLatin1String(kShowcaseArticle), QStringLiteral("ZENT"), m_today,
                                       m_today.addDays(14)),
                 SilentAbort);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages.front().text.contains(QStringLiteral("TRANSPO")))
        << m_feedback.messages.front().text.toStdString();
    m_feedback.messages.clear();
    // The list is emptied, but the panel keeps the chain loaded before the error, down to its
    // labels.
    EXPECT_EQ(m_page.rowCount(), 0);
    EXPECT_EQ(m_page.chainPanel().zuTranspAuftrNr, shown);
    EXPECT_EQ(text("labTransportNr", 1), QString::number(shown));
    // The page goes back to the fixture's connection before broken, a local, is destroyed.
    m_page.setConnection(&m_connection, &m_owner);
}

} // namespace
