/*
 * Serves the production page. It builds the statement for an article's open production orders,
 * opens it through RunPageQueryStep, and turns the rows into a timeline with one bar per order on
 * fixed 960-minute cells. LoadProductionOrders runs the open and the build as two separate steps.
 * Whichever step fails, PlannerFertigung is left in a defined state instead of holding bars of an
 * earlier article.
 */
#include "core/lists/ProductionOrders.h"

#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SqlLiterals.h"
#include "core/lists/DayView.h"
#include "core/lists/PageQueryStep.h"
#include "core/lists/PlannerColors.h"
#include "core/lists/PlannerTimeline.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionOrders)
};

// The orders' span plus this many days; counted in days, so the last order stays in reach whatever
// the cell length.
constexpr int kExtraDays = 100;

// A NULL date reads as the zero date, as the suite's date arithmetic has it.
QDate DateOrZero(const Query& query, const QString& field)
{
    const QDateTime value = FieldDateTime(query, field);
    return value.isValid() ? value.date() : QDate(1899, 12, 30);
}

// Status 1 gets its own colour and status 2 yellow; every other status, including 0, 3 and 4, gets
// the default white.
int BarColour(int statusNr)
{
    switch (statusNr) {
    case 1:
        return kProductionStatus1Colour;
    case 2:
        return kColorYellow;
    default:
        return kProductionDefaultBarColour;
    }
}

TimelineItem ProductionBar(const Query& q, int row)
{
    TimelineItem bar;
    bar.row = row;
    bar.key = QString::number(row + 1);
    bar.tag = FieldInt(q, QStringLiteral("AUFTRNR"));
    bar.orderNumber = bar.tag;
    bar.captionVisible = false;
    const QDate begin = DateOrZero(q, QStringLiteral("BEGINNSOLLDAT"));
    const QDate finish = DateOrZero(q, QStringLiteral("FERTIGSOLLDAT"));
    // The finish day is a day of work too.
    bar.start = begin.startOfDay();
    // A bar that begins and finishes on the same day therefore spans one whole day, midnight to
    // midnight.
    bar.end = finish.addDays(1).startOfDay();
    bar.background = BarColour(FieldInt(q, QStringLiteral("STATUSNR")));
    bar.textColor = GetContrastFontColor(bar.background);
    bar.captionTextColor = bar.textColor;
    bar.selectedTextColor = bar.textColor;
    // The shown quantity is the planned quantity times the packing unit; e.g. 4 and 2.5 give 10.
    const double quantity =
        FieldFloat(q, QStringLiteral("MENGESOLL")) * FieldFloat(q, QStringLiteral("VERP_EINHEIT"));
    bar.bodyText << Text::tr("Menge: %1").arg(DayNumberText(quantity))
                 << QStringLiteral("   ") + ShortDateText(begin) + QLatin1Char('-') + ShortDateText(finish) +
                        QStringLiteral("   #") + QString::number(bar.tag);
    return bar;
}

TimelineData EmptyTimeline(const QDate& start, int rows)
{
    TimelineData t;
    t.periodStart = start;
    t.cellMinutes = kProductionCellMinutes;
    // With no orders the span is just the 100 extra days: 144000 minutes at 960 per cell, giving
    // 150 cells.
    t.cellCount = CellsCovering(kExtraDays, kProductionCellMinutes);
    t.rowWidth = kProductionRowWidth;
    t.rowCount = rows;
    return t;
}

} // namespace

QStringList ProductionOrdersStatement(const QString& artNr)
{
    // One statement line per string. The article number is inserted through SqlStringLiteral, and
    // the rows come ordered by planned finish, which the timeline's start relies on.
    return {
        QStringLiteral("select AUFTRNR, STATUSNR, BEGINNSOLLDAT, BEGINNSOLLZEIT, FERTIGSOLLDAT, "
                       "FERTIGSOLLZEIT,VERP_EINHEIT,"),
        QStringLiteral("STLIARTNR, FERTIGARTNR, FERTIGZUBEREICH, MENGESOLL, MENGEFERTIG, CHARGENNR, "
                       "EINZELARTIKEL, FERTIGUNGSART, LIEFERDATUM"),
        QStringLiteral("from ~FERAGKOP"),
        QStringLiteral("where FERTIGARTNR=") + SqlStringLiteral(artNr),
        QStringLiteral("and FERTIGZUBEREICH=2"),
        QStringLiteral("and STATUSNR < 5"),
        QStringLiteral("order by FERTIGSOLLDAT"),
    };
}

TimelineData MakeProductionTimeline(Query& qryFerAgKopGrid, const QDate& emptyStart)
{
    Query& q = qryFerAgKopGrid;
    TimelineData t = EmptyTimeline(emptyStart, static_cast<int>(q.recordCount()));
    q.first();
    if (q.eof())
        return t;
    const QDate start = DateOrZero(q, QStringLiteral("BEGINNSOLLDAT"));
    QDate end = start;
    for (int row = 0; !q.eof(); ++row, q.next()) {
        end = std::max(end, DateOrZero(q, QStringLiteral("FERTIGSOLLDAT")));
        t.items.push_back(ProductionBar(q, row));
    }
    // Rewinds the query, because the list shows the same query.
    q.first();
    t.periodStart = start;
    // E.g. a first begin on day 3 and a latest finish on day 20: 117 days are 168480 minutes,
    // giving 176 cells of 960 minutes.
    t.cellCount = CellsCovering(start.daysTo(end) + kExtraDays, kProductionCellMinutes);
    return t;
}

bool LoadProductionOrders(Query& qryFerAgKopGrid, const QString& artNr, const QDate& today,
                          TimelineData& PlannerFertigung)
{
    // Bars of the article shown before must not stay beside a list that failed.
    if (!RunPageQueryStep([&] { OpenQuerySQL(qryFerAgKopGrid, ProductionOrdersStatement(artNr)); })) {
        PlannerFertigung = EmptyTimeline(today, 0);
        return false;
    }
    TimelineData built;
    // The build runs as its own step, so a missing column aborts only the timeline while the list
    // stays open.
    if (RunPageQueryStep([&] { built = MakeProductionTimeline(qryFerAgKopGrid, today); })) {
        PlannerFertigung = std::move(built);
        return true;
    }
    // After a failed build the rows are kept by count but without bars, and the timeline starts at
    // today.
    PlannerFertigung = EmptyTimeline(today, static_cast<int>(qryFerAgKopGrid.recordCount()));
    return false;
}

bool IsCentredProductionColumn(const QString& field)
{
    // The comparison ignores case, so a field reported as "mengesoll" is not centred either.
    return field.compare(QLatin1String("MENGESOLL"), Qt::CaseInsensitive) != 0 &&
           field.compare(QLatin1String("MENGEFERTIG"), Qt::CaseInsensitive) != 0;
}
