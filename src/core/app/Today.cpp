#include "core/app/Today.h"

#include <atomic>

namespace {

// Julian day; 0 (no valid date this program handles) for "not pinned". Read by background threads too.
std::atomic<qint64> g_pinnedDay = 0;

} // namespace

QDate Today()
{
    const qint64 pinned = g_pinnedDay.load(std::memory_order_relaxed);
    return pinned != 0 ? QDate::fromJulianDay(pinned) : QDate::currentDate();
}

void PinToday(const QDate& day)
{
    g_pinnedDay.store(day.isValid() ? day.toJulianDay() : 0, std::memory_order_relaxed);
}
