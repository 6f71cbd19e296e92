/*
 * Admits long requests through one process-wide gate: enter counts a request as inside, or refuses
 * it once the admitted number are inside, then blocks until fewer than kComputedAtOnce are
 * computing. leave undoes both counts and wakes one waiter.
 */
#include "server/LongPeriodGate.h"

#include <algorithm>
#include <malloc.h>

LongPeriodGate& LongPeriodGate::instance()
{
    static LongPeriodGate gate;
    return gate;
}

void LongPeriodGate::setAdmitted(int admitted)
{
    const std::lock_guard lock(m_mutex);
    // This never goes below the computed-at-once count, so setAdmitted(1) still admits two.
    m_admitted = std::max(admitted, kComputedAtOnce);
}

bool LongPeriodGate::enter()
{
    std::unique_lock lock(m_mutex);
    if (m_inside >= m_admitted)
        return false;
    ++m_inside;
    m_turn.wait(lock, [this] { return m_running < kComputedAtOnce; });
    ++m_running;
    return true;
}

void LongPeriodGate::leave()
{
    {
        const std::lock_guard lock(m_mutex);
        --m_running;
        --m_inside;
    }
    m_turn.notify_one();
}

int LongPeriodGate::waiting()
{
    const std::lock_guard lock(m_mutex);
    return m_inside - m_running;
}

LongPeriodTurn::~LongPeriodTurn()
{
    if (!m_entered)
        return;
    LongPeriodGate::instance().leave();
    // What the long period took goes back to the system instead of staying with this thread's arena.
    ::malloc_trim(0);
}
