// Random play on random boards that mix every mechanic. VOSKARIN_SOAK_MOVES sets the length of the run.
#include <cstdlib>
#include <random>
#include <thread>

#include "records/economy/jewelry.h"
#include "support/board/board_test.h"

namespace game {
namespace {

// Kinds drawn here are used by act, which aims a booster at a random cell of the board.
constexpr const char* kBoosters[] = {"@booster/hammer", "@booster/arrow", "@booster/snake"};

/// Kinds that stand in a chip's place, and kinds that share a cell with one.
constexpr const char* kPieces[] = {"hole", "stone", "box",  "crate", "boulder", "seed", "sprout",    "frog",
                                   "nest", "buoy",  "vent", "spark", "egg",     "fuse", "multicolor"};
constexpr const char* kCompanions[] = {"floor", "chain", "ice1", "ice2", "weed",  "spore",
                                       "drain", "oil",   "wash", "snow", "shrine"};
constexpr const char* kPowers[] = {"h-line", "v-line", "bomb", "virus", "clear"};

// Draws are taken from the engine by remainder and not through a standard distribution: the
// standard fixes the output of mt19937 but leaves that of the distributions to the library. A seed
// thus gives the same draws everywhere.
class Dice {
public:
    explicit Dice(uint32_t seed) : _engine(seed) {}

    // The bound must be above zero, since a remainder by zero is undefined; pick therefore needs a
    // list that is not empty.
    int below(size_t bound) { return static_cast<int>(_engine() % bound); }
    bool oneIn(int n) { return below(n) == 0; }
    template <class List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }
    CellPoint cellOf(const GridData& grid) { return {below(grid.getWidth()), below(grid.getHeight())}; }

private:
    std::mt19937 _engine;
};

// One symbol in six is a chip with a power. The rest split evenly, so 5 in 12 stand in a chip's
// place and 5 in 12 share its cell. The kind is drawn once per symbol, so all cells with the same
// letter get the same kind.
void defineSymbol(TextStage& stage, char symbol, Dice& dice) {
    if (dice.oneIn(6)) {
        stage.with(symbol, {"@chip/red", std::string("@power/") + dice.pick(kPowers)});
    } else if (dice.oneIn(2)) {
        stage.with(symbol, {std::string("@chip/") + dice.pick(kPieces)});
    } else {
        stage.with(symbol, {std::string("@chip/") + dice.pick(kCompanions)}).entry(symbol).parent = "?";
    }
}

TextStage randomStage(Dice& dice) {
    const std::string special = "abcdefgh";
    const int width = 4 + dice.below(8);
    Picture rows(4 + dice.below(7), std::string(width, '?'));
    for (std::string& row : rows) {
        for (char& symbol : row) {
            symbol = dice.oneIn(4) ? dice.pick(special) : symbol;
        }
    }
    // Cuts "ijkl" to 0, 2 or 4 letters, so portal ends are placed in pairs: a draw of 1 gives
    // "ij". A later end may land on an earlier one and replace it.
    for (char end : std::string("ijkl", 2 * dice.below(3))) {
        rows[dice.below(rows.size())][dice.below(width)] = end;
    }

    TextStage stage(rows);
    for (char symbol : special) {
        defineSymbol(stage, symbol, dice);
    }
    for (char end : {'i', 'j', 'k', 'l'}) {
        stage.entry(end).parent = "?";
    }
    stage.portal('i', 'j').portal('k', 'l').refilled().goal("@chip/red", 30).goal("@chip/box", dice.below(2));
    stage.level_object = chipIds();
    stage.level_object.resize(4 + dice.below(3));
    // At 100 every new chip copies a neighbour, and a column between frozen chips can then cascade for ever.
    stage.entropy = dice.below(91);
    stage.end_condition.moves = 40;
    stage.end_condition.star_1 = 1000;

    ConfSpawn rare = spawnRule(ids({"@chip/buoy", "@chip/seed", "@chip/egg"}));
    rare.probability = 5;
    rare.probability_in_absence_on_stage = 10;
    rare.max_amount_on_stage = 8;
    stage.generators.emplace_back().generator.spawns = {rare};
    return stage;
}

ProtoJewelry randomJewel(Dice& dice) {
    using Effect = EnumPropertyModifier;
    constexpr Effect::Value kEffects[] = {Effect::AddScore,   Effect::RecolorChips, Effect::KillWeeds,
                                          Effect::KillChains, Effect::KillBoulders, Effect::KillGrowths};
    ProtoJewelry jewel;
    jewel.condition_modifier.color = ids({"@chip/green"});
    jewel.condition_modifier.amount = 12;
    jewel.modifiers.resize(2);
    for (ConfModifier& modifier : jewel.modifiers) {
        modifier.type = dice.pick(kEffects);
        modifier.amount = dice.below(3);
        modifier.chip = configId("@chip/blue");
    }
    return jewel;
}

bool rolledBack(const Board& board) {
    return !board.events(EventKind::Rollback).empty();
}

/// One action of any sort; the result is the number of moves that it should have cost.
uint32_t act(Board& board, Dice& dice) {
    // Three actions in four are listed moves, one in 8 is a swap of neighbours picked blindly, one
    // in 32 a forced swap and three in 32 a booster.
    if (!dice.oneIn(4)) {
        const Move& move = dice.pick(board->getPossibleMoves());
        board.swap(move.from->getPosition(), move.to->getPosition());
        EXPECT_FALSE(rolledBack(board)) << "A listed move was taken back";
        return 1;
    }
    const CellPoint from = dice.cellOf(board.grid());
    // The neighbour may lie off the board: from x = width - 1 the step right gives x = width, and
    // from y = 0 the step down gives -1.
    const CellPoint to = dice.oneIn(2) ? CellPoint{from.x + 1, from.y} : CellPoint{from.x, from.y - 1};
    if (dice.oneIn(2)) {
        board.swap(from, to);
        // A swap towards a missing cell raises no event, not even a Rollback, so the cell has to
        // be checked too before a move is counted.
        return board->getCell(to) && !rolledBack(board) ? 1 : 0;
    }
    if (dice.oneIn(4)) {
        board.forceSwap(from, to);
    } else {
        board.useBooster(dice.pick(kBoosters), from);
    }
    return 0;
}

/// Plays a stage to its end, checking the board after every action. The result is the score and a picture
/// after each.
std::vector<std::string> playGame(const ConfGrid& stage, uint32_t seed) {
    SCOPED_TRACE("Seed " + std::to_string(seed));
    // A stream of its own makes the game depend on the stage and the seed, whatever the caller has
    // drawn before.
    Dice dice(seed);
    const ProtoJewelry jewel = randomJewel(dice);
    Board board(stage, {.seed = seed});
    // The vector holds the jewel's address zero times or once. The jewel is declared before the
    // board and so outlives it.
    board->setModificators(std::vector<const ProtoJewelry*>(dice.below(2), &jewel));
    EXPECT_THAT(board.faults(), IsEmpty());

    std::vector<std::string> record;
    // HasFailure looks at the whole test, so the game stops right after the action that broke a
    // rule, and a failed game on another thread stops it too.
    while (!board.isOver() && !testing::Test::HasFailure()) {
        const uint32_t moves = board->getMoves();
        const uint32_t score = board->getScore();
        const uint32_t cost = act(board, dice);
        EXPECT_EQ(board->getMoves(), moves - cost);
        EXPECT_GE(board->getScore(), score);
        EXPECT_THAT(board.faults(), IsEmpty());
        record.push_back(std::to_string(board->getScore()) + testing::PrintToString(board.picture()));
    }
    return record;
}

TEST(Soak, EverySettledBoardIsSound) {
    const char* wanted = std::getenv("VOSKARIN_SOAK_MOVES");
    const size_t total = wanted ? std::stoul(wanted) : 8000;
    LogCapture log;
    uint32_t seed = 0;
    size_t played = 0;
    // Games are played whole, so the last may pass the total. A board that is over as it opens
    // adds nothing, and the next seed is tried.
    for (; played < total && !HasFailure(); ++seed) {
        Dice dice(seed);
        editRules().no_hero_mode = dice.oneIn(4);
        played += playGame(randomStage(dice), seed).size();
    }
    EXPECT_THAT(log.errors(), IsEmpty());
    RecordProperty("boards", static_cast<int>(seed));
    RecordProperty("actions", static_cast<int>(played));
}

TEST(Soak, EqualSeedsGiveEqualGamesOnAnyThread) {
    Dice dice(3);
    const TextStage stage = randomStage(dice);
    std::vector<std::string> games[3];
    {
        // Each thread writes only its own element, and the jthreads join at the end of the block,
        // so the reads below need no lock.
        std::jthread first([&] { games[0] = playGame(stage, 1); });
        std::jthread again([&] { games[1] = playGame(stage, 1); });
        games[2] = playGame(stage, 2);
    }
    // Two empty records would be equal as well, so the games need some length for the comparison
    // to mean anything.
    EXPECT_THAT(games[0], SizeIs(testing::Gt(10)));
    EXPECT_EQ(games[0], games[1]);
    EXPECT_NE(games[0], games[2]);
}

}  // namespace
}  // namespace game
