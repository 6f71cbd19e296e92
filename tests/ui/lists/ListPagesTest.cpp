#include "core/app/IniFile.h"
#include "core/app/Today.h"
#include "core/data/DatabaseConnection.h"
#include "core/lists/PlannerColors.h"
#include "support/DemoWindow.h"
#include "support/PdfText.h"
#include "support/PeriodChoice.h"
#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/DateEdit.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/DispoGridPainter.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/ListTableModel.h"
#include "ui/lists/OrdersPage.h"
#include "ui/lists/PlannerView.h"
#include "ui/lists/TransportsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <set>

namespace {

// The window on the demo installation with the showcase article computed for two weeks from today.
class ListPagesTest : public DemoWindowTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp(); // start() makes the window
        start();
    }

    void start()
    {
        m_window.reset();
        m_window = StartDemoWindow(*s_dir);
        m_window->resize(1366, 768);
        field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
        ChoosePeriod(*m_window, 1); // two weeks from today
    }

    QString currentPage() const
    {
        return field<QStackedWidget>("pgCtrlAnzeigeEinzelnerArtikel")->currentWidget()->objectName();
    }
    DayViewPage* dayView() const { return m_window->findChild<DayViewPage*>(); }
    OrdersPage* orders() const { return m_window->findChild<OrdersPage*>(); }
    // The page "Aufträge", once its list has arrived from the background.
    void showOrders() const
    {
        field<QToolButton>("btnZuAuftr")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->orderListLoading(), 60000);
        EXPECT_FALSE(m_window->orderListLoading());
    }

    void doubleClickDay(int column)
    {
        auto* grid = field<DispoGrid>("grfDispo");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                           grid->cellRect(5, column).center());
    }

    // A database with the suite's users and branches and none of the movement tables: every list
    // statement fails on it. Lives as long as the window whose pages are handed it.
    DatabaseConnection* brokenConnection()
    {
        const QString file = m_settings.path(QStringLiteral("ohne-bewegungen.sqlite"));
        WriteSuiteDatabase(file);
        m_broken = std::make_unique<DatabaseConnection>(QStringLiteral("listPagesBroken"));
        EXPECT_TRUE(OpenSuiteFile(*m_broken, file));
        return m_broken.get();
    }

    // The window may read through the broken connection: it goes first.
    void TearDown() override { m_window.reset(); }

    std::unique_ptr<DatabaseConnection> m_broken;
};

TEST_F(ListPagesTest, DoubleClickOpensTheDayViewOfThatDayAndItsButtonsReload)
{
    doubleClickDay(2);
    const QDate day = Today().addDays(2);
    EXPECT_EQ(currentPage(), QStringLiteral("tsTagesAnzeiger"));
    EXPECT_EQ(dayView()->day(), day);
    auto* list = field<QTableView>("gridAufPo");
    ASSERT_GT(list->model()->rowCount(), 0);
    EXPECT_EQ(field<QLabel>("labAnzahlAuftraege")->text(), QString::number(list->model()->rowCount()));
    EXPECT_EQ(dayView()->timeline()->content().items.size(), static_cast<size_t>(list->model()->rowCount()));
    EXPECT_EQ(dayView()->timeline()->content().periodStart, day);

    field<QToolButton>("btnDatumBisPlusTagesanzeiger")->click();
    EXPECT_EQ(dayView()->day(), day.addDays(1));
    EXPECT_EQ(dayView()->timeline()->content().periodStart, day.addDays(1));
    field<QToolButton>("btnDatumBisMinusTagesanzeiger")->click();
    field<QToolButton>("btnDatumBisMinusTagesanzeiger")->click();
    EXPECT_EQ(dayView()->timeline()->content().periodStart, day.addDays(-1));
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();

    // Back: the grid again, "Dispo" pressed, recomputed.
    field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QStringLiteral("LS-1001"));
    field<QToolButton>("btnZurueckTagesanzeiger")->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsDispo"));
    EXPECT_TRUE(field<QToolButton>("btnZuGrafik")->isChecked());
    EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelTyp")->text(), QStringLiteral("KW-8 Topteil"));
}

// The bars' row width follows the width the view has after a resize, as a load at that size fits it.
TEST_F(ListPagesTest, DayTimelineRowsFitTheResizedView)
{
    doubleClickDay(2);
    PlannerView* timeline = dayView()->timeline();
    ASSERT_FALSE(timeline->content().items.empty());
    const int height = timeline->height();
    const auto resizedAndReloaded = [&](int width) {
        timeline->resize(width, height);
        const int resized = timeline->rowWidth();
        field<QToolButton>("btnDatumBisPlusTagesanzeiger")->click();
        field<QToolButton>("btnDatumBisMinusTagesanzeiger")->click();
        return std::pair{resized, timeline->rowWidth()};
    };
    const auto [narrow, narrowLoaded] = resizedAndReloaded(110);
    EXPECT_EQ(narrow, narrowLoaded);
    const auto [wide, wideLoaded] = resizedAndReloaded(1100);
    EXPECT_EQ(wide, wideLoaded);
    EXPECT_GT(wide, narrow); // else the sizes would show nothing
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

// The day list's two-line titles stand left; the other lists keep theirs centred.
TEST_F(ListPagesTest, DayListTitlesStandLeft)
{
    const std::pair<const char*, Qt::Alignment> lists[] = {
        {"gridAufPo", Qt::AlignLeft},
        {"gridRepAuf", Qt::AlignHCenter},
        {"grdUebersKopf", Qt::AlignHCenter},
    };
    for (const auto& [name, expected] : lists) {
        const QAbstractItemModel* model = field<QTableView>(name)->model();
        std::set<int> alignments;
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto alignment =
                Qt::Alignment(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
            alignments.insert(static_cast<int>(alignment & Qt::AlignHorizontal_Mask));
        }
        EXPECT_EQ(alignments, std::set<int>{static_cast<int>(expected)}) << name;
    }
}

// After a day statement that failed the list is empty, and so is the selected order that "Öffnen..."
// hands over: no order of an earlier day.
TEST_F(ListPagesTest, FailedDayStatementLeavesNoOrderSelected)
{
    doubleClickDay(2);
    ASSERT_NE(field<QLabel>("labAuftrNrTagesanzeiger")->text(), QStringLiteral("0"));
    dayView()->setConnection(brokenConnection(), m_window.get());
    field<QToolButton>("btnDatumBisPlusTagesanzeiger")->click();
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages.front().text.contains(QStringLiteral("MAUFPO")))
        << m_feedback.messages.front().text.toStdString();
    EXPECT_EQ(field<QTableView>("gridAufPo")->model()->rowCount(), 0);
    EXPECT_EQ(field<QLabel>("labAuftrNrTagesanzeiger")->text(), QStringLiteral("0"));
    EXPECT_EQ(field<QLabel>("labKapPosTagesanzeiger")->text(), QStringLiteral("0.0"));

    // What the button hands over, without asking the order module.
    QObject::disconnect(dayView(), &DayViewPage::openOrderRequested, m_window.get(), nullptr);
    QSignalSpy opened(dayView(), &DayViewPage::openOrderRequested);
    field<QPushButton>("btnAuftrOeffnenTagesanzeiger")->click();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front(), QVariantList({0, 0, 0}));
}

// The info box describes the selected row from the start, and follows it when the keys move it.
TEST_F(ListPagesTest, TheInfoBoxDescribesTheSelectedRowFromTheStart)
{
    doubleClickDay(1);
    auto* list = field<QTableView>("gridAufPo");
    const ListTableModel* model = dayView()->model();
    ASSERT_GE(model->rowCount(), 2);
    auto* info = field<QPlainTextEdit>("memoAuftrInfo");
    for (const int row : {0, 1}) {
        if (row > 0)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex().row(), row);
        const QString order = QString::number(model->intValue(row, QStringLiteral("AUFTRNR")));
        EXPECT_TRUE(info->toPlainText().contains(QStringLiteral("Auftr.Nr.   : ") + order))
            << row << ": " << info->toPlainText().toStdString();
        EXPECT_EQ(field<QLabel>("labAuftrNrTagesanzeiger")->text(), order);
    }
    // On a laptop screen, inside a window manager's frame, the box needs no scrolling.
    m_window->resize(1366 - 8, 768 - 36);
    QApplication::sendPostedEvents();
    m_window->layout()->activate();
    QApplication::sendPostedEvents();
    EXPECT_FALSE(info->verticalScrollBar()->isVisible()) << info->height();
}

// The day opens at its working hours; its list shows dates with their year, whole, and workshop rows'
// times as hours and minutes like the others.
TEST_F(ListPagesTest, TheDayShowsWorkingHoursWholeDatesAndShortTimes)
{
    doubleClickDay(2);
    PlannerView* timeline = dayView()->timeline();
    const int firstHour = timeline->verticalScrollBar()->value() / timeline->cellPixels();
    EXPECT_GT(firstHour, 0);
    EXPECT_LE(firstHour, 7);
    auto* list = field<QTableView>("gridAufPo");
    const QAbstractItemModel* shown = list->model();
    const ListTableModel* model = dayView()->model();
    int workshopRows = 0;
    for (int column = 0; column < shown->columnCount(); ++column) {
        const QString title = shown->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QString text = shown->index(row, column).data().toString();
            if (title.startsWith(QStringLiteral("Dat.")) && !text.isEmpty()) {
                EXPECT_EQ(text.size(), 10) << text.toStdString();
                EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(text))
                    << title.toStdString();
            }
            // Other rows show their times as typed ("9", "8,30").
            if (title.startsWith(QStringLiteral("Zeit")) &&
                model->intValue(row, QStringLiteral("KENNZMIETEVERKAUF")) == 4) {
                EXPECT_TRUE(text == QStringLiteral("00:00") || text == QStringLiteral("23:59"))
                    << text.toStdString();
                ++workshopRows;
            }
        }
    }
    EXPECT_GT(workshopRows, 0); // the demo's day has workshop rows with their stored "00:00:00"
}

TEST_F(ListPagesTest, SelectingABarSelectsItsRowAndFillsTheInfoBox)
{
    doubleClickDay(1);
    PlannerView* timeline = dayView()->timeline();
    const auto& items = timeline->content().items;
    ASSERT_GE(items.size(), 2u);
    const int last = static_cast<int>(items.size()) - 1;
    timeline->selectItem(last);
    auto* list = field<QTableView>("gridAufPo");
    const ListTableModel* model = dayView()->model();
    const int row = list->currentIndex().row();
    EXPECT_EQ(model->intValue(row, QStringLiteral("AUFTRNR")), items.back().tag);
    EXPECT_EQ(model->intValue(row, QStringLiteral("POSNR")), items.back().chapter);
    EXPECT_EQ(model->intValue(row, QStringLiteral("UNTPOSNR")), items.back().position);
    const QString info = field<QPlainTextEdit>("memoAuftrInfo")->toPlainText();
    EXPECT_TRUE(info.contains(QStringLiteral("Auftr.Nr.   : ") + QString::number(items.back().tag)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Auftr.menge : "))) << info.toStdString();
    EXPECT_EQ(field<QLabel>("labAuftrNrTagesanzeiger")->text(), QString::number(items.back().tag));
}

TEST_F(ListPagesTest, OrderListAndTimelineLoadWhenThePageIsShown)
{
    showOrders();
    EXPECT_EQ(currentPage(), QStringLiteral("tsAuftr"));
    auto* list = field<QTableView>("grdUebersKopf");
    const int rows = list->model()->rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(orders()->timeline()->content().items.size(), static_cast<size_t>(rows));
    EXPECT_EQ(list->model()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Auftr.\nmenge"));
    // A workshop row is aqua.
    const ListTableModel* model = orders()->model();
    for (int row = 0; row < rows; ++row) {
        if (model->intValue(row, QStringLiteral("HERKUNFT")) == 1) {
            EXPECT_EQ(list->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                      DispoColor(kColorAqua));
            break;
        }
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

TEST_F(ListPagesTest, RechnenSumsTheSelectedBarsOnce)
{
    showOrders();
    PlannerView* timeline = orders()->timeline();
    const auto& items = timeline->content().items;
    ASSERT_GE(items.size(), 2u);
    auto* rechnen = field<QCheckBox>("chkAuftrGraifikRechnenSumme");
    auto* sum = field<QLabel>("labAuftrGraifikRechnenSumme");
    timeline->selectItem(0); // off: not counted
    rechnen->click();
    timeline->selectItem(0);
    timeline->selectItem(1);
    timeline->selectItem(0);
    EXPECT_EQ(sum->text(), QString::number(items[0].quantityTag + items[1].quantityTag));
    rechnen->click();
    EXPECT_EQ(sum->text(), QStringLiteral("0"));
    EXPECT_EQ(timeline->selectedItem(), -1);
}

TEST_F(ListPagesTest, TimelinePrintsToAPdfFile)
{
    showOrders();
    const QString file = m_settings.path(QStringLiteral("grafik.pdf"));
    QPrinter& printer = orders()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ASSERT_TRUE(orders()->printTimeline());
    EXPECT_GE(PdfPageCount(file), 1);
    SKIP_WITHOUT_POPPLER();
    // The bars of the days shown are printed with their order numbers, and no others.
    QSet<int> shown;
    for (const TimelineItem& item : orders()->timeline()->content().items)
        shown.insert(item.orderNumber);
    const QString text = PdfText(file);
    static const QRegularExpression number(QStringLiteral("\\[(\\d+)\\]"));
    QSet<int> printed;
    for (auto it = number.globalMatch(text); it.hasNext();)
        printed.insert(it.next().captured(1).toInt());
    // A day is about an inch on paper: the longer bars show their whole text, the others end in "…".
    EXPECT_GE(printed.size(), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(shown.contains(printed)) << text.toStdString();
}

TEST_F(ListPagesTest, ColumnLayoutIsStoredAndReadAfterTheNextLoad)
{
    showOrders();
    auto* list = field<QTableView>("grdUebersKopf");
    list->horizontalHeader()->moveSection(0, 3); // "Auftr.Nr" to the fourth place
    list->horizontalHeader()->resizeSection(13, 222);
    const QString profile = m_window->session().profileFiles.strUserGridProfile;
    EXPECT_TRUE(IniFile(profile)
                    .readString(QStringLiteral("grdUebersKopf"), QStringLiteral("Spalten"))
                    .contains(QStringLiteral("AUFTRNR:3:")));

    start(); // a new run reads the stored layout with its first load
    showOrders();
    list = field<QTableView>("grdUebersKopf");
    EXPECT_EQ(list->horizontalHeader()->visualIndex(0), 3);
    EXPECT_EQ(list->horizontalHeader()->sectionSize(13), 222);
}

// On the order timeline the wheel moves the view through time, Ctrl narrows or widens the rows by a
// pixel, Shift shortens or lengthens the cells by 30 minutes; the values are written to the profile when
// the window closes.
TEST_F(ListPagesTest, WheelOnTheOrderTimeline)
{
    showOrders();
    orders()->findChild<QTabWidget*>()->setCurrentIndex(1);
    PlannerView* timeline = orders()->timeline();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = timeline->viewport()->rect().center();
        QWheelEvent event(at, timeline->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(timeline->viewport(), &event);
    };
    const int width = timeline->rowWidth();
    ASSERT_EQ(timeline->cellMinutes(), 120);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(timeline->rowWidth(), width - 1);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(timeline->currentColumn(), 1);
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(timeline->cellMinutes(), 150);

    const QString profile = m_window->session().profileFiles.strUserProfile;
    m_window->close();
    const IniFile ini(profile);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Dispo"), QStringLiteral("plannerAuftrPositionWidth"), 0),
              width - 1);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Dispo"), QStringLiteral("PlannerAuftr.Display.DisplayUnit"), 0),
              150);
}

// The page "Transporte" is offered only when the last computation found transports of the article.
TEST_F(ListPagesTest, TransportsButtonFollowsTheLastComputation)
{
    auto* button = field<QToolButton>("btnTransporte");
    EXPECT_TRUE(button->isVisible()); // the showcase article moves between branches
    EXPECT_GT(m_window->findChild<TransportsPage*>()->rowCount(), 0);
    button->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsTransporte"));

    field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QStringLiteral("KEIN-ARTIKEL"));
    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(m_window->findChild<TransportsPage*>()->rowCount(), 0);
}

// A computation reloads the transports page without emptying it first: the chain it shows stays and
// only marks the part of the first row, with "Transportaufträge MultiLager" off the list keeps its rows,
// and a list statement that fails leaves the chain panel as it was.
TEST_F(ListPagesTest, TransportsPageKeepsItsChainAcrossComputations)
{
    auto* page = m_window->findChild<TransportsPage*>();
    auto* button = field<QToolButton>("btnTransporte");
    auto* option = field<QCheckBox>("chkTransporteInDerDatenbankVorhanden");
    ASSERT_GT(page->rowCount(), 0);
    const int chain = page->chainPanel().zuTranspAuftrNr;
    ASSERT_GT(chain, 0);
    const int kind = page->model()->intValue(0, QStringLiteral("TRANSPORT_ART"));
    ASSERT_TRUE(kind >= 1 && kind <= 4) << kind;
    const auto part = static_cast<size_t>(kind - 1);
    const int marked = kind <= 2 ? 0x00E8E8 : 0x71FF71;
    const auto gradient = [&] { return page->chainPanel().rows[part].gradientEnd; };
    EXPECT_NE(gradient(), marked); // a chain shown the first time marks no part
    const QString sent = page->chainPanel().rows[0].date;

    field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    EXPECT_EQ(page->chainPanel().zuTranspAuftrNr, chain);
    EXPECT_EQ(gradient(), marked);
    EXPECT_EQ(page->chainPanel().rows[0].date, sent);

    // The demo sets the options centrally, so the box is locked; as if the parameters had it off.
    const auto computeWithOption = [&](bool on) {
        option->setChecked(on);
        field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    };
    const int rows = page->rowCount();
    computeWithOption(false);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(page->rowCount(), rows);
    EXPECT_EQ(page->chainPanel().zuTranspAuftrNr, chain);
    EXPECT_EQ(gradient(), marked);

    page->setConnection(brokenConnection(), m_window.get());
    computeWithOption(true);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages.front().text.contains(QStringLiteral("TRANSPO")))
        << m_feedback.messages.front().text.toStdString();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(page->rowCount(), 0);
    EXPECT_EQ(page->chainPanel().zuTranspAuftrNr, chain);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("labTransportNr1"))->text(), QString::number(chain));
}

// The purchase, production and vehicle pages read their lists on every press of their button; the
// vehicle page's back button returns to the recomputed grid.
TEST_F(ListPagesTest, PurchaseProductionAndVehiclePagesLoadWhenShown)
{
    field<QToolButton>("btnZuBest")->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsBestellungen"));
    EXPECT_GT(field<QTableView>("gridBestPo")->model()->rowCount(), 0);
    field<QToolButton>("btnZuFertigung")->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsFertigung"));
    EXPECT_GT(field<QTableView>("gridFerAgKop")->model()->rowCount(), 0);
    EXPECT_FALSE(field<PlannerView>("PlannerFertigung")->content().items.empty());

    m_window.reset();
    m_window = StartDemoWindow(*s_dir, {QStringLiteral("/FZD")});
    field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
    auto* vehicles = field<QToolButton>("btnFahrauftraege");
    ASSERT_TRUE(vehicles->isVisible());
    vehicles->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsFahrauftraege"));
    EXPECT_GT(field<QTableView>("gridFahrauftraege")->model()->rowCount(), 0);
    field<QToolButton>("btnZurueckFahrzeuge")->click();
    EXPECT_EQ(currentPage(), QStringLiteral("tsDispo"));
    EXPECT_FALSE(m_window->FDispo().empty());
    EXPECT_TRUE(m_feedback.messages.empty()) << m_feedback.messages.front().text.toStdString();
}

} // namespace
