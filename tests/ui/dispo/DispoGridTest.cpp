/*
 * Exercises DispoGrid on a synthetic day table from Days, which the fixture loads through show()
 * at a fixed viewport size so that row heights and cell rectangles can be checked exactly. The
 * tests then read the grid's geometry (rowCount, rowHeight, cellRect), compare grabbed pixels with
 * the painter's render functions and the legend colours, and record the signals and tool tips it
 * produces. The centre, doubleClick and wheel helpers all place their positions through cellRect,
 * so they only make sense after show() has loaded a table. Calling show() again on the same grid
 * reloads it with new options.
 */
#include "ui/dispo/DispoGrid.h"

#include "core/dispo/PeakToolTip.h"
#include "core/lists/PlannerColors.h"
#include "support/GridChecks.h"
#include "support/QtPrinters.h"
#include "ui/dispo/DispoGridPainter.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <optional>

namespace {

// First day of every table: column i is kStart plus i days, which the expected header dates
// (kStart.addDays(column)) rely on.
const QDate kStart(2026, 3, 1);
constexpr int kRowHeight = DispoGrid::kDefaultRowHeight;

std::vector<TATDispo> Days(int count)
{
    std::vector<TATDispo> days(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        TATDispo& day = days[static_cast<size_t>(i)];
        day.Datum = kStart.addDays(i);
        // Dispo cycles -1, 0, 1 with i, so the status colour follows the column: column 20 gives
        // 20 % 3 - 1 = 1 (free), 21 gives -1 (short), and 25 gives 0 (none left), as the
        // availability check below expects.
        day.Dispo = i % 3 - 1;
        // The availability colours of the grid's legend (BGR): short, none left, free.
        day.StatusCl = day.Dispo < 0 ? 0xB7B7FF : day.Dispo == 0 ? 0x93FFFF : 0x8CFB86;
        // Figures cycle 0 to 6 so that neighbouring columns differ.
        day.AuftragNormal = i % 7;
        day.Menge = i % 7;
    }
    return days;
}

// Packs red into the low byte and blue into the high byte, the same BGR order as StatusCl and the
// kColor values, so a pixel compares directly with them.
int At(const QImage& image, const QPoint& p)
{
    const QColor c = image.pixelColor(p);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// A shown grid without frame or scroll bar, so that its viewport has exactly the given size.
class DispoGridTest : public testing::Test
{
protected:
    // Twenty visible days, and today on the third day; the table is set last, once size, visible
    // days and today are in place.
    void show(const std::vector<TATDispo>* days, DispoGridOptions options = {}, double scale = 10,
              QSize viewportSize = {600, 300})
    {
        m_grid.setFrameShape(QFrame::NoFrame);
        m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid.resize(viewportSize);
        m_grid.setVisibleDays(20);
        m_grid.setToday(kStart.addDays(2));
        m_grid.show();
        m_grid.setDayTable(days, {8, 8, 0}, scale, kStart, options);
    }

    // The grab is in viewport coordinates, the same ones cellRect returns.
    QImage painted() { return m_grid.viewport()->grab().toImage(); }

    QPoint centre(int row, int column) const { return m_grid.cellRect(row, column).center(); }

    void doubleClick(const QPoint& pos)
    {
        QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    // A delta of 120 is one notch, and a positive delta turns the wheel away from the user.
    // Returns whether the grid accepted the event, which tells handled notches from ignored ones.
    bool wheel(int delta)
    {
        const QPointF pos = centre(5, m_grid.leftColumn());
        QWheelEvent event(pos, m_grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_grid.viewport(), &event);
        return event.isAccepted();
    }

    DispoGrid m_grid;
};

TEST_F(DispoGridTest, SumRowsAndTheBarRowShareTheHeight)
{
    auto days = Days(5);
    // Day 0 gets a purchase and a production figure, so each enabled sum row in column 0 has
    // something to paint.
    days[0].MengeBestellt = 4;
    days[0].MengeAnzeigeFertigung = 3;
    struct Case
    {
        bool purchase;
        bool production;
        int rows;
        std::optional<int> row8;
        std::optional<int> row9;
    };
    const Case cases[] = {
        {false, false, 8, {}, {}},
        {true, false, 9, kColorBlue, {}},
        {false, true, 9, kColorGreen, {}},
        {true, true, 10, kColorBlue, kColorGreen},
    };
    for (const Case& c : cases) {
        DispoGridOptions options;
        options.purchaseSums = c.purchase;
        options.productionSums = c.production;
        show(&days, options);
        EXPECT_EQ(m_grid.rowCount(), c.rows);
        // The bar row takes what the other rows and 10 pixels leave: with both sums on, 10 rows
        // give 300 - 9 * kRowHeight - 10.
        EXPECT_EQ(m_grid.rowHeight(5), 300 - (c.rows - 1) * kRowHeight - 10);
        EXPECT_EQ(m_grid.rowHeight(4), kRowHeight);
        EXPECT_LT(m_grid.cellRect(c.rows - 1, 0).bottom(), 300);

        const QImage image = painted();
        // Rows beyond rowCount have an invalid cellRect, so a missing sum row is expected to be
        // invalid and to have no colour.
        for (const auto& [row, colour] : {std::pair{8, c.row8}, std::pair{9, c.row9}}) {
            EXPECT_EQ(m_grid.cellRect(row, 0).isValid(), colour.has_value())
                << c.purchase << c.production << row;
            if (colour) {
                // Beside the frame of the current column.
                EXPECT_EQ(At(image, m_grid.cellRect(row, 0).topLeft() + QPoint(2, 1)), *colour) << row;
            }
        }
    }
}

TEST_F(DispoGridTest, ResolutionFollowsTheBarRowHeight)
{
    const auto days = Days(5);
    // The spy is made before show() so that the label sent by the first load is recorded.
    QSignalSpy labels(&m_grid, &DispoGrid::resolutionChanged);
    // The viewport height leaves the bar row exactly 100 pixels beside the seven other rows of
    // kRowHeight and the 10 extra pixels.
    show(&days, {}, 30, {600, 100 + 7 * kRowHeight + 10});
    EXPECT_EQ(m_grid.rowHeight(5), 100);
    EXPECT_EQ(m_grid.resolution(), (GridResolution{2, 6}));
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.last().at(0).toString(), QStringLiteral("2 Artikel pro Block"));

    m_grid.resize(600, 150 + 7 * kRowHeight + 10);
    EXPECT_EQ(m_grid.resolution(), (GridResolution{1, 5}));
    EXPECT_EQ(labels.last().at(0).toString(), QStringLiteral("1 Artikel pro Block"));

    // Reloading with scale 0 and no options keeps the resolution and sends the same label.
    m_grid.setDayTable(&days, {}, 0, kStart, {});
    EXPECT_EQ(m_grid.resolution(), (GridResolution{1, 5}));
    EXPECT_EQ(labels.last().at(0).toString(), QStringLiteral("1 Artikel pro Block"));
}

TEST_F(DispoGridTest, CellsArePaintedByTheCellFunctions)
{
    auto days = Days(40);
    days[1].MengeBestellt = 2;
    DispoGridOptions options;
    options.purchaseSums = true;
    show(&days, options);
    // The scroll value counts columns: 20 puts column 20 at x 0, as checked below, and column 19
    // out of view.
    m_grid.horizontalScrollBar()->setValue(20);
    const QImage image = painted();
    const QFont font = m_grid.viewport()->font();
    // Today is kStart plus two days, as set in show(), so the expected headers mark the same day.
    const HeaderContext header{kStart.addDays(2), {}, {}, 0};
    DayCellContext context;
    // The fixed colour is read from the painted image, so the comparison depends only on the cell
    // layout and not on that colour's value.
    context.fixedColour = At(image, m_grid.cellRect(6, 25).topLeft());

    for (int column : {20, 25, 38}) {
        const QRect row3 = m_grid.cellRect(3, column);
        const QRect row4 = m_grid.cellRect(4, column);
        EXPECT_EQ(image.copy(row3),
                  RenderDispoHeaderCell(row3.size(), 3, column, kStart.addDays(column), header, font))
            << column;
        EXPECT_EQ(image.copy(row4),
                  RenderDispoDayCell(row4.size(), RowKind::Availability, days[size_t(column)], context, font))
            << column;
    }
    EXPECT_EQ(m_grid.cellRect(0, 20).left(), 0);
    EXPECT_FALSE(m_grid.cellRect(0, 19).isValid());

    // What a planner sees, whatever the cell functions do: each day's availability cell in its colour.
    const struct
    {
        int column;
        int colour;
    } availability[] = {{20, 0x8CFB86}, {21, 0xB7B7FF}, {25, 0x93FFFF}};
    for (const auto& a : availability) {
        const QRect cell = m_grid.cellRect(4, a.column);
        EXPECT_EQ(At(image, cell.topLeft() + QPoint(2, 2)), a.colour) << a.column;
        EXPECT_EQ(At(image, QPoint(cell.right() - 2, cell.top() + 2)), a.colour) << a.column;
    }
}

TEST_F(DispoGridTest, EmptyTableShowsTheHeaderOfOneColumn)
{
    const std::vector<TATDispo> none;
    show(&none);
    EXPECT_EQ(m_grid.columnCount(), 1);
    const QImage image = painted();
    const QRect weekday = m_grid.cellRect(2, 0);
    // The first column is the first day, so its header is rendered for kStart.
    const QImage expected = RenderDispoHeaderCell(weekday.size(), 2, 0, kStart,
                                                  {kStart.addDays(2), {}, {}, 0}, m_grid.viewport()->font());
    // The cell without its outer pixel columns, which carry the current column's frame.
    const QRect inner(1, 0, weekday.width() - 2, weekday.height());
    EXPECT_EQ(image.copy(inner.translated(weekday.topLeft())), expected.copy(inner));
    for (int row : {4, 5, 6, 7})
        EXPECT_EQ(At(image, m_grid.cellRect(row, 0).center()), kColorWhite) << row;
}

TEST_F(DispoGridTest, DoubleClickOnADayEmitsItsColumn)
{
    // The scrolled case clicks column 30 after scrolling and expects 30, the absolute column
    // rather than the position in view. The empty table shows one column but emits nothing.
    const auto days = Days(40);
    const std::vector<TATDispo> none;
    struct Case
    {
        const char* name;
        const std::vector<TATDispo>* days;
        int leftColumn;
        int row;
        int column;
        std::optional<int> emitted;
    };
    const Case cases[] = {
        {"bar cell", &days, 0, 5, 3, 3},
        {"header cell", &days, 0, 2, 7, 7},
        {"scrolled", &days, 30, 4, 30, 30},
        {"empty table", &none, 0, 5, 0, {}},
    };
    for (const Case& c : cases) {
        show(c.days);
        m_grid.horizontalScrollBar()->setValue(c.leftColumn);
        QSignalSpy clicked(&m_grid, &DispoGrid::dayDoubleClicked);
        doubleClick(centre(c.row, c.column));
        ASSERT_EQ(clicked.size(), c.emitted ? 1 : 0) << c.name;
        if (c.emitted) {
            EXPECT_EQ(clicked.first().at(0).toInt(), *c.emitted) << c.name;
        }
    }
}

TEST_F(DispoGridTest, DoubleClickBesideTheColumnsEmitsNothing)
{
    const auto days = Days(5);
    show(&days);
    QSignalSpy clicked(&m_grid, &DispoGrid::dayDoubleClicked);
    const QRect last = m_grid.cellRect(5, 4);
    // One click lands 40 pixels right of the last column; neither hits a day.
    doubleClick(QPoint(last.right() + 40, last.center().y()));
    doubleClick(QPoint(last.left() - 1, last.center().y())); // the grid line before the last day
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(DispoGridTest, WheelNotchesMoveTheCurrentColumn)
{
    const auto days = Days(100);
    show(&days);
    QSignalSpy moved(&m_grid, &DispoGrid::currentColumnChanged);
    struct Step
    {
        int delta;
        bool handled;
        int current;
    };
    // Only single notches that stay inside the table move the column: +120 at column 0 is refused,
    // each -120 moves one day to the right, and two-notch deltas of 240 are refused whichever way
    // they turn.
    const Step steps[] = {{120, false, 0},  {-120, true, 1}, {-120, true, 2},
                          {-240, false, 2}, {120, true, 1},  {240, false, 1}};
    for (const Step& step : steps) {
        EXPECT_EQ(wheel(step.delta), step.handled) << step.delta;
        EXPECT_EQ(m_grid.currentColumn(), step.current) << step.delta;
    }
    // At the last of 100 columns a further notch is refused, and the last signal still carries 99.
    m_grid.setCurrentColumn(99);
    EXPECT_FALSE(wheel(-120));
    EXPECT_EQ(m_grid.currentColumn(), 99);
    EXPECT_EQ(moved.last().at(0).toInt(), 99);
}

TEST_F(DispoGridTest, CurrentColumnStaysInView)
{
    const auto days = Days(558);
    show(&days);
    // Jumps far right, back to the start, and by one column, and after each one the current column
    // must lie fully inside the 600-pixel viewport.
    for (int column : {50, 557, 3, 200, 199, 0}) {
        m_grid.setCurrentColumn(column);
        const QRect cell = m_grid.cellRect(0, column);
        EXPECT_TRUE(cell.isValid()) << column;
        EXPECT_GE(cell.left(), 0) << column;
        EXPECT_LT(cell.right(), 600) << column;
    }
    // A column past the end is clamped to the last, 557.
    m_grid.setCurrentColumn(558);
    EXPECT_EQ(m_grid.currentColumn(), 557);
    m_grid.horizontalScrollBar()->setValue(m_grid.horizontalScrollBar()->maximum());
    EXPECT_LT(m_grid.cellRect(0, 557).right(), 600);
}

// Enlarging the window left a white strip, 21 to 42 days showed half a column and a scroll bar.
TEST_F(DispoGridTest, DaysFillTheGridAfterEveryResize)
{
    const auto days = Days(31);
    // Visible days are set before show(), and again after it, because show() sets them to 20.
    m_grid.setVisibleDays(31);
    show(&days);
    m_grid.setVisibleDays(31);
    m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const QSize size : {QSize(660, 300), QSize(1111, 300), QSize(1500, 400), QSize(700, 300)}) {
        SCOPED_TRACE(size.width());
        m_grid.resize(size);
        ExpectDaysFillTheGrid(m_grid, 31);
    }
    // Too narrow for 31 columns of 20 pixels: the grid scrolls instead.
    m_grid.resize(400, 300);
    // Below the width all 31 days need, each column keeps the minimum width and the scroll bar
    // gains a range.
    EXPECT_EQ(m_grid.cellRect(4, 0).width(), DispoGrid::kMinColumnWidth);
    EXPECT_GT(m_grid.horizontalScrollBar()->maximum(), 0);
}

TEST_F(DispoGridTest, BarCellToolTipNamesThePeak)
{
    auto days = Days(5);
    TATAuftr order;
    order.iTClass_AuftrNr = 4711;
    order.dTClass_DatumVon = days[2].Datum;
    // Times are in milliseconds: 8 * 3600 * 1000 is 08:00 and 12 * 3600 * 1000 is 12:00, both on
    // the third day.
    order.dTClass_ZeitVon = 8 * 3600 * 1000;
    order.dTClass_DatumBis = days[2].Datum;
    order.dTClass_ZeitBis = 12 * 3600 * 1000;
    order.dbTClass_Verfuegbare_Gesammt_Menge = 5;
    days[2].Auftraege = {order};
    show(&days);
    EXPECT_EQ(m_grid.toolTipAt(centre(5, 2)), PeakToolTip(days[2]));
    EXPECT_FALSE(m_grid.toolTipAt(centre(5, 2)).isEmpty());
    EXPECT_TRUE(m_grid.toolTipAt(centre(5, 1)).isEmpty());
    // Figure cells give their full figure, which a narrow column may shorten.
    EXPECT_EQ(m_grid.toolTipAt(centre(4, 2)), DayFigureToolTip(days[2], RowKind::Availability));
    // Day 2 has Dispo 2 % 3 - 1 = 1, and the date is kStart plus two days.
    EXPECT_EQ(m_grid.toolTipAt(centre(4, 2)), QStringLiteral("03.03.2026\nVerfügbar: 1"));
    // The header rows give no tool tip, and the bar cell of a day without orders gives an empty
    // one.
    EXPECT_TRUE(m_grid.toolTipAt(centre(3, 2)).isEmpty());
}

} // namespace
