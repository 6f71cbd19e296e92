#pragma once

#include "core/lists/PlannerTimeline.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPoint;
class TimelineLayout;
struct TimelineGeometry;

// The parts of a timeline (order timeline, day view, production), painted on any QPainter; the view
// and the printout only place them. Nothing here throws, whatever the data.

struct TextRun
{
    QString text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// "<B>" switches bold on and "</B>" off, in any letter case; the tags do not nest (one "</B>" ends
// any number of "<B>"). Every other text, other tags included, is kept as it stands. Neighbouring runs
// of the same weight are merged; empty runs are left out.
QList<TextRun> ParseBoldMarkup(const QString& text);
// The text without the bold tags.
QString PlainMarkupText(const QString& text);

// The lines a bar's text (with the markup above) takes in a vertical timeline's column `width` pixels
// wide: wrapped between words, a word too long for the column cut with "…".
QStringList WrappedItemLines(const QString& markup, const QFont& font, int width);

// A 0xBBGGRR colour, or a desktop system colour resolved through the application palette.
QColor TimelineColor(int colour);

// Header texts in German, longest first; a header cell shows the first that fits.
QStringList DayLabelForms(const QDate& day);
QStringList CellLabelForms(const QDateTime& cellStart, int cellMinutes);
// The spacing in minutes of the hour labels ("08:00") of a horizontal time header: the shortest of
// half an hour, 1, 2, 3, 4, 6, 8 and 12 hours whose width holds a label of `font`; 0 when none does.
int HourLabelStep(double pixelsPerHour, const QFont& font);

inline constexpr int kTimelineHeaderColour = 0xF0F0F0;
inline constexpr int kTimelineHeaderLineColour = 0xA0A0A0;
inline constexpr int kTimelineCellLineColour = 0xE6E6E6;
inline constexpr int kTimelineDayLineColour = 0xA0A0A0;
inline constexpr int kTimelineOutsideColour = 0xF4F4F4;
inline constexpr int kSelectionFrameColour = 0xD77800;
inline constexpr int kItemMarkSize = 11;
inline constexpr int kNowMarkerColour = 0x008000; // the green of today in the day grid
inline constexpr int kNowMarkerWidth = 2;

// A header cell with its line on the right and at the bottom; the text goes into `textArea` (the part of
// a wide cell in sight; null: the whole cell). A rotated text reads upwards (for the narrow day band of
// a vertical time axis).
void DrawTimelineHeaderCell(QPainter& painter, const QRect& cell, const QStringList& forms,
                            bool rotated = false, const QRect& textArea = QRect());
// A row header: left-aligned and cut short with "…" beside horizontal rows, centred above vertical ones.
void DrawRowHeaderCell(QPainter& painter, const QRect& cell, const QString& text, TimeAxis axis);
void DrawCornerCell(QPainter& painter, const QRect& cell, const QString& text);

// The items area inside `area`: white over the content, the cell lines (darker where a day begins) and
// the row lines. `offset` maps content to painter coordinates.
void DrawTimelineGrid(QPainter& painter, const QRect& area, const TimelineGeometry& geometry,
                      const QPoint& offset);

// One bar: background, one-pixel border, image mark at the start, caption line and body text with
// bold runs, all cut to the bar. Texts wrap in bars of a vertical time axis and run on one line in
// horizontal ones. A selected bar gets its selected caption background, selected text colour and the
// selection frame.
void DrawTimelineItem(QPainter& painter, const QRect& bar, const TimelineItem& item, bool selected,
                      TimeAxis axis);
// Two pixels of the selection colour along the bar's edge and a white pixel line inside them, so that
// the frame shows on any bar colour.
void DrawSelectionFrame(QPainter& painter, const QRect& bar);
// The marks for image 274 (a gold disc) and 275 (a blue diamond) in a kItemMarkSize square; any other
// index draws nothing.
void DrawItemMark(QPainter& painter, const QRect& square, int imageIndex);

// The whole view into `target`: headers, grid and the bars in sight, with `scroll` content pixels
// scrolled off at the top left. Only rows and cells inside `target` are visited.
void DrawTimeline(QPainter& painter, const TimelineLayout& layout, const QRect& target, const QPoint& scroll,
                  int selectedItem);

// The present moment as a line across the rows, over the bars, where it lies in the cells and in sight:
// kNowMarkerWidth pixels of its colour and a white one after them, so that it shows on any bar.
void DrawNowMarker(QPainter& painter, const TimelineLayout& layout, const QRect& target, const QPoint& scroll,
                   const QDateTime& now);

// One item painted alone over a white image of its size.
QImage RenderTimelineItem(const QSize& size, const TimelineItem& item, bool selected,
                          TimeAxis axis = TimeAxis::Horizontal, const QFont& font = QFont());
