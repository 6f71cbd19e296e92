#pragma once

#include "core/dispo/DayTable.h"
#include "core/dispo/DispoEngine.h"
#include "core/dispo/DispoMovements.h"

// The rules by which one movement counts on one day, shared by both engines.

enum class DayPosition
{
    Middle,
    First,
    Last,
    Only,
};

// A loosely written time of day, rounded to the half hour, in ms since midnight (TimeFromText and
// RoundToHalfHour in one step).
int HalfHourTimeMs(const QString& text, int defaultMs);

DayPosition PositionOfDay(const QDate& day, const QDate& periodStart, const QDate& periodEnd);

// A position or transport row with its dates and times as the day computation uses them: times read
// loosely and rounded to the half hour, and the overdue extension applied.
struct RowSpan
{
    QDate DV;
    QDate DB;   // possibly extended to today
    int ZV = 0; // ms since midnight
    int ZB = 0;
};

// `issued` is AKTAUSGMENGE, or the transport rule's issued quantity for transport rows.
RowSpan SpanOfRow(const PositionRow& row, const DispoRequest& request, double issued, double returned);
// The span as the day table counts the row: a transport by what it issues from the selected branch and
// without returns, any other position by its issued and returned pieces.
RowSpan CountedSpanOfRow(const PositionRow& row, const DispoRequest& request);

bool CountsOnDay(DayPosition position, const RowSpan& span, const QDate& day, int timeFromMs, int timeToMs);

// The quantity an order position occupies (independent of the day).
double OccupyingQuantity(const PositionRow& row, const QDate& today);
// FREMDMENGE plus TransferMenge when that is above 0.
double OutsideQuantity(const PositionRow& row);

// Transport rows, seen from the selected branch S.
double TransportIssued(const PositionRow& row, const QString& selectedBranch);
double TransportQuantity(const PositionRow& row, const QString& selectedBranch);

// What a transport row is, seen from S: everything its day rules need besides the day itself.
struct TransportFacts
{
    int kind = 0;                // 1001..1004
    bool firstIsS = false;       // E = S
    bool secondIsS = false;      // Z = S
    bool placeIsS = false;       // P = S
    bool endsAtMidnight = false; // ZEITBIS read with default 00:00 and rounded is 00:00
    double quantity = 0;         // q of the row
    double delivered = 0;        // L
    double issuedAtReceiver = 0; // R
};
TransportFacts MakeTransportFacts(const PositionRow& row, const QString& selectedBranch);

struct TransportCount
{
    bool counts = false;
    bool arrival = false;
};
TransportCount TransportExclusions(const TransportFacts& facts, const QDate& lastDay, const QDate& day);

// Whether a day item is active in half-hour slot j (0..47) of `day`; the last slot ends at 23:59 and
// both bounds are inclusive where the item starts and ends on the day.
inline constexpr int kSlotCount = 48;
bool ActiveInSlot(const TATAuftr& item, const QDate& day, int j);

// The same rule as a range of slots [first, last] (empty when last < first), computed without
// testing every slot.
struct SlotRange
{
    int first = 0;
    int last = -1;
};
SlotRange ActiveSlotRange(const TATAuftr& item, const QDate& day);

// The running values of one day while its movements are counted.
struct DayRunning
{
    double buckets[4][3] = {}; // [status 1..4 - 1][low, normal, high]
    double Sonderstatus = 0;
    double Repar = 0;
    double outsideSum = 0;
    double scaleSum = 0;
    double MengeBestellt = 0;
    double productionSum = 0;
    double transportQuantity = 0;
    double arrivalSum = 0;
    double sentFromSelected = 0;
    double receivedOrders = 0;
    double arrivalsAtSelected = 0;
    std::vector<TATAuftr> items;
    bool fractional = false; // an occupying quantity that is no whole number of pieces was booked

    void bookPosition(const PositionRow& row, double q);
    void bookTransport(const TransportFacts& facts, const RowSpan& span, const QDate& day, bool arrival);
};

// The day item of a counting position or transport row.
TATAuftr PositionItem(const PositionRow& row, const RowSpan& span, double q, bool transport);

// Repairs, purchases and productions: the days they count on and their items.
QDate RepairEnd(const RepairRow& row, const QDate& today);
TATAuftr RepairItem(const RepairRow& row, const QDate& end, const DispoRequest& request);
QDate PurchaseEnd(const PurchaseRow& row);
bool PurchaseCounts(const PurchaseRow& row, const QDate& day);
TATAuftr PurchaseItem(const PurchaseRow& row);
bool ProductionCounts(const ProductionRow& row, const QDate& day);
TATAuftr ProductionItem(const ProductionRow& row);

// The day record from the day's running values and its peak.
TATDispo MakeDayRecord(const QDate& day, double disposableStock, double peak, DayRunning&& running);
