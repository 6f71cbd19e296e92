#pragma once

#include <QString>
#include <cstdint>
#include <random>

// Reproducible random choices for randomized tests: the same seed gives the same data everywhere.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    int between(int lo, int hi)
    {
        return lo + static_cast<int>(m_engine() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    bool chance(int percent) { return between(0, 99) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&values)[N])
    {
        return values[between(0, static_cast<int>(N) - 1)];
    }
    // An SQL text literal of a value without quotes.
    static QString text(const char* value)
    {
        return QLatin1Char('\'') + QLatin1String(value) + QLatin1Char('\'');
    }

private:
    std::mt19937 m_engine;
};
