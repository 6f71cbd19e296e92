/*
 * Drives PlannerView as a widget: the fixture shows a 600×300 viewport without frame or scroll
 * bars over a two-day timeline of four rows. The tests paint the view, click, send wheel and key
 * events and call its setters. They check bar rectangles, selection signals, scrolling by whole
 * columns, the wheel's zoom rules and the now marker. Further tests feed extreme data that must
 * show nothing and refuse to print, and print to PDF files in a temporary folder, counting their
 * pages.
 */
#include "ui/lists/PlannerView.h"

#include "support/QtPrinters.h"
#include "support/TempFiles.h"
#include "ui/lists/PlannerPainter.h"

#include <QApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every time in these tests counts from this date, so day 0 of At is the period start.
const QDate kStart(2026, 12, 14);

// Colours 0xBBGGRR, written out so that a changed constant in the code shows here.
constexpr int kYellow = 0x00FFFF, kLime = 0x00FF00, kSilver = 0xC0C0C0, kAqua = 0xFFFF00, kBlack = 0x000000;
// The selection frame colour, written out like the constants above.
constexpr int kSelectionFrame = 0xD77800;

// Whole hours only; the day counts from kStart and may be negative.
QDateTime At(int day, int hour)
{
    return QDateTime(kStart.addDays(day), QTime(hour, 0));
}

// Red goes low and blue high, to match the 0xBBGGRR constants above.
int Colour(const QImage& image, const QPoint& p)
{
    const QColor c = image.pixelColor(p);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The time header in its light grey above a white items area, and not one pixel of a (lime) bar: none
// of the hostile items may be drawn into sight.
void ExpectEmptyTimeline(const QImage& image, const QRect& itemsArea)
{
    // This is the fixture's size; the header must lie above the items area so that (1,1) is a
    // header pixel.
    ASSERT_EQ(image.size(), QSize(600, 300));
    ASSERT_GT(itemsArea.top(), 1);
    EXPECT_EQ(Colour(image, QPoint(1, 1)), 0xF0F0F0);
    int white = 0, lime = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int colour = Colour(image, QPoint(x, y));
            lime += colour == kLime ? 1 : 0;
            white += colour == 0xFFFFFF && itemsArea.contains(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(lime, 0);
    // More than half white leaves room for grid lines yet catches an area filled with anything
    // else.
    EXPECT_GT(white, itemsArea.width() * itemsArea.height() / 2);
}

// Only row, times and background are set; every other field keeps its default.
TimelineItem Bar(int row, const QDateTime& start, const QDateTime& end, int background)
{
    TimelineItem item;
    item.row = row;
    item.start = start;
    item.end = end;
    item.caption.clear(); // no text: every inner pixel shows the background
    item.background = background;
    return item;
}

// Two days in hours; bars 0 and 1 overlap in row 0, bar 2 started before the period, bar 3 lies out
// of sight to the right.
TimelineData Timeline()
{
    TimelineData data;
    data.periodStart = kStart;
    data.cellMinutes = 60;
    data.cellCount = 48;
    data.rowCount = 4;
    data.rowWidth = 30;
    data.rowHeaders = QStringList{"4711", "4712", "4713", "4714"};
    data.cornerText = "Auftrag";
    // Bar 1 comes after bar 0, so it lies on top in their shared 03:00–05:00. Bar 3 starts at hour
    // 34, 1632 pixels in, far beyond the 600-pixel viewport.
    data.items = {Bar(0, At(0, 1), At(0, 5), kYellow), Bar(0, At(0, 3), At(0, 8), kLime),
                  Bar(2, At(-3, 8), At(0, 2), kSilver), Bar(3, At(1, 10), At(1, 12), kAqua)};
    return data;
}

int PdfPages(const QString& file)
{
    // Counts "/Type /Page" objects; the lookahead keeps "/Type /Pages" out of the count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 maps every byte of the PDF to one character, so the pattern can scan binary content.
    return static_cast<int>(QString::fromLatin1(TempFolder::read(file)).count(page));
}

class PlannerViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With no frame and no scroll bars the viewport is the whole 600×300 widget, which
        // ExpectEmptyTimeline checks.
        m_view.setFrameShape(QFrame::NoFrame);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.resize(600, 300);
        m_view.setContent(Timeline());
        m_view.show();
    }

    QImage painted() { return m_view.viewport()->grab().toImage(); }

    // Sends a wheel event with only an angle delta at the centre of bar 0, and returns whether the
    // view accepted it.
    bool wheel(int delta, Qt::KeyboardModifiers modifiers)
    {
        const QPointF pos = m_view.itemRect(0).center();
        QWheelEvent event(pos, m_view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view.viewport(), &event);
        return event.isAccepted();
    }

    PlannerView m_view;
};

} // namespace

TEST_F(PlannerViewTest, BarsShowTheirVisiblePartInTheirColours)
{
    const QImage image = painted();
    const QRect overdue = m_view.itemRect(2);
    ASSERT_FALSE(overdue.isEmpty());
    // Cut at the period start: no border on the left, the bar begins where the items area begins.
    EXPECT_EQ(overdue.left(), m_view.itemsArea().left());
    EXPECT_EQ(m_view.itemAt(overdue.topLeft()), 2);
    // One pixel left of the items area, no bar is hit.
    EXPECT_EQ(m_view.itemAt(overdue.topLeft() - QPoint(1, 0)), -1);
    EXPECT_EQ(Colour(image, overdue.topLeft() + QPoint(0, 5)), kSilver);
    // The top edge is border black, while five pixels down the leftmost column is already silver,
    // so no left border is drawn.
    EXPECT_EQ(Colour(image, overdue.topLeft()), kBlack);
    EXPECT_EQ(Colour(image, m_view.itemRect(0).topLeft() + QPoint(3, 5)), kYellow);
    // The later bar lies on top where they overlap.
    EXPECT_EQ(Colour(image, m_view.itemRect(0).topRight() - QPoint(3, -5)), kLime);
    // Bar 3 lies beyond the viewport, so its rectangle is empty.
    EXPECT_TRUE(m_view.itemRect(3).isEmpty());
}

TEST_F(PlannerViewTest, ClickSelectsTheTopmostBarAndEmits)
{
    // Bars 0 and 1 overlap, and clicks there and beyond test which bar wins.
    QSignalSpy selected(&m_view, &PlannerView::itemSelected);
    const QRect first = m_view.itemRect(0);
    const QRect second = m_view.itemRect(1);
    // One row width below the first bar lands in row 1, which has no bar.
    const QPoint emptyRow = first.topLeft() + QPoint(5, m_view.rowWidth() + 5);
    const std::tuple<const char*, QPoint, int> clicks[] = {
        {"start of the first bar", first.topLeft() + QPoint(5, 5), 0},
        {"overlap", first.intersected(second).center(), 1},
        {"end of the second bar", second.topRight() + QPoint(-5, 5), 1},
        {"bar started before the period", m_view.itemRect(2).topLeft() + QPoint(2, 2), 2},
        {"empty row", emptyRow, -1},
    };
    for (const auto& [name, pos, expected] : clicks) {
        // The spy is cleared per click, so each check sees only that click's signals.
        selected.clear();
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        EXPECT_EQ(m_view.selectedItem(), expected) << name;
        // A click on a bar emits its index once; a click on an empty row clears the selection and
        // emits nothing.
        if (expected >= 0) {
            ASSERT_EQ(selected.count(), 1) << name;
            EXPECT_EQ(selected.at(0).at(0).toInt(), expected) << name;
        } else {
            EXPECT_EQ(selected.count(), 0) << name;
        }
    }
}

TEST_F(PlannerViewTest, SelectionShowsAFrameAndFollowsCalls)
{
    QSignalSpy selected(&m_view, &PlannerView::itemSelected);
    QSignalSpy doubleClicked(&m_view, &PlannerView::itemDoubleClicked);
    // selectItem emits itemSelected like a click does.
    m_view.selectItem(2);
    EXPECT_EQ(m_view.selectedItem(), 2);
    ASSERT_EQ(selected.count(), 1);
    const QRect bar = m_view.itemRect(2);
    // The selection frame lies on the bar's top edge, 10 pixels in.
    EXPECT_EQ(Colour(painted(), bar.topLeft() + QPoint(10, 0)), kSelectionFrame);

    // An index out of range clears the selection, and the frame gives way to the black border.
    m_view.selectItem(99);
    EXPECT_EQ(m_view.selectedItem(), -1);
    EXPECT_EQ(Colour(painted(), bar.topLeft() + QPoint(10, 0)), kBlack);

    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_view.itemRect(0).topLeft() + QPoint(5, 5));
    EXPECT_EQ(m_view.selectedItem(), 0);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 0);

    m_view.clearSelection();
    EXPECT_EQ(m_view.selectedItem(), -1);
    m_view.selectItem(1);
    // New content drops the selection even when it is the same data.
    m_view.setContent(Timeline());
    EXPECT_EQ(m_view.selectedItem(), -1);
}

TEST_F(PlannerViewTest, SettingsPlaceTheBarsAnew)
{
    // Bar 0 spans four hours: 4 × 48 pixels at 60 minutes, 2 × 48 at 120 minutes, then 48 once
    // cells are 24 pixels.
    ASSERT_EQ(m_view.itemRect(0).width(), 4 * 48);
    m_view.setCellMinutes(120);
    EXPECT_EQ(m_view.cellMinutes(), 120);
    // The setter writes through to content(), so the view's data carries the new length.
    EXPECT_EQ(m_view.content().cellMinutes, 120);
    EXPECT_EQ(m_view.itemRect(0).width(), 2 * 48);
    m_view.setCellPixels(24);
    EXPECT_EQ(m_view.itemRect(0).width(), 48);
    const int rowTop = m_view.itemRect(2).top() - m_view.itemRect(0).top();
    m_view.setRowWidth(40);
    EXPECT_EQ(m_view.content().rowWidth, 40);
    // Widening rows from 30 to 40 moves row 2 down by 2 × 10.
    EXPECT_EQ(m_view.itemRect(2).top() - m_view.itemRect(0).top(), rowTop + 2 * 10);
    // The bar is 40 - 3 = 37 pixels high, after the margins and the grid line.
    EXPECT_EQ(m_view.itemRect(0).height(), 40 - 3);
}

TEST_F(PlannerViewTest, CurrentColumnScrollsTheTimeAxis)
{
    EXPECT_EQ(m_view.columnCount(), 48);
    m_view.setCurrentColumn(30);
    EXPECT_EQ(m_view.currentColumn(), 30);
    // Column 30 scrolls to 30 × 48 = 1440 pixels, bringing bar 3 at column 34 into sight.
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 30 * 48);
    ASSERT_FALSE(m_view.itemRect(3).isEmpty());
    EXPECT_EQ(m_view.itemAt(m_view.itemRect(3).center()), 3);
    EXPECT_EQ(Colour(painted(), m_view.itemRect(3).center()), kAqua);

    m_view.horizontalScrollBar()->setValue(10 * 48 + 20);
    // The column follows the scroll bar by truncation: 500 / 48 = 10.
    EXPECT_EQ(m_view.currentColumn(), 10);
    m_view.setCurrentColumn(1000);
    // Columns are clamped to 0..47, the 48 cells.
    EXPECT_EQ(m_view.currentColumn(), 47);
    m_view.setCurrentColumn(-3);
    EXPECT_EQ(m_view.currentColumn(), 0);
}

TEST_F(PlannerViewTest, WheelRulesOfTheOrderTimeline)
{
    struct State
    {
        int column;
        int rowWidth;
        int minutes;
        bool operator==(const State&) const = default;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // One notch is ±120. Positive moves a column back, narrows rows down to 10, or shortens cells
    // by 30 minutes while the result stays above zero, so 45 gives 15 but 30 stays. Negative moves
    // forward, widens up to kMaxRowWidth or lengthens up to kMaxCellMinutes. Ctrl wins over Shift.
    // Any delta other than exactly one notch is refused and changes nothing.
    const std::tuple<const char*, int, Qt::KeyboardModifiers, State, State, bool> cases[] = {
        {"up: one column back", 120, none, {5, 30, 60}, {4, 30, 60}, true},
        {"up at the first column", 120, none, {0, 30, 60}, {0, 30, 60}, true},
        {"down: one column on", -120, none, {5, 30, 60}, {6, 30, 60}, true},
        {"down at the end of the cells", -120, none, {47, 30, 60}, {47, 30, 60}, true},
        {"Ctrl up: narrower", 120, ctrl, {5, 30, 60}, {5, 29, 60}, true},
        {"Ctrl up at 11", 120, ctrl, {5, 11, 60}, {5, 10, 60}, true},
        {"Ctrl up at 10", 120, ctrl, {5, 10, 60}, {5, 10, 60}, true},
        {"Ctrl down: wider", -120, ctrl, {5, 10, 60}, {5, 11, 60}, true},
        {"Ctrl down at the widest", -120, ctrl, {5, kMaxRowWidth, 60}, {5, kMaxRowWidth, 60}, true},
        {"Shift up: 30 minutes shorter", 120, shift, {0, 30, 90}, {0, 30, 60}, true},
        {"Shift up to 30", 120, shift, {0, 30, 60}, {0, 30, 30}, true},
        {"Shift up at 30", 120, shift, {0, 30, 30}, {0, 30, 30}, true},
        {"Shift up from 45", 120, shift, {0, 30, 45}, {0, 30, 15}, true},
        {"Shift down: 30 minutes longer", -120, shift, {0, 30, 60}, {0, 30, 90}, true},
        {"Shift down from 210", -120, shift, {0, 30, 210}, {0, 30, 240}, true},
        {"Shift down from 960", -120, shift, {0, 30, 960}, {0, 30, 990}, true},
        {"Shift down at the longest", -120, shift, {0, 30, kMaxCellMinutes}, {0, 30, kMaxCellMinutes}, true},
        {"Ctrl before Shift", 120, ctrl | shift, {0, 30, 60}, {0, 29, 60}, true},
        {"two notches", 240, none, {5, 30, 60}, {5, 30, 60}, false},
        {"two notches down", -240, ctrl, {5, 30, 60}, {5, 30, 60}, false},
        {"part of a notch", 60, shift, {5, 30, 60}, {5, 30, 60}, false},
        {"nothing", 0, none, {5, 30, 60}, {5, 30, 60}, false},
    };
    for (const auto& [name, delta, modifiers, before, after, handled] : cases) {
        // Content and state are reset for every case so the cases stay independent.
        m_view.setContent(Timeline());
        m_view.setCellMinutes(before.minutes);
        m_view.setRowWidth(before.rowWidth);
        m_view.setCurrentColumn(before.column);
        // wheelStep reports a single notch as handled even when a limit leaves the state as it
        // was.
        EXPECT_EQ(m_view.wheelStep(delta, modifiers), handled) << name;
        const State state{m_view.currentColumn(), m_view.rowWidth(), m_view.cellMinutes()};
        EXPECT_EQ(state, after) << name;
    }

    // The view holds about a dozen of the 48 cells: the last column cannot come first, and the wheel
    // goes back from what is in sight at once, not from there.
    m_view.setContent(Timeline());
    m_view.setCurrentColumn(47);
    QScrollBar* bar = m_view.horizontalScrollBar();
    ASSERT_EQ(bar->value(), bar->maximum());
    // Scrolling covers fewer than 40 columns, since the viewport holds the rest.
    ASSERT_LT(bar->maximum(), 40 * 48);
    m_view.wheelStep(120, Qt::NoModifier);
    // One notch back lands on a column boundary less than a cell below the maximum, and
    // currentColumn matches it.
    EXPECT_LT(bar->value(), bar->maximum());
    EXPECT_GT(bar->value(), bar->maximum() - 48);
    EXPECT_EQ(m_view.currentColumn(), bar->value() / 48);
    EXPECT_EQ(bar->value() % 48, 0);
}

// Two days in one-hour cells stay two days in any cell length.
TEST_F(PlannerViewTest, CellsKeepCoveringTheirTimeWhenTheirLengthChanges)
{
    // Two days are 2880 minutes, and a partial last cell counts: 2880 / 210 is 13.7, giving 14,
    // and 2880 / 960 is 3.
    const std::pair<int, int> lengths[] = {{30, 96}, {90, 32}, {210, 14}, {960, 3}, {60, 48}};
    for (const auto& [minutes, cells] : lengths) {
        m_view.setCellMinutes(minutes);
        EXPECT_EQ(m_view.columnCount(), cells) << minutes;
    }
}

TEST_F(PlannerViewTest, ShiftWheelKeepsTheTimeUnderTheMouse)
{
    // Column 10 at 48 pixels an hour puts 10:00 at the items area's left edge; 200 pixels further
    // is 250 minutes later, 14:10.
    m_view.setCurrentColumn(10);
    const QPoint under = m_view.itemsArea().topLeft() + QPoint(200, 20);
    const QDateTime time = m_view.timeAt(under);
    ASSERT_EQ(time, At(0, 10).addSecs(200 * 60 * 60 / 48));
    const auto wheelAt = [&](int delta) {
        QWheelEvent event(under, m_view.viewport()->mapToGlobal(under), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view.viewport(), &event);
    };
    // These turns take the cell length from 60 to 30, then up to 180 and back to 120. After each
    // turn the time under the mouse may drift at most one pixel's worth.
    for (const int delta : {120, -120, -120, -120, -120, -120, 120, 120}) {
        wheelAt(delta);
        // To a pixel of the new length.
        const qint64 off = std::abs(m_view.timeAt(under).secsTo(time));
        // A pixel is cellMinutes / cellPixels minutes, which is 60 × that in seconds, plus 60
        // seconds of slack.
        EXPECT_LE(off, 60LL * m_view.cellMinutes() / m_view.cellPixels() + 60) << m_view.cellMinutes();
    }
    EXPECT_EQ(m_view.cellMinutes(), 120);

    // Without a place over the bars the start of the view stays.
    m_view.setCurrentColumn(3);
    // At 120-minute cells column 3 starts at 06:00; at 90 minutes that same start is column 4.
    const QDateTime start = m_view.visibleStart();
    ASSERT_EQ(start, At(0, 6));
    EXPECT_TRUE(m_view.wheelStep(120, Qt::ShiftModifier));
    EXPECT_EQ(m_view.cellMinutes(), 90);
    EXPECT_EQ(m_view.visibleStart(), start);
    EXPECT_EQ(m_view.currentColumn(), 4);
}

TEST_F(PlannerViewTest, WheelEventsFollowTheRulesUnlessSwitchedOff)
{
    // Ctrl down widens rows from 30 to 31, plain down moves to column 1 (01:00), and Shift down
    // lengthens cells to 90 minutes.
    EXPECT_TRUE(wheel(-120, Qt::ControlModifier));
    EXPECT_EQ(m_view.rowWidth(), 31);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(m_view.currentColumn(), 1);
    EXPECT_EQ(m_view.visibleStart(), At(0, 1));
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(m_view.cellMinutes(), 90);

    // Once wheel steps are switched off, a Ctrl turn leaves the width as it was.
    m_view.setWheelStepsEnabled(false);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(m_view.rowWidth(), 31);
}

// A notch moves one cell: Home and End reach the period's ends at once, and the present moment is marked
// and can be brought into sight.
TEST_F(PlannerViewTest, HomeEndAndNowReachThePeriodAtOnce)
{
    TimelineData data = Timeline();
    data.periodEnd = kStart; // one day; the cells run a day past it
    m_view.setContent(data);
    QScrollBar* bar = m_view.horizontalScrollBar();
    const QRect area = m_view.itemsArea();
    const int y = area.top() + 5;

    QTest::keyClick(&m_view, Qt::Key_End);
    // area.right() + 1 is the first pixel past the items area, where the end of the one-day period
    // falls. The scroll bar stops short of its maximum because the cells run a further day.
    EXPECT_EQ(m_view.timeAt(QPoint(area.right() + 1, y)), At(1, 0));
    EXPECT_LT(bar->value(), bar->maximum());
    QTest::keyClick(&m_view, Qt::Key_Home);
    // Home goes straight back to the first column.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(m_view.currentColumn(), 0);
    // Without the period's end the cells' end is taken.
    m_view.setContent(Timeline());
    QTest::keyClick(&m_view, Qt::Key_End);
    // End reaches the scroll maximum, and the column follows it by truncation.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(m_view.currentColumn(), bar->value() / 48);

    // Green down the whole items area, white beside it so that it shows on any bar.
    const auto markerColumns = [&] {
        const QImage image = painted();
        QList<int> columns;
        // A column counts as marker only if it is green both near the top and near the bottom of
        // the items area; the pixel right of the last one must be white.
        for (int x = 0; x + 1 < image.width(); ++x) {
            if (Colour(image, QPoint(x, y)) == 0x008000 &&
                Colour(image, QPoint(x, area.bottom() - 2)) == 0x008000)
                columns << x;
        }
        if (!columns.isEmpty())
            EXPECT_EQ(Colour(image, QPoint(columns.back() + 1, y)), 0xFFFFFF);
        return columns;
    };
    EXPECT_TRUE(markerColumns().isEmpty());
    m_view.setNow(At(0, 10).addSecs(30 * 60));
    // 10:30 lies far to the left of the view, which End scrolled to the end.
    EXPECT_TRUE(markerColumns().isEmpty()); // out of sight
    ASSERT_TRUE(m_view.showNow());
    // A cell before it stays in sight.
    EXPECT_EQ(m_view.visibleStart(), At(0, 9).addSecs(30 * 60));
    EXPECT_EQ(markerColumns(), (QList<int>{area.left() + 48, area.left() + 49}));

    m_view.setNow(At(2, 0)); // where the cells end
    // The cells end at day 2 00:00, so a now there cannot be shown, and neither can an invalid
    // now.
    EXPECT_FALSE(m_view.showNow());
    m_view.setCurrentColumn(47);
    EXPECT_TRUE(markerColumns().isEmpty());
    m_view.setNow(QDateTime());
    EXPECT_FALSE(m_view.showNow());
}

// Fine-grained wheels and touchpads: the plain wheel scrolls through time by pixels, modified turns add
// up to whole notches.
TEST_F(PlannerViewTest, PartsOfNotchesScrollThroughTime)
{
    const auto turn = [&](const QPoint& pixels, const QPoint& angle, Qt::KeyboardModifiers modifiers) {
        const QPointF pos = m_view.itemRect(0).center();
        QWheelEvent event(pos, m_view.viewport()->mapToGlobal(pos), pixels, angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view.viewport(), &event);
        return event.isAccepted();
    };
    // A pixel delta scrolls by pixels: 100 pixels is column 2, since 100 / 48 = 2.
    EXPECT_TRUE(turn(QPoint(0, -100), QPoint(0, -100), Qt::NoModifier));
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 100);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(m_view.currentColumn(), 2);
    // Without a pixel delta, angles move by cells: -240 is two cells, and +60 is half a cell back,
    // 24 pixels.
    turn(QPoint(), QPoint(0, -240), Qt::NoModifier); // two notches: two cells
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 100 + 2 * 48);
    turn(QPoint(), QPoint(0, 60), Qt::NoModifier);
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 100 + 2 * 48 - 24);

    // Shift turns add up: the first -60 changes nothing, and the second completes a notch and
    // lengthens cells to 90.
    turn(QPoint(), QPoint(0, -60), Qt::ShiftModifier);
    EXPECT_EQ(m_view.cellMinutes(), 60);
    turn(QPoint(), QPoint(0, -60), Qt::ShiftModifier);
    EXPECT_EQ(m_view.cellMinutes(), 90);
}

TEST_F(PlannerViewTest, HostileDataIsShownWithoutFailing)
{
    // Extreme settings must draw no lime, even scrolled to both maxima. The items tested are one
    // in the last int row, one spanning the whole date range backwards, one in a negative row and
    // one with an invalid start.
    constexpr int kHuge = std::numeric_limits<int>::max();
    TimelineData data;
    data.periodStart = QDate(1, 1, 1);
    data.cellMinutes = std::numeric_limits<int>::min();
    data.cellCount = kHuge;
    data.rowCount = kHuge;
    data.rowWidth = kHuge;
    data.items = {
        Bar(kHuge, At(0, 1), At(0, 2), kLime),
        Bar(0, QDateTime(QDate(9999, 12, 31), QTime(23, 59)), QDateTime(QDate(1, 1, 1), QTime(0, 0)), kLime),
        Bar(-7, At(0, 1), At(0, 2), kLime), Bar(3, QDateTime(), At(0, 2), kLime)};
    // Cut and crossed tags, a negative image index and a border of -1 are added to the backward
    // item.
    data.items[1].caption = "<B><b></B></b><B";
    data.items[1].imageIndex = -274;
    data.items[1].borderColor = -1;
    m_view.setContent(data);
    m_view.horizontalScrollBar()->setValue(m_view.horizontalScrollBar()->maximum());
    m_view.verticalScrollBar()->setValue(m_view.verticalScrollBar()->maximum());
    ExpectEmptyTimeline(painted(), m_view.itemsArea());
    m_view.setCurrentColumn(kHuge);
    // Each wheel step still reports handled, whatever the data.
    for (const int delta : {-120, 120, 120})
        for (const Qt::KeyboardModifiers modifiers : {Qt::ControlModifier, Qt::ShiftModifier, Qt::NoModifier})
            EXPECT_TRUE(m_view.wheelStep(delta, modifiers));
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    ExpectEmptyTimeline(painted(), m_view.itemsArea());

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    TempFolder folder;
    printer.setOutputFileName(folder.path("grafik.pdf"));
    QString error;
    // Printing these data fails with a message that the graphic is too large.
    EXPECT_FALSE(m_view.print(&printer, &error));
    EXPECT_TRUE(error.startsWith("Die Grafik ist zu groß zum Drucken")) << error.toStdString();
}

TEST(PlannerViewPrint, PagesFollowTheTimelinesSize)
{
    // Builds the given number of rows, each with a 3-hour bar starting at hour row % 20, on top of
    // Timeline()'s four bars.
    const auto timeline = [](int rows, int cells, int cellMinutes) {
        TimelineData data = Timeline();
        data.cellCount = cells;
        data.cellMinutes = cellMinutes;
        data.rowCount = rows;
        data.rowHeaders.clear();
        for (int row = 0; row < rows; ++row) {
            data.rowHeaders << QString::number(1000 + row);
            data.items.push_back(Bar(row, At(0, row % 20), At(0, row % 20 + 3), kLime));
        }
        return data;
    };
    // On paper a day is about an inch and a page holds whole days; rows of 30 pixels stay as they are.
    // A4 portrait holds six days and 30 rows, landscape nine days and 20 rows.
    const std::tuple<const char*, TimelineData, QPageLayout::Orientation, int, int> cases[] = {
        {"small", timeline(5, 10, 60), QPageLayout::Portrait, 1, 1},
        {"many rows", timeline(200, 10, 60), QPageLayout::Portrait, 5, 10},
        {"four days", timeline(5, 96, 60), QPageLayout::Portrait, 1, 1},
        {"a month of hours", timeline(5, 31 * 24, 60), QPageLayout::Portrait, 4, 7},
        {"many rows and a month", timeline(200, 31 * 24, 60), QPageLayout::Portrait, 20, 50},
        // The order list's own: a month of two-hour cells in landscape.
        {"a month of two-hour cells", timeline(12, 31 * 12, 120), QPageLayout::Landscape, 2, 5},
    };
    // Each case accepts a range of page counts rather than one exact number.
    for (const auto& [name, data, orientation, least, most] : cases) {
        TempFolder folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setOutputFileName(folder.path("grafik.pdf"));
        PlannerView view;
        view.setContent(data);
        QString error;
        // A failed print streams its error text into the message.
        ASSERT_TRUE(view.print(&printer, &error)) << name << error.toStdString();
        const int pages = PdfPages(printer.outputFileName());
        EXPECT_GE(pages, least) << name;
        EXPECT_LE(pages, most) << name;
    }
}

TEST(PlannerViewPrint, FailureGivesAGermanMessage)
{
    // The "fehlt" folder is never created inside the temporary folder, so the PDF cannot be
    // written.
    TempFolder folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path("fehlt/grafik.pdf"));
    PlannerView view;
    view.setContent(Timeline());
    QString error;
    EXPECT_FALSE(view.print(&printer, &error));
    EXPECT_TRUE(error.startsWith("Die Grafik konnte nicht gedruckt werden.")) << error.toStdString();
    // A null printer also fails and fills in an error.
    EXPECT_FALSE(view.print(nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}
