/*
 * Drives the task list, the step progressor and the clock by hand, one update or tick at a time,
 * and checks the state after each. No real time passes: ticks carry their own milliseconds, and
 * the clock reads a wall clock that the test sets. The progressor and the clock also log, and
 * those lines are compared as part of their behaviour.
 */
#include <gmock/gmock.h>

#include "kavrel/clock.h"
#include "kavrel/progressor.h"
#include "kavrel/task_manager.h"
#include "runtime/wall_clock.h"
#include "support/kavrel/log_messages.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TaskList, AnUpdateCountsFinishedTasksAndStartsAtMostOne) {
    // A task is done either when its function returns true or when it calls finish() on itself, as
    // the next one does.
    const auto atOnce = [](Task&) { return true; };
    const auto finishesItself = [](Task& task) {
        task.finish();
        return false;
    };
    TaskManager tasks;
    tasks.pushTask(Task("a", atOnce), Task("b", finishesItself), Task("c", atOnce));

    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        tasks.update();
        // Each update first counts the task that finished and then starts the next. The first
        // starts a and counts nothing, "0a"; the fourth counts c and finds no more to start, so
        // the name is empty.
        seen.push_back(std::to_string(tasks.countCompleteTasks()) + tasks.getCurrentTaskName());
    }
    EXPECT_THAT(seen, ElementsAre("0a", "1b", "2c", "3", "3"));
}

TEST(TaskList, ARunningTaskBlocksUntilItIsFinishedOrRepeated) {
    std::vector<Task*> started;
    const Task waiting([&](Task& task) {
        started.push_back(&task);
        return false;
    });
    TaskManager tasks;
    tasks.pushTask(waiting);
    tasks.update();
    // Fifty more tasks join while the first one runs. The pointer it noted must stay valid through
    // this growth, because it is used again below.
    for (int i = 0; i < 50; ++i) tasks.pushTask(waiting);
    tasks.update();
    ASSERT_EQ(started.size(), 1u);

    started[0]->repear();
    tasks.update();
    started[0]->finish();
    tasks.update();
    // repear() started the same task a second time; after finish() the next one in the list had
    // its turn.
    EXPECT_THAT(started, ElementsAre(started[0], started[0], testing::Ne(started[0])));
    EXPECT_EQ(tasks.countCompleteTasks(), 1);
}

struct ProgressorTest : testing::Test {
    ProgressorTest() { progressor.init(steps, 3, 100); }

    const support::LogCapture log;
    const ProgressStep steps[3] = {{[] { return 1; }}, {[] { return 2; }}, {[] { return 3; }}};
    Progressor progressor;
};

TEST_F(ProgressorTest, StartsEachStepOnceAndShowsItsShare) {
    // No step has been started yet, so there is nothing to move on from.
    EXPECT_FALSE(progressor.next());
    // A tick that starts a step returns the result of its function; while the step runs, ticks
    // return 0.
    EXPECT_EQ(progressor.tick(0), 1);
    EXPECT_EQ(progressor.tick(50), 0);
    // Steps count from 1 and each lasts 100: (1 + 50/100) / 3 = 0.5. However long the step takes,
    // its share stops at (1 + 1) / 3.
    EXPECT_FLOAT_EQ(progressor.getProgress(), 0.5f);
    progressor.tick(UINT32_MAX);
    EXPECT_FLOAT_EQ(progressor.getProgress(), 2.0f / 3);

    for (const int result : {2, 3, 0}) {
        EXPECT_TRUE(progressor.next());
        EXPECT_EQ(progressor.tick(10), result);
    }
    // Past the last step the number is 4, so the progress goes beyond 1.
    EXPECT_FLOAT_EQ(progressor.getProgress(), 4.0f / 3);
}

TEST_F(ProgressorTest, RetriesAfterTheDelayAndLogsTenAttempts) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        progressor.retryDelayed(500);
        // 200 and 400 are still short of the 500 asked for; at 600 the step starts again and
        // returns its 1.
        EXPECT_THAT((std::vector{progressor.tick(200), progressor.tick(200), progressor.tick(200)}),
                    ElementsAre(0, 0, 1));
    }
    const auto lines = support::messages(log);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "Step 1, attempt 9");
    EXPECT_EQ(lines[9], "Step 1, attempt 10 (too many attempts, will stop logging)");
}

TEST(Clock, FollowsTheWallClockForwardOnlyAndNotWhileSuspended) {
    const support::LogCapture log;
    Clock clock;
    const auto updateAt = [&](std::chrono::milliseconds now) {
        runtime::setWallClock(now);
        time_update(clock);
    };
    time_init(clock);
    clock.timeScale = 0.5f;
    updateAt(10s);
    updateAt(13s);
    updateAt(8s);
    time_suspend(clock);
    updateAt(20s);
    // The first update sets the starting point, the second adds 3 seconds, the step back adds
    // nothing, and the suspended one is not counted.
    EXPECT_EQ(clock.totalMillis, 3000u);

    time_resume(clock);
    updateAt(21s);
    // On resuming, the total jumps from 3000 to 20000, and one more second makes 21. Game time
    // leaves out the pause and runs at half speed: 3000 / 2 + 1000 / 2 = 2000.
    EXPECT_EQ(clock.totalSeconds, 21u);
    EXPECT_EQ(clock.gameMillis, 2000u);
    EXPECT_THAT(support::messages(log),
                ElementsAre("TIME INIT", "NEGATIVE DT_MS! -5000 (8000 - 13000)", "Suspending clock: 3000 ms (stamp: 3)",
                            "Resuming clock: 20000 ms (stamp: 20), diff: 17 sec, 12 sec unix"));
}

}  // namespace
}  // namespace game
