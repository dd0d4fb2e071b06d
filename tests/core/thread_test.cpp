#include "core/thread.h"

#include <gtest/gtest.h>

namespace {

struct Sleeper : kiv_common::Thread {
    ~Sleeper() override { Stop(true); }
    void OnBegin() override { ++begun; }
    void OnEnd() override { ++ended; }
    void RunOnce() override
    {
        if (throws)
            throw std::runtime_error("broken");
        SleepUntilWoken();
    }

    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
    std::atomic<bool> throws = false;
};

TEST(Thread, AStopHoldsHoweverEarlyAndAStartAfterItAlwaysRuns)
{
    Sleeper sleeper;
    for (int round = 1; round <= 100; ++round) {
        sleeper.Start();
        sleeper.Stop(false);
        sleeper.Start();
        sleeper.Start();
        ASSERT_TRUE(sleeper.IsRunning());
        sleeper.Stop(true);
        ASSERT_EQ(sleeper.begun, 2 * round);
        ASSERT_EQ(sleeper.ended, 2 * round);
    }
}

TEST(Thread, AnExceptionEndsTheWorkerWithoutItsLastStep)
{
    Sleeper sleeper;
    sleeper.throws = true;
    sleeper.Start();
    sleeper.Join();
    EXPECT_FALSE(sleeper.IsRunning());
    EXPECT_EQ(sleeper.ended, 0);
}

} // namespace
