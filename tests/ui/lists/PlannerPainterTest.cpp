/*
 * Checks the planner's drawing helpers: parsing <B> markup into bold runs, German day and time
 * header labels, reading 0xBBGGRR values and system colour codes, and the pixels of single bars,
 * bar marks, the grid and the time header. Painting tests render into a QImage and read pixels
 * back through At, which packs them in the same 0xBBGGRR order as the colour constants, so a pixel
 * compares directly with a constant. Item gives every text role its own colour, so RowsContain can
 * tell which role drew into a band of rows.
 */
#include "ui/lists/PlannerPainter.h"

#include "core/lists/PlannerColors.h"
#include "support/QtPrinters.h"
#include "ui/lists/PlannerGeometry.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Local names for the shared colour constants, kept as int so they compare with At's packed value.
constexpr int kYellow = kColorYellow;
constexpr int kRed = kColorRed;
constexpr int kBlue = kColorBlue;
constexpr int kGreen = kColorGreen;

// Red goes in the low byte and blue in the high byte, the order the colour constants use.
int At(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Bounds are inclusive, and the full width of every row from top to bottom is scanned.
bool RowsContain(const QImage& image, int top, int bottom, int colour)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == colour)
                return true;
    return false;
}

// Sets a black border, a yellow background and distinct caption, body and selected text colours;
// selectedCaptionBackground keeps its default.
TimelineItem Item(const QString& caption, const QStringList& body = {})
{
    TimelineItem item;
    item.caption = caption;
    item.bodyText = body;
    item.background = kYellow;
    item.captionTextColor = kRed;
    item.textColor = kBlue;
    item.selectedTextColor = kGreen;
    item.borderColor = kColorBlack;
    return item;
}

// A fixed pixel size keeps the text height, and with it the row bands the tests probe, the same on
// any screen.
QFont TestFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

} // namespace

// Only <B> and </B>, in either letter case, switch bold. An open while already bold changes
// nothing, and a close while not bold is dropped. Empty runs vanish and neighbouring runs of equal
// weight merge, so "a<B></B>b" is one plain run "ab". Other tags, a cut tag and line breaks stay
// as text.
TEST(PlannerMarkup, BoldRuns)
{
    using Runs = QList<TextRun>;
    const std::pair<QString, Runs> cases[] = {
        {"", {}},
        {"ohne Tags", {{"ohne Tags", false}}},
        {"<B>5</B>  Auftr:5", {{"5", true}, {"  Auftr:5", false}}},
        {"X 03.05./08:00<B>[815]</B>", {{"X 03.05./08:00", false}, {"[815]", true}}},
        {"a<b>b</b>c", {{"a", false}, {"b", true}, {"c", false}}},
        {"a<B>b</b>c", {{"a", false}, {"b", true}, {"c", false}}},
        {"<B>a<B>b</B>c", {{"ab", true}, {"c", false}}}, // no nesting: one close ends both
        {"a</B>b", {{"ab", false}}},                     // a close without an open changes nothing
        {"<B>bis zum Ende", {{"bis zum Ende", true}}},
        {"<B></B>", {}},
        {"a<B></B>b", {{"ab", false}}},
        {"x<I>y</I> <B", {{"x<I>y</I> <B", false}}}, // other tags and a cut tag stay text
        {"<B>Menge\nOrt</B> K", {{"Menge\nOrt", true}, {" K", false}}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(ParseBoldMarkup(markup), runs) << markup.toStdString();
    // PlainMarkupText drops the bold tags in either letter case and keeps all other text.
    EXPECT_EQ(PlainMarkupText("<B>5</B>  Auftr:5<b>[1]</B>"), "5  Auftr:5[1]");
}

// The forms run from longest to shortest: weekday with full date, weekday with day and month, day
// and month, then the day alone. An invalid date gives an empty list.
TEST(PlannerHeaderLabels, GermanDaysAndTimesLongestFirst)
{
    const QDate monday(2026, 12, 14);
    EXPECT_EQ(DayLabelForms(monday), QStringList({"Mo 14.12.2026", "Mo 14.12.", "14.12.", "14."}));
    EXPECT_EQ(DayLabelForms(monday.addDays(6)).first(), "So 20.12.2026");
    EXPECT_TRUE(DayLabelForms(QDate()).isEmpty());

    // Cells shorter than a day are labelled by their time, padded then short, as "08:00" and "8"
    // or "08:30" and "8:30" when minutes are not zero. Cells of a day or longer show the date
    // instead.
    const std::tuple<QTime, int, QStringList> cells[] = {
        {QTime(8, 0), 60, {"08:00", "8"}},      {QTime(0, 0), 120, {"00:00", "0"}},
        {QTime(8, 30), 30, {"08:30", "8:30"}},  {QTime(0, 0), 1440, {"14.12.", "14."}},
        {QTime(0, 0), 2880, {"14.12.", "14."}},
    };
    for (const auto& [time, minutes, forms] : cells)
        EXPECT_EQ(CellLabelForms(QDateTime(monday, time), minutes), forms) << minutes;
}

TEST(PlannerColor, BgrValuesAndSystemColours)
{
    // 0x0080FF is read as blue 0x00, green 0x80, red 0xFF.
    EXPECT_EQ(TimelineColor(0x0080FF), QColor(0xFF, 0x80, 0x00));
    // scWindow and scBtnFace follow the application palette's Base and Button colours rather than
    // being read as 0xBBGGRR.
    EXPECT_EQ(TimelineColor(scWindow), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(TimelineColor(scBtnFace), QGuiApplication::palette().color(QPalette::Button));
}

// In a 240×44 bar the outer pixel ring is the black border and the inside is the yellow
// background. The caption's red stays within rows 1..15, and the body's blue lies below it.
TEST(PlannerItemPainter, BackgroundBorderAndTextColours)
{
    const QSize size(240, 44);
    const TimelineItem item = Item("<B>5</B>  Auftr:5", {"Kunde: Fest in Ort"});
    const QImage plain = RenderTimelineItem(size, item, false, TimeAxis::Horizontal, TestFont());
    for (const auto& [x, y] : {std::pair{0, 0}, {239, 0}, {0, 43}, {239, 43}, {120, 0}, {0, 20}})
        EXPECT_EQ(At(plain, x, y), kColorBlack) << x << "," << y;
    EXPECT_EQ(At(plain, 236, 40), kYellow);
    // Caption line on top in its colour, the body below in its own.
    EXPECT_TRUE(RowsContain(plain, 1, 15, kRed));
    EXPECT_FALSE(RowsContain(plain, 17, 42, kRed));
    EXPECT_TRUE(RowsContain(plain, 17, 42, kBlue));

    // Selected, the two outer pixels become the selection frame and a white ring follows. The
    // caption band takes selectedCaptionBackground while the body keeps yellow. Green caption text
    // shows, and no red caption or blue body text remains.
    const QImage selected = RenderTimelineItem(size, item, true, TimeAxis::Horizontal, TestFont());
    EXPECT_EQ(At(selected, 0, 0), kSelectionFrameColour);
    EXPECT_EQ(At(selected, 1, 20), kSelectionFrameColour);
    EXPECT_EQ(At(selected, 2, 20), kColorWhite);
    EXPECT_EQ(At(selected, 230, 6), item.selectedCaptionBackground);
    EXPECT_EQ(At(selected, 230, 36), kYellow);
    EXPECT_TRUE(RowsContain(selected, 3, 15, kGreen));
    EXPECT_FALSE(RowsContain(selected, 3, 40, kRed));
    EXPECT_FALSE(RowsContain(selected, 3, 40, kBlue));
}

// With the caption hidden, no red is drawn anywhere and the body's blue moves into the top band.
TEST(PlannerItemPainter, HiddenCaptionPutsTheBodyOnTop)
{
    TimelineItem item = Item("<B>Titel</B>", {"Text"});
    item.captionVisible = false;
    const QImage image = RenderTimelineItem({120, 40}, item, false, TimeAxis::Horizontal, TestFont());
    EXPECT_FALSE(RowsContain(image, 1, 38, kRed));
    EXPECT_TRUE(RowsContain(image, 1, 15, kBlue));
}

// The bold flag renders pixel for pixel like wrapping both caption and body in <B>, and unlike the
// same text without it.
TEST(PlannerItemPainter, BoldFlagEqualsMarkupAroundEverything)
{
    TimelineItem flagged = Item("Auftr:5 X", {"Kunde"});
    flagged.bold = true;
    const TimelineItem marked = Item("<B>Auftr:5 X</B>", {"<B>Kunde</B>"});
    const TimelineItem plain = Item("Auftr:5 X", {"Kunde"});
    const auto render = [](const TimelineItem& item) {
        return RenderTimelineItem({160, 40}, item, false, TimeAxis::Horizontal, TestFont());
    };
    EXPECT_EQ(render(flagged), render(marked));
    EXPECT_NE(render(flagged), render(plain));
}

// A long unbreakable caption and three long body lines, drawn selected on both axes, must leave
// every pixel outside the bar white.
TEST(PlannerItemPainter, TextStaysInsideTheBar)
{
    const QRect bar(10, 10, 100, 30);
    for (const TimeAxis axis : {TimeAxis::Horizontal, TimeAxis::Vertical}) {
        QImage image(300, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(TestFont());
        const QString longText = QString("<B>") + QString(60, 'W') + "</B> " + QString(60, 'M');
        DrawTimelineItem(painter, bar, Item(longText, {longText, longText, longText}), true, axis);
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!bar.contains(x, y)) {
                    // ASSERT ends the test at the first stray pixel instead of reporting every
                    // one.
                    ASSERT_EQ(At(image, x, y), kColorWhite) << x << "," << y;
                }
    }
}

// In a narrow column of the day view a line breaks between words only; a word that is wider than the
// column ends in "…" (the tool tip has it whole), and no line is wider than the column.
TEST(PlannerItemPainter, NarrowColumnsNeverBreakInsideAWord)
{
    // The application font is used here rather than TestFont; 54 pixels hold only short words.
    const QFont font = QGuiApplication::font();
    const struct
    {
        const char* markup;
        int width;
        const char* firstLine; // the start of the first line
    } cases[] = {
        {"Stadt Musterhausen Stadtfest", 54, "Stadt"},
        {"Kulturverein Lindenau Produktpräsentation Leipzig", 54, "Kultur"},
        {"<B>[1.1]     Menge: 8  </B> Messe Nord GmbH", 54, "[1.1]"},
        {"24.11./08:00-08.12./18:00<B>[1.1]</B>", 54, "24.11./"},
        {"Stadt Musterhausen", 400, "Stadt Musterhausen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const QString plain = PlainMarkupText(QString::fromUtf8(c.markup));
        QStringList lines = WrappedItemLines(QString::fromUtf8(c.markup), font, c.width);
        for (QString& line : lines)
            line.remove(QChar(0x200B)); // the unseen places to break
        // Without a line, the first-line check below would read past the end.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.firstLine)))
            << lines.join(u'|').toStdString();
        // Every word of a line is a word of the text, whole or cut with "…".
        QStringList words = plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(line.trimmed()), c.width) << line.toStdString();
            for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const bool whole = words.contains(word);
                const bool cut = word.endsWith(QChar(0x2026));
                // A word may also end at a place where a line may break, as "08:00-" does.
                const bool part = std::any_of(words.begin(), words.end(), [&word](const QString& w) {
                    return w.contains(word.chopped(word.endsWith(QChar(0x2026)) ? 1 : 0));
                });
                // A word passes if it is a whole word of the text, or a part of one that ends in
                // "…" or in a non-letter such as "/" or "-". A part cut inside letters without "…"
                // fails.
                EXPECT_TRUE(whole || (part && (cut || !word.at(word.size() - 1).isLetter())))
                    << "\"" << word.toStdString() << "\" in " << lines.join(u'|').toStdString();
            }
        }
    }
}

// With a black background and no caption, only the mark can change the 20×20 corner; index 7 is no
// mark and renders like -1.
TEST(PlannerItemPainter, TwoDistinctImageMarksAtTheStart)
{
    const auto render = [](int imageIndex) {
        TimelineItem item = Item(QString());
        item.background = kColorBlack;
        item.imageIndex = imageIndex;
        return RenderTimelineItem({80, 30}, item, false, TimeAxis::Horizontal, TestFont()).copy(0, 0, 20, 20);
    };
    const QImage none = render(-1);
    const QImage first = render(kImageMarkedOrder1);
    const QImage second = render(kImageMarkedOrder2);
    EXPECT_NE(first, none);
    EXPECT_NE(second, none);
    EXPECT_NE(first, second);
    EXPECT_EQ(render(7), none);

    // Each mark alone: a different colour in its middle, and a different shape at the same spot.
    QImage marks[2];
    // Each mark is drawn alone in an 11×11 black square. Both must colour the centre, in different
    // colours, and they must also differ at (2,2), so the shapes differ as well as the colours.
    for (int k = 0; k < 2; ++k) {
        marks[k] = QImage(11, 11, QImage::Format_RGB32);
        marks[k].fill(Qt::black);
        QPainter painter(&marks[k]);
        DrawItemMark(painter, marks[k].rect(), k == 0 ? kImageMarkedOrder1 : kImageMarkedOrder2);
    }
    EXPECT_NE(At(marks[0], 5, 5), kColorBlack);
    EXPECT_NE(At(marks[1], 5, 5), kColorBlack);
    EXPECT_NE(At(marks[0], 5, 5), At(marks[1], 5, 5));
    EXPECT_NE(At(marks[0], 2, 2), At(marks[1], 2, 2));
}

// A null rect and one of negative width leave the image untouched on either axis.
TEST(PlannerItemPainter, WorthlessBarsDrawNothingAndNeverFail)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image;
    QPainter painter(&image);
    DrawTimelineItem(painter, QRect(), Item("x"), true, TimeAxis::Horizontal);
    DrawTimelineItem(painter, QRect(5, 5, -3, 4), Item("x"), true, TimeAxis::Vertical);
    painter.end();
    EXPECT_EQ(image, before);
    // Tiny bars still show their colour.
    const QImage tiny = RenderTimelineItem({2, 2}, Item("<B>x"), false);
    // A 2×2 bar has no inside, so even its corner is the border's black; the unclosed <B> must not
    // stop the drawing.
    EXPECT_EQ(At(tiny, 0, 0), kColorBlack);
}

// Four 10-pixel cells make a 40-pixel day, so cell lines sit on each cell's last pixel (x 9) and
// day lines on x 39 and 79. Rows of 12 pixels put row lines on y 11 and 23. Content ends at 80 ×
// 24, leaving x 85 and y 26 black.
TEST(PlannerGridPainter, DayLinesDarkerThanCellLinesAndRowLinesAtEachRowsEnd)
{
    TimelineGeometry g;
    g.periodStart = QDate(2026, 12, 14);
    g.cellMinutes = 360; // four cells a day
    g.cellCount = 8;
    g.cellPixels = 10;
    g.rowWidth = 12;
    g.rowCount = 2;
    QImage image(100, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawTimelineGrid(painter, image.rect(), g, QPoint(0, 0));
    painter.end();
    EXPECT_EQ(At(image, 5, 5), kColorWhite);
    EXPECT_EQ(At(image, 9, 5), kTimelineCellLineColour);
    EXPECT_EQ(At(image, 39, 5), kTimelineDayLineColour);
    EXPECT_EQ(At(image, 79, 5), kTimelineDayLineColour);
    EXPECT_EQ(At(image, 5, 11), kTimelineCellLineColour);
    EXPECT_EQ(At(image, 5, 23), kTimelineCellLineColour);
    // Beyond the content nothing is painted.
    EXPECT_EQ(At(image, 85, 5), kColorBlack);
    EXPECT_EQ(At(image, 5, 26), kColorBlack);
}

// Labels on round hours, as close as their width allows and never closer: the next shorter spacing
// would make them overlap.
TEST(PlannerHeaderLabels, HourLabelsAsDenseAsTheyFit)
{
    const QFont font = TestFont();
    const int label = QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00"));
    const int spacings[] = {30, 60, 120, 180, 240, 360, 480, 720};
    for (const double pixelsPerHour :
         {200.0, 60.0, 30.0, 20.0, 15.0, 12.0, 10.0, 8.57, 7.5, 3.75, 1.875, 0.5}) {
        // For each scale the step must divide a day and give more room than "00:00" takes. The
        // next shorter listed spacing must fall short of the label plus 8 pixels. Step 0 means
        // even 12 hours fall short of that.
        const int step = HourLabelStep(pixelsPerHour, font);
        if (step == 0) {
            EXPECT_LT(pixelsPerHour * 12, label + 8) << pixelsPerHour;
            continue;
        }
        EXPECT_EQ(24 * 60 % step, 0) << pixelsPerHour;
        EXPECT_GT(pixelsPerHour * step / 60, label) << pixelsPerHour;
        // This is the spacing just below step; it is read only when step is above the first entry,
        // since for 30 it would point before the array.
        const int* shorter = std::find(std::begin(spacings), std::end(spacings), step) - 1;
        if (step > spacings[0]) {
            EXPECT_LT(pixelsPerHour * *shorter / 60, label + 8) << pixelsPerHour;
        }
    }
    // At 200 pixels an hour, half-hour labels stand 100 pixels apart.
    EXPECT_EQ(HourLabelStep(200, font), 30);
    // At half a pixel an hour, 12 hours are 6 pixels, too few for any label.
    EXPECT_EQ(HourLabelStep(0.5, font), 0);
}

// Cells of 3.5 hours: the marks of the time header stand on round hours, not on the cell boundaries.
TEST(PlannerHeaderLabels, HourMarksStandOnRoundHoursWhateverTheCells)
{
    // At 30 pixels per 210-minute cell an hour is about 8.57 pixels. Every multiple of the label
    // step must show the header line colour one row below the day band, and cell boundaries that
    // are not multiples of the step must not.
    TimelineData data;
    data.periodStart = QDate(2026, 12, 14);
    data.cellMinutes = 210;
    data.cellCount = 40;
    TimelineLayout layout;
    layout.setData(&data, 30, TestFont());
    QImage image(900, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(TestFont());
    DrawTimeline(painter, layout, image.rect(), QPoint(0, 0), -1);
    painter.end();

    const int step = HourLabelStep(30.0 * 60 / 210, TestFont());
    ASSERT_GT(step, 0);
    const int y = layout.bands().dayBand + 1; // the hour band, above its text
    // Truncates like integer arithmetic: 60 minutes give 1800 / 210 = 8 pixels.
    const auto x = [&](int minutes) { return layout.itemsOrigin().x() + minutes * 30 / 210; };
    for (int minutes = step; x(minutes) < image.width(); minutes += step)
        EXPECT_EQ(At(image, x(minutes), y), kTimelineHeaderLineColour) << minutes;
    // Cell boundaries off the marks (03:30, 07:00, ...) are no marks in the header.
    for (int cell = 1; x(cell * 210) < image.width(); ++cell)
        if (cell * 210 % step != 0)
            EXPECT_NE(At(image, x(cell * 210) - 1, y), kTimelineHeaderLineColour) << cell;
}
