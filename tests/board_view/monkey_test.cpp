// Plays random boards with random fingers at uneven frame rates.
#include <random>

#include "board_view_test.h"

namespace game {
namespace {

// Its choices all come from one generator, so a seed repeats a run as long as the calls come in
// the same order. An extra pick() anywhere shifts those that follow.
class Monkey {
public:
    explicit Monkey(uint32_t seed) : _random(seed) {}

    /// Mostly fruit, with a few of the other things that a board can hold.
    ConfGrid drawStage() {
        constexpr std::string_view kOthers = "-|+M#wWcCiIxXf()12oeHUJvtkun~=^S";
        // Ten '?' and six other symbols, which may repeat. As a third of the cells become '?'
        // outright, a cell is '?' in 1/3 + 2/3 * 10/16 = 3/4 of cases, before the portals are
        // sorted.
        std::string pool(10, '?');
        for (int i = 0; i < 6; ++i) pool += kOthers[pick(kOthers.size())];
        std::vector<std::string> rows(5 + pick(5), std::string(5 + pick(5), '?'));
        for (std::string& row : rows) {
            for (char& symbol : row) symbol = pick(3) == 0 ? '?' : pool[pick(pool.size())];
        }
        // Portals lead downwards, so that nothing circles for ever.
        for (size_t y = 0; y < rows.size(); ++y) {
            // The upper half loses its '2' and the lower half its '1'. Of 5 rows, 0 and 1 can keep
            // only a '1', and 2 to 4 only a '2'.
            std::replace(rows[y].begin(), rows[y].end(), y < rows.size() / 2 ? '2' : '1', '?');
        }

        support::TextStage stage = packedStage(rows);
        for (const auto& [symbol, kind] : std::map<char, std::string>{{'o', "boulder2"},
                                                                      {'e', "egg"},
                                                                      {'H', "hive"},
                                                                      {'U', "toadstool"},
                                                                      {'J', "honey_jar"},
                                                                      {'t', "grow1"},
                                                                      {'k', "snow_cloud"},
                                                                      {'n', "wall2"},
                                                                      {'S', "safe2"}}) {
            stage.with(symbol, {"@chip/" + kind});
        }
        for (const auto& [symbol, kind] : std::map<char, std::string>{
                 {'v', "exit"}, {'u', "basket"}, {'~', "oil"}, {'=', "cleaning_cell"}, {'^', "snowdrift"}}) {
            stage.with(symbol, {"@chip/" + kind, "@chip/random"});
        }
        stage.end_condition.moves = 25;
        stage.end_condition.star_1 = 1;
        return stage.refilled().goal("@chip/red", 45);
    }

    float drawFrameTime() {
        constexpr float kTimes[] = {0, 0.004f, 0.016f, 0.017f, 0.033f, 0.05f, 0.11f, 0.26f};
        // On average one frame in 60 stalls for 3 seconds; the others last from nothing at all to
        // 0.26 seconds.
        return pick(60) == 0 ? 3 : kTimes[pick(std::size(kTimes))];
    }

    void act(ShownBoard& board) {
        constexpr const char* kBoosters[] = {"hammer", "glove", "blaster", "loupe"};
        // Reaches one cell beyond each edge: for a width of 5, x runs from -1 to 5.
        const CellPoint cell{pick(board.data().getWidth() + 2) - 1, pick(board.data().getHeight() + 2) - 1};
        const int side = pick(2) * 2 - 1;
        const CellPoint beside = pick(2) ? CellPoint{cell.x + side, cell.y} : CellPoint{cell.x, cell.y + side};
        const std::vector<Move>& moves = board.data().getPossibleMoves();
        // Numbers 10 to 23 do nothing, so about 14 frames in 24 pass without a touch and turns get
        // time to play out. A possible move holds two numbers, 8 and 9.
        switch (pick(24)) {
            case 0: board.press(board.worldOf(cell)); break;
            case 1: board.moveTo(board.worldOf(cell)); break;
            case 2: board.release(); break;
            case 3: board.tap(cell); break;
            case 4: board.drag(cell, beside); break;
            case 5:
                board.tap(cell);
                board.tap(beside);
                break;
            case 6:
                board.arm(std::string("@boosters/booster_") + kBoosters[pick(std::size(kBoosters))]);
                if (board.isOpen()) board.view().animateBoosterTutorialTarget(cell);
                break;
            case 7:
                if (board.takesTouches()) board.disarm();
                break;
            case 8:
            case 9:
                // Without this check an empty list would lead to pick(0), a division by zero.
                if (!moves.empty()) {
                    const Move& move = moves[pick(moves.size())];
                    board.drag(move.from->getPosition(), move.to->getPosition());
                }
                break;
            default: break;
        }
    }

private:
    int pick(size_t count) { return static_cast<int>(_random() % count); }

    std::mt19937 _random;
};

using BoardMonkey = BoardViewTest;

TEST_F(BoardMonkey, NeverHangsAndShowsTheModelWheneverInputOpens) {
    constexpr int kFramesPerBoard = 900;
    constexpr float kLongestTurnSeconds = 300;
    // A short wait lets hints start in the pauses between the monkey's touches.
    support::editRules().hint_after_sec = 0.3f;
    const char* wanted = std::getenv("VOSKARIN_MONKEY_BOARDS");
    // Text that is not a number gives 0 boards, and that fails at the end, since 0 steps are not
    // more than 10 * 0.
    const uint32_t boards = wanted ? std::atoi(wanted) : 40;

    size_t resolveSteps = 0;
    for (uint32_t seed = 1; seed <= boards; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        support::seedRandom(seed);
        Monkey monkey(seed);
        ShownBoard board(stage, monkey.drawStage(), false, seed);
        float closedFor = 0;
        // The monkey stops after 900 frames, but the board runs on until it is open or over, so a
        // turn begun on the last of them is still checked for hanging.
        for (int frame = 0; !board.isOver() && (frame < kFramesPerBoard || !board.isOpen()); ++frame) {
            if (frame < kFramesPerBoard) monkey.act(board);
            const float seconds = monkey.drawFrameTime();
            board.step(seconds);
            // A frame counts for at most 0.3 seconds even if it stalls for 3, so the limit takes
            // about 1000 closed frames in a row to reach.
            closedFor = board.isOpen() ? 0 : closedFor + std::min(seconds, 0.3f);
            ASSERT_LT(closedFor, kLongestTurnSeconds) << "frame " << frame;
            if (board.isOpen()) {
                // Compared only while input is open, because during a turn the pictures may still
                // be on their way to what the model already holds.
                ASSERT_TRUE(showsModel(board)) << "frame " << frame;
            }
        }
        resolveSteps += board.events(EventKind::EventTree).size();
    }
    // Without this, boards on which nothing ever happened would pass the checks above.
    EXPECT_GT(resolveSteps, 10 * boards);
}

}  // namespace
}  // namespace game
