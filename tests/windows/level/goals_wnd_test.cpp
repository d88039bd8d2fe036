/*
 * Opens the card that lists a level's goals before play and checks its slots, its timed start and
 * its start by tap. The fixture builds the card with a callback that raises a shared counter, so a
 * test can tell how often the stage was started. The looks tests pass no callback and are repeated
 * for every screen.
 */
#include "windows/level/goals_wnd.h"

#include "board/rule.h"
#include "small_chapter.h"

namespace game {
namespace {

using testing::IsEmpty;

class GoalsCard : public support::LevelWindowTest {
protected:
    GoalsWnd* makeCard(std::vector<uint32_t> counts) {
        return GoalsWnd::create(&goals, counts, 1, 1, [this] { ++starts; });
    }

    int starts = 0;
};

TEST_F(GoalsCard, ShowsEachGoalInACentredRow) {
    addGoal("red");
    addGoal("blue");
    // Added last but expected in the first slot: destroy_all goals come before destroy_objects,
    // and the counts follow that order, so 7 belongs to the honey and 20 to the red chip.
    goals.destroy_all.emplace_back().icon = ResourceRef::to("kit", "honey");
    show(makeCard({7, 20}));
    stage.run(0.5f);

    EXPECT_EQ(pictureIn("goal0/icon"), ResourceRef::symbolId("kit", "honey"));
    EXPECT_EQ(pictureIn("goal1/icon"), ResourceRef::symbolId("chips", "red"));
    EXPECT_EQ(text("goal0/txt_amount"), "7");
    EXPECT_EQ(text("goal1/txt_amount"), "20");
    // Three goals but only two counts, so the third label stays blank.
    EXPECT_EQ(text("goal2/txt_amount"), "   ");
    EXPECT_NEAR(screenBox(node("goal1")).center().x, 320, 0.5);
    EXPECT_NEAR(screenBox(node("goal0")).center().x + screenBox(node("goal1")).size.width, 320, 0.5);
    EXPECT_FALSE(isShown("goal"));
    EXPECT_FALSE(isShown("no_goals"));
    EXPECT_EQ(text("score_goal/txt_score"), "1000");
}

TEST_F(GoalsCard, StartsTheStageAfterItsTimeWithoutHidingTheBoard) {
    push(makeCard({}));
    // Stops just short of the automatic start; the 0.2 s further down carries the card past it.
    stage.run(0.6f + Rule::getInstance().getGoalsTimeout());
    stage.tap({5, 5});
    EXPECT_EQ(touchesBeneath, 1);
    EXPECT_EQ(node("background").getOpacity(), 0);
    EXPECT_EQ(starts, 0);

    stage.run(0.2f);
    EXPECT_EQ(starts, 1);
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(GoalsCard, StartsTheStageOnceWhenTapped) {
    show(makeCard({}));
    tap("asset");
    stage.step();
    EXPECT_EQ(starts, 1);
    tap("asset");
    settle();
    EXPECT_EQ(starts, 1);
}

using GoalsCardLooks = support::LevelWindowLooksTest;

TEST_P(GoalsCardLooks, WithMoreGoalsThanCards) {
    // Five goals for four cards, goal0 to goal3; the fifth gets none.
    for (const char* picture : {"red", "ice1", "honey_jar", "weed1", "egg"}) addGoal(picture);
    show(GoalsWnd::create(&goals, std::vector<uint32_t>{120, 18, 3, 45, 1}, 1, 1, nullptr));
    stage.run(0.6f);
    EXPECT_TRUE(isShown("goal3"));
    EXPECT_FALSE(isShown("goal4"));
    expectPresentable("goals");
}

TEST_P(GoalsCardLooks, WithOnlyAScore) {
    show(GoalsWnd::create(&goals, std::vector<uint32_t>{}, 1, 1, nullptr));
    EXPECT_FALSE(isShown("score_goal"));
    EXPECT_EQ(text("no_goals/txt_score"), "1000");
    expectPresentable("goals_score");
}

INSTANTIATE_ON_EVERY_SCREEN(GoalsCardLooks);

}  // namespace
}  // namespace game
