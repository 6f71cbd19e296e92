/*
 * The rules that both engines apply to one movement on one day. Times are read and rounded to half
 * hours; overdue spans are extended to today; a row counts on a day according to where the day
 * lies in the period. Quantities for order positions and transports are worked out from the
 * selected branch's side, and items are mapped onto the 48 half-hour slots. Everything here is
 * stateless except DayRunning, which gathers a day's values as its rows are booked; MakeDayRecord
 * then turns those values into a TATDispo.
 */
#include "core/dispo/DayRules.h"

#include "core/data/ValueHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// One slot is 30 minutes, so 48 slots cover a day.
constexpr int kSlotMs = 30 * 60 * 1000;

} // namespace

int HalfHourTimeMs(const QString& text, int defaultMs)
{
    const int ms = TimeFromText(text, QTime::fromMSecsSinceStartOfDay(defaultMs)).msecsSinceStartOfDay();
    // The same steps as RoundToHalfHour, on milliseconds.
    const int hourMs = 60 * 60 * 1000;
    // Example: 10:20:30 has minute 20, so it becomes 10:30:30. 10:50 moves on to 11:00, and
    // anything before minute 15 drops to the start of the hour.
    const int minute = ms % hourMs / 60000;
    int hourStart = ms - ms % hourMs;
    const int rest = ms % 60000; // seconds and milliseconds are kept
    int rounded = 0;
    if (minute >= 15 && minute <= 44)
        rounded = 30 * 60000;
    else if (minute >= 45)
        hourStart += hourMs;
    // Rounding 23:45 or later would reach midnight of the next day, so it stops at 23:59, keeping
    // any seconds.
    if (hourStart == 24 * hourMs)
        return kTime2359Ms + rest;
    return hourStart + rounded + rest;
}

namespace {

int SlotStart(int j)
{
    return j * kSlotMs;
}

int SlotEnd(int j)
{
    // A slot ends where the next one starts, except slot 47, which ends at 23:59 and not at 24:00.
    return j == kSlotCount - 1 ? kTime2359Ms : (j + 1) * kSlotMs;
}

// Index into DayRunning::buckets' second dimension.
int PriorityIndex(int prio)
{
    // PRIO 0, 1 or any negative value is high, 2 is normal and 3 or more is low.
    if (prio <= 1)
        return 2; // high
    if (prio == 2)
        return 1; // normal
    return 0;     // low
}

} // namespace

DayPosition PositionOfDay(const QDate& day, const QDate& periodStart, const QDate& periodEnd)
{
    const bool first = day == periodStart;
    const bool last = day == periodEnd;
    if (first && last)
        return DayPosition::Only;
    if (first)
        return DayPosition::First;
    if (last)
        return DayPosition::Last;
    return DayPosition::Middle;
}

RowSpan SpanOfRow(const PositionRow& row, const DispoRequest& request, double issued, double returned)
{
    // An empty or unreadable start time falls back to 00:00 and an end time to the period end;
    // both are then rounded.
    RowSpan span{row.DATVON, row.DATBIS, HalfHourTimeMs(row.ZEITVON, 0),
                 HalfHourTimeMs(row.ZEITBIS, kPeriodEndTimeMs)};
    // Pieces still out make the movement last until today; a transport send order never does.
    const bool sendOrder = request.transports && row.KENNZ3 == 1001;
    // Example: DATBIS is the 3rd, today is the 10th, 5 pieces were issued and 2 returned. The span
    // then runs to the 10th at 23:59.
    if (issued > returned && request.today > span.DB && !sendOrder) {
        span.DB = request.today;
        span.ZB = kTime2359Ms;
    }
    return span;
}

RowSpan CountedSpanOfRow(const PositionRow& row, const DispoRequest& request)
{
    // Transport rows pass 0 as the returned quantity, so any positive issued quantity extends an
    // overdue transport.
    if (request.transports && row.isTransport())
        return SpanOfRow(row, request, TransportIssued(row, request.branch), 0.0);
    return SpanOfRow(row, request, row.AKTAUSGMENGE, row.BISHRUECKMENGE);
}

bool CountsOnDay(DayPosition position, const RowSpan& s, const QDate& d, int t0, int t1)
{
    // Middle days count every span that covers them. On the first day the end time is checked
    // against the period start t0, and on the last day the start time against the period end t1. A
    // one-day period checks both.
    const bool inside = s.DV < d && d < s.DB;
    switch (position) {
    case DayPosition::Middle:
        return s.DV <= d && d <= s.DB;
    case DayPosition::First:
        return inside || (s.DB == d && s.ZB >= t0) || (s.DV == d && s.DB > s.DV);
    case DayPosition::Last:
        return inside || (s.DB == d && s.DV < s.DB) || (s.DV == d && s.ZV <= t1);
    case DayPosition::Only:
        return inside || (s.DB == d && s.DV < s.DB && s.ZB >= t0) ||
               (s.DV == d && s.DV < s.DB && s.ZV <= t1) ||
               (s.DV == d && s.DB == d && s.ZV <= t1 && s.ZB >= t0);
    }
    // Only reached for a value outside the four enumerators.
    return false;
}

double OutsideQuantity(const PositionRow& row)
{
    return row.FREMDMENGE + (row.TransferMenge > 0 ? row.TransferMenge : 0.0);
}

// Example: b=10, v=2, f=3, i=4, r=1 gives 9, which is not below 4, so the result is 8. With i=12
// the 9 is below 12, so the result is 12-1=11.
double OccupyingQuantity(const PositionRow& row, const QDate& today)
{
    const double b = row.AUFTRMENGE;
    const double v = row.RESERVEMENGE;
    const double f = OutsideQuantity(row);
    const double i = row.AKTAUSGMENGE;
    const double r = row.BISHRUECKMENGE;
    if (today > row.DATBIS && row.STATUSNR == 1)
        return i - r;
    if (b + v - f < i)
        return i - r;
    return b + v - f - r;
}

// Starts from the issued pieces. The place-branch check for kind 1002 runs last, so it wins over
// the first-branch rule.
double TransportIssued(const PositionRow& row, const QString& s)
{
    const double a = row.AKTAUSGMENGE;
    const double m = row.AUFTRMENGE;
    double i = a;
    if (row.PRODMI == s)
        i = row.KENNZ3 == 1004 ? -a : m - a;
    if (row.FILIALE == s && row.KENNZ3 == 1002)
        i = m - row.FAKTOR;
    return i;
}

double TransportQuantity(const PositionRow& row, const QString& s)
{
    const double a = row.AKTAUSGMENGE;
    const double m = row.AUFTRMENGE;
    double q = TransportIssued(row, s);
    // The first-branch rule is applied again here, so it replaces a place-branch result from
    // TransportIssued. The 1002 rule then checks the second branch instead of the place branch.
    if (row.PRODMI == s)
        q = row.KENNZ3 == 1004 ? -a : m - a;
    if (row.BEREINHEIT == s && row.KENNZ3 == 1002)
        q = m - row.FAKTOR;
    return q;
}

TransportFacts MakeTransportFacts(const PositionRow& row, const QString& s)
{
    TransportFacts f;
    f.kind = row.KENNZ3;
    f.firstIsS = row.PRODMI == s;
    f.secondIsS = row.BEREINHEIT == s;
    f.placeIsS = row.FILIALE == s;
    // True when ZEITBIS rounds down to 00:00 (e.g. 00:10) or falls back to the default.
    f.endsAtMidnight = HalfHourTimeMs(row.ZEITBIS, 0) <= 0;
    f.quantity = TransportQuantity(row, s);
    f.delivered = row.FAKTOR;
    f.issuedAtReceiver = row.BER_EINHEIT;
    return f;
}

TransportCount TransportExclusions(const TransportFacts& f, const QDate& lastDay, const QDate& day)
{
    // Returns {counts, arrival}. Kind 1001 counts before the last day unless the second branch is
    // S. Kind 1002 counts before the last day. Kind 1003 counts unless the second branch is not S
    // and the row ends at midnight on its last day. Kind 1004 counts before the last day and is
    // always an arrival.
    switch (f.kind) {
    case 1001:
        return {!f.secondIsS && lastDay != day, false};
    case 1002:
        return {lastDay != day, f.placeIsS};
    case 1003:
        return {f.secondIsS || !(lastDay == day && f.endsAtMidnight), f.secondIsS};
    case 1004:
        return {lastDay > day, true};
    default:
        return {false, false};
    }
}

bool ActiveInSlot(const TATAuftr& item, const QDate& d, int j)
{
    const QDate& dv = item.dTClass_DatumVon;
    const QDate& db = item.dTClass_DatumBis;
    const int zv = item.dTClass_ZeitVon;
    const int zb = item.dTClass_ZeitBis;
    // The start bound is strict when the item only starts on the day, but inclusive when it starts
    // and ends on the day.
    return (dv < d && db > d) || (dv == d && db > d && zv < SlotEnd(j)) ||
           (db == d && dv < d && zb >= SlotStart(j)) ||
           (dv == d && db == d && zv <= SlotEnd(j) && zb >= SlotStart(j));
}

SlotRange ActiveSlotRange(const TATAuftr& item, const QDate& d)
{
    constexpr int last = kSlotCount - 1;
    const QDate& dv = item.dTClass_DatumVon;
    const QDate& db = item.dTClass_DatumBis;
    const int zv = item.dTClass_ZeitVon;
    const int zb = item.dTClass_ZeitBis;
    if (dv < d && db > d)
        return {0, last};
    if (dv == d && db > d) {
        // Active where the start lies before the slot's end; the last slot ends at 23:59.
        const int first = std::min(zv / kSlotMs, last);
        // A start at or after 23:59 leaves no slot, matching the strict check in ActiveInSlot.
        return first == last && zv >= SlotEnd(last) ? SlotRange{} : SlotRange{first, last};
    }
    if (db == d && dv < d)
        return {0, std::min(zb / kSlotMs, last)};
    if (dv == d && db == d) {
        // This takes the first slot whose end is at or after zv. For 10:15 and for 10:30 it is
        // slot 20, which ends at 10:30. For 00:00 the value -1 is raised to 0. The last slot is
        // the one that starts at or before zb: 12:00 gives slot 24.
        const int first = std::min(std::max(0, (zv + kSlotMs - 1) / kSlotMs - 1), last);
        // A start after 23:59, for example 23:59:30 with its seconds kept, gives an empty range.
        if (zv > SlotEnd(first))
            return {};
        return {first, std::min(zb / kSlotMs, last)};
    }
    return {};
}

void DayRunning::bookPosition(const PositionRow& row, double q)
{
    // Values of 1e12 or more in magnitude are flagged as well, without being tested for whole
    // numbers.
    if (q != std::nearbyint(q) || std::fabs(q) >= 1e12)
        fractional = true;
    outsideSum += OutsideQuantity(row);
    // outsideSum is cumulative, so each booking adds every earlier row's outside quantity again.
    // Example: q=5, f=1 and then q=3, f=2 gives scaleSum 6 and then 12, so the booking order
    // changes it.
    scaleSum += q + outsideSum;
    if (row.SONDERSTATUS == 1) {
        Sonderstatus += q;
    } else if (row.STATUSNR >= 1 && row.STATUSNR <= 4) {
        // A row with special status goes only to Sonderstatus. A status outside 1..4 reaches only
        // the sums.
        buckets[row.STATUSNR - 1][PriorityIndex(row.PRIO)] += q;
    }
}

void DayRunning::bookTransport(const TransportFacts& f, const RowSpan& span, const QDate& day, bool arrival)
{
    const double q = f.quantity;
    // scaleSum takes q whether or not the row is an arrival.
    scaleSum += q;
    if (!arrival) {
        if (f.firstIsS) {
            if (f.kind == 1001 || f.kind == 1003)
                sentFromSelected += q;
            else if (f.kind == 1002)
                receivedOrders += q;
        }
        transportQuantity += q;
        return;
    }
    if (f.kind == 1002 && f.placeIsS) {
        arrivalSum += q;
        // arrivalsAtSelected adds the running arrivalSum, not q, just as bookPosition does with
        // outsideSum.
        arrivalsAtSelected += arrivalSum;
    } else if (f.kind == 1004) {
        if (f.secondIsS)
            arrivalSum -= f.issuedAtReceiver;
        if (f.firstIsS)
            arrivalSum += -q - f.delivered;
    } else if (f.kind == 1003) {
        if (f.secondIsS && span.DB != day)
            arrivalSum -= f.issuedAtReceiver;
    }
}

TATAuftr PositionItem(const PositionRow& row, const RowSpan& span, double q, bool transport)
{
    TATAuftr item;
    item.kind = transport ? DayItemKind::Transport : DayItemKind::Position;
    item.iTClass_AuftrNr = row.AUFTRNR;
    item.iTClass_StatusNr = row.STATUSNR;
    item.dTClass_DatumVon = span.DV;
    item.dTClass_ZeitVon = span.ZV;
    item.dTClass_DatumBis = span.DB;
    item.dTClass_ZeitBis = span.ZB;
    item.dbTClass_Verfuegbare_Gesammt_Menge = q;
    item.iTClass_fuer_Anzeige_SonderStatus = row.SONDERSTATUS;
    return item;
}

QDate RepairEnd(const RepairRow& row, const QDate& today)
{
    // A finished repair ends on its actual date. An open one ends on its planned date, but not
    // before today.
    if (row.FERTIGISTDAT.isValid())
        return row.FERTIGISTDAT;
    return std::max(row.FERTIGSOLLDAT, today);
}

TATAuftr RepairItem(const RepairRow& row, const QDate& end, const DispoRequest& request)
{
    TATAuftr item;
    item.kind = DayItemKind::Repair;
    item.bTClass_Reparatur = true;
    item.iTClass_AuftrNr = row.REPNR;
    item.iTClass_StatusNr = row.STATUSNR;
    item.dTClass_DatumVon = row.ERFDAT;
    // Repair times come from the request text, fall back to 00:00 and 23:59, and are not rounded
    // to the half hour.
    item.dTClass_ZeitVon = TimeFromText(request.repaZeitVon, QTime(0, 0)).msecsSinceStartOfDay();
    item.dTClass_DatumBis = end;
    item.dTClass_ZeitBis = TimeFromText(request.repaZeitBis, QTime(23, 59)).msecsSinceStartOfDay();
    item.dbTClass_Verfuegbare_Gesammt_Menge = 1;
    return item;
}

QDate PurchaseEnd(const PurchaseRow& row)
{
    // A purchase stays open for 90 days after its planned delivery.
    return row.LIEFERSOLLDAT.addDays(90);
}

bool PurchaseCounts(const PurchaseRow& row, const QDate& day)
{
    // Both bounds are inclusive. A productionStart holding the zero date is valid and lies before
    // any day, so that purchase never counts.
    if (day < row.LIEFERSOLLDAT || day > PurchaseEnd(row))
        return false;
    // From the planned start of a production order made from it, the purchase no longer counts.
    return !(row.productionStart.isValid() && row.productionStart <= day);
}

TATAuftr PurchaseItem(const PurchaseRow& row)
{
    TATAuftr item;
    item.kind = DayItemKind::Purchase;
    item.bTClass_Bestellung = true;
    item.iTClass_AuftrNr = row.BESTNR;
    item.iTClass_StatusNr = row.STATUSNR;
    item.dTClass_DatumVon = row.LIEFERSOLLDAT;
    item.dTClass_DatumBis = PurchaseEnd(row);
    item.dTClass_ZeitBis = kTime2359Ms;
    return item;
}

bool ProductionCounts(const ProductionRow& row, const QDate& day)
{
    // Example: planned start the 1st and finish the 5th; the row counts from the 6th.
    return row.BEGINNSOLLDAT <= day && row.FERTIGSOLLDAT < day;
}

TATAuftr ProductionItem(const ProductionRow& row)
{
    TATAuftr item;
    item.kind = DayItemKind::Production;
    item.bTClass_Fertigung = true;
    item.iTClass_AuftrNr = row.AUFTRNR;
    item.iTClass_StatusNr = row.STATUSNR;
    item.dTClass_DatumVon = row.BEGINNSOLLDAT;
    item.dTClass_DatumBis = row.FERTIGSOLLDAT;
    item.dTClass_ZeitBis = kTime2359Ms;
    return item;
}

TATDispo MakeDayRecord(const QDate& day, double disposableStock, double peak, DayRunning&& r)
{
    const double remaining = disposableStock - peak;
    TATDispo d;
    d.Datum = day;
    // Menge works out to the peak: stock 10 and peak 4 give remaining 6 and Menge 4. With
    // transportQuantity -2 and arrivalSum 1, Dispo is 6-2+1=5, which is shown green.
    d.Menge = disposableStock - remaining;
    d.Dispo = remaining - std::fabs(r.transportQuantity) + r.arrivalSum;
    d.StatusCl = d.Dispo < 0 ? kColorDispoNegative : (d.Dispo == 0 ? kColorDispoZero : kColorDispoPositive);
    // Status 1 goes to Aktiv, 2 to Auftrag, 3 to Angebot and 4 to Intern.
    d.AktivNiedrig = r.buckets[0][0];
    d.AktivNormal = r.buckets[0][1];
    d.AktivHoch = r.buckets[0][2];
    d.AuftragNiedrig = r.buckets[1][0];
    d.AuftragNormal = r.buckets[1][1];
    d.AuftragHoch = r.buckets[1][2];
    d.AngebotNiedrig = r.buckets[2][0];
    d.AngebotNormal = r.buckets[2][1];
    d.AngebotHoch = r.buckets[2][2];
    d.InternNiedrig = r.buckets[3][0];
    d.InternNormal = r.buckets[3][1];
    d.InternHoch = r.buckets[3][2];
    d.Sonderstatus = r.Sonderstatus;
    d.Repar = r.Repar;
    d.Transport = r.transportQuantity;
    d.Transport_TRANS_FILIALE = r.sentFromSelected;
    d.Transport_EMPFANGS_FILIALE = r.receivedOrders;
    d.Transport_FILIALE_ANKUNFT = r.arrivalsAtSelected;
    d.MengeBestellt = r.MengeBestellt;
    d.dbFremd = r.outsideSum;
    d.MengeInFertigung = r.productionSum;
    d.MengeGefertigtSoll = r.productionSum;
    d.MengeAnzeigeFertigung = r.productionSum;
    // The items are moved out, so `r` must not be used for this day afterwards.
    d.Auftraege = std::move(r.items);
    return d;
}
