/*
 * Decides a list cell's background, text colour and boldness from a few facts of its row. The
 * rules run in a fixed order, and each later rule overwrites the background set before it: first a
 * status or priority colour, then black for marked rows, then silver for rows that ended before
 * the reference day, then yellow for an overdue end-date cell. The text colour is derived from the
 * final background unless a rule sets both.
 */
#include "core/lists/ListCellColors.h"

#include "core/lists/PlannerColors.h"

namespace {

constexpr int kIssuedColour = 0x5555FF;
constexpr int kLowPriorityOrderColour = 0x0080FF;
constexpr int kInternalColour = 0xFF7171;
constexpr int kSpecialStatusColour = 0x0C85F3;
constexpr int kRentalSaleColour = 0xFFFFD7;

// Only MI values 1 and 2 count as marked; 0 and every other value do not.
bool IsMarked(int miAuftrag)
{
    return miAuftrag == 1 || miAuftrag == 2;
}

// The suite reads a missing date as its zero date, which lies before every day.
bool IsAfter(const QDate& day, const QDate& date)
{
    // For example, datBis 10 March with day 11 March counts as after and gives silver; the same
    // date on both sides does not.
    return !date.isValid() || day > date;
}

// For status 2 with prio 3 the priority colour wins even when the row is marked. Statuses outside
// 1..4 get the list's own background.
int OrderListStatusBackground(const OrderListRowFacts& row)
{
    switch (row.statusNr) {
    case 1:
        return kIssuedColour;
    case 2:
        if (row.prio == 3)
            return kLowPriorityOrderColour;
        return IsMarked(row.miAuftrag) ? kColorBlack : kColorYellow;
    case 3:
        return kColorLime;
    case 4:
        return IsMarked(row.miAuftrag) ? kColorBlack : kInternalColour;
    default:
        return scWindow;
    }
}

} // namespace

CellColors OrderListCellColors(const OrderListRowFacts& row, OrderListColumnKind column,
                               const QDate& periodStart, const QDate& today)
{
    // Workshop-origin rows return here, so neither the silver rule nor the yellow rule reaches
    // them.
    if (row.herkunft == 1)
        return {kColorAqua, GetContrastFontColor(kColorAqua)};
    CellColors c;
    c.background = OrderListStatusBackground(row);
    if (IsAfter(periodStart, row.datBis))
        c.background = kColorSilver;
    if (column == OrderListColumnKind::DatBis && IsAfter(today, row.datBis))
        c.background = kColorYellow;
    // The white text of the status rules gives way to the readable colour here.
    c.text = column == OrderListColumnKind::FertigIstDat ? c.background : GetContrastFontColor(c.background);
    return c;
}

CellColors DayListCellColors(const DayListRowFacts& row, DayListColumnKind column, const QDate& day,
                             const QDate& today)
{
    CellColors c;
    c.background =
        row.sonderStatus == 1 ? kSpecialStatusColour : GetPositionPrioColor(row.statusNr, row.prio);
    // Black beats the special-status colour here. The silver and yellow rules below can still
    // replace it.
    if (IsMarked(row.miAuftrag))
        c.background = kColorBlack;
    if (IsAfter(day, row.datBis))
        c.background = kColorSilver;
    if (column == DayListColumnKind::DatBis && IsAfter(today, row.datBis))
        c.background = kColorYellow;
    c.text = GetContrastFontColor(c.background);
    // A rental-sale row overrides every colour chosen above, overdue yellow included, in every
    // column.
    if (row.kennzMieteVerkauf == 3) {
        c.background = kRentalSaleColour;
        c.text = kColorBlue;
    }
    c.bold = column == DayListColumnKind::AuftrMenge;
    return c;
}

CellColors WorkshopListCellColors(int statusNr, bool fertigSollDatColumn, const QDate& fertigSollDat,
                                  const QDate& today)
{
    CellColors c;
    c.background = scWindow;
    c.text = statusNr == 5 ? kColorGray : kColorBlack;
    if (fertigSollDatColumn && IsAfter(today, fertigSollDat))
        c.background = kColorYellow;
    return c;
}
