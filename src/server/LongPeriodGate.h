#pragma once

#include <condition_variable>
#include <mutex>

// A long period costs memory in proportion while it is computed (a hundred years' day table: about 100 MB).
// Only a few are computed at once, and only so many may wait for their turn, so that the other workers stay
// free for everybody else's short requests. Shared by all workers.
class LongPeriodGate
{
public:
    static constexpr int kLongDays = 366; // from this many days on, a period is long
    static constexpr int kComputedAtOnce = 2;

    static LongPeriodGate& instance();
    // How many long requests may be in the service at once, computed or waiting (at least the computed).
    void setAdmitted(int admitted);

    // A long request's turn: waits while others are computed; refused (false) when enough wait already.
    bool enter();
    void leave();
    int waiting();

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    int m_admitted = kComputedAtOnce;
    int m_inside = 0;  // admitted: computed or waiting
    int m_running = 0; // computed
};

// A long request's place in the gate for its lifetime; whether it got one.
class LongPeriodTurn
{
public:
    LongPeriodTurn() : m_entered(LongPeriodGate::instance().enter()) {}
    ~LongPeriodTurn();
    LongPeriodTurn(const LongPeriodTurn&) = delete;
    LongPeriodTurn& operator=(const LongPeriodTurn&) = delete;

    bool entered() const { return m_entered; }

private:
    bool m_entered;
};
