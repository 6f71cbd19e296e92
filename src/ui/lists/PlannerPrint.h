#pragma once

#include "core/lists/PlannerTimeline.h"

#include <QFont>
#include <QString>

class QPrinter;

// A printout asking for more pages than this is refused rather than started.
inline constexpr long long kMaxTimelinePrintPages = 5000;

// The whole timeline on as many pages as it takes, in the look of the view (one view pixel is 1/96
// inch): the time axis is cut at whole cells, the rows at whole rows, and every page repeats the time
// header, its rows' headers and the corner; pages run along the time axis first, then on to the next
// rows. A page counter stands at the foot of each page. Without a printer, or when the printer (or the
// PDF file) cannot be opened, nothing is printed, `errorMessage` gets a German message and the result
// is false.
bool PrintTimeline(const TimelineData& data, QPrinter* printer, int cellPixels, const QFont& font,
                   QString* errorMessage = nullptr);
