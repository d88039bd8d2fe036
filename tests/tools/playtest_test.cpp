// The playtester's player, and that it notices an unsound level.
#include <gmock/gmock.h>

#include "playtest/limits.h"
#include "playtest/player.h"
#include "support/board/board_driver.h"

namespace playtest {
namespace {

using support::TextStage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Won by any three moves or so.
TextStage soundStage() {
    TextStage stage(support::Picture(6, "??????"));
    // Low demands and plenty of moves: the tests below each spoil one property of this stage, so
    // that the complaint can be put down to that change.
    stage.refilled().goal("@chip/red", 3);
    stage.end_condition.moves = 40;
    stage.end_condition.star_1 = 1;
    return stage;
}

// Only one stage is played, so front() is its result.
std::vector<std::string> breachesOf(const TextStage& stage) {
    return judgeLevel(playStages({&stage}, 20).front(), 1);
}

TEST(Playtest, ThePlayerPrefersTheMoveThatServesAGoal) {
    // Moving the upper R in column 1 down completes R-R-R, and the upper B in column 5 does the
    // same for B. Both swaps are vertical, so the column identifies the move whichever cell it
    // starts from.
    for (const auto& [goal, column] : {std::pair{"@chip/red", 1}, {"@chip/blue", 5}}) {
        support::Board board(TextStage({"XRXXXBX", "RGRXBYB"}).goal(goal, 3));
        // Ten seeds show that the goal decides, not a lucky draw.
        for (uint32_t seed = 0; seed < 10; ++seed) {
            EXPECT_EQ(Player(seed).choose(board.grid()).to->getX(), column);
        }
    }
}

TEST(Playtest, EachFlawOfALevelIsNamed) {
    EXPECT_THAT(breachesOf(soundStage()), IsEmpty());

    TextStage hard = soundStage();
    hard.end_condition.moves = 1;
    EXPECT_THAT(breachesOf(hard), ElementsAre("is won too seldom"));

    TextStage stingy = soundStage();
    stingy.end_condition.star_3 = 1'000'000;
    EXPECT_THAT(breachesOf(stingy), ElementsAre("is never won with three stars"));

    TextStage demanding = soundStage();
    // The goal of three chips can be met with fewer than 600 points. Other complaints may join
    // this one, hence Contains.
    demanding.end_condition.star_1 = 600;
    EXPECT_THAT(breachesOf(demanding), Contains("has its goals met below the winning score"));

    // Swapping the middle column lines up three R. Without refilled() too little is left for
    // another move.
    EXPECT_THAT(breachesOf(TextStage({"XRX", "RGR"})), Contains("ends on a stuck board"));

    TextStage endless({"RRR"});
    // Only red chips can arrive, so a cleared row of three is followed by another one.
    endless.refilled().level_object = support::ids({"@chip/red"});
    EXPECT_THAT(breachesOf(endless), Contains("has a turn that does not end"));
}

TEST(Playtest, AChapterMustGetHarderWithRespites) {
    // A higher number is an easier level. The first chapter falls from 95 to 40 with a respite at
    // 80; the second falls without a rise; the third has its rise, from 50 to 80, but ends at 70
    // where it began.
    EXPECT_THAT(judgeChapter({95, 60, 80, 40}), IsEmpty());
    EXPECT_THAT(judgeChapter({95, 80, 60, 40}), ElementsAre("has no easier level between"));
    EXPECT_THAT(judgeChapter({70, 50, 80, 70}), ElementsAre("does not get harder"));
}

}  // namespace
}  // namespace playtest
