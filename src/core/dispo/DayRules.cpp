#include "core/dispo/DayRules.h"

#include "core/data/ValueHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSlotMs = 30 * 60 * 1000;

int RoundedTimeMs(const QString& text, int defaultMs)
{
    const QTime time = RoundToHalfHour(TimeFromText(text, QTime::fromMSecsSinceStartOfDay(defaultMs)));
    return time.msecsSinceStartOfDay();
}

int SlotStart(int j)
{
    return j * kSlotMs;
}

int SlotEnd(int j)
{
    return j == kSlotCount - 1 ? kTime2359Ms : (j + 1) * kSlotMs;
}

// Index into DayRunning::buckets' second dimension.
int PriorityIndex(int prio)
{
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
    RowSpan span{row.DATVON, row.DATBIS, RoundedTimeMs(row.ZEITVON, 0), RoundedTimeMs(row.ZEITBIS, kPeriodEndTimeMs)};
    // Pieces still out make the movement last until today; a transport send order never does.
    const bool sendOrder = request.transports && row.KENNZ3 == 1001;
    if (issued > returned && request.today > span.DB && !sendOrder) {
        span.DB = request.today;
        span.ZB = kTime2359Ms;
    }
    return span;
}

bool CountsOnDay(DayPosition position, const RowSpan& s, const QDate& d, int t0, int t1)
{
    const bool inside = s.DV < d && d < s.DB;
    switch (position) {
    case DayPosition::Middle:
        return s.DV <= d && d <= s.DB;
    case DayPosition::First:
        return inside || (s.DB == d && s.ZB >= t0) || (s.DV == d && s.DB > s.DV);
    case DayPosition::Last:
        return inside || (s.DB == d && s.DV < s.DB) || (s.DV == d && s.ZV <= t1);
    case DayPosition::Only:
        return inside || (s.DB == d && s.DV < s.DB && s.ZB >= t0) || (s.DV == d && s.DV < s.DB && s.ZV <= t1) ||
               (s.DV == d && s.DB == d && s.ZV <= t1 && s.ZB >= t0);
    }
    return false;
}

double OutsideQuantity(const PositionRow& row)
{
    return row.FREMDMENGE + (row.TransferMenge > 0 ? row.TransferMenge : 0.0);
}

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
    if (row.PRODMI == s)
        q = row.KENNZ3 == 1004 ? -a : m - a;
    if (row.BEREINHEIT == s && row.KENNZ3 == 1002)
        q = m - row.FAKTOR;
    return q;
}

TransportCount TransportExclusions(const PositionRow& row, const QString& s, const QDate& lastDay, const QDate& day)
{
    switch (row.KENNZ3) {
    case 1001:
        return {row.BEREINHEIT != s && lastDay != day, false};
    case 1002:
        return {lastDay != day, row.FILIALE == s};
    case 1003: {
        const bool arrival = row.BEREINHEIT == s;
        const bool endsAtMidnight = RoundedTimeMs(row.ZEITBIS, 0) <= 0;
        return {arrival || !(lastDay == day && endsAtMidnight), arrival};
    }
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
    return (dv < d && db > d) || (dv == d && db > d && zv < SlotEnd(j)) ||
           (db == d && dv < d && zb >= SlotStart(j)) || (dv == d && db == d && zv <= SlotEnd(j) && zb >= SlotStart(j));
}

void DayRunning::bookPosition(const PositionRow& row, double q)
{
    outsideSum += OutsideQuantity(row);
    scaleSum += q + outsideSum;
    if (row.SONDERSTATUS == 1) {
        Sonderstatus += q;
    } else if (row.STATUSNR >= 1 && row.STATUSNR <= 4) {
        buckets[row.STATUSNR - 1][PriorityIndex(row.PRIO)] += q;
    }
}

void DayRunning::bookTransport(const PositionRow& row, const QString& s, const RowSpan& span, const QDate& day,
                               bool arrival)
{
    const double q = TransportQuantity(row, s);
    scaleSum += q;
    if (!arrival) {
        if (row.PRODMI == s) {
            if (row.KENNZ3 == 1001 || row.KENNZ3 == 1003)
                sentFromSelected += q;
            else if (row.KENNZ3 == 1002)
                receivedOrders += q;
        }
        transportQuantity += q;
        return;
    }
    if (row.KENNZ3 == 1002 && row.FILIALE == s) {
        arrivalSum += q;
        arrivalsAtSelected += arrivalSum;
    } else if (row.KENNZ3 == 1004) {
        if (row.BEREINHEIT == s)
            arrivalSum -= row.BER_EINHEIT;
        if (row.PRODMI == s)
            arrivalSum += -q - row.FAKTOR;
    } else if (row.KENNZ3 == 1003) {
        if (row.BEREINHEIT == s && span.DB != day)
            arrivalSum -= row.BER_EINHEIT;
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
    return item;
}

QDate RepairEnd(const RepairRow& row, const QDate& today)
{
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
    item.dTClass_ZeitVon = TimeFromText(request.repaZeitVon, QTime(0, 0)).msecsSinceStartOfDay();
    item.dTClass_DatumBis = end;
    item.dTClass_ZeitBis = TimeFromText(request.repaZeitBis, QTime(23, 59)).msecsSinceStartOfDay();
    item.dbTClass_Verfuegbare_Gesammt_Menge = 1;
    return item;
}

QDate PurchaseEnd(const PurchaseRow& row)
{
    return row.LIEFERSOLLDAT.addDays(90);
}

bool PurchaseCounts(const PurchaseRow& row, const QDate& day)
{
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
    d.Menge = disposableStock - remaining;
    d.Dispo = remaining - std::fabs(r.transportQuantity) + r.arrivalSum;
    d.StatusCl = d.Dispo < 0 ? kColorDispoNegative : (d.Dispo == 0 ? kColorDispoZero : kColorDispoPositive);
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
    d.Auftraege = std::move(r.items);
    return d;
}
