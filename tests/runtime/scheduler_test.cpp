/*
 * Drives a Scheduler by hand, one update() per frame, to pin down what callbacks may do to the
 * schedule while it runs. Callbacks are filed under the address of a target, for which the
 * fixture's three ints serve, and leave letters in a shared string that shows their order.
 */
#include "runtime/scheduler.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;

struct Scheduling : testing::Test {
    Scheduler scheduler;
    int a = 0, b = 0, c = 0;
    std::string calls;

    Scheduler::Callback note(char letter) {
        return [this, letter](float) { calls += letter; };
    }
};

TEST_F(Scheduling, ACallbackMayChangeTheScheduleAndOutlivesItsOwnRemoval) {
    auto held = std::make_shared<char>('a');
    const std::weak_ptr<char> watched = held;
    // The callback owns the letter alone and still reads it after unscheduling itself, so the
    // scheduler must keep it alive until it returns. "b" is removed before its turn, and "c" waits
    // for the next update.
    scheduler.scheduleUpdate(&a, [this, letter = std::move(held)](float) {
        scheduler.unscheduleAll(&a);
        scheduler.unscheduleUpdate(&b);
        scheduler.scheduleUpdate(&c, note('c'));
        calls += *letter;
    });
    scheduler.scheduleUpdate(&b, note('b'));

    scheduler.update(1);
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(watched.expired());
    scheduler.update(1);
    EXPECT_EQ(calls, "ac");
}

TEST_F(Scheduling, ARepeatingTimerKeepsItsBeatAndFiresOnceInALongFrame) {
    std::vector<float> elapsed;
    scheduler.scheduleRepeating(&a, "beat", 1, [&](float seconds) { elapsed.push_back(seconds); });
    for (float frame : {0.75f, 0.75f, 0.5f, 10.f}) scheduler.update(frame);
    // The first two frames add up to 1.5, which fires and carries 0.5 over; 0.5 more completes the
    // next beat. The frame of 10 fires once, not ten times.
    EXPECT_THAT(elapsed, ElementsAre(1.5f, 0.5f, 10.f));
}

TEST_F(Scheduling, AOneShotWaitsWhilePausedAndMayArmItsKeyAgain) {
    const auto armAgain = [this](float) {
        EXPECT_FALSE(scheduler.isScheduled(&a, "key"));
        scheduler.scheduleOnce(&a, "key", 0, note('2'));
        calls += '1';
    };
    scheduler.scheduleOnce(&a, "key", 1, note('x'), true);
    // Using the key again replaces the first callback, so "x" is not heard. The last argument
    // starts the timer paused, and the 5 seconds below do not count towards it.
    scheduler.scheduleOnce(&a, "key", 1, armAgain, true);
    scheduler.update(5);
    EXPECT_EQ(calls, "");

    scheduler.setPaused(&a, false);
    for (int frame = 0; frame < 5; ++frame) scheduler.update(0.5f);
    EXPECT_EQ(calls, "12");
}

}  // namespace
}  // namespace runtime
