#include "server/LongPeriodGate.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Two long periods are computed at once; a third waits for its turn, and one more than the service admits
// is refused at once instead of tying up another worker.
TEST(LongPeriodGate, TwoAreComputedOthersWaitTheRestAreRefused)
{
    LongPeriodGate& gate = LongPeriodGate::instance();
    gate.setAdmitted(3);
    ASSERT_TRUE(gate.enter());
    ASSERT_TRUE(gate.enter());
    bool third = false;
    std::thread waiting([&] { third = gate.enter(); });
    while (gate.waiting() == 0)
        std::this_thread::yield();
    EXPECT_FALSE(gate.enter()) << "a fourth is admitted";
    gate.leave();
    waiting.join();
    EXPECT_TRUE(third);
    EXPECT_EQ(gate.waiting(), 0);
    gate.leave();
    EXPECT_TRUE(gate.enter()) << "a place that was left is free again";
    gate.leave();
    gate.leave();
    gate.setAdmitted(LongPeriodGate::kComputedAtOnce);
}

} // namespace
