/*
 * Drives the craft queue through a fixture that is its own listener: a completion is counted and
 * at once answered with another craft of the same recipe. Finished crafts are paid when update
 * runs, so the tests move the clock first and then call update.
 */
#include <gmock/gmock.h>

#include "records/economy/recipes.h"
#include "runtime/wall_clock.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;

struct Crafting : testing::Test, MetaGame, CraftListener {
    Crafting() {
        recipe.cost = {{{kMaterial, 2}}};
        recipe.time_craft_in_sec = 60;
        recipe.reward.proto_id = kGold;
        recipe.reward.amount = 10;
        workshop.setCraftListener(this);
    }

    // Crafting from inside the callback adds to the manager's list while update is still at work
    // on it.
    void onCraftComplete(const ConfRecipe& finished) override {
        ++completions;
        workshop.craft(finished);
    }

    ConfRecipe& recipe = addConfig<ConfRecipe>("@recipe");
    CraftManager& workshop = state().getCraft();
    int completions = 0;
};

TEST_F(Crafting, PaysOnceWhenTheTimeIsUp) {
    // Three units cover one craft of two. The unit left over makes the second call fail, and the
    // listener's attempt too, so the list ends empty.
    hold(kMaterial, 3);
    EXPECT_TRUE(workshop.craft(recipe));
    EXPECT_FALSE(workshop.craft(recipe));
    EXPECT_EQ(held(kMaterial), 1u);

    wait(59);
    workshop.update();
    EXPECT_EQ(get_time_till_end(&workshop.getAll().at(0)), 1u);
    wait(1);
    workshop.update();
    workshop.update();
    EXPECT_EQ(held(kGold), 10u);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(workshop.getAll().empty());
}

TEST_F(Crafting, KeepsACraftOfAnUnknownRecipeAndOneThatTheListenerStarts) {
    recipe.time_craft_in_sec = 0;
    hold(kMaterial, 4);
    // Four units pay for this craft and the listener's. The latter takes no time, yet waits for a
    // later update.
    workshop.setAll({{.proto_id = configId("@missing")}});
    workshop.craft(recipe);
    workshop.update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(workshop.getAll().size(), 2u);
}

TEST_F(Crafting, AClockSetBackDoesNotFinishACraft) {
    hold(kMaterial, 2);
    workshop.craft(recipe);
    // The start now lies ten seconds ahead, and the remaining time must stay at 60 instead of
    // growing to 70.
    runtime::advanceWallClock(-std::chrono::seconds(10));
    EXPECT_EQ(get_progress(&workshop.getAll().at(0)), 0u);
    EXPECT_EQ(get_time_till_end(&workshop.getAll().at(0)), 60u);
    workshop.update();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(held(kGold), 0u);
}

}  // namespace
}  // namespace game
