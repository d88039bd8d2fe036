// Random fingers and uneven frames on every shipped level.
#include <random>

#include "engine/input/input.h"
#include "level_test.h"
#include "meta/game_helpers.h"
#include "support/board_view/view_invariant.h"
#include "support/kavrel/random_seed.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;
using support::LevelPlayer;

// Together with the next constant, at most 200 gestures per level.
constexpr int kRoundsPerLevel = 8;
constexpr int kGesturesPerRound = 25;
constexpr uint32_t kBoosters[] = {support::kHammer, support::kSwap, support::kArrow, support::kSnake,
                                  support::kExtraMoves};

/// The parameter is the index of a chapter. Another --gtest_random_seed, with --gtest_shuffle, makes another monkey.
class Monkey : public testing::TestWithParam<size_t>, public support::LevelScene {
protected:
    void play(const ConfLevel& played) {
        SCOPED_TRACE(played.strid);
        enter(played);
        for (int round = 0; round < kRoundsPerLevel && _player.waitForTurn() && !HasFailure(); ++round) {
            // Topped up before each round, so the monkey does not run out of boosters while it
            // gestures.
            for (const uint32_t booster : kBoosters) hold(booster, kGesturesPerRound);
            for (int i = 0; i < kGesturesPerRound && !grid().isEnd(); ++i) {
                gesture();
                // One time in four there is a longer wait of up to 30 frames. Otherwise 0 to 2
                // pass, so gestures often land in the middle of a move.
                for (int frames = upTo(3) == 0 ? upTo(30) : upTo(2); frames > 0; --frames) frame();
            }
            // A finger may still be down from the last gesture and would get in the way of the
            // proper turn below.
            Input::getInstance().cancelTouches();
            // A monkey would hardly get through a tutorial.
            if (_player.waitForTurn() && !grid().getArmedBooster()) _player.playTurn();
        }
    }

    // The gestures and the game draw from separate generators, and both need the seed for a run to
    // be repeatable.
    void seed(uint32_t value) {
        _random.seed(value);
        support::seedRandom(value);
    }

private:
    // Both ends are included, so `upTo(3) == 0` holds one time in four.
    int upTo(int most) { return std::uniform_int_distribution(0, most)(_random); }

    void frame() {
        // About one frame in 21 may stall for up to 700 milliseconds, the rest take at most 60,
        // and a frame of no length is possible.
        const int milliseconds = upTo(20) == 0 ? upTo(700) : upTo(60);
        stage.step(static_cast<float>(milliseconds) / 1000);
        // The view trails the board while chips are moving, so the two are compared when input is
        // open. After a failure the check stops, to report the first mismatch and not its
        // consequences.
        if (LevelPlayer::isInputOpen() && !HasFailure()) {
            EXPECT_TRUE(support::viewShowsBoard(grid().view(), board()));
        }
    }

    /// Beneath the top panel, whose only button leaves the level.
    Vec2 anywhere() { return {static_cast<float>(upTo(640)), static_cast<float>(upTo(780))}; }
    Vec2 nearby(Vec2 point) {
        return point + Vec2{static_cast<float>(upTo(200) - 100), static_cast<float>(upTo(200) - 100)};
    }

    void gesture() {
        Input& input = Input::getInstance();
        // One gesture in ten uses a second finger. Both share `_finger`, so one may carry on where
        // the other left off.
        const int finger = upTo(9) == 0 ? 1 : 0;
        const std::vector<Move>& moves = board().getPossibleMoves();
        const std::vector<uint32_t>& boosters = board().getConf()->boosters_in_game;
        // The first three cases are drawn independently, so a touch can end without having begun
        // or begin twice. The values 6 and 7 both fall to the default, which makes a quarter of
        // the gestures real moves.
        switch (upTo(7)) {
            case 0: input.touchBegan(finger, _finger = anywhere()); break;
            case 1: input.touchMoved(finger, _finger = nearby(_finger)); break;
            case 2: input.touchEnded(finger, _finger); break;
            case 3: stage.tap(_finger = anywhere()); break;
            case 4: stage.drag(_finger, nearby(_finger), 0); break;
            case 5:
                if (!boosters.empty()) player.tapBooster(boosters[pick(std::min<size_t>(boosters.size(), 3))]);
                break;
            default:
                if (moves.empty()) break;
                const Move& move = moves[pick(moves.size())];
                player.swap(move.from->getPosition(), move.to->getPosition());
        }
    }

    // The count must be at least 1, which the callers make sure of by checking for an empty list.
    size_t pick(size_t count) { return static_cast<size_t>(upTo(static_cast<int>(count) - 1)); }

    std::mt19937 _random;
    Vec2 _finger;
    // Unlike the inherited `player`, this one waits through `frame`, so its turns run on uneven
    // frames too and have the view checked along the way.
    LevelPlayer _player{[this] { frame(); }};
};

TEST_P(Monkey, NeverHangsALevelOrPartsTheViewFromTheBoard) {
    const bool shuffled = GTEST_FLAG_GET(shuffle);
    // The seed is fixed at 1 unless tests are shuffled, so an ordinary run repeats the same
    // gestures.
    seed(shuffled ? static_cast<uint32_t>(testing::UnitTest::GetInstance()->random_seed()) : 1);
    const ConfChapter& shipped = *GameHelpers::getChapters().at(GetParam());
    for (const ConfLevel* each : GameHelpers::getLevels(shipped)) play(*each);
    // The boss level is named by the chapter in a field of its own, and is played if its record is
    // found.
    if (const auto* boss = ConfigManager::getInstance().find<ConfLevel>(shipped.boss_level)) play(*boss);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The end of the range is excluded, so the chapters are 0, 1 and 2, and `at` throws if one is
// missing.
INSTANTIATE_TEST_SUITE_P(Chapters, Monkey, testing::Range<size_t>(0, 3));

}  // namespace
}  // namespace game
