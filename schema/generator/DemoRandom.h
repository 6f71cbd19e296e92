#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

// Seeded random choices. Only the engine's raw output is used (the standard fixes it, unlike the
// distributions), so the same seed gives the same data with every compiler and library as long as
// no expression draws twice (the order of function arguments is not fixed).
class DemoRandom
{
public:
    explicit DemoRandom(std::uint32_t seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high)
    {
        if (high <= low)
            return low;
        return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
    }

    bool percent(int chance) { return between(0, 99) < chance; }

    template <typename T> const T& pick(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

    template <typename T> T pick(std::initializer_list<T> items)
    {
        return items.begin()[between(0, static_cast<int>(items.size()) - 1)];
    }

    // Index chosen by weights.
    int weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = between(0, total - 1);
        int index = 0;
        for (int w : weights) {
            if (roll < w)
                return index;
            roll -= w;
            ++index;
        }
        return index - 1;
    }

    // A text key in the form the suite gives its rows: "{8-4-4-4-12 hex digits}".
    QString idString()
    {
        QString text = QStringLiteral("{");
        for (int group : {8, 4, 4, 4, 12}) {
            if (text.size() > 1)
                text += QLatin1Char('-');
            for (int i = 0; i < group; ++i)
                text += QLatin1Char("0123456789ABCDEF"[m_engine() % 16]);
        }
        return text + QLatin1Char('}');
    }

private:
    std::mt19937 m_engine;
};
