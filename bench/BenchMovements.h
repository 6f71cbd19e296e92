/*
 * BenchDice turns a std::mt19937 seeded once into inclusive integer ranges and percent chances,
 * and MakeBenchInput fills a BenchInput from that single BenchDice. The request covers `days` days
 * from 2024-01-01, and today falls days/3 days in. Each loop step rolls 0-99 to choose which of
 * the four DispoMovements lists gets the row. Every field comes from the one engine in a fixed
 * order, so the same days, movementCount and seed give the same input, and adding or reordering
 * any draw shifts every later value.
 */
#pragma once

// Movements of one article for the engine benchmarks: a plausible mix spread over the period, built
// from a fixed seed so every run measures the same input.
#include "core/dispo/DispoEngine.h"

#include <cstdint>
#include <random>

// Everything one engine run needs: the request and movements, plus the disposable stock that
// computeDays takes as a separate argument.
struct BenchInput
{
    DispoRequest request;
    DispoMovements movements;
    double disposableStock = 0;
};

class BenchDice
{
public:
    explicit BenchDice(std::uint32_t seed) : m_engine(seed) {}
    int between(int lo, int hi)
    {
        // Both ends are included because the modulus is the count of values, so between(-30, 557)
        // has 588 outcomes; needs hi >= lo.
        return lo + static_cast<int>(m_engine() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    // Tests one of 100 equally likely values, so chance(5) holds for 0-4, chance(0) never holds
    // and chance(100) always does.
    bool chance(int percent) { return between(0, 99) < percent; }

private:
    std::mt19937 m_engine;
};

// 70 % order positions of 1-30 days, 10 % transports, 5 % workshop orders, 10 % purchases,
// 5 % productions.
inline BenchInput MakeBenchInput(int days, int movementCount, std::uint32_t seed = 20240301)
{
    static const char* const times[] = {"07:00", "08:00", "08:30", "10:00", "12:00",
                                        "14:00", "16:30", "18:00", "20:00", ""};
    static const char* const branches[] = {"ZENT", "NORD", "SUED"};
    BenchDice dice(seed);
    BenchInput input;
    DispoRequest& request = input.request;
    request.artNr = QStringLiteral("BENCH");
    request.from = QDate(2024, 1, 1);
    request.to = request.from.addDays(days - 1);
    request.today = request.from.addDays(days / 3);
    request.branch = QStringLiteral("ZENT");
    request.transports = true;
    request.purchaseSums = true;
    request.productionSums = true;
    // Integer division: 10000 movements give 1260, 100 give 22.
    input.disposableStock = movementCount / 8 + 10;

    const auto someDay = [&](int before, int after) {
        // The offset runs from `before` days ahead of from to `after` days past to; with after 0 a
        // movement may start before the period but never after its last day.
        return request.from.addDays(dice.between(-before, days - 1 + after));
    };
    // The empty tenth entry leaves about one time in ten blank, and ZEITBIS is drawn apart from
    // ZEITVON.
    const auto time = [&]() { return QString::fromLatin1(times[dice.between(0, 9)]); };
    DispoMovements& m = input.movements;
    for (int i = 0; i < movementCount; ++i) {
        const int kind = dice.between(0, 99);
        if (kind < 80) {
            PositionRow row;
            row.AUFTRNR = 10000 + i;
            row.POSNR = dice.between(1, 20);
            row.DATVON = someDay(30, 0);
            row.DATBIS = row.DATVON.addDays(dice.between(0, 29));
            row.ZEITVON = time();
            row.ZEITBIS = time();
            if (kind < 70) {
                static const int statuses[] = {1, 2, 2, 2, 3, 3, 4, 6};
                row.STATUSNR = statuses[dice.between(0, 7)];
                row.PRIO = dice.between(1, 3);
                row.SONDERSTATUS = dice.chance(5) ? 1 : 0;
                row.KENNZMIETEVERKAUF = 1;
                row.AUFTRMENGE = dice.between(1, 20);
                row.RESERVEMENGE = dice.chance(10) ? dice.between(1, 3) : 0;
                row.FREMDMENGE = dice.chance(10) ? dice.between(1, 5) : 0;
                if (row.STATUSNR == 1) {
                    row.AKTAUSGMENGE = row.AUFTRMENGE;
                    row.BISHRUECKMENGE = dice.between(0, static_cast<int>(row.AUFTRMENGE));
                }
                row.FILIALE = QString::fromLatin1(branches[dice.between(0, 2)]);
            } else {
                row.KENNZ3 = 1001 + dice.between(0, 3);
                row.SONDERSTATUS = 1;
                const int first = dice.between(0, 2);
                row.PRODMI = QString::fromLatin1(branches[first]);
                // Adding 1 or 2 modulo 3 always picks another index (first 2 plus 2 gives 1), so
                // BEREINHEIT never equals PRODMI.
                row.BEREINHEIT = QString::fromLatin1(branches[(first + dice.between(1, 2)) % 3]);
                row.FILIALE = row.KENNZ3 == 1001 || row.KENNZ3 == 1004 ? row.PRODMI : row.BEREINHEIT;
                row.AUFTRMENGE = dice.between(1, 20);
                // Each quantity is drawn no higher than the one before, so AUFTRMENGE >=
                // AKTAUSGMENGE >= FAKTOR >= BER_EINHEIT >= 0.
                row.AKTAUSGMENGE = dice.between(0, static_cast<int>(row.AUFTRMENGE));
                row.FAKTOR = dice.between(0, static_cast<int>(row.AKTAUSGMENGE));
                row.BER_EINHEIT = dice.between(0, static_cast<int>(row.FAKTOR));
            }
            m.positions.push_back(row);
        } else if (kind < 85) {
            RepairRow row;
            row.REPNR = 500 + i;
            row.STATUSNR = 1;
            row.LFDNR = dice.between(1, 50);
            row.ERFDAT = someDay(30, 0);
            row.FERTIGSOLLDAT = row.ERFDAT.addDays(dice.between(1, 14));
            // Half the repairs get a finish date, which may lie on ERFDAT itself or past
            // FERTIGSOLLDAT.
            if (dice.chance(50))
                row.FERTIGISTDAT = row.ERFDAT.addDays(dice.between(0, 20));
            m.repairs.push_back(row);
        } else if (kind < 95) {
            PurchaseRow row;
            row.BESTNR = 3000 + i;
            row.STATUSNR = 2;
            row.ID_STRING = QStringLiteral("B%1").arg(i);
            row.AUFTRMENGE = dice.between(1, 50);
            row.BISHLIEFERMENGE = dice.between(0, static_cast<int>(row.AUFTRMENGE));
            // Purchases reach back 90 days before the period, further than the other kinds.
            row.LIEFERSOLLDAT = someDay(90, 0);
            // One purchase in five gets a productionStart 1 to 60 days after its due date.
            if (dice.chance(20))
                row.productionStart = row.LIEFERSOLLDAT.addDays(dice.between(1, 60));
            m.purchases.push_back(row);
        } else {
            ProductionRow row;
            row.AUFTRNR = 8000 + i;
            row.STATUSNR = 1;
            row.BEGINNSOLLDAT = someDay(30, 0);
            row.FERTIGSOLLDAT = row.BEGINNSOLLDAT.addDays(dice.between(1, 20));
            row.VERP_EINHEIT = 1;
            row.MENGESOLL = dice.between(1, 30);
            row.MENGEFERTIG = dice.between(0, static_cast<int>(row.MENGESOLL));
            m.productions.push_back(row);
        }
    }
    return input;
}
