/*
 * Builds reproducible random inputs for the day computation from a seed and prints them for
 * reading. RandomDispoScenario draws the request first, then the order positions, transport rows
 * inserted among them, repairs, purchases and productions; each row builder places its dates
 * relative to the request's period and today through SomeDate and SetDates. All randomness comes
 * from one Dice that every helper receives by reference, so each value depends on the exact number
 * and order of draws before it: adding, removing or reordering a single draw changes everything
 * after it for the same seed. DescribeScenario turns a scenario into one text line per row.
 */
#include "RandomMovements.h"

#include <initializer_list>
#include <random>
#include <sstream>
#include <utility>

namespace {

// The three branch codes that requests, positions and transports draw from; TransportPosition
// picks its second branch modulo 3, so that code relies on exactly three entries.
const char* const kBranches[] = {"ZENT", "NORD", "SUED"};

// Written the way users type them: separators, missing minutes, out-of-range and unreadable texts,
// and the values around the half-hour rounding and the end of the day.
const char* const kTimeTexts[] = {"8,30", "14-00", "",      "9",     "7 30",  "24:00", "23:45", "23:30",
                                  "ab",   "830",   "00:00", "08:00", "12:00", "16:00", "11:30", "0:14",
                                  "0:15", "23:59", "06:45", "18:15", "12.00", "10/30", "0:10",  "23:44"};

// Wraps std::mt19937; every helper reduces the engine's raw output by modulo, so one seed yields
// the same draws with any standard library.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    // lo..hi inclusive; the modulo bias is irrelevant here, portability is not.
    int between(int lo, int hi)
    {
        // Needs hi >= lo; with lo == hi the modulus is 1 and lo comes back, but one engine value
        // is still consumed, which keeps later draws in step.
        return lo + static_cast<int>(m_engine() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    // A percent of 0 never succeeds and 100 always does; chance(55) is true for rolls 0..54.
    bool chance(int percent) { return between(0, 99) < percent; }
    // Multiples of 0.5 keep every sum exact, so both engines must agree to the last bit.
    double halves(int lo, int hi) { return between(lo, hi) * 0.5; }
    // One of the values, by weight.
    int weighted(std::initializer_list<std::pair<int, int>> valueWeights)
    {
        int total = 0;
        for (const auto& [value, weight] : valueWeights)
            total += weight;
        // Weights must be positive with a sum above zero. With weights 45, 25, 15 and 15 the total
        // is 100; a roll of 50 passes the first value (50 - 45 = 5) and lands on the second, since
        // 5 < 25.
        int roll = between(0, total - 1);
        for (const auto& [value, weight] : valueWeights) {
            if (roll < weight)
                return value;
            roll -= weight;
        }
        return valueWeights.begin()->first;
    }
    // Takes the array by reference so that N is its element count; each element is equally likely,
    // so an entry listed twice, as in the minute and packing lists, is drawn twice as often.
    template <typename T, std::size_t N> const T& pick(const T (&values)[N])
    {
        return values[between(0, static_cast<int>(N) - 1)];
    }

private:
    // The single source of every draw; only its raw 32-bit output is used.
    std::mt19937 m_engine;
};

QString Branch(Dice& dice)
{
    return QString::fromLatin1(dice.pick(kBranches));
}

// Takes a typed text from kTimeTexts in 55 of 100 draws, otherwise a well-formed time with a
// zero-padded hour 0..23 and minutes clustered at 14/15, 29/30 and 44/45, with 0 and 30 weighted
// double.
QString TimeText(Dice& dice)
{
    if (dice.chance(55))
        return QString::fromLatin1(dice.pick(kTimeTexts));
    static const int minutes[] = {0, 0, 10, 14, 15, 29, 30, 30, 44, 45, 59};
    // Hour 8 with minute 45 gives "08:45"; the hour is drawn before the minute.
    return QStringLiteral("%1:%2")
        .arg(dice.between(0, 23), 2, 10, QLatin1Char('0'))
        .arg(dice.pick(minutes), 2, 10, QLatin1Char('0'));
}

// Dates that sit on the edges that matter: the zero date, the period's ends, today, and beyond.
QDate SomeDate(Dice& dice, const DispoRequest& request)
{
    // Days from the first to the last day of the period, 30 for a 31-day period, so from plus
    // between(0, span) stays inside it.
    const int span = static_cast<int>(request.from.daysTo(request.to));
    // Outcomes 0..12 each pick one fixed edge with chance 1 in 14; only 13 reaches the default,
    // which ranges from 40 days before the start to 40 days after the end.
    switch (dice.between(0, 13)) {
    case 0:
        return kZeroDate;
    case 1:
        return request.from.addDays(-dice.between(1, 120));
    case 2:
        return request.from.addDays(-1);
    case 3:
        return request.from;
    case 4:
        return request.from.addDays(1);
    case 5:
        return request.from.addDays(dice.between(0, span));
    case 6:
        return request.to.addDays(-1);
    case 7:
        return request.to;
    case 8:
        return request.to.addDays(1);
    case 9:
        return request.to.addDays(dice.between(1, 120));
    case 10:
        return request.today.addDays(-1);
    case 11:
        return request.today;
    case 12:
        return request.today.addDays(1);
    default:
        return request.from.addDays(dice.between(-40, span + 40));
    }
}

// How a row's two dates relate to each other and to the period; SomeShape weights them 50, 15, 10,
// 10, 10 and 5 out of 100, in declaration order.
enum class Shape
{
    Ordinary,
    Independent,
    SingleDayAtEdge,
    Overdue,
    Spanning,
    Reversed,
};

// Ordinary ends 0..30 days after its start; Independent draws both ends separately, so they may
// come out reversed; Overdue ends 1..5 days before today; Spanning starts 1..10 days before the
// period and ends 1..10 days after it; Reversed ends 1..10 days before its start.
void SetDates(Dice& dice, const DispoRequest& request, PositionRow& row, Shape shape)
{
    switch (shape) {
    case Shape::Ordinary:
        row.DATVON = SomeDate(dice, request);
        row.DATBIS = row.DATVON.addDays(dice.between(0, 30));
        break;
    case Shape::Independent:
        row.DATVON = SomeDate(dice, request);
        row.DATBIS = SomeDate(dice, request);
        break;
    case Shape::SingleDayAtEdge:
        row.DATVON = dice.chance(50) ? request.from : request.to;
        row.DATBIS = row.DATVON;
        break;
    case Shape::Overdue:
        // DATBIS is set first here because DATVON is derived from it.
        row.DATBIS = request.today.addDays(-dice.between(1, 5));
        row.DATVON = row.DATBIS.addDays(-dice.between(0, 20));
        break;
    case Shape::Spanning:
        row.DATVON = request.from.addDays(-dice.between(1, 10));
        row.DATBIS = request.to.addDays(dice.between(1, 10));
        break;
    case Shape::Reversed:
        row.DATVON = SomeDate(dice, request);
        row.DATBIS = row.DATVON.addDays(-dice.between(1, 10));
        break;
    }
}

Shape SomeShape(Dice& dice)
{
    // The value comes back through a cast to Shape, so each listed int must be an enumerator's
    // underlying value.
    return static_cast<Shape>(dice.weighted({{static_cast<int>(Shape::Ordinary), 50},
                                             {static_cast<int>(Shape::Independent), 15},
                                             {static_cast<int>(Shape::SingleDayAtEdge), 10},
                                             {static_cast<int>(Shape::Overdue), 10},
                                             {static_cast<int>(Shape::Spanning), 10},
                                             {static_cast<int>(Shape::Reversed), 5}}));
}

// Issued and returned quantities that also break the usual order (issued above booked, returned above
// issued).
std::pair<double, double> IssuedAndReturned(Dice& dice, double booked)
{
    // booked is a multiple of 0.5, so doubling gives the exact count of halves: 3.5 gives 7.
    const int bookedHalves = static_cast<int>(booked * 2);
    double issued = 0;
    // 45 of 100 issue nothing; case 2 issues more than booked: with 7 halves booked it draws 8..17
    // halves, 4 to 8.5.
    switch (dice.weighted({{0, 45}, {1, 25}, {2, 15}, {3, 15}})) {
    case 1:
        issued = dice.halves(0, bookedHalves);
        break;
    case 2:
        issued = dice.halves(bookedHalves + 1, bookedHalves + 10);
        break;
    case 3:
        issued = dice.halves(0, 24);
        break;
    default:
        break;
    }
    const int issuedHalves = static_cast<int>(issued * 2);
    double returned = 0;
    // Returned follows the same pattern against the issued amount: nothing, up to it, 0.5 to 4
    // above it, or exactly it.
    switch (dice.weighted({{0, 50}, {1, 25}, {2, 15}, {3, 10}})) {
    case 1:
        returned = dice.halves(0, issuedHalves);
        break;
    case 2:
        returned = dice.halves(issuedHalves + 1, issuedHalves + 8);
        break;
    case 3:
        returned = issued;
        break;
    default:
        break;
    }
    return {issued, returned};
}

PositionRow OrderPosition(Dice& dice, const DispoRequest& request, int orderNumber)
{
    PositionRow row;
    row.AUFTRNR = orderNumber;
    row.POSNR = dice.between(1, 30);
    row.UNTPOSNR = dice.between(0, 9);
    // A request that names an LFDNR puts it on every row; otherwise 10 of 100 rows get 1..5 and
    // the rest 0.
    row.LFDNR = request.lfdNr != 0 ? request.lfdNr : (dice.chance(10) ? dice.between(1, 5) : 0);
    row.STATUSNR = dice.weighted({{1, 20}, {2, 25}, {3, 15}, {4, 15}, {6, 10}, {0, 5}, {5, 5}, {7, 5}});
    // PRIO also draws -1, 0, 4, 5 and 7 at low weight next to the common 1..3.
    row.PRIO = dice.weighted({{1, 25}, {2, 35}, {3, 20}, {-1, 5}, {0, 5}, {4, 4}, {5, 2}, {7, 4}});
    row.SONDERSTATUS = dice.chance(12) ? 1 : 0;
    row.KENNZMIETEVERKAUF = dice.between(1, 3);
    row.KENNZ3 = dice.chance(80) ? 0 : dice.between(1, 999);
    row.FAKTOR = dice.between(0, 4);
    row.BER_EINHEIT = dice.halves(0, 4);
    row.PRODMI = dice.chance(20) ? Branch(dice) : QString();
    row.BEREINHEIT = dice.chance(20) ? Branch(dice) : QString();
    row.FILIALE = dice.chance(90) ? Branch(dice) : QString();

    // The dates are drawn after the numeric fields and before the times; moving them would shift
    // every later draw.
    const Shape shape = SomeShape(dice);
    SetDates(dice, request, row, shape);
    row.ZEITVON = TimeText(dice);
    row.ZEITBIS = TimeText(dice);

    // 8 of 100 rows book nothing; TransferMenge alone can be negative, down to -4.
    row.AUFTRMENGE = dice.chance(8) ? 0 : dice.halves(1, 20);
    row.RESERVEMENGE = dice.chance(25) ? dice.halves(0, 6) : 0;
    row.FREMDMENGE = dice.chance(25) ? dice.halves(0, 8) : 0;
    row.TransferMenge = dice.chance(20) ? dice.halves(-8, 8) : 0;
    row.AUSGFREMDMENGE = dice.chance(10) ? dice.halves(0, 6) : 0;
    // This runs for Overdue rows as well, so its draws stay in the sequence ahead of the override
    // below.
    std::tie(row.AKTAUSGMENGE, row.BISHRUECKMENGE) = IssuedAndReturned(dice, row.AUFTRMENGE);
    // An overdue row is forced to status 1 with 1 to 10 issued and strictly less returned: issued
    // 3 gives halves(0, 5), 0 to 2.5.
    if (shape == Shape::Overdue) {
        row.STATUSNR = 1;
        row.AKTAUSGMENGE = dice.halves(2, 20);
        row.BISHRUECKMENGE = dice.halves(0, static_cast<int>(row.AKTAUSGMENGE * 2) - 1);
    }
    return row;
}

// A transport between the three branches, in the columns of the position set.
PositionRow TransportPosition(Dice& dice, const DispoRequest& request, int headId)
{
    PositionRow row;
    // Only 1001..1004 are drawn; 1001 and 1004 take the first branch as FILIALE below, 1002 and
    // 1003 the second.
    row.KENNZ3 = 1001 + dice.between(0, 3);
    row.AUFTRNR = headId;
    row.POSNR = dice.between(1, 5);
    row.UNTPOSNR = dice.between(1, 4);
    row.SONDERSTATUS = 1;

    const int first = dice.between(0, 2);
    // Adding 1 or 2 modulo 3 never gives back first, so the two branches always differ: first 2
    // plus 1 gives 0.
    const int second = (first + dice.between(1, 2)) % 3;
    row.PRODMI = QString::fromLatin1(kBranches[first]);
    row.BEREINHEIT = QString::fromLatin1(kBranches[second]);
    const bool atFirst = row.KENNZ3 == 1001 || row.KENNZ3 == 1004;
    // 80 of 100 rows carry the branch matching KENNZ3; the rest get any branch or none.
    if (dice.chance(80))
        row.FILIALE = atFirst ? row.PRODMI : row.BEREINHEIT;
    else
        row.FILIALE = dice.chance(80) ? Branch(dice) : QString();

    const Shape shape = SomeShape(dice);
    SetDates(dice, request, row, shape);
    row.ZEITVON = TimeText(dice);
    row.ZEITBIS = TimeText(dice);

    // AUFTRMENGE is 0..8; the issued amount, then FAKTOR, then BER_EINHEIT each mostly stay at or
    // below the amount before them in this chain, with occasional values above it.
    row.AUFTRMENGE = dice.halves(0, 16);
    const int m = static_cast<int>(row.AUFTRMENGE * 2);
    switch (dice.weighted({{0, 30}, {1, 40}, {2, 15}, {3, 15}})) {
    case 1:
        row.AKTAUSGMENGE = dice.halves(0, m);
        break;
    case 2:
        row.AKTAUSGMENGE = dice.halves(m + 1, m + 8);
        break;
    case 3:
        row.AKTAUSGMENGE = dice.halves(0, 20);
        break;
    default:
        break;
    }
    const int a = static_cast<int>(row.AKTAUSGMENGE * 2);
    // FAKTOR is 0 in 40 of 100 rows; otherwise AKTAUSGMENGE 2.5 lets it reach 2.5 in most draws,
    // and up to 10 in the rest.
    row.FAKTOR = dice.chance(40) ? 0 : (dice.chance(80) ? dice.halves(0, a) : dice.halves(0, 20));
    const int l = static_cast<int>(row.FAKTOR * 2);
    row.BER_EINHEIT = dice.chance(40) ? 0 : (dice.chance(80) ? dice.halves(0, l) : dice.halves(0, 20));
    return row;
}

RepairRow Repair(Dice& dice, const DispoRequest& request, int number)
{
    RepairRow row;
    row.REPNR = number;
    row.STATUSNR = dice.between(0, 2);
    // Unlike positions, a repair without a requested LFDNR gets 1..9, never 0.
    row.LFDNR = request.lfdNr != 0 ? request.lfdNr : dice.between(1, 9);
    row.ERFDAT = SomeDate(dice, request);
    // Target finish: near the recording date (3 days before to 20 after), 1..10 days before today,
    // or any edge date.
    switch (dice.between(0, 2)) {
    case 0:
        row.FERTIGSOLLDAT = row.ERFDAT.addDays(dice.between(-3, 20));
        break;
    case 1:
        row.FERTIGSOLLDAT = request.today.addDays(-dice.between(1, 10));
        break;
    default:
        row.FERTIGSOLLDAT = SomeDate(dice, request);
        break;
    }
    // Half of the rows keep FERTIGISTDAT as RepairRow leaves it; the others get a date on or after
    // recording, an edge date or kZeroDate.
    switch (dice.weighted({{0, 50}, {1, 30}, {2, 15}, {3, 5}})) {
    case 1:
        row.FERTIGISTDAT = row.ERFDAT.addDays(dice.between(0, 15));
        break;
    case 2:
        row.FERTIGISTDAT = SomeDate(dice, request);
        break;
    case 3:
        row.FERTIGISTDAT = kZeroDate;
        break;
    default:
        break; // still open
    }
    return row;
}

PurchaseRow Purchase(Dice& dice, const DispoRequest& request, int number)
{
    PurchaseRow row;
    row.BESTNR = number;
    row.STATUSNR = 2;
    // Number 3001 with a drawn 4 gives "B3001-4".
    row.ID_STRING = QStringLiteral("B%1-%2").arg(number).arg(dice.between(1, 9));
    row.AUFTRMENGE = dice.halves(0, 40);
    // 85 of 100 purchases have delivered at most what was ordered; the rest up to 30, which may
    // exceed the order.
    row.BISHLIEFERMENGE =
        dice.chance(85) ? dice.halves(0, static_cast<int>(row.AUFTRMENGE * 2)) : dice.halves(0, 60);
    switch (dice.weighted({{0, 40}, {1, 50}, {2, 10}})) {
    case 0: // still inside its 90 days at the period start
        // Due on the period start or up to 120 days before it.
        row.LIEFERSOLLDAT = request.from.addDays(-dice.between(0, 120));
        break;
    case 1:
        row.LIEFERSOLLDAT = SomeDate(dice, request);
        break;
    default:
        row.LIEFERSOLLDAT = kZeroDate;
        break;
    }
    const int span = static_cast<int>(request.from.daysTo(request.to));
    // 40 of 100 keep productionStart as PurchaseRow leaves it; the others get kZeroDate, a date
    // before, inside or after the period, or the due date.
    switch (dice.weighted({{0, 40}, {1, 10}, {2, 15}, {3, 20}, {4, 10}, {5, 5}})) {
    case 1:
        row.productionStart = kZeroDate;
        break;
    case 2:
        row.productionStart = request.from.addDays(-dice.between(1, 60));
        break;
    case 3:
        row.productionStart = request.from.addDays(dice.between(0, span));
        break;
    case 4:
        row.productionStart = request.to.addDays(dice.between(1, 60));
        break;
    case 5:
        row.productionStart = row.LIEFERSOLLDAT;
        break;
    default:
        break; // no production made from it
    }
    return row;
}

ProductionRow Production(Dice& dice, const DispoRequest& request, int number)
{
    ProductionRow row;
    row.AUFTRNR = number;
    row.STATUSNR = dice.between(0, 4);
    row.BEGINNSOLLDAT = SomeDate(dice, request);
    switch (dice.weighted({{0, 60}, {1, 30}, {2, 10}})) {
    case 0:
        row.FERTIGSOLLDAT = row.BEGINNSOLLDAT.addDays(dice.between(-2, 20));
        break;
    case 1:
        row.FERTIGSOLLDAT = SomeDate(dice, request);
        break;
    default:
        row.FERTIGSOLLDAT = kZeroDate;
        break;
    }
    // 1 is listed three times, so it comes up in 3 of 7 picks; 0 and 0.5 are among the choices.
    static const double packing[] = {1, 1, 1, 0.5, 2, 10, 0};
    row.VERP_EINHEIT = dice.pick(packing);
    row.MENGESOLL = dice.halves(0, 20);
    // Finished may exceed the target by up to 2: a target of 5 gives halves(0, 14), 0 to 7.
    row.MENGEFERTIG = dice.halves(0, static_cast<int>(row.MENGESOLL * 2) + 4);
    return row;
}

} // namespace

DispoScenario RandomDispoScenario(std::uint32_t seed)
{
    Dice dice(seed);
    DispoScenario scenario;
    DispoRequest& request = scenario.request;
    // Derived from the seed without a draw: seed 12345 gives "ART345".
    request.artNr = QStringLiteral("ART%1").arg(seed % 1000);
    request.lfdNr = dice.chance(90) ? 0 : dice.between(1, 9);

    // 1, 2 or 31 days, or 3..200 days when 0 comes up.
    const int length = dice.weighted({{1, 15}, {2, 15}, {31, 20}, {0, 50}});
    const int days = length != 0 ? length : dice.between(3, 200);
    request.from = QDate(2016, 1, 1).addDays(dice.between(0, 4000));
    // Both ends count: 31 days from 2016-01-01 end on 2016-01-31.
    request.to = request.from.addDays(days - 1);
    // Today lies inside the period, on either end, 1..60 days before or after it, or a year beyond
    // either end.
    switch (dice.weighted({{0, 30}, {1, 10}, {2, 10}, {3, 20}, {4, 20}, {5, 10}})) {
    case 0:
        request.today = request.from.addDays(dice.between(0, days - 1));
        break;
    case 1:
        request.today = request.from;
        break;
    case 2:
        request.today = request.to;
        break;
    case 3:
        request.today = request.from.addDays(-dice.between(1, 60));
        break;
    case 4:
        request.today = request.to.addDays(dice.between(1, 60));
        break;
    default:
        request.today = request.from.addDays(dice.chance(50) ? -365 : days + 365);
        break;
    }
    request.branch = dice.chance(80) ? Branch(dice) : QString();
    request.transports = dice.chance(60);
    request.purchaseSums = dice.chance(50);
    request.productionSums = dice.chance(50);
    // 80 of 100 scenarios draw 0 to 30 in halves; the rest get the integer 0 or 1.
    scenario.disposableStock =
        dice.weighted({{0, 10}, {1, 10}, {2, 80}}) == 2 ? dice.halves(0, 60) : dice.between(0, 1);

    DispoMovements& movements = scenario.movements;
    // 5 of 100 scenarios have no positions; of the others, 37 of 100 get 1..5 and the rest 6..30.
    const int positionCount = dice.weighted({{0, 5}, {1, 35}, {2, 60}}) == 0 ? 0
                              : dice.chance(37)                              ? dice.between(1, 5)
                                                                             : dice.between(6, 30);
    // The first position always gets a fresh number; later ones keep the previous number with
    // chance 25 of 100, so numbers rise and repeat.
    int orderNumber = 10000 + dice.between(0, 1000);
    for (int i = 0; i < positionCount; ++i) {
        // Several positions of one order share its number.
        if (i == 0 || !dice.chance(25))
            orderNumber += dice.between(1, 50);
        movements.positions.push_back(OrderPosition(dice, request, orderNumber));
    }
    // Transport rows are mixed in at random places: the rows come in no particular order. A few
    // scenarios carry them with the transport option off.
    if (request.transports || dice.chance(10)) {
        int headId = 700 + dice.between(0, 100);
        const int transportCount = dice.between(0, 12);
        for (int i = 0; i < transportCount; ++i) {
            if (i == 0 || !dice.chance(40))
                headId += dice.between(1, 9);
            // between(0, size) includes size, so a row may go at the end; the list grows with each
            // insert.
            const auto at =
                movements.positions.begin() + dice.between(0, static_cast<int>(movements.positions.size()));
            movements.positions.insert(at, TransportPosition(dice, request, headId));
        }
    }
    // Repair numbers are 500 plus i times 1..3, so two can coincide: i = 1 with 2 and i = 2 with 1
    // both give 502.
    const int repairCount = dice.between(0, 4);
    for (int i = 0; i < repairCount; ++i)
        movements.repairs.push_back(Repair(dice, request, 500 + i * dice.between(1, 3)));
    // Purchases and productions are also generated with their option off: they must then be ignored.
    const int purchaseCount = dice.between(0, 4);
    for (int i = 0; i < purchaseCount; ++i)
        movements.purchases.push_back(Purchase(dice, request, 3000 + i));
    const int productionCount = dice.between(0, 4);
    for (int i = 0; i < productionCount; ++i)
        movements.productions.push_back(Production(dice, request, 8000 + i));
    return scenario;
}

namespace {

std::string Text(const QDate& date)
{
    // An invalid date prints as "-".
    return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("-");
}

std::string Text(const QString& text)
{
    // The quotes make an empty or blank-padded text visible.
    return '"' + text.toStdString() + '"';
}

} // namespace

std::string DescribeScenario(const DispoScenario& scenario)
{
    const DispoRequest& r = scenario.request;
    std::ostringstream out;
    // Booleans print as 1 or 0 and doubles with the stream's default six significant digits,
    // enough for the half steps drawn here.
    out << "request: " << Text(r.from) << " .. " << Text(r.to) << " today " << Text(r.today) << " branch "
        << Text(r.branch) << " lfdNr " << r.lfdNr << " transports " << r.transports << " purchaseSums "
        << r.purchaseSums << " productionSums " << r.productionSums << " stock " << scenario.disposableStock
        << '\n';
    // One line per row in container order, so inserted transport rows show where they sit.
    for (const PositionRow& p : scenario.movements.positions) {
        out << "position AUFTRNR " << p.AUFTRNR << " KENNZ3 " << p.KENNZ3 << " STATUSNR " << p.STATUSNR
            << " PRIO " << p.PRIO << " SONDERSTATUS " << p.SONDERSTATUS << " DATVON " << Text(p.DATVON)
            << " ZEITVON " << Text(p.ZEITVON) << " DATBIS " << Text(p.DATBIS) << " ZEITBIS "
            << Text(p.ZEITBIS) << " AUFTRMENGE " << p.AUFTRMENGE << " RESERVEMENGE " << p.RESERVEMENGE
            << " FREMDMENGE " << p.FREMDMENGE << " TransferMenge " << p.TransferMenge << " AKTAUSGMENGE "
            << p.AKTAUSGMENGE << " BISHRUECKMENGE " << p.BISHRUECKMENGE << " FILIALE " << Text(p.FILIALE)
            << " PRODMI " << Text(p.PRODMI) << " BEREINHEIT " << Text(p.BEREINHEIT) << " FAKTOR " << p.FAKTOR
            << " BER_EINHEIT " << p.BER_EINHEIT << '\n';
    }
    for (const RepairRow& p : scenario.movements.repairs)
        out << "repair REPNR " << p.REPNR << " STATUSNR " << p.STATUSNR << " ERFDAT " << Text(p.ERFDAT)
            << " FERTIGSOLLDAT " << Text(p.FERTIGSOLLDAT) << " FERTIGISTDAT " << Text(p.FERTIGISTDAT) << '\n';
    for (const PurchaseRow& p : scenario.movements.purchases)
        out << "purchase BESTNR " << p.BESTNR << " LIEFERSOLLDAT " << Text(p.LIEFERSOLLDAT) << " AUFTRMENGE "
            << p.AUFTRMENGE << " BISHLIEFERMENGE " << p.BISHLIEFERMENGE << " productionStart "
            << Text(p.productionStart) << '\n';
    for (const ProductionRow& p : scenario.movements.productions)
        out << "production AUFTRNR " << p.AUFTRNR << " BEGINNSOLLDAT " << Text(p.BEGINNSOLLDAT)
            << " FERTIGSOLLDAT " << Text(p.FERTIGSOLLDAT) << " MENGESOLL " << p.MENGESOLL << " MENGEFERTIG "
            << p.MENGEFERTIG << " VERP_EINHEIT " << p.VERP_EINHEIT << '\n';
    return out.str();
}
