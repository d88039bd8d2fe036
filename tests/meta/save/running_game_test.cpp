// What the Java side and the migrations do to the running game.
#include <gmock/gmock.h>

#include <future>

#include "meta/game.h"
#include "meta/native_entry_points.h"
#include "meta/save/migrations.h"
#include "meta/save/save_bytes.h"
#include "runtime/main_thread.h"
#include "support/host/fake_host.h"
#include "support/meta/saved_states.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

struct RunningGame : testing::Test {
    // The fetch runs on a worker while this thread plays the main thread: it waits for a queued
    // task, runs it, and only then calls get(). With get() first, both threads could wait for each
    // other.
    static std::string fetchedByAnotherThread() {
        auto bytes = std::async(std::launch::async, &native::getStateData);
        runtime::waitForMainThreadTask(std::chrono::seconds(10));
        runtime::runMainThreadTasks();
        return bytes.get();
    }

    support::LogCapture log;
    Game& game = Game::getInstance();
};

TEST_F(RunningGame, GivesNoBytesUntilItHasLoaded) {
    game.loadAsync(nullptr);
    EXPECT_EQ(fetchedByAnotherThread(), "");

    // This answer ends the load begun above, so the second fetch can give bytes.
    native::setStateData(toSaveBytes(support::savedState(3, 7)));
    DataGame fetched;
    ASSERT_EQ(readSaveBytes(fetchedByAnotherThread(), fetched), kDataOk);
    EXPECT_EQ(support::markOf(fetched), 7u);
    EXPECT_EQ(calc_weight(fetched), 3u);
}

TEST_F(RunningGame, KeepsTheLatestReferrerCutAtACharacter) {
    const std::string fits(127, 'a');
    support::onAnotherThread([&] {
        native::onGetReferrel("first");
        // "я" takes two bytes in UTF-8, so the text has 127 + 2 = 129 bytes. The whole letter must
        // go, not half of it.
        native::onGetReferrel(fits + "я");
    });
    support::drainMainThread();
    EXPECT_EQ(game.getWorld().player.install_referral.str(), fits);
}

TEST_F(RunningGame, AMigrationLeavesItsMarkOnce) {
    DataWorld& world = game.getWorld();
    world.player.id = 9;
    world.collections.migrations.resize(3);
    // The first run adds entry 4 after the three blank ones; the second must find it and add
    // nothing.
    migrate_apply();
    migrate_apply();
    ASSERT_EQ(world.collections.migrations.size(), 4u);
    EXPECT_EQ(world.collections.migrations.back(), (DataMigrate{.id = 4, .player_id = 9, .uid = 0xEEC9B9F}));
}

}  // namespace
}  // namespace game
