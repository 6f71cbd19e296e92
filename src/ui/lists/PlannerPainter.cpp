/*
 * Paints a timeline chart: header bands, the cell grid, item bars with their bold-markup text,
 * selection frames and marks, a marker for the current time, and single bars rendered to images.
 * DrawTimeline first turns the layout, target rectangle and scroll position into a SceneSpan. It
 * then paints the background, grid, bars, time header, row headers and corner in that order, so
 * the headers cover bars scrolled beneath them. Item text goes from ParseBoldMarkup through
 * Paragraphs and WithLongWordsElided or ElidedLine into TextBlock layouts. Every colour value
 * passes through TimelineColor. TimelineGeometry's along/across/oriented calls let the same code
 * serve a horizontal or a vertical time axis.
 */
#include "ui/lists/PlannerPainter.h"

#include "core/app/DisplayFormat.h"
#include "core/data/ShortDate.h"
#include "core/lists/PlannerColors.h"
#include "ui/dispo/DispoGridPainter.h"
#include "ui/lists/PlannerGeometry.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Gap in pixels before text in bars, header cells and hour labels; HourLabelStep also counts it on
// both sides of a label.
constexpr int kTextPadding = 3;
// The day band gets labels only when a day is at least this many pixels long.
constexpr int kMinPixelsPerDayLabel = 2;
// Ordinary cell lines are drawn only when a cell is at least this many pixels long; lines at day
// ends are always drawn.
constexpr int kMinPixelsPerCellLine = 4;
// Candidate spacings between hour labels, in minutes and ascending; HourLabelStep returns the
// first one that leaves enough room.
constexpr int kHourLabelSteps[] = {30, 60, 120, 180, 240, 360, 480, 720};
// Fill colours for the two marks, in the byte order TimelineColor reads: lowest byte red, then
// green, then blue.
constexpr int kMarkGold = 0x00C8FF;
constexpr int kMarkBlue = 0xFF8C1E;

// One row of the table that TimelineColor searches by the low 24 bits of a system colour value.
struct SystemRole
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows COLOR_* indexes and the palette roles that play their part here.
constexpr SystemRole kSystemRoles[] = {
    {4, QPalette::Active, QPalette::Window},        {5, QPalette::Active, QPalette::Base},
    {7, QPalette::Active, QPalette::WindowText},    {8, QPalette::Active, QPalette::Text},
    {13, QPalette::Active, QPalette::Highlight},    {14, QPalette::Active, QPalette::HighlightedText},
    {15, QPalette::Active, QPalette::Button},       {16, QPalette::Active, QPalette::Dark},
    {17, QPalette::Disabled, QPalette::Text},       {18, QPalette::Active, QPalette::ButtonText},
    {19, QPalette::Inactive, QPalette::WindowText}, {20, QPalette::Active, QPalette::Light},
    {22, QPalette::Active, QPalette::Midlight},     {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},
};

// Paints four strips of `width` pixels just inside r's edges, leaving the middle untouched; for a
// 10x10 rect and width 2 the inner 6x6 is left alone.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The first form that fits at the font's own size; only the last form is made smaller.
FittedText FitHeaderText(const QFont& font, int width, const QStringList& forms)
{
    // With no forms the font comes back unchanged and the text is empty.
    if (forms.isEmpty())
        return {font, QString()};
    const QFontMetrics metrics(font);
    for (const QString& text : forms)
        if (metrics.horizontalAdvance(text) <= width)
            return {font, text};
    return FitCellText(font, width, {forms.last()});
}

// The line goes on the right and bottom edges only, so neighbouring cells share one line between
// them.
void DrawHeaderBackground(QPainter& painter, const QRect& cell)
{
    painter.fillRect(cell, TimelineColor(kTimelineHeaderColour));
    const QColor line = TimelineColor(kTimelineHeaderLineColour);
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), line);
    painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), line);
}

// Text with no line breaks, plus bold ranges given as indexes into that text.
struct Paragraph
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

// Runs split at line breaks; a bold run stays bold across them.
std::vector<Paragraph> Paragraphs(const QList<TextRun>& runs)
{
    // Starts with one paragraph so text before the first break has a place; no runs give one empty
    // paragraph. "a\n\nb" gives three paragraphs, the middle one empty.
    std::vector<Paragraph> paragraphs(1);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const TextRun& run : runs) {
        QString text = run.text;
        // "\r\n" is turned into "\n" first so it counts as one break and leaves no '\r' behind.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const QStringList pieces = text.split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                paragraphs.emplace_back();
            Paragraph& p = paragraphs.back();
            // Empty pieces add no format range, so no range has zero length.
            if (run.bold && !pieces[k].isEmpty())
                p.formats.append({static_cast<int>(p.text.size()), static_cast<int>(pieces[k].size()), bold});
            p.text += pieces[k];
        }
    }
    return paragraphs;
}

// A piece between two places where a line may break ("Musterhausen", "08:00-") wider than `width` is cut
// to what fits, with "…": a line never breaks inside a word, and what is cut is in the bar's tool tip.
Paragraph WithLongWordsElided(const Paragraph& given, const QFont& font, int width)
{
    QFont boldFont = font;
    boldFont.setBold(true);
    // One flag per character, set from the bold ranges; ranges reaching past the text are cut at
    // its end.
    std::vector<bool> givenBold(static_cast<size_t>(given.text.size()), false);
    for (const QTextLayout::FormatRange& range : given.formats)
        for (int i = range.start; i < range.start + range.length && i < given.text.size(); ++i)
            givenBold[static_cast<size_t>(i)] = true;
    // "24.11./08:00-08.12./18:00" may break after its slashes and dashes, as a reader would break it.
    Paragraph paragraph;
    std::vector<bool> bold;
    for (qsizetype i = 0; i < given.text.size(); ++i) {
        paragraph.text += given.text[i];
        bold.push_back(givenBold[static_cast<size_t>(i)]);
        // A break is offered only after a '/' or '-' followed by another non-blank character, so a
        // trailing slash or "- " gets none. The invisible break character takes the weight of the
        // character before it, keeping `bold` parallel to paragraph.text. These characters stay in
        // the result, so line texts from lines() include them.
        if ((given.text[i] == QLatin1Char('/') || given.text[i] == QLatin1Char('-')) &&
            i + 1 < given.text.size() && given.text[i + 1] != QLatin1Char(' ')) {
            paragraph.text += QChar(0x200B); // a place to break, unseen
            bold.push_back(givenBold[static_cast<size_t>(i)]);
        }
    }

    QString text;
    std::vector<bool> textBold;
    // Walks the line-break opportunities; each piece runs from one boundary to the next.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.text);
    qsizetype from = 0;
    while (from < paragraph.text.size()) {
        breaks.setPosition(from);
        qsizetype to = breaks.toNextBoundary();
        // A missing or non-advancing boundary takes the rest of the text, so the loop always moves
        // forward.
        if (to <= from)
            to = paragraph.text.size();
        QString piece = paragraph.text.mid(from, to - from);
        // A piece is measured in the weight of its first character.
        const bool pieceBold = bold[static_cast<size_t>(from)];
        const QFontMetrics metrics(pieceBold ? boldFont : font);
        // Blanks at the end of a piece hang in the margin, as they do when laid out.
        if (metrics.horizontalAdvance(piece.trimmed()) > width)
            piece = metrics.elidedText(piece.trimmed(), Qt::ElideRight, width) +
                    (piece.endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString());
        for (qsizetype i = 0; i < piece.size(); ++i) {
            // The cut piece keeps the weight of each character it kept, the "…" that of the piece.
            const qsizetype source = from + i;
            textBold.push_back(source < to ? bold[static_cast<size_t>(source)] : pieceBold);
        }
        text += piece;
        from = to;
    }

    Paragraph result{text, {}};
    QTextCharFormat boldFormat;
    boldFormat.setFontWeight(QFont::Bold);
    // Turns the per-character flags back into ranges; flags 0,1,1,0 give one range starting at 1
    // with length 2.
    for (qsizetype i = 0; i < text.size();) {
        if (!textBold[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && textBold[static_cast<size_t>(end)])
            ++end;
        result.formats.append({static_cast<int>(i), static_cast<int>(end - i), boldFormat});
        i = end;
    }
    return result;
}

// A line that does not wrap ends with "…" where the bar ends, never cut in the middle of a letter or a
// word without a sign.
Paragraph ElidedLine(const Paragraph& given, const QFont& font, int width)
{
    QFont measured = font;
    // If any run is bold the whole line is measured bold, so eliding may cut a little early but
    // the drawn text never runs past `width`.
    measured.setBold(font.bold() || !given.formats.isEmpty()); // a bold run measured as drawn, or wider
    const QFontMetrics metrics(measured);
    if (metrics.horizontalAdvance(given.text) <= width)
        return given;
    const QString elided = metrics.elidedText(given.text, Qt::ElideRight, width);
    // When not even "…" fits, the paragraph becomes empty and nothing is drawn.
    if (elided.isEmpty())
        return {};
    // `kept` counts the original characters left in front of the "…".
    const qsizetype kept = elided.endsWith(QChar(0x2026)) ? elided.size() - 1 : elided.size();
    Paragraph result{given.text.left(kept) + QChar(0x2026), {}};
    // Ranges starting after `kept` are dropped and the rest are cut to end at index kept, the "…".
    // A range starting at 5 with length 10 and kept 8 becomes length 4, so the "…" is bold.
    for (QTextLayout::FormatRange range : given.formats) {
        if (range.start > kept)
            continue;
        range.length =
            static_cast<int>(std::min<qsizetype>(range.start + range.length, kept + 1)) - range.start;
        result.formats.append(range);
    }
    return result;
}

// Lines of text laid out from the top of an area downwards; lines below the area are not made.
class TextBlock
{
public:
    // `top` is the y of the first line, and every further line goes at the running bottom, which
    // grows by each line's rounded-up height. `firstIndent` applies only to the first line made
    // and is then set to 0 through the reference. The caller's next block therefore starts
    // unindented, unless this block made no line, in which case the indent carries over. The last
    // line made may reach below the area; the painter's clip cuts it.
    TextBlock(const std::vector<Paragraph>& paragraphs, const QFont& font, const QRect& area, int top,
              bool wrap, int& firstIndent)
    {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_bottom = top;
        for (const Paragraph& given : paragraphs) {
            if (m_bottom > area.bottom())
                break;
            // The width is taken with the indent still in force, so eliding within the paragraph
            // uses that narrower width for all its lines.
            const int width = std::max(1, area.width() - firstIndent);
            const Paragraph paragraph =
                wrap ? WithLongWordsElided(given, font, width) : ElidedLine(given, font, width);
            auto layout = std::make_unique<QTextLayout>(paragraph.text, font);
            layout->setTextOption(option);
            layout->setFormats(paragraph.formats);
            layout->beginLayout();
            // Once the bottom passes the area no more lines are made, and the rest of the
            // paragraph is simply not laid out.
            while (m_bottom <= area.bottom()) {
                QTextLine line = layout->createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(std::max(1, area.width() - firstIndent));
                line.setPosition(QPointF(area.left() + firstIndent, m_bottom));
                // Rounding up keeps every line at a whole pixel and stops the next one overlapping
                // it.
                m_bottom += static_cast<int>(std::ceil(line.height()));
                firstIndent = 0;
            }
            layout->endLayout();
            m_layouts.push_back(std::move(layout));
        }
    }

    // The y just below the last line, or `top` when no line was made; used to size the caption's
    // background.
    int bottom() const { return m_bottom; }

    // The text of each line laid out, in order and across all paragraphs.
    QStringList lines() const
    {
        QStringList texts;
        for (const auto& layout : m_layouts) {
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                texts << layout->text().mid(line.textStart(), line.textLength());
            }
        }
        return texts;
    }

    // Lines were given absolute painter positions when made, so each layout is drawn at (0, 0);
    // bold comes from the formats, the colour from the pen.
    void draw(QPainter& painter, const QColor& colour) const
    {
        painter.setPen(colour);
        for (const auto& layout : m_layouts)
            layout->draw(&painter, QPointF(0, 0));
    }

private:
    // Held by pointer so each layout keeps one address while the vector grows.
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    int m_bottom = 0;
};

// Only these two image indexes show a mark; DrawItemMark draws nothing for any other.
bool HasMark(int imageIndex)
{
    return imageIndex == kImageMarkedOrder1 || imageIndex == kImageMarkedOrder2;
}

// Caption and body share one indent, so only the very first line of text (the caption's, or the
// body's when there is no caption) makes room for the mark. Text wraps only when time runs down
// the page; on a horizontal axis each line ends with "…".
void DrawItemContent(QPainter& painter, const QRect& inner, const TimelineItem& item, bool selected,
                     TimeAxis axis)
{
    QFont font = painter.font();
    if (item.bold)
        font.setBold(true);
    const bool wrap = axis == TimeAxis::Vertical;
    // Text starts kTextPadding pixels in from the left and stops one pixel short of the right.
    const QRect textArea = inner.adjusted(kTextPadding, 0, -1, 0);
    const int top = inner.top() + 1;
    const bool mark = HasMark(item.imageIndex);
    int indent = mark ? kItemMarkSize + 2 : 0;

    if (item.captionVisible) {
        const TextBlock caption(Paragraphs(ParseBoldMarkup(item.caption)), font, textArea, top, wrap, indent);
        // The caption gets its own band of colour from the inner top down to its last line, using
        // the selected caption colour when selected.
        const int background = selected ? item.selectedCaptionBackground : item.background;
        painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), caption.bottom() + 1 - inner.top()),
                         TimelineColor(background));
        caption.draw(painter, TimelineColor(selected ? item.selectedTextColor : item.captionTextColor));
        if (!item.bodyText.isEmpty()) {
            // Body lines are joined with '\n' so each one becomes its own paragraph; the body
            // starts one pixel below the caption.
            const TextBlock body(Paragraphs(ParseBoldMarkup(item.bodyText.join(QLatin1Char('\n')))), font,
                                 textArea, caption.bottom() + 1, wrap, indent);
            body.draw(painter, TimelineColor(selected ? item.selectedTextColor : item.textColor));
        }
    } else if (!item.bodyText.isEmpty()) {
        const TextBlock body(Paragraphs(ParseBoldMarkup(item.bodyText.join(QLatin1Char('\n')))), font,
                             textArea, top, wrap, indent);
        body.draw(painter, TimelineColor(selected ? item.selectedTextColor : item.textColor));
    }
    // The mark is drawn last, over the text, centred on the first line; a mark taller than the
    // line sits at the top.
    if (mark) {
        const int lineHeight = QFontMetrics(font).height();
        const QRect square(textArea.left(), top + std::max(0, (lineHeight - kItemMarkSize) / 2),
                           kItemMarkSize, kItemMarkSize);
        DrawItemMark(painter, square, item.imageIndex);
    }
}

} // namespace

// The very tall area lets practically every line be made, so the result lists the wrapped lines of
// the whole text at `width`, with bold measured as it would be drawn.
QStringList WrappedItemLines(const QString& markup, const QFont& font, int width)
{
    int indent = 0;
    const TextBlock block(Paragraphs(ParseBoldMarkup(markup)), font, QRect(0, 0, width, 100000), 0, true,
                          indent);
    return block.lines();
}

// Splits on <B> and </B> in any letter case: each tag only sets the weight, so a repeated <B>
// stays bold and a lone </B> just ends bold. Tags don't nest, and other tags stay as text.
// Neighbouring runs of equal weight are merged and empty runs are never added. Example:
// "a<b>bc</B>d" gives {"a", plain}, {"bc", bold}, {"d", plain}.
QList<TextRun> ParseBoldMarkup(const QString& text)
{
    static const QString open = QStringLiteral("<B>");
    static const QString close = QStringLiteral("</B>");
    QList<TextRun> runs;
    QString current;
    bool bold = false;
    const auto flush = [&] {
        if (current.isEmpty())
            return;
        if (!runs.isEmpty() && runs.last().bold == bold)
            runs.last().text += current;
        else
            runs.append({current, bold});
        current.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(open, Qt::CaseInsensitive) || rest.startsWith(close, Qt::CaseInsensitive)) {
            flush();
            bold = rest.startsWith(open, Qt::CaseInsensitive);
            i += bold ? open.size() : close.size();
            continue;
        }
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

// The markup with its bold tags removed.
QString PlainMarkupText(const QString& text)
{
    QString plain;
    for (const TextRun& run : ParseBoldMarkup(text))
        plain += run.text;
    return plain;
}

// When IsSystemColor accepts the value, its low 24 bits are looked up in kSystemRoles, and an
// index not in the table falls back to the window colour. Any other value is read with red in the
// lowest byte, so 0x336699 gives red 0x99, green 0x66 and blue 0x33. Higher bits are ignored and
// the result is opaque.
QColor TimelineColor(int colour)
{
    if (IsSystemColor(colour)) {
        const QPalette palette = QGuiApplication::palette();
        const int index = colour & 0xFFFFFF;
        for (const SystemRole& role : kSystemRoles)
            if (role.index == index)
                return palette.color(role.group, role.role);
        return palette.color(QPalette::Window);
    }
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Four forms from longest to shortest for FitHeaderText to choose from; an invalid date gives
// none, so the cell shows no text.
QStringList DayLabelForms(const QDate& day)
{
    if (!day.isValid())
        return {};
    const QString weekday = ShortWeekdayName(day);
    const QString dayMonth = day.toString(DayMonthFormat());
    return {weekday + QLatin1Char(' ') + ShortDateText(day), weekday + QLatin1Char(' ') + dayMonth, dayMonth,
            day.toString(DayOfMonthFormat())};
}

// Forms from longest to shortest. Whole-day cells show the date; otherwise 08:00 gives "08:00"
// then "8", and 08:30 gives "08:30" then "8:30".
QStringList CellLabelForms(const QDateTime& cellStart, int cellMinutes)
{
    if (!cellStart.isValid())
        return {};
    // True for cells of one or more whole days, such as 2880 minutes.
    if (cellMinutes > 0 && cellMinutes % (24 * 60) == 0)
        return {cellStart.date().toString(DayMonthFormat()), cellStart.date().toString(DayOfMonthFormat())};
    const QTime time = cellStart.time();
    if (time.minute() == 0)
        return {time.toString(QStringLiteral("HH:mm")), QString::number(time.hour())};
    return {time.toString(QStringLiteral("HH:mm")), time.toString(QStringLiteral("H:mm"))};
}

// `needed` is the width of "00:00" plus padding on both sides and one pixel for the mark. With 40
// pixels per hour and needed 37, step 30 gives 20 pixels and step 60 gives 40, so 60 is returned.
// 0 means no step fits, and DrawHourLabels then draws no labels.
int HourLabelStep(double pixelsPerHour, const QFont& font)
{
    const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00")) + 2 * kTextPadding + 1;
    for (const int step : kHourLabelSteps)
        if (pixelsPerHour * step / 60 >= needed)
            return step;
    return 0;
}

// `textArea`, when not null, centres the label on that part of the cell. For a rotated label the
// painter turns -90 degrees about the area's centre and the area swaps width and height, so the
// text reads upwards and is fitted to the cell's height. save/restore undoes the clip, transform,
// pen and font.
void DrawTimelineHeaderCell(QPainter& painter, const QRect& cell, const QStringList& forms, bool rotated,
                            const QRect& textArea)
{
    if (cell.isEmpty())
        return;
    painter.save();
    DrawHeaderBackground(painter, cell);
    // One pixel comes off the right and bottom so the text stays clear of the lines drawn by
    // DrawHeaderBackground.
    QRect area = (textArea.isNull() ? cell : textArea.intersected(cell)).adjusted(0, 0, -1, -1);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(TimelineColor(kColorBlack));
    if (rotated) {
        painter.translate(area.left() + area.width() / 2.0, area.top() + area.height() / 2.0);
        painter.rotate(-90);
        area = QRect(-area.height() / 2, -area.width() / 2, area.height(), area.width());
    }
    const FittedText fitted = FitHeaderText(painter.font(), area.width() - 2, forms);
    painter.setFont(fitted.font);
    painter.drawText(area, Qt::AlignCenter, fitted.text);
    painter.restore();
}

// On a vertical axis rows are columns, so the name is centred, fitted and then elided; on a
// horizontal axis it is left aligned and only elided.
void DrawRowHeaderCell(QPainter& painter, const QRect& cell, const QString& text, TimeAxis axis)
{
    if (cell.isEmpty())
        return;
    painter.save();
    DrawHeaderBackground(painter, cell);
    const QRect area = cell.adjusted(kTextPadding + 1, 0, -kTextPadding, -1);
    painter.setClipRect(cell.adjusted(0, 0, -1, -1), Qt::IntersectClip);
    painter.setPen(TimelineColor(kColorBlack));
    if (axis == TimeAxis::Vertical) {
        const FittedText fitted = FitCellText(painter.font(), area.width(), {text});
        painter.setFont(fitted.font);
        const QString shown = QFontMetrics(fitted.font).elidedText(fitted.text, Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignCenter, shown);
    } else {
        const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter.restore();
}

void DrawCornerCell(QPainter& painter, const QRect& cell, const QString& text)
{
    DrawRowHeaderCell(painter, cell, text, TimeAxis::Horizontal);
}

// g.along and g.across turn a point into time-axis and row-axis pixels, and g.oriented builds a
// rectangle back from them, so one loop serves both axes. Only the cells and rows in sight are
// visited.
void DrawTimelineGrid(QPainter& painter, const QRect& area, const TimelineGeometry& g, const QPoint& offset)
{
    const QRect content =
        g.oriented(0, g.timeLength(), 0, g.rowsLength()).translated(offset).intersected(area);
    if (content.isEmpty())
        return;
    painter.save();
    painter.fillRect(content, TimelineColor(kColorWhite));
    const QRect visible = content.translated(-offset);
    const long long along0 = g.along(visible.topLeft());
    const long long along1 = g.along(visible.bottomRight());
    const long long across0 = g.across(visible.topLeft());
    const long long across1 = g.across(visible.bottomRight());
    const QColor cellLine = TimelineColor(kTimelineCellLineColour);
    const QColor dayLine = TimelineColor(kTimelineDayLineColour);
    // A cell's last pixel is its line, as a row's last pixel is.
    for (long long cell = along0 / g.cellPixels; cell <= along1 / g.cellPixels; ++cell) {
        // A cell ends a day when its end is a whole number of days after the period's start; with
        // 180-minute cells, cell 7 ends at 1440 and gets a day line.
        const bool dayEnds = (cell + 1) * g.cellMinutes % (24 * 60) == 0;
        if (!dayEnds && g.cellPixels < kMinPixelsPerCellLine)
            continue;
        // The line sits on the cell's last pixel: with 10-pixel cells, cell 0's line is at 9.
        const long long at = (cell + 1) * g.cellPixels - 1;
        painter.fillRect(g.oriented(at, 1, across0, across1 - across0 + 1).translated(offset),
                         dayEnds ? dayLine : cellLine);
    }
    // Row lines are drawn whatever the row width.
    for (long long row = across0 / g.rowWidth; row <= across1 / g.rowWidth; ++row) {
        const long long at = (row + 1) * g.rowWidth - 1;
        painter.fillRect(g.oriented(along0, along1 - along0 + 1, at, 1).translated(offset), cellLine);
    }
    painter.restore();
}

// The content is clipped to the inside of the border and is skipped when that inside is 2 pixels
// or less either way. The selection frame comes after restore, so the clip does not cut it.
void DrawTimelineItem(QPainter& painter, const QRect& bar, const TimelineItem& item, bool selected,
                      TimeAxis axis)
{
    if (bar.isEmpty())
        return;
    painter.save();
    painter.fillRect(bar, TimelineColor(item.background));
    FillFrame(painter, bar, 1, TimelineColor(item.borderColor));
    const QRect inner = bar.adjusted(1, 1, -1, -1);
    if (inner.width() > 2 && inner.height() > 2) {
        painter.setClipRect(inner, Qt::IntersectClip);
        DrawItemContent(painter, inner, item, selected, axis);
    }
    painter.restore();
    if (selected)
        DrawSelectionFrame(painter, bar);
}

// A bar under 7 pixels either way is filled with the selection colour. Otherwise it gets a 2-pixel
// frame with a 1-pixel white line inside. An empty rect draws nothing, which DrawBarsInSight
// relies on when the selected bar is out of sight.
void DrawSelectionFrame(QPainter& painter, const QRect& bar)
{
    if (bar.isEmpty())
        return;
    if (bar.width() < 7 || bar.height() < 7) {
        painter.fillRect(bar, TimelineColor(kSelectionFrameColour));
        return;
    }
    FillFrame(painter, bar, 2, TimelineColor(kSelectionFrameColour));
    FillFrame(painter, bar.adjusted(2, 2, -2, -2), 1, TimelineColor(kColorWhite));
}

// The first marked index gets a circle, the other a diamond; the half-pixel inset keeps the
// antialiased 1-pixel outline inside the square.
void DrawItemMark(QPainter& painter, const QRect& square, int imageIndex)
{
    if (!HasMark(imageIndex) || square.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TimelineColor(kColorWhite), 1));
    const QRectF r = QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5);
    if (imageIndex == kImageMarkedOrder1) {
        painter.setBrush(TimelineColor(kMarkGold));
        painter.drawEllipse(r);
    } else {
        painter.setBrush(TimelineColor(kMarkBlue));
        const QPointF c = r.center();
        painter.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), QPointF(r.right(), c.y()),
                                       QPointF(c.x(), r.bottom()), QPointF(r.left(), c.y())}));
    }
    painter.restore();
}

namespace {

// What of the content is in sight of one view or page, and where content (0, 0) lies on the painter.
struct SceneSpan
{
    // The whole view or page rectangle, headers included.
    QRect target;
    // The part of `target` right of and below the headers, where bars go.
    QRect itemsArea;
    QPoint offset;
    long long along0 = 0; // in sight along the time axis; empty when along1 < along0
    long long along1 = -1;
    long long across0 = 0; // in sight across the rows
    long long across1 = -1;
    // Rows in sight; none when lastRow < firstRow.
    int firstRow = 0;
    int lastRow = -1;
};

// The items area runs from target's top-left plus the header sizes to target's bottom-right, and
// `offset` is where content (0, 0) lands. Example: target at (0, 0), itemsOrigin (120, 40) and
// scroll (500, 0) give offset (-380, 40), so the items area's left edge shows content x 500. The
// span in sight is clamped to the content's size.
SceneSpan SpanOf(const TimelineLayout& layout, const QRect& target, const QPoint& scroll)
{
    const TimelineGeometry& g = layout.geometry();
    SceneSpan span;
    span.target = target;
    const QPoint origin = target.topLeft() + layout.itemsOrigin();
    span.itemsArea = QRect(origin, target.bottomRight());
    span.offset = origin - scroll;
    const QRect seen = span.itemsArea.translated(-span.offset);
    span.along0 = std::max(0LL, g.along(seen.topLeft()));
    span.along1 = std::min(g.timeLength() - 1, g.along(seen.bottomRight()));
    span.across0 = std::max(0LL, g.across(seen.topLeft()));
    span.across1 = std::min(g.rowsLength() - 1, g.across(seen.bottomRight()));
    span.firstRow = static_cast<int>(span.across0 / g.rowWidth);
    span.lastRow = span.across1 < span.across0 ? -1 : static_cast<int>(span.across1 / g.rowWidth);
    return span;
}

// Each row in sight lists its items through layout.index(); an item is drawn when its item rect
// meets the part in sight, at its paint rect moved to painter coordinates.
void DrawBarsInSight(QPainter& painter, const TimelineLayout& layout, const SceneSpan& span, int selectedItem)
{
    const TimelineGeometry& g = layout.geometry();
    const std::vector<TimelineItem>& items = layout.data().items;
    if (span.along1 < span.along0 || span.lastRow < span.firstRow)
        return;
    painter.save();
    // Bars going on beyond the period reach past the content; their frame stays hidden there.
    const QRect content = g.oriented(0, g.timeLength(), 0, g.rowsLength()).translated(span.offset);
    painter.setClipRect(content.intersected(span.itemsArea), Qt::IntersectClip);
    const QRect visible =
        g.oriented(span.along0, span.along1 - span.along0 + 1, span.across0, span.across1 - span.across0 + 1);
    // A bar cut at the view's edge keeps its frame out of sight there.
    const QRect reach = span.itemsArea.adjusted(-3, -3, 3, 3);
    QRect selectedBar;
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (const int i : layout.index().row(row)) {
            const TimelineItem& item = items[static_cast<size_t>(i)];
            if (!g.itemRect(item).intersects(visible))
                continue;
            const QRect bar = g.paintRect(item).translated(span.offset).intersected(reach);
            DrawTimelineItem(painter, bar, item, i == selectedItem, g.axis);
            // When the selected item is not in sight this stays empty, and no frame is drawn.
            if (i == selectedItem)
                selectedBar = bar;
        }
    }
    // Kept on top of any bar that overlaps it.
    DrawSelectionFrame(painter, selectedBar);
    painter.restore();
}

// Round hours, each label beside its mark and as far apart as their width needs, whatever the cells:
// cells of 3.5 hours would put the labels on times such as 10:30 and 00:30.
void DrawHourLabels(QPainter& painter, const TimelineGeometry& g, const SceneSpan& span, const QRect& band)
{
    // The band's bottom line is drawn even when no label fits.
    const QColor line = TimelineColor(kTimelineHeaderLineColour);
    painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), line);
    const int step = HourLabelStep(60.0 * g.cellPixels / g.cellMinutes, painter.font());
    if (step == 0)
        return;
    const long long originX = span.offset.x();
    // From the mark before the view, whose label may reach into it.
    const long long firstMinute = span.along0 * g.cellMinutes / g.cellPixels / step * step;
    painter.setPen(TimelineColor(kColorBlack));
    for (long long minute = firstMinute;; minute += step) {
        const long long at = minute * g.cellPixels / g.cellMinutes;
        if (at > span.along1)
            break;
        const long long next = (minute + step) * g.cellPixels / g.cellMinutes;
        const int x = static_cast<int>(originX + at);
        painter.fillRect(QRect(x, band.top(), 1, band.height() - 1), line);
        // The label is the minute count from the period's start, wrapped to 24 hours.
        const QTime time(static_cast<int>(minute % (24 * 60)) / 60, static_cast<int>(minute % 60));
        // Each label may use the room up to the next mark, less the padding.
        painter.drawText(QRect(x + kTextPadding, band.top(), static_cast<int>(next - at) - kTextPadding,
                               band.height() - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, time.toString(QStringLiteral("HH:mm")));
    }
}

// The day band, then the cell band.
void DrawTimeHeader(QPainter& painter, const TimelineLayout& layout, const SceneSpan& span)
{
    // The header band runs along from the items area to the end of the target and across the
    // header's thickness. It is filled even when there is no period or nothing is in sight.
    const TimelineGeometry& g = layout.geometry();
    const TimelineBands& bands = layout.bands();
    const long long itemsAlong = g.along(span.itemsArea.topLeft());
    const long long bandAcross = g.across(span.target.topLeft());
    const QRect band = g.oriented(itemsAlong, g.along(span.target.bottomRight()) - itemsAlong + 1, bandAcross,
                                  bands.timeHeader());
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.fillRect(band, TimelineColor(kTimelineHeaderColour));
    if (!g.periodStart.isValid() || span.along1 < span.along0) {
        painter.restore();
        return;
    }
    const long long alongOrigin = g.along(span.offset);
    // On a horizontal axis the cell band shows hour labels; on a vertical axis each cell in sight
    // gets a header cell with its own label.
    if (g.axis == TimeAxis::Horizontal) {
        DrawHourLabels(painter, g, span,
                       QRect(span.itemsArea.left(), span.target.top() + bands.dayBand, span.itemsArea.width(),
                             bands.cellBand));
    } else {
        for (long long cell = span.along0 / g.cellPixels; cell <= span.along1 / g.cellPixels; ++cell) {
            const QRect rect = g.oriented(alongOrigin + cell * g.cellPixels, g.cellPixels,
                                          bandAcross + bands.dayBand, bands.cellBand);
            DrawTimelineHeaderCell(painter, rect,
                                   CellLabelForms(g.cellStart(static_cast<int>(cell)), g.cellMinutes));
        }
    }
    const double pixelsPerDay = 24.0 * 60 * g.cellPixels / g.cellMinutes;
    if (pixelsPerDay >= kMinPixelsPerDayLabel) {
        // The day holding the first pixel in sight, by whole-day division of its minute count.
        const long long firstDay = span.along0 * g.cellMinutes / g.cellPixels / (24 * 60);
        for (long long day = firstDay;; ++day) {
            const QDate date = g.periodStart.addDays(day);
            if (!date.isValid())
                break;
            // Clamped to the content, so a day cut by the start or end of the period shows only
            // the part inside it.
            const long long start = std::max(0LL, g.timePixel(QDateTime(date, QTime(0, 0))));
            const long long end =
                std::min(g.timeLength(), g.timePixel(QDateTime(date.addDays(1), QTime(0, 0))));
            if (start > span.along1)
                break;
            const QRect rect = g.oriented(alongOrigin + start, end - start, bandAcross, bands.dayBand);
            // The label is fitted and centred on the part of the day that lies in the band; on a
            // vertical axis it is rotated.
            DrawTimelineHeaderCell(painter, rect, DayLabelForms(date), g.axis == TimeAxis::Vertical,
                                   rect.intersected(band));
        }
    }
    painter.restore();
}

// No band is drawn when the row header has no thickness. Rows past the end of rowHeaders get an
// empty name through QList::value.
void DrawRowHeaders(QPainter& painter, const TimelineLayout& layout, const SceneSpan& span)
{
    const TimelineGeometry& g = layout.geometry();
    const int thickness = layout.bands().rowHeader;
    if (thickness <= 0)
        return;
    const long long bandAlong = g.along(span.target.topLeft());
    const long long itemsAcross = g.across(span.itemsArea.topLeft());
    const QRect band =
        g.oriented(bandAlong, thickness, itemsAcross, g.across(span.target.bottomRight()) - itemsAcross + 1);
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.fillRect(band, TimelineColor(kTimelineHeaderColour));
    const long long acrossOrigin = g.across(span.offset);
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        DrawRowHeaderCell(painter,
                          g.oriented(bandAlong, thickness, acrossOrigin + 1LL * row * g.rowWidth, g.rowWidth),
                          layout.data().rowHeaders.value(row), g.axis);
    painter.restore();
}

} // namespace

// The headers come after the bars so they cover bars scrolled beneath them. The corner is the
// header sizes at the target's top-left and is skipped when either size is zero.
void DrawTimeline(QPainter& painter, const TimelineLayout& layout, const QRect& target, const QPoint& scroll,
                  int selectedItem)
{
    if (target.isEmpty())
        return;
    const SceneSpan span = SpanOf(layout, target, scroll);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, TimelineColor(kTimelineOutsideColour));
    DrawTimelineGrid(painter, span.itemsArea, layout.geometry(), span.offset);
    DrawBarsInSight(painter, layout, span, selectedItem);
    DrawTimeHeader(painter, layout, span);
    DrawRowHeaders(painter, layout, span);
    const QRect corner(target.topLeft(), QSize(layout.itemsOrigin().x(), layout.itemsOrigin().y()));
    if (!corner.isEmpty())
        DrawCornerCell(painter, corner, layout.data().cornerText);
    painter.restore();
}

// Draws a kNowMarkerWidth strip in the marker colour and a one-pixel white line after it, across
// the whole view. The marker is skipped outside the period or out of view. A pixel one before the
// view is still drawn, because the strip starting there reaches into sight.
void DrawNowMarker(QPainter& painter, const TimelineLayout& layout, const QRect& target, const QPoint& scroll,
                   const QDateTime& now)
{
    const TimelineGeometry& g = layout.geometry();
    if (target.isEmpty() || !now.isValid() || !g.periodStart.isValid())
        return;
    const long long pixel = g.timePixel(now);
    const SceneSpan span = SpanOf(layout, target, scroll);
    if (pixel < 0 || pixel >= g.timeLength() || pixel < span.along0 - 1 || pixel > span.along1)
        return;
    const QRect seen = span.itemsArea.translated(-span.offset);
    const long long across = g.across(seen.topLeft());
    const long long length = g.across(seen.bottomRight()) - across + 1;
    painter.save();
    painter.setClipRect(span.itemsArea, Qt::IntersectClip);
    painter.fillRect(g.oriented(pixel, kNowMarkerWidth, across, length).translated(span.offset),
                     TimelineColor(kNowMarkerColour));
    painter.fillRect(g.oriented(pixel + kNowMarkerWidth, 1, across, length).translated(span.offset),
                     Qt::white);
    painter.restore();
}

// The bar fills the whole image, on a white background.
QImage RenderTimelineItem(const QSize& size, const TimelineItem& item, bool selected, TimeAxis axis,
                          const QFont& font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    DrawTimelineItem(painter, QRect(QPoint(0, 0), size), item, selected, axis);
    return image;
}
