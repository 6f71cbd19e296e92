/*
 * Checks, pixel by pixel, the drawing functions of the dispo grid. RenderDispoDayCell paints day
 * cells of each RowKind: stacked category blocks, stock lines and figure rows. DrawDispoBlocks
 * stacks blocks, RenderDispoHeaderCell paints the month, week, weekday and day headers, and
 * ClearColumnBelowHeader, FitCellText and DrawCurrentColumnFrame are checked as well. Expected
 * results are either whole images drawn here with a plain QPainter (TextCell, Filled) and compared
 * for equality, or single pixels read with At and compared as integers. In these tests a
 * GridResolution {q, h} draws one block, h pixels high, for every q units of quantity.
 */
#include "ui/dispo/DispoGridPainter.h"

#include "core/lists/PlannerColors.h"
#include "support/QtPrinters.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Handed to every context, so rows painted in the fixed colour can be told apart from white.
constexpr int kFixedColour = 0xF0F0F0;
constexpr int kLightRed = 0xB7B7FF;
const QSize kCellSize(40, 20);

// Packs red into the low byte and blue into the high byte, the layout in which the colour
// constants are compared here.
int At(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// What a cell showing `text` centred on `background` looks like, drawn independently of the grid.
QImage TextCell(int background, const QString& text, int textColour, bool bold = false)
{
    // The expected cell uses the default QFont, like a render call without a font argument, and
    // draws the text centred over the whole cell.
    QImage image(kCellSize, QImage::Format_RGB32);
    image.fill(DispoColor(background));
    QPainter painter(&image);
    QFont font;
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(DispoColor(textColour));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// A cell with nothing written in it, only its background.
QImage Filled(int colour)
{
    return TextCell(colour, QString(), kColorBlack);
}

// Defaults to 2 units per 6-pixel block, the resolution used by most cases.
DayCellContext Context(GridResolution resolution = {2, 6}, StockFigures stock = {})
{
    DayCellContext context;
    context.resolution = resolution;
    context.stock = stock;
    context.fixedColour = kFixedColour;
    return context;
}

// The bar row as painted, one pixel wide in the middle of the cell, bottom first: a colour per row.
std::vector<int> MiddleColumnUpwards(const QImage& image)
{
    std::vector<int> colours;
    for (int y = image.height() - 1; y >= 0; --y)
        colours.push_back(At(image, image.width() / 2, y));
    return colours;
}

TEST(DispoGridPainter, ResolutionExampleStacksSixPixelBlocksFromTheBottom)
{
    // A 100-pixel cell comes out at 2 units per block and 6 pixels per block.
    const GridResolution resolution = ComputeResolution(30, 100, {});
    ASSERT_EQ(resolution, (GridResolution{2, 6}));
    TATDispo day;
    day.Repar = 1;         // 0.5 blocks still draw one
    day.AuftragNormal = 4; // two blocks above it
    // The stock figures form the stock line, which lies above the rows compared here.
    const QImage image = RenderDispoDayCell({40, 100}, RowKind::Bars, day, Context(resolution, {40, 40, 0}));

    // Bottom up: each block 5 rows (frame, 3 fill rows, frame) and a white gap row.
    const int K = kColorBlack, W = kColorWhite, A = kColorAqua, Y = kColorYellow;
    // Each 6-row slot, bottom up, is frame, three fill rows, frame and a white gap. Repar's single
    // block takes rows 99 to 94, AuftragNormal's two blocks take 93 to 82, and row 81 is white
    // because nothing is stacked above.
    const std::vector<int> expected = {K, A, A, A, K, W, K, Y, Y, Y, K, W, K, Y, Y, Y, K, W, W};
    const std::vector<int> painted = MiddleColumnUpwards(image);
    EXPECT_EQ(std::vector<int>(painted.begin(), painted.begin() + expected.size()), expected);
    // Blocks keep one pixel off the cell's sides and have a black frame there.
    for (const auto& [x, colour] : {std::pair{0, W}, {1, K}, {2, A}, {37, A}, {38, K}, {39, W}})
        EXPECT_EQ(At(image, x, 97), colour) << x;
}

TEST(DispoGridPainter, BlocksRoundHalvesToEvenAndNextCategoryContinuesAbove)
{
    const GridResolution resolution{2, 6};
    // With 2 units per block: 0.4 gives 0.2, which still draws one block; 3 gives 1.5 and rounds
    // to 2; 5 gives 2.5 and rounds to even, 2; 7 gives 3.5 and rounds to 4. Zero and negative
    // quantities draw nothing.
    const std::tuple<double, int> cases[] = {{0.4, 1}, {3, 2}, {5, 2}, {7, 4}, {0, 0}, {-2, 0}};
    for (const auto& [quantity, blocks] : cases) {
        QImage image(20, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRect cell = image.rect();
        // bottom is passed in and out: each call leaves it at the top of what it drew, so the next
        // category stacks directly above.
        int bottom = 100;
        DrawDispoBlocks(painter, cell, bottom, kColorLime, quantity, resolution);
        DrawDispoBlocks(painter, cell, bottom, kColorBlue, 1, resolution);
        painter.end();
        // For one block from bottom 100, limeTop is 94. Its fill is rows 96 to 98, so limeTop + 2
        // is fill.
        const int limeTop = 100 - blocks * 6;
        EXPECT_EQ(bottom, limeTop - 6) << quantity;
        if (blocks > 0) {
            EXPECT_EQ(At(image, 10, limeTop + 2), kColorLime) << quantity;
        }
        // The blue slot is limeTop - 6 up to limeTop - 1, with fill at limeTop - 4. limeTop - 7
        // lies above everything drawn.
        EXPECT_EQ(At(image, 10, limeTop - 4), kColorBlue) << quantity;
        EXPECT_EQ(At(image, 10, limeTop - 7), kColorWhite) << quantity;
    }
}

TEST(DispoGridPainter, BlocksStopAtTheCellsTop)
{
    QImage image(20, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The cell covers rows 20 to 49, so bottom starts at 50, the row just below the cell.
    const QRect cell(0, 20, 20, 30);
    int bottom = cell.bottom() + 1;
    // A quantity far too large for the cell fills it up to near its top. The blue blocks find no
    // room left and draw nothing.
    DrawDispoBlocks(painter, cell, bottom, kColorLime, 1e12, {1, 6});
    DrawDispoBlocks(painter, cell, bottom, kColorBlue, 5, {1, 6});
    painter.end();
    EXPECT_EQ(At(image, 10, 22), kColorLime);
    // Rows above the cell (0 to 19) and below it (50 to 59) stay white, so nothing spills outside.
    for (int y : {0, 10, 19, 50, 59})
        EXPECT_EQ(At(image, 10, y), kColorWhite) << y;
}

TEST(DispoGridPainter, BarCategoriesInTheirOrderAndColours)
{
    // Bottom to top.
    const std::pair<double TATDispo::*, int> categories[] = {
        {&TATDispo::Repar, 0xFFFF00},
        {&TATDispo::Sonderstatus, 0x0C85F3},
        {&TATDispo::AktivHoch, 0xA9ADFE},
        {&TATDispo::AktivNormal, 0x5555FF},
        {&TATDispo::AktivNiedrig, 0x0000FF},
        {&TATDispo::InternHoch, 0xFFCCCC},
        {&TATDispo::InternNormal, 0xFF7171},
        {&TATDispo::InternNiedrig, 0xFF2424},
        {&TATDispo::AuftragHoch, 0x8CFFFF},
        {&TATDispo::AuftragNormal, 0x00FFFF},
        {&TATDispo::AuftragNiedrig, 0x0080FF},
        {&TATDispo::Transport_TRANS_FILIALE, 0xCBCB98},
        {&TATDispo::Transport_EMPFANGS_HEIMATFILIALE, 0xFF9BFF},
        {&TATDispo::AngebotHoch, 0x9DFF9D},
        {&TATDispo::AngebotNormal, 0x00FF00},
        {&TATDispo::AngebotNiedrig, 0x009D00},
        {&TATDispo::dbFremd, 0xA4D1FF},
    };
    TATDispo day;
    for (const auto& [quantity, colour] : categories)
        day.*quantity = 1;
    // This quantity adds no block, so the 17 listed categories stack with no gap. That is 102 of
    // the 120 rows.
    day.Transport_EMPFANGS_FILIALE = 1; // no bar of its own
    const DayCellContext context = Context({1, 6}, {100, 100, 0});
    const QImage image = RenderDispoDayCell({30, 120}, RowKind::Bars, day, context);
    // Row 117 is the middle fill row of the bottom slot (frame at 119). Each following category's
    // fill is 6 rows higher.
    int fillRow = 120 - 3;
    for (const auto& [quantity, colour] : categories) {
        EXPECT_EQ(At(image, 15, fillRow), colour) << "block at row " << fillRow;
        fillRow -= 6;
    }
    EXPECT_EQ(At(image, 15, fillRow), kColorWhite);

    // A negative dbFremd draws no block, so its slot, the topmost, stays white.
    day.dbFremd = -3;
    const QImage withoutOutside = RenderDispoDayCell({30, 120}, RowKind::Bars, day, context);
    EXPECT_EQ(At(withoutOutside, 15, fillRow + 6), kColorWhite);
}

TEST(DispoGridPainter, StockLines)
{
    struct Case
    {
        const char* name;
        double production;
        // Judging by the cases, the first figure sets the black line, the second the dotted line
        // and the third the blue group-wide line.
        StockFigures stock;
        GridResolution resolution;
        bool multiWarehouse;
        bool nonDisposableLine;
        std::vector<std::pair<int, int>> thickLines; // centre row, colour
        int dottedRow;                               // -1: none
    };
    const int black = kColorBlack, green = kColorGreen, blue = kColorBlue;
    // Cell 100 rows high: a line raised by h pixels has its centre on row 100 - h.
    const Case cases[] = {
        {"whole blocks of stock", 0, {11, 11, 0}, {2, 6}, false, false, {{70, black}}, -1},
        {"green with production", 2, {11, 11, 0}, {2, 6}, false, false, {{64, green}}, -1},
        {"held in the cell", 0, {500, 500, 0}, {2, 6}, false, false, {{1, black}}, -1},
        {"no stock", 0, {0, 0, 0}, {2, 6}, false, false, {{98, black}}, -1},
        {"no resolution yet", 0, {10, 10, 0}, {0, 0}, false, false, {{98, black}}, -1},
        {"group-wide in blue", 0, {10, 10, 4}, {2, 6}, true, false, {{70, black}, {88, blue}}, -1},
        {"non-disposable dotted", 0, {10, 16, 0}, {2, 6}, false, true, {{70, black}}, 52},
        {"equal stocks, no dots", 0, {10, 10, 0}, {2, 6}, false, true, {{70, black}}, -1},
    };
    for (const Case& c : cases) {
        TATDispo day;
        day.MengeGefertigtSoll = c.production;
        DayCellContext context = Context(c.resolution, c.stock);
        context.multiWarehouse = c.multiWarehouse;
        context.nonDisposableLine = c.nonDisposableLine;
        const QImage image = RenderDispoDayCell({30, 100}, RowKind::Bars, day, context);

        // Each thick line covers three rows, from centre - 1 to centre + 1.
        std::vector<int> expected(100, kColorWhite);
        for (const auto& [centre, colour] : c.thickLines)
            std::fill(expected.begin() + centre - 1, expected.begin() + centre + 2, colour);
        // Sampled at x = 1, where the dotted line leaves a gap, so the dots do not show up in this
        // column.
        std::vector<int> painted;
        for (int y = 0; y < 100; ++y)
            painted.push_back(At(image, 1, y));
        EXPECT_EQ(painted, expected) << c.name;
        // Thick lines run the full width, out to the first and last columns.
        for (int x : {0, 29})
            EXPECT_EQ(At(image, x, c.thickLines.front().first), c.thickLines.front().second) << c.name;
        // The dotted line alternates pixels: blue at x 0 and 2, white at x 1.
        if (c.dottedRow >= 0) {
            EXPECT_EQ(At(image, 0, c.dottedRow), kColorBlue) << c.name;
            EXPECT_EQ(At(image, 2, c.dottedRow), kColorBlue) << c.name;
            EXPECT_EQ(At(image, 1, c.dottedRow), kColorWhite) << c.name;
        }
    }
}

TEST(DispoGridPainter, HeaderCells)
{
    const QDate tuesday(2026, 3, 10);
    const QDate monday(2026, 3, 16);
    const QDate firstOfApril(2026, 4, 1);
    // Judging by the cases, the background follows the month: March and January take odd, April
    // and December take even.
    constexpr int odd = 0xDFDFDF, even = 0xF7F7F7;
    struct Case
    {
        QDate day;
        int column;
        int row;
        QImage expected;
    };
    // Header rows are month name, week number, weekday and day of month. The month appears in
    // column 0 and on a month's first day, the week number in column 0 and on Mondays, and the
    // other cells in those rows are only filled. 31 December 2026 falls in ISO week 53.
    const Case cases[] = {
        {tuesday, 0, 0, TextCell(odd, QStringLiteral("Mär"), kColorBlack)},
        {tuesday, 0, 1, TextCell(odd, QStringLiteral("11"), kColorBlack)},
        {tuesday, 4, 0, Filled(odd)},
        {tuesday, 4, 1, Filled(odd)},
        {tuesday, 4, 2, TextCell(odd, QStringLiteral("Di"), kColorBlack)},
        {tuesday, 4, 3, TextCell(odd, QStringLiteral("10"), kColorBlack)},
        {monday, 6, 0, Filled(odd)},
        {monday, 6, 1, TextCell(odd, QStringLiteral("12"), kColorBlack)},
        {monday, 6, 2, TextCell(odd, QStringLiteral("Mo"), kColorBlack)},
        {firstOfApril, 22, 0, TextCell(even, QStringLiteral("Apr"), kColorBlack)},
        {firstOfApril, 22, 1, Filled(even)},
        {firstOfApril, 22, 3, TextCell(even, QStringLiteral("1"), kColorBlack)},
        {QDate(2026, 12, 31), 0, 0, TextCell(even, QStringLiteral("Dez"), kColorBlack)},
        {QDate(2026, 12, 31), 0, 1, TextCell(even, QStringLiteral("53"), kColorBlack)},
        {QDate(2027, 1, 1), 1, 0, TextCell(odd, QStringLiteral("Jan"), kColorBlack)},
        {QDate(2026, 3, 15), 5, 2, TextCell(odd, QStringLiteral("So"), kColorBlack)},
    };
    HeaderContext context;
    context.today = QDate(2026, 3, 12);
    context.fixedColour = kFixedColour;
    for (const Case& c : cases) {
        // The arguments are row, then column.
        EXPECT_EQ(RenderDispoHeaderCell(kCellSize, c.row, c.column, c.day, context), c.expected)
            << c.day.toString().toStdString() << " column " << c.column << " row " << c.row;
    }
}

TEST(DispoGridPainter, TodayAndHandedOverDatesInTheWeekdayAndDayRows)
{
    const QDate today(2026, 3, 12);
    const QDate from(2026, 3, 9);
    const QDate to(2026, 3, 12);
    struct Case
    {
        const char* name;
        QDate from;
        QDate to;
        QDate day;
        const char* weekday;
        const char* dayOfMonth;
        bool bold;
    };
    const Case cases[] = {
        {"today", QDate(), QDate(), today, "Do", "12", false},
        {"today within the handed-over dates", from, to, today, "Do", "12", true},
        {"first handed-over day", from, to, from, "Mo", "9", true},
        {"after the handed-over dates", from, to, to.addDays(1), "Fr", "13", false},
        {"only a start handed over", from, QDate(), from.addDays(1), "Di", "10", false},
    };
    for (const Case& c : cases) {
        // Handed-over dates count only when both ends are given, and they include both ends. Only
        // the start, as in the last case, makes no day bold.
        const HeaderContext context{today, c.from, c.to, kFixedColour};
        const bool isToday = c.day == today;
        // Only today's weekday cell is highlighted, green with white text. The day-of-month cell
        // keeps the usual colours on every day.
        const QImage weekday = TextCell(isToday ? kColorGreen : 0xDFDFDF, QString::fromLatin1(c.weekday),
                                        isToday ? kColorWhite : kColorBlack, c.bold);
        EXPECT_EQ(RenderDispoHeaderCell(kCellSize, 2, 3, c.day, context), weekday) << c.name;
        EXPECT_EQ(RenderDispoHeaderCell(kCellSize, 3, 3, c.day, context),
                  TextCell(0xDFDFDF, QString::fromLatin1(c.dayOfMonth), kColorBlack, c.bold))
            << c.name;
    }
}

TEST(DispoGridPainter, ClearingBelowTheDayOfMonthCell)
{
    QImage image(60, 120, QImage::Format_RGB32);
    image.fill(DispoColor(kColorRed));
    QPainter painter(&image);
    // The red fill shows which pixels the call leaves untouched, outside the gray frame.
    ClearColumnBelowHeader(painter, QRect(10, 0, 20, 18), 120);
    painter.end();
    // The frame runs from column 9 to 30 and from row 37 (19 below the row under the cell) to row 119.
    const std::tuple<int, int, int> pixels[] = {
        {20, 36, kColorRed},   {20, 37, kColorGray}, {20, 38, kColorWhite}, {20, 118, kColorWhite},
        {20, 119, kColorGray}, {8, 60, kColorRed},   {9, 60, kColorGray},   {10, 60, kColorWhite},
        {29, 60, kColorWhite}, {30, 60, kColorGray}, {31, 60, kColorRed},
    };
    for (const auto& [x, y, colour] : pixels)
        EXPECT_EQ(At(image, x, y), colour) << x << ", " << y;
}

TEST(DispoGridPainter, DayRows)
{
    TATDispo day;
    // Availability shows Dispo plus MengeGefertigtSoll: -1 + 3 gives "2".
    day.Dispo = -1;
    day.MengeGefertigtSoll = 3;
    day.StatusCl = kLightRed;
    day.Menge = 7.9;
    day.MengeBestellt = 4.5;
    day.MengeAnzeigeFertigung = 3;
    TATDispo quiet;
    quiet.Dispo = -2.7;
    quiet.StatusCl = kColorRed;

    struct Case
    {
        const char* name;
        RowKind kind;
        const TATDispo& day;
        QImage expected;
    };
    TATDispo outside = day;
    outside.dbFremd = 2.5;
    // Figures are cut toward zero: 7.9 shows "7", -2.7 shows "-2", 4.5 shows "4" and 2.5 shows
    // "2". Zero purchase or production leaves a plain white cell, and a zero outside quantity
    // leaves the fixed colour.
    const Case cases[] = {
        {"availability plus production", RowKind::Availability, day,
         TextCell(kLightRed, QStringLiteral("2"), kColorBlack)},
        {"availability on a dark colour", RowKind::Availability, quiet,
         TextCell(kColorRed, QStringLiteral("-2"), kColorWhite, true)},
        {"in use", RowKind::InUse, day, TextCell(kFixedColour, QStringLiteral("7"), kColorBlack)},
        {"no outside quantity", RowKind::Outside, day, Filled(kFixedColour)},
        {"outside quantity", RowKind::Outside, outside, TextCell(0x88C4FF, QStringLiteral("2"), kColorBlack)},
        {"purchase sum", RowKind::PurchaseSum, day, TextCell(kColorBlue, QStringLiteral("4"), kColorWhite)},
        {"no purchase", RowKind::PurchaseSum, quiet, Filled(kColorWhite)},
        {"production sum", RowKind::ProductionSum, day,
         TextCell(kColorGreen, QStringLiteral("3"), kColorWhite)},
        {"no production", RowKind::ProductionSum, quiet, Filled(kColorWhite)},
        {"beyond the rows", RowKind::Other, day, Filled(kColorWhite)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderDispoDayCell(kCellSize, c.kind, c.day, Context()), c.expected) << c.name;
}

// "-274" in a 20 pixel column was drawn as "274", three digits ran into the neighbours.
TEST(DispoGridPainter, FiguresFitNarrowColumnsAndKeepTheirSign)
{
    const QSize narrow(20, 18);
    struct Case
    {
        double dispo;
        const char* shown;
    };
    // Three and four characters must fit 18 pixels, and very large figures fall back to a short
    // form from FigureTextForms.
    const Case cases[] = {{-274, "-274"}, {108, "108"}, {-1234567, "-2M"}, {-5, "-5"}};
    for (const Case& c : cases) {
        TATDispo day;
        day.Dispo = c.dispo;
        day.StatusCl = kLightRed;
        const QFont font;
        const int room = narrow.width() - 2; // a pixel on either side
        // FitCellText picks one of the offered texts and a font that together fit the room, and
        // the font may not go below kMinFontPixels.
        const FittedText fitted = FitCellText(font, room, FigureTextForms(c.dispo));
        EXPECT_EQ(fitted.text, QString::fromUtf8(c.shown)) << c.dispo;
        EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), room) << c.dispo;
        EXPECT_GE(QFontInfo(fitted.font).pixelSize(), kMinFontPixels) << c.dispo;

        // The rendered cell must equal the same fitted text and font drawn centred on the plain
        // background.
        const QImage image = RenderDispoDayCell(narrow, RowKind::Availability, day, Context(), font);
        QImage expected(narrow, QImage::Format_RGB32);
        expected.fill(DispoColor(kLightRed));
        QPainter painter(&expected);
        painter.setFont(fitted.font);
        painter.drawText(expected.rect(), Qt::AlignCenter, fitted.text);
        painter.end();
        EXPECT_EQ(image, expected) << c.dispo;
        // Nothing of the text is cut off at the cell's edges.
        for (int y = 0; y < narrow.height(); ++y) {
            EXPECT_EQ(At(image, 0, y), kLightRed) << c.dispo;
            EXPECT_EQ(At(image, narrow.width() - 1, y), kLightRed) << c.dispo;
        }
    }
    // Wide cells keep the full figure in the grid's font.
    EXPECT_EQ(FitCellText(QFont(), 60, FigureTextForms(-274)).font, QFont());
}

TEST(DispoGridPainter, CurrentColumnFrameLeavesTheCellInside)
{
    QImage image(QSize(24, 40), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The frame is two pixels thick on each side of the given rect and is drawn inside it.
    DrawCurrentColumnFrame(painter, image.rect());
    painter.end();
    for (const QPoint p : {QPoint(0, 20), QPoint(1, 20), QPoint(22, 20), QPoint(23, 20), QPoint(12, 0),
                           QPoint(12, 1), QPoint(12, 38), QPoint(12, 39)})
        EXPECT_EQ(At(image, p.x(), p.y()), kCurrentColumnColour) << p.x() << "," << p.y();
    // The third pixel in from the edge, on both the left and the top, stays white, so the frame
    // leaves the cell's content area uncovered.
    EXPECT_EQ(At(image, 2, 20), kColorWhite);
    EXPECT_EQ(At(image, 12, 2), kColorWhite);
}

} // namespace
