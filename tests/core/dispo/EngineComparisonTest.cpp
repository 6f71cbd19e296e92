// The production engine must give exactly the day tables of the reference engine. Random scenarios
// look for any disagreement; the hand-written ones also pin key figures of the day computation.
#include "RandomMovements.h"
#include "core/dispo/DayFields.h"
#include "core/dispo/DispoEngine.h"
#include "support/QtPrinters.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <utility>

namespace {

// Seventeen significant digits tell any two different doubles apart, so rounding never hides a
// printed difference.
std::string Number(double value)
{
    std::ostringstream out;
    out << std::setprecision(17) << value + 0.0; // + 0.0 prints -0 as 0
    return out.str();
}

// Prints "invalid" for an invalid date instead of an empty text.
std::string DateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("invalid");
}

// Milliseconds since midnight together with their clock form, e.g. 43200000 prints as "43200000 ms
// (12:00:00.000)".
std::string TimeText(int ms)
{
    return std::to_string(ms) + " ms (" +
           QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() + ")";
}

// Colours as upper-case hex, e.g. 0xB7B7FF, the form the scenarios use.
std::string ColourText(int colour)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << colour;
    return out.str();
}

// The availability figure's background, written out rather than taken from the engine's constants.
constexpr int kLightRed = 0xB7B7FF;
constexpr int kLightYellow = 0x93FFFF;
constexpr int kLightGreen = 0x8CFB86;

// A negative Dispo gives kLightRed, exactly zero gives kLightYellow, and anything positive gives
// kLightGreen; -2 gives 0xB7B7FF.
int ExpectedStatusColour(double dispo)
{
    return dispo < 0 ? kLightRed : dispo == 0 ? kLightYellow : kLightGreen;
}

// One compared field of a day item: its name and a function that renders it as text, so dates,
// times and numbers are compared and printed alike.
struct ItemField
{
    const char* name;
    std::string (*text)(const TATAuftr&);
};

// The item fields that DayDifferences compares pair by pair and ItemText prints; kind is shown as
// its integer value.
const ItemField kItemFields[] = {
    {"kind", [](const TATAuftr& a) { return std::to_string(static_cast<int>(a.kind)); }},
    {"bTClass_Reparatur", [](const TATAuftr& a) { return std::to_string(a.bTClass_Reparatur); }},
    {"bTClass_Bestellung", [](const TATAuftr& a) { return std::to_string(a.bTClass_Bestellung); }},
    {"bTClass_Fertigung", [](const TATAuftr& a) { return std::to_string(a.bTClass_Fertigung); }},
    {"iTClass_AuftrNr", [](const TATAuftr& a) { return std::to_string(a.iTClass_AuftrNr); }},
    {"iTClass_StatusNr", [](const TATAuftr& a) { return std::to_string(a.iTClass_StatusNr); }},
    {"dTClass_DatumVon", [](const TATAuftr& a) { return DateText(a.dTClass_DatumVon); }},
    {"dTClass_ZeitVon", [](const TATAuftr& a) { return TimeText(a.dTClass_ZeitVon); }},
    {"dTClass_DatumBis", [](const TATAuftr& a) { return DateText(a.dTClass_DatumBis); }},
    {"dTClass_ZeitBis", [](const TATAuftr& a) { return TimeText(a.dTClass_ZeitBis); }},
    {"dbTClass_Verfuegbare_Gesammt_Menge",
     [](const TATAuftr& a) { return Number(a.dbTClass_Verfuegbare_Gesammt_Menge); }},
};

// All listed fields as name=value, each followed by a blank.
std::string ItemText(const TATAuftr& item)
{
    std::string text;
    for (const ItemField& field : kItemFields)
        text += std::string(field.name) + '=' + field.text(item) + ' ';
    return text;
}

// Empty when both days are equal; otherwise one line per differing field.
std::string DayDifferences(const TATDispo& reference, const TATDispo& production)
{
    // TATDispo's own equality decides whether there is anything to report; the checks below only
    // describe the difference.
    if (reference == production)
        return {};
    std::ostringstream out;
    if (reference.Datum != production.Datum)
        out << "  Datum: reference " << DateText(reference.Datum) << ", production "
            << DateText(production.Datum) << '\n';
    // Every numeric day field is read through its pointer to member, so a field added to
    // kDayFields is compared with no change here.
    for (const DayField& field : kDayFields) {
        const double a = reference.*field.member;
        const double b = production.*field.member;
        if (a != b)
            out << "  " << field.name << ": reference " << Number(a) << ", production " << Number(b) << '\n';
    }
    if (reference.StatusCl != production.StatusCl)
        out << "  StatusCl: reference " << ColourText(reference.StatusCl) << ", production "
            << ColourText(production.StatusCl) << '\n';
    const auto& a = reference.Auftraege;
    const auto& b = production.Auftraege;
    // With different item counts the items cannot be paired, so both lists are printed in full and
    // the per-item comparison is skipped.
    if (a.size() != b.size()) {
        out << "  Auftraege: reference " << a.size() << " items, production " << b.size() << " items\n";
        for (const TATAuftr& item : a)
            out << "    reference  " << ItemText(item) << '\n';
        for (const TATAuftr& item : b)
            out << "    production " << ItemText(item) << '\n';
        return out.str();
    }
    // With equal counts, items are paired by position, so the same items in another order show as
    // differences.
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (const ItemField& field : kItemFields) {
            const std::string x = field.text(a[i]);
            const std::string y = field.text(b[i]);
            if (x != y)
                out << "  Auftraege[" << i << "]." << field.name << ": reference " << x << ", production "
                    << y << '\n';
        }
    }
    return out.str();
}

// The day table together with the arguments of every progress call, in order, so the engines must
// also report progress alike.
struct EngineRun
{
    DispoDays table;
    std::vector<std::pair<int, int>> progress;
};

// Runs one engine on the scenario's request, movements and disposable stock, appending each
// progress call's (k, n) to the run.
EngineRun Compute(const DispoEngine& engine, const DispoScenario& scenario)
{
    EngineRun run;
    run.table = engine.computeDays(scenario.request, scenario.movements, scenario.disposableStock,
                                   [&run](int k, int n) { run.progress.emplace_back(k, n); });
    return run;
}

// Empty when both tables are equal; otherwise the differing fields of the first few differing days.
std::string TableDifferences(const EngineRun& reference, const EngineRun& production)
{
    // Lines for the day count, largestScaleSum and the progress calls come first, then the
    // differing days.
    std::ostringstream out;
    const auto& a = reference.table.days;
    const auto& b = production.table.days;
    if (a.size() != b.size())
        out << "number of days: reference " << a.size() << ", production " << b.size() << '\n';
    if (reference.table.largestScaleSum != production.table.largestScaleSum)
        out << "largestScaleSum: reference " << Number(reference.table.largestScaleSum) << ", production "
            << Number(production.table.largestScaleSum) << '\n';
    // Compares the whole sequences, so a different count or any different argument pair is
    // reported.
    if (reference.progress != production.progress)
        out << "progress calls: reference " << reference.progress.size() << ", production "
            << production.progress.size() << " (or different arguments)\n";
    // At most four differing days are printed in full; the rest are only counted, which keeps a
    // failure message short.
    int shown = 0;
    int hidden = 0;
    // Only days present in both tables are compared; a count mismatch was reported above.
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        const std::string differences = DayDifferences(a[k], b[k]);
        if (differences.empty())
            continue;
        if (shown == 4) {
            ++hidden;
            continue;
        }
        ++shown;
        out << "day " << k << " (" << DateText(a[k].Datum) << "):\n" << differences;
    }
    if (hidden > 0)
        out << "... and " << hidden << " more days differ\n";
    return out.str();
}

// Empty exactly when TableDifferences finds nothing, which Shrink uses as its test.
std::string Disagreement(const DispoEngine& reference, const DispoEngine& production,
                         const DispoScenario& scenario)
{
    return TableDifferences(Compute(reference, scenario), Compute(production, scenario));
}

// Drops every row whose removal keeps the engines disagreeing, so a failure names the few rows behind it.
template <typename Rows, typename StillFails>
void DropRows(DispoScenario& scenario, Rows DispoMovements::*rows, const StillFails& stillFails)
{
    // This is a single pass. After a removal, the next row moves to index i and is tried without
    // advancing; i advances only past a row the disagreement needs.
    for (std::size_t i = 0; i < (scenario.movements.*rows).size();) {
        // Each attempt works on a full copy, so a removal that makes the engines agree leaves
        // scenario untouched.
        DispoScenario smaller = scenario;
        auto& list = smaller.movements.*rows;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (stillFails(smaller))
            scenario = std::move(smaller);
        else
            ++i;
    }
}

// Shrinks positions first, then repairs, purchases and productions, each with DropRows. Every
// attempt reruns both engines on the smaller scenario.
DispoScenario Shrink(DispoScenario scenario, const DispoEngine& reference, const DispoEngine& production)
{
    // A scenario still fails while the engines differ in anything TableDifferences reports.
    const auto stillFails = [&](const DispoScenario& s) {
        return !Disagreement(reference, production, s).empty();
    };
    DropRows(scenario, &DispoMovements::positions, stillFails);
    DropRows(scenario, &DispoMovements::repairs, stillFails);
    DropRows(scenario, &DispoMovements::purchases, stillFails);
    DropRows(scenario, &DispoMovements::productions, stillFails);
    return scenario;
}

// Returns fallback when the variable is unset or not an integer, since
// qEnvironmentVariableIntValue then leaves ok false. A set value of 0 is kept, so
// VMDISPO_COMPARISON_SEEDS=0 runs no seed.
int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Fields the computation never writes; the random scenarios must reach every other field.
bool AlwaysZero(const DayField& field)
{
    // These three fields must stay zero on every random day and are exempt from the coverage check
    // after the seed loop.
    const std::string name = field.name;
    return name == "dbAuftr" || name == "dbRueck" || name == "Transport_EMPFANGS_HEIMATFILIALE";
}

// For each seed the test builds a random scenario and runs both engines. It checks rules on the
// reference table and records which fields and which signs of Dispo occur. It then compares the
// two tables and reports a shrunken scenario for any disagreement.
TEST(EngineComparison, RandomScenariosGiveIdenticalDayTables)
{
    const std::unique_ptr<DispoEngine> reference = MakeReferenceEngine();
    const std::unique_ptr<DispoEngine> production = MakeProductionEngine();
    // VMDISPO_COMPARISON_FIRST_SEED=<seed> VMDISPO_COMPARISON_SEEDS=1 reruns one failing seed alone.
    const int seeds = EnvironmentNumber("VMDISPO_COMPARISON_SEEDS", 3000);
    const int firstSeed = EnvironmentNumber("VMDISPO_COMPARISON_FIRST_SEED", 1);

    // reached[f] turns true once field f is non-zero on any day of any seed; it is indexed like
    // kDayFields.
    std::vector<bool> reached(std::size(kDayFields), false);
    bool negative = false, zero = false, positive = false;
    int failingSeeds = 0;
    // Stops after five failing seeds, so one broken rule does not flood the output with thousands
    // of reports.
    for (int seed = firstSeed; seed < firstSeed + seeds && failingSeeds < 5; ++seed) {
        const DispoScenario scenario = RandomDispoScenario(static_cast<std::uint32_t>(seed));
        EngineRun a, b;
        // An exception from either engine counts as a failing seed: the scenario is printed and
        // the comparisons are skipped.
        try {
            a = Compute(*reference, scenario);
            b = Compute(*production, scenario);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << '\n' << DescribeScenario(scenario);
            ++failingSeeds;
            continue;
        }
        // These rules are checked on the reference table only; when TableDifferences is empty, the
        // production table is the same.
        for (std::size_t k = 0; k < a.table.days.size(); ++k) {
            const TATDispo& day = a.table.days[k];
            // Day k carries the date from + k, e.g. k = 2 gives from.addDays(2).
            EXPECT_EQ(day.Datum, scenario.request.from.addDays(static_cast<qint64>(k))) << "seed " << seed;
            EXPECT_GE(day.Menge, 0) << "the peak is never negative, seed " << seed;
            // The three production figures must be equal on every day.
            EXPECT_TRUE(day.MengeInFertigung == day.MengeGefertigtSoll &&
                        day.MengeInFertigung == day.MengeAnzeigeFertigung)
                << "seed " << seed;
            for (std::size_t f = 0; f < std::size(kDayFields); ++f) {
                const double value = day.*kDayFields[f].member;
                reached[f] = reached[f] || value != 0;
                if (AlwaysZero(kDayFields[f])) {
                    EXPECT_EQ(value, 0) << kDayFields[f].name << ", seed " << seed;
                }
            }
            // Compared as hex text so a failure shows the colours in the form the scenarios use.
            EXPECT_EQ(ColourText(day.StatusCl), ColourText(ExpectedStatusColour(day.Dispo)))
                << "seed " << seed << ", Dispo " << Number(day.Dispo) << ", " << DateText(day.Datum);
            // Across all seeds, at least one day must have a negative Dispo, one zero and one
            // positive; the check follows the loop.
            negative = negative || day.Dispo < 0;
            zero = zero || day.Dispo == 0;
            positive = positive || day.Dispo > 0;
        }
        const std::string differences = TableDifferences(a, b);
        if (differences.empty())
            continue;
        ++failingSeeds;
        // The report holds the full scenario's differences, then the smallest scenario found and
        // its own differences.
        const DispoScenario smallest = Shrink(scenario, *reference, *production);
        ADD_FAILURE() << "seed " << seed << ":\n"
                      << differences << "\nsmallest part of this scenario that still disagrees:\n"
                      << DescribeScenario(smallest) << Disagreement(*reference, *production, smallest);
    }
    // Coverage is demanded only of long runs, so rerunning a single seed cannot fail for lack of
    // it.
    if (seeds >= 500) {
        for (std::size_t f = 0; f < std::size(kDayFields); ++f)
            EXPECT_TRUE(reached[f] || AlwaysZero(kDayFields[f]))
                << "no random scenario gave " << kDayFields[f].name << " a value";
        EXPECT_TRUE(negative && zero && positive);
    }
}

// ---- Hand-written scenarios with figures known from the rules of the day computation. ----

const QString kZent = QStringLiteral("ZENT");
const QString kNord = QStringLiteral("NORD");

// The year of March() has a QDate(2024, 2, 29), which the purchase case uses as its period start.
QDate March(int day)
{
    return QDate(2024, 3, day);
}

// A request for article ART1 from from to to, with the given today and disposable stock; the
// movements start empty.
DispoScenario Scenario(QDate from, QDate to, QDate today, double stock)
{
    DispoScenario scenario;
    scenario.request.artNr = QStringLiteral("ART1");
    scenario.request.from = from;
    scenario.request.to = to;
    scenario.request.today = today;
    scenario.disposableStock = stock;
    return scenario;
}

// An order position in the shape most cases need: status 2, priority 2, KENNZMIETEVERKAUF 1,
// position 1, and times as HH:mm text.
PositionRow Order(int number, double quantity, QDate from, const char* timeFrom, QDate to, const char* timeTo)
{
    PositionRow row;
    row.AUFTRNR = number;
    row.POSNR = 1;
    row.STATUSNR = 2;
    row.PRIO = 2;
    row.KENNZMIETEVERKAUF = 1;
    row.AUFTRMENGE = quantity;
    row.DATVON = from;
    row.ZEITVON = QString::fromLatin1(timeFrom);
    row.DATBIS = to;
    row.ZEITBIS = QString::fromLatin1(timeTo);
    return row;
}

// Transport kind, first branch E, second branch Z, branch of the position P; quantity M, sent A,
// delivered L, issued at the receiving branch R.
PositionRow Transport(int kind, const QString& e, const QString& z, const QString& p, double m, double a,
                      double l, double r, QDate from, QDate to, const char* timeTo = "")
{
    // A transport is stored as a position row. The kind goes in KENNZ3, E in PRODMI, Z in
    // BEREINHEIT, P in FILIALE, M in AUFTRMENGE, A in AKTAUSGMENGE, L in FAKTOR and R in
    // BER_EINHEIT. Every transport has SONDERSTATUS 1 and order number 77.
    PositionRow row;
    row.AUFTRNR = 77;
    row.POSNR = 1;
    row.UNTPOSNR = 1;
    row.KENNZ3 = kind;
    row.SONDERSTATUS = 1;
    row.PRODMI = e;
    row.BEREINHEIT = z;
    row.FILIALE = p;
    row.AUFTRMENGE = m;
    row.AKTAUSGMENGE = a;
    row.FAKTOR = l;
    row.BER_EINHEIT = r;
    row.DATVON = from;
    row.ZEITVON = QStringLiteral("08:00");
    row.DATBIS = to;
    row.ZEITBIS = QString::fromLatin1(timeTo);
    return row;
}

// The day is an index into the period, and the value must match the figure exactly.
struct Expectation
{
    int day; // index into the period
    const char* field;
    double value;
};

// A day field by name, or one of: items (number of day items), item0.ZeitVon and item0.ZeitBis (ms),
// item0.DatumBis (days after the period start), item0.Menge, largestScaleSum.
double Figure(const DispoDays& table, const DispoRequest& request, const Expectation& expectation)
{
    const std::string name = expectation.field;
    // largestScaleSum belongs to the whole table, so the day index is not used for it.
    if (name == "largestScaleSum")
        return table.largestScaleSum;
    // at() throws for an index past the table instead of reading beyond it.
    const TATDispo& day = table.days.at(static_cast<std::size_t>(expectation.day));
    if (name == "StatusCl")
        return day.StatusCl;
    if (name == "items")
        return static_cast<double>(day.Auftraege.size());
    // rfind from position 0 tests for the item0. prefix.
    if (name.rfind("item0.", 0) == 0) {
        // A missing item yields NaN, which equals no expected value, so the expectation fails as
        // well.
        if (day.Auftraege.empty()) {
            ADD_FAILURE() << "no day item on day " << expectation.day;
            return std::nan("");
        }
        const TATAuftr& item = day.Auftraege.front();
        if (name == "item0.ZeitVon")
            return item.dTClass_ZeitVon;
        if (name == "item0.ZeitBis")
            return item.dTClass_ZeitBis;
        // E.g. an item ending March(10) in a period from March(1) gives 9.
        if (name == "item0.DatumBis")
            return static_cast<double>(request.from.daysTo(item.dTClass_DatumBis));
        if (name == "item0.Menge")
            return item.dbTClass_Verfuegbare_Gesammt_Menge;
    }
    // An item0. name not listed above falls through to the day fields and then to the
    // unknown-figure failure.
    for (const DayField& field : kDayFields)
        if (name == field.name)
            return day.*field.member;
    ADD_FAILURE() << "unknown figure " << name;
    return 0;
}

// A named hand-written scenario with the figures both engines must give.
struct EdgeCase
{
    const char* name;
    DispoScenario scenario;
    std::vector<Expectation> expectations;
};

std::vector<EdgeCase> EdgeCases()
{
    std::vector<EdgeCase> cases;
    // Takes the scenario by value, so a case added before s is changed keeps the rows it had.
    const auto add = [&cases](const char* name, DispoScenario scenario,
                              std::vector<Expectation> expectations) {
        cases.push_back({name, std::move(scenario), std::move(expectations)});
    };
    // Plain ints for the expected colours, which the expectation lists hold as doubles.
    const int red = kLightRed, yellow = kLightYellow, green = kLightGreen;

    {
        // Period March(10) to March(12) with stock 8. Both orders of 5 fall on March(11), day 1,
        // and hold the noon slot: Menge 10 and Dispo 8 - 10 = -2, red. Day 0 has no order, so
        // Dispo is 8, green.
        DispoScenario s = Scenario(March(10), March(12), March(1), 8);
        s.movements.positions = {Order(1, 5, March(11), "08:00", March(11), "12:00"),
                                 Order(2, 5, March(11), "12:00", March(11), "16:00")};
        add("two orders share the slot at noon", s,
            {{1, "Menge", 10},
             {1, "Dispo", -2},
             {1, "StatusCl", red},
             {1, "AuftragNormal", 10},
             {1, "items", 2},
             {0, "Dispo", 8},
             {0, "StatusCl", green},
             {2, "items", 0}});
    }
    {
        DispoScenario s = Scenario(March(11), March(11), March(1), 8);
        s.movements.positions = {Order(1, 5, March(11), "08:00", March(11), "11:30"),
                                 Order(2, 5, March(11), "12:00", March(11), "16:00")};
        add("bounds are inclusive: 11:30 end meets 12:00 start on the only day", s,
            {{0, "Menge", 10}, {0, "Dispo", -2}});
    }
    {
        // With an 11:00 end and a 12:00 start the orders never share a slot: peak 5 and Dispo 8 -
        // 5 = 3, though both are still items of day 1.
        DispoScenario s = Scenario(March(10), March(12), March(1), 8);
        s.movements.positions = {Order(1, 5, March(11), "08:00", March(11), "11:00"),
                                 Order(2, 5, March(11), "12:00", March(11), "16:00")};
        add("an hour apart the orders never overlap", s, {{1, "Menge", 5}, {1, "Dispo", 3}, {1, "items", 2}});
    }
    {
        // Running from 20:00 on March(10) to 06:00 on March(12) covers every slot of March(11):
        // Menge 4 and Dispo 4 - 4 = 0, yellow.
        DispoScenario s = Scenario(March(10), March(12), March(1), 4);
        s.movements.positions = {Order(1, 4, March(10), "20:00", March(12), "06:00")};
        add("an order spanning the whole day fills every slot", s,
            {{1, "Menge", 4}, {1, "Dispo", 0}, {1, "StatusCl", yellow}});
    }
    // One case per start time on March(5), the period's last day at index 4; only the 23:30 start
    // makes the order an item there.
    for (const auto& [start, counts] : {std::pair{"23:45", false}, std::pair{"23:30", true}}) {
        DispoScenario s = Scenario(March(1), March(5), March(1), 10);
        s.movements.positions = {Order(1, 5, March(5), start, March(7), "10:00")};
        add(counts ? "a 23:30 start counts on the period's last day"
                   : "a 23:45 start (23:59 after rounding) does not count on the period's last day",
            s, {{4, "items", counts ? 1.0 : 0.0}, {4, "Menge", counts ? 5.0 : 0.0}});
    }
    {
        DispoScenario s = Scenario(March(1), March(10), March(1), 10);
        s.movements.positions = {Order(1, 5, March(5), "23:45", March(7), "10:00")};
        add("a 23:45 start counts on a middle day but occupies no slot before 23:59", s,
            {{4, "items", 1}, {4, "item0.ZeitVon", kTime2359Ms}, {4, "Menge", 0}, {5, "Menge", 5}});
    }
    {
        // 23:30 is (23 × 60 + 30) × 60 × 1000 = 84,600,000 ms after midnight.
        DispoScenario s = Scenario(March(1), March(10), March(1), 10);
        s.movements.positions = {Order(1, 5, March(5), "23:30", March(7), "10:00")};
        add("a 23:30 start occupies the last slot of a middle day", s,
            {{4, "items", 1}, {4, "item0.ZeitVon", (23 * 60 + 30) * 60 * 1000}, {4, "Menge", 5}});
    }
    // Issued 3 from March(3) to March(7), with today March(10) at index 9. With 1 returned, 3 - 1
    // = 2 stay out, so the item reaches today with Menge 2 and Dispo 10 - 2 = 8, and index 10 is
    // empty. With all 3 returned, it ends on March(7).
    for (const double returned : {1.0, 3.0}) {
        DispoScenario s = Scenario(March(1), March(15), March(10), 10);
        PositionRow issued = Order(1, 3, March(3), "08:00", March(7), "18:00");
        issued.STATUSNR = 1;
        issued.AKTAUSGMENGE = 3;
        issued.BISHRUECKMENGE = returned;
        s.movements.positions = {issued};
        if (returned == 1)
            add("an overdue issued position counts its missing pieces up to today", s,
                {{1, "items", 0},
                 {2, "AktivNormal", 2},
                 {6, "Menge", 2},
                 {9, "Menge", 2},
                 {9, "item0.DatumBis", 9},
                 {9, "Dispo", 8},
                 {10, "items", 0},
                 {10, "Menge", 0}});
        else
            add("an issued position whose pieces are all back is not extended", s,
                {{6, "items", 1}, {6, "Menge", 0}, {7, "items", 0}});
    }
    {
        // Today, March(6), is the end day of the order with pieces out, so it keeps its 10:00 end
        // (36,000,000 ms). The peak of 5 comes from order 2 alone at 12:00.
        DispoScenario s = Scenario(March(1), March(10), March(6), 10);
        PositionRow out = Order(1, 3, March(4), "08:00", March(6), "10:00");
        out.AKTAUSGMENGE = 3;
        s.movements.positions = {out, Order(2, 5, March(6), "12:00", March(6), "16:00")};
        add("pieces still out on the last day itself are not extended", s,
            {{5, "item0.ZeitBis", 10 * 3600 * 1000}, {5, "Menge", 5}, {6, "items", 0}});
    }
    {
        // Status 2 with 2 issued and 1 returned: after its end on March(5) it keeps 4 - 1 = 3
        // until today, March(8) at index 7, and index 8 is empty.
        DispoScenario s = Scenario(March(1), March(10), March(8), 10);
        PositionRow order = Order(1, 4, March(2), "08:00", March(5), "18:00");
        order.AKTAUSGMENGE = 2;
        order.BISHRUECKMENGE = 1;
        s.movements.positions = {order};
        add("an order past its end that is not active keeps booking minus returned, until today", s,
            {{6, "AuftragNormal", 3}, {6, "Menge", 3}, {7, "item0.DatumBis", 7}, {8, "items", 0}});
    }
    {
        // Booking 4 + reserve 1 - outside 2 = 3, so Dispo is 10 - 3 = 7. With 5 issued and 1
        // returned, the position then occupies 5 - 1 = 4.
        DispoScenario s = Scenario(March(1), March(3), March(1), 10);
        PositionRow row = Order(1, 4, March(1), "08:00", March(3), "18:00");
        row.PRIO = 1;
        row.RESERVEMENGE = 1;
        row.FREMDMENGE = 2;
        s.movements.positions = {row};
        add("booking plus reserve minus outside pieces", s,
            {{1, "AuftragHoch", 3}, {1, "Menge", 3}, {1, "dbFremd", 2}, {1, "Dispo", 7}});
        row.AKTAUSGMENGE = 5;
        row.BISHRUECKMENGE = 1;
        s.movements.positions = {row};
        add("more issued than booked occupies the pieces still out", s,
            {{1, "AuftragHoch", 4}, {1, "Menge", 4}});
    }
    {
        // Row 1 has outside 1 + transfer 1 = 2 and occupies 4 - 2 = 2. Row 2 has outside 1 only
        // and occupies 4 - 1 = 3. So dbFremd is 2 + 1 = 3 and Menge is 2 + 3 = 5.
        DispoScenario s = Scenario(March(1), March(3), March(1), 10);
        PositionRow row = Order(1, 4, March(1), "08:00", March(3), "18:00");
        row.FREMDMENGE = 1;
        row.TransferMenge = 1;
        PositionRow second = row;
        second.AUFTRNR = 2;
        second.TransferMenge = -3; // only a positive transfer adds to the outside pieces
        s.movements.positions = {row, second};
        // Each row adds its pieces plus the outside pieces counted so far that day: (2 + 2) + (3 + 3).
        add("the scale sum adds the running outside sum per row", s,
            {{1, "dbFremd", 3}, {1, "Menge", 5}, {0, "largestScaleSum", 10}});
    }
    {
        // An open repair entered March(2) (index 1) and due March(4), with today March(8) (index
        // 7). It counts 1 on indices 1 to 7, giving Dispo 9, and stops on index 8.
        DispoScenario s = Scenario(March(1), March(12), March(8), 10);
        RepairRow repair;
        repair.REPNR = 501;
        repair.STATUSNR = 1;
        repair.LFDNR = 4;
        repair.ERFDAT = March(2);
        repair.FERTIGSOLLDAT = March(4);
        s.movements.repairs = {repair};
        add("an open workshop order past its planned completion lasts until today", s,
            {{0, "Repar", 0},
             {1, "Repar", 1},
             {1, "Menge", 1},
             {7, "Repar", 1},
             {7, "Dispo", 9},
             {8, "Repar", 0}});
        // With a completion on March(5), index 4, it ends there, before today.
        s.movements.repairs[0].FERTIGISTDAT = March(5);
        add("a finished workshop order ends on its completion day", s,
            {{4, "Repar", 1}, {5, "Repar", 0}, {7, "Repar", 0}});
    }
    {
        // In the period March(8) to March(12), the planned completion March(10) is index 2. The
        // production shows from index 3, adding 8 to its own figures while Dispo stays at the
        // stock of 5 and Menge stays 0.
        DispoScenario s = Scenario(March(8), March(12), March(1), 5);
        s.request.productionSums = true;
        ProductionRow production;
        production.AUFTRNR = 8001;
        production.STATUSNR = 1;
        production.BEGINNSOLLDAT = March(5);
        production.FERTIGSOLLDAT = March(10);
        production.MENGESOLL = 6;
        production.MENGEFERTIG = 2;
        production.VERP_EINHEIT = 2;
        s.movements.productions = {production};
        add("a production counts from the day after its planned completion", s,
            {{2, "MengeInFertigung", 0},
             {2, "items", 0},
             {3, "MengeInFertigung", 8},
             {3, "MengeGefertigtSoll", 8},
             {3, "MengeAnzeigeFertigung", 8},
             {3, "Dispo", 5},
             {3, "Menge", 0},
             {3, "items", 1}});
        s.request.productionSums = false;
        add("productions are ignored without their sum row", s,
            {{3, "MengeInFertigung", 0}, {3, "items", 0}});
    }
    {
        // The period starts at QDate(2024, 2, 29), so the due day March(1) is index 1. The
        // purchase shows 10 ordered - 4 delivered = 6 on indices 1 to 91 and nothing on 92, while
        // Dispo stays 5.
        DispoScenario s = Scenario(QDate(2024, 2, 29), QDate(2024, 5, 31), March(1), 5);
        s.request.purchaseSums = true;
        PurchaseRow purchase;
        purchase.BESTNR = 3001;
        purchase.STATUSNR = 2;
        purchase.AUFTRMENGE = 10;
        purchase.BISHLIEFERMENGE = 4;
        purchase.LIEFERSOLLDAT = March(1);
        s.movements.purchases = {purchase};
        add("a purchase counts on its due day and the 90 days after", s,
            {{0, "MengeBestellt", 0},
             {1, "MengeBestellt", 6},
             {1, "items", 1},
             {1, "item0.Menge", 0},
             {1, "Dispo", 5},
             {91, "MengeBestellt", 6},
             {92, "MengeBestellt", 0}});
        // A production start of March(20), index 20, ends the purchase on index 19.
        s.movements.purchases[0].productionStart = March(20);
        add("a purchase stops counting when its production begins", s,
            {{19, "MengeBestellt", 6}, {20, "MengeBestellt", 0}, {20, "items", 0}});
    }
    {
        // Seen from ZENT over March(3) to March(6), the send of 5 takes 5 on indices 0 to 2,
        // giving Dispo 10 - 5 = 5, and nothing on March(6), its last day.
        DispoScenario s = Scenario(March(3), March(6), March(1), 10);
        s.request.transports = true;
        s.request.branch = kZent;
        s.movements.positions = {Transport(1001, kZent, kNord, kZent, 5, 0, 0, 0, March(3), March(6))};
        add("a send order takes its pieces from the first branch except on its last day", s,
            {{0, "Transport", 5},
             {0, "Dispo", 5},
             {0, "Transport_TRANS_FILIALE", 5},
             {0, "Menge", 0},
             {0, "items", 1},
             {0, "item0.Menge", 0},
             {2, "Transport", 5},
             {2, "Dispo", 5},
             {3, "Transport", 0},
             {3, "Dispo", 10},
             {3, "items", 0}});
        s.request.branch = kNord;
        add("the same send order never counts at the second branch", s,
            {{0, "items", 0}, {0, "Dispo", 10}, {2, "Transport", 0}});
        s.request.branch = kZent;
        // Quantity 2 with 5 sent gives Transport 2 - 5 = -3 and Dispo 10 - 3 = 7.
        s.movements.positions = {Transport(1001, kZent, kNord, kZent, 2, 5, 0, 0, March(3), March(6))};
        add("a negative transport quantity lowers the availability by its size", s,
            {{0, "Transport", -3}, {0, "Dispo", 7}});
    }
    {
        // 5 to come minus 2 delivered = 3 added at NORD: Dispo is 13 on indices 0 to 2 and 10 on
        // the last day.
        DispoScenario s = Scenario(March(3), March(6), March(1), 10);
        s.request.transports = true;
        s.request.branch = kNord;
        s.movements.positions = {Transport(1002, kZent, kNord, kNord, 5, 0, 2, 0, March(3), March(6))};
        add("a receive order at the selected branch adds the pieces still to come", s,
            {{0, "Dispo", 13},
             {0, "Transport", 0},
             {0, "Transport_FILIALE_ANKUNFT", 3},
             {2, "Dispo", 13},
             {3, "Dispo", 10},
             {3, "items", 0}});
    }
    {
        // Sent 5 and delivered 2, ending March(5) before today March(8): its end moves to today,
        // index 5, so Dispo 13 holds through index 4 and index 5 has no item.
        DispoScenario s = Scenario(March(3), March(10), March(8), 10);
        s.request.transports = true;
        s.request.branch = kNord;
        s.movements.positions = {Transport(1002, kZent, kNord, kNord, 5, 5, 2, 0, March(3), March(5))};
        add("a receive order with pieces still to be delivered lasts until today", s,
            {{2, "Dispo", 13},
             {4, "Dispo", 13},
             {4, "item0.DatumBis", 5},
             {5, "Dispo", 10},
             {5, "items", 0}});
    }
    {
        // A return of 4 with 1 delivered leaves 4 - 1 = 3 on its way, so Dispo is 13 on indices 0
        // to 2.
        DispoScenario s = Scenario(March(3), March(6), March(1), 10);
        s.request.transports = true;
        s.request.branch = kZent;
        s.movements.positions = {Transport(1004, kZent, kNord, kZent, 4, 4, 1, 0, March(3), March(6))};
        add("a return receive order at the first branch adds what is still on its way back", s,
            {{0, "Dispo", 13}, {0, "Transport", 0}, {2, "Dispo", 13}, {3, "Dispo", 10}, {3, "items", 0}});
    }
    {
        // Two receives of 5 - 2 = 3 and 4 - 2 = 2 give Dispo 10 + 3 + 2 = 15.
        DispoScenario s = Scenario(March(3), March(6), March(1), 10);
        s.request.transports = true;
        s.request.branch = kNord;
        s.movements.positions = {Transport(1002, kZent, kNord, kNord, 5, 0, 2, 0, March(3), March(6)),
                                 Transport(1002, kZent, kNord, kNord, 4, 0, 2, 0, March(3), March(6))};
        // The arrivals field adds the running arrival sum after each row: 3, then 3 + 2.
        add("arrivals at the selected branch add up the running arrival sum", s,
            {{0, "Dispo", 15}, {0, "Transport_FILIALE_ANKUNFT", 8}});
    }
    {
        // The position is at ZENT, seen from NORD with 2 issued there, so Dispo is 10 - 2 = 8.
        DispoScenario s = Scenario(March(3), March(6), March(1), 10);
        s.request.transports = true;
        s.request.branch = kNord;
        s.movements.positions = {Transport(1004, kZent, kNord, kZent, 4, 4, 1, 2, March(3), March(6))};
        add("a return receive order seen from the second branch takes what was issued there", s,
            {{0, "Dispo", 8}, {0, "Transport", 0}, {0, "largestScaleSum", 4}, {3, "items", 0}});
        // A return send at NORD with 1 issued there gives Dispo 10 - 1 = 9 on indices 0 to 2 and
        // 10 on the last day, where it is still an item.
        s.movements.positions = {Transport(1003, kZent, kNord, kNord, 4, 3, 0, 1, March(3), March(6))};
        add("a return send order at the second branch takes what was issued there except on its last day", s,
            {{0, "Dispo", 9}, {0, "Transport", 0}, {2, "Dispo", 9}, {3, "Dispo", 10}, {3, "items", 1}});
    }
    // A return send of 4 with 1 sent at NORD, seen from ZENT, gives Transport 4 - 1 = 3 and Dispo
    // 7. On March(6), its last day at index 3, it counts only with the 08:00 end.
    for (const auto& [timeTo, countsOnLastDay] : {std::pair{"00:00", false}, std::pair{"08:00", true}}) {
        DispoScenario s = Scenario(March(3), March(8), March(1), 10);
        s.request.transports = true;
        s.request.branch = kZent;
        s.movements.positions = {
            Transport(1003, kZent, kNord, kNord, 4, 1, 0, 0, March(3), March(6), timeTo)};
        add(countsOnLastDay ? "a return send order ending after midnight counts on its last day"
                            : "a return send order ending at midnight does not count on its last day",
            s,
            {{0, "Transport", 3},
             {0, "Transport_TRANS_FILIALE", 3},
             {0, "Dispo", 7},
             {3, "items", countsOnLastDay ? 1.0 : 0.0},
             {3, "Transport", countsOnLastDay ? 3.0 : 0.0},
             {4, "items", 0}});
    }
    // from.daysTo(to) + 1 is 0 here, so there are no days and no expectations.
    add("a period starting after its end has no days", Scenario(March(5), March(4), March(1), 10), {});
    return cases;
}

// Each edge case must give equal tables from both engines, and each engine must give the right
// number of dated days and every listed figure.
TEST(EngineComparison, EdgeScenariosAgreeAndGiveTheKnownFigures)
{
    const std::unique_ptr<DispoEngine> reference = MakeReferenceEngine();
    const std::unique_ptr<DispoEngine> production = MakeProductionEngine();
    for (const EdgeCase& edge : EdgeCases()) {
        SCOPED_TRACE(edge.name);
        const EngineRun a = Compute(*reference, edge.scenario);
        const EngineRun b = Compute(*production, edge.scenario);
        EXPECT_EQ(TableDifferences(a, b), "");
        const DispoRequest& request = edge.scenario.request;
        // Days from start to end inclusive, never below zero: March(10) to March(12) gives 3, and
        // March(5) to March(4) gives -1 + 1 = 0.
        const std::size_t days =
            static_cast<std::size_t>(std::max<qint64>(0, request.from.daysTo(request.to) + 1));
        // Pointers to the runs, so the loop does not copy them.
        for (const auto& [engine, run] : {std::pair{"reference", &a}, std::pair{"production", &b}}) {
            // A failure here ends the whole test, skipping the cases after this one.
            ASSERT_EQ(run->table.days.size(), days) << engine;
            for (std::size_t k = 0; k < days; ++k)
                EXPECT_EQ(run->table.days[k].Datum, request.from.addDays(static_cast<qint64>(k))) << engine;
            for (const Expectation& expectation : edge.expectations)
                EXPECT_EQ(Figure(run->table, request, expectation), expectation.value)
                    << engine << ", day " << expectation.day << ", " << expectation.field;
        }
    }
}

} // namespace
