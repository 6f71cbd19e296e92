#pragma once

#include "core/lists/PlannerTimeline.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Query;

// The page "Fertigung": the open production orders (status below 5) that make the article for area 2,
// as the list `qryFerAgKopGrid` and as one bar each on the production timeline `PlannerFertigung`.

// The statement of qryFerAgKopGrid, one line per item, ordered by planned finish.
QStringList ProductionOrdersStatement(const QString& artNr);

inline constexpr int kProductionCellMinutes = 960;
inline constexpr int kProductionRowWidth = 40; // two lines of bar text
inline constexpr int kProductionStatus1Colour = 0x5555FF;
// What the suite's timeline paints a bar in that is given no colour of its own.
inline constexpr int kProductionDefaultBarColour = 0xFFFFFF;

// One row and one bar per row of the open list, which is left on its first row. The timeline starts at
// the planned begin of the first row (the order that finishes first) and reaches 100 cells past the
// latest planned finish; a bar runs from its planned begin to the day after its planned finish. Without
// rows it starts at `emptyStart` with no rows. A column missing from the list ends the build with the
// query layer's abort.
TimelineData MakeProductionTimeline(Query& qryFerAgKopGrid, const QDate& emptyStart);

// LoadProductionOrders: opens qryFerAgKopGrid for the article and builds PlannerFertigung from it. A
// database error is reported ("Abfragefehler:") and gives false: after a failed statement the timeline
// is empty, after a failed build it keeps one row per production order but no bars.
bool LoadProductionOrders(Query& qryFerAgKopGrid, const QString& artNr, const QDate& today,
                          TimelineData& PlannerFertigung);

// The list's columns shown centred (all but the two quantities).
bool IsCentredProductionColumn(const QString& field);
