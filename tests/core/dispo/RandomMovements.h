#pragma once

#include "core/dispo/DispoEngine.h"

#include <cstdint>
#include <string>

// One complete input of the day computation.
struct DispoScenario
{
    DispoRequest request;
    DispoMovements movements;
    double disposableStock = 0;
};

// The same seed gives the same scenario on every platform: only std::mt19937's raw output is used,
// never the standard distributions, whose results differ between standard libraries.
DispoScenario RandomDispoScenario(std::uint32_t seed);

// Every input value, one row per line, for reproducing a failure by hand.
std::string DescribeScenario(const DispoScenario& scenario);
