/*
 * Checks the order in which the board's iterators visit cells. A walk over a small board is
 * written as a string of coordinates and compared with a path worked out by hand or with the
 * random draws of a twin board; for spirals the visited cells are also counted. y grows upward, so
 * the top line of a picture has the highest y.
 */
#include "board/traversal.h"

#include <set>

#include "board/board_random.h"
#include "support/board/board_test.h"

namespace game {
namespace {

/// The cells of a walk as "xy xy ...".
template <class Iterator, class... Arguments>
std::string walk(Board& board, const Arguments&... arguments) {
    std::string path;
    for (const CellData& cell : IteratorAdapter<Iterator>(board.grid(), arguments...)) {
        // x and y are joined without a mark, so (2, 1) reads "21" and a path is clear only for
        // coordinates below 10.
        path += (path.empty() ? "" : " ") + std::to_string(cell.getX()) + std::to_string(cell.getY());
    }
    return path;
}

TextStage blank(int width, int height) {
    return TextStage(std::vector<std::string>(height, std::string(width, '.')));
}

TEST(Traversal, RowsRunFromTheLeftAndEndAtTheSentinel) {
    Board board(blank(3, 2), kAsDrawn);
    EXPECT_EQ(walk<LeftRightDownIterator>(board), "01 11 21 00 10 20");
    EXPECT_EQ(walk<LeftRightUpIterator>(board), "00 10 20 01 11 21");
    EXPECT_EQ(&*ReadingOrder(board.grid()).end(), &board->getSentinelCell());
}

TEST(Traversal, RandomRowsDrawOneDirectionEachAndOneForTheEndMarker) {
    Board board(blank(2, 3), kAsDrawn);
    Board twin(blank(2, 3), kAsDrawn);
    // The twin starts from the same random state, so drawing from it foretells the coins of the
    // board's walks. One coin too few or too many here would upset the later passes.
    RandomSequence& draws = twin->random().general;
    const auto row = [&](std::string y) { return draws.coin() ? "0" + y + " 1" + y : "1" + y + " 0" + y; };
    for (int pass = 0; pass < 10; ++pass) {
        const bool upward = pass % 2;
        std::string expected = row(upward ? "0" : "2");
        // The adapter's end iterator takes a coin too, after the first row's and before the
        // second's; it is drawn here and dropped.
        draws.coin();
        expected += " " + row("1");
        expected += " " + row(upward ? "2" : "0");
        EXPECT_EQ(upward ? walk<RandomUpIterator>(board) : walk<RandomDownIterator>(board), expected);
    }
}

TEST(Traversal, ASpiralWindsOutwardAndAlongTheEdges) {
    Board five(blank(5, 5), kAsDrawn);
    EXPECT_EQ(walk<SpiralIterator>(five, 2, 2),
              "22 12 13 23 33 32 31 21 11 01 02 03 04 14 24 34 44 43 42 41 40 30 20 10 00");
    EXPECT_EQ(walk<SpiralIterator>(five, 0, 0),
              "00 01 11 10 02 12 22 21 20 03 13 23 33 32 31 30 04 14 24 34 44 43 42 41 40");
    Board three(blank(3, 3), kAsDrawn);
    EXPECT_EQ(walk<SpiralIterator>(three, 2, 0), "20 10 11 21 00 01 02 12 22");
}

TEST(Traversal, ASpiralVisitsEveryCellOnceFromEveryStart) {
    for (int width = 1; width <= 10; ++width) {
        for (int height = 1; height <= 10; ++height) {
            Board board(blank(width, height), kAsDrawn);
            for (const CellData& start : board->getCells()) {
                std::set<uint32_t> visited;
                for (const CellData& cell : IteratorAdapter<SpiralIterator>(board.grid(), start.getX(), start.getY())) {
                    // Leaves the test at the first repeat, so a walk that goes round for ever
                    // cannot hang it.
                    ASSERT_TRUE(visited.insert(cell.getId()).second);
                }
                ASSERT_EQ(visited.size(), board->getCells().size())
                    << width << " by " << height << " from " << start.getId();
            }
        }
    }
}

TEST(Traversal, LikeChipsAreChainedByNearness) {
    Board board({"R....", ".....", "G.G..", "R.R.R"}, kAsDrawn);
    // Each step goes to the like chip nearest to the last one: from (2, 0) the chip at (4, 0) is 2
    // away, so it comes before (0, 3), though that one is nearer to the start.
    EXPECT_EQ(walk<ChipsSortByDistanceIterator>(board, board.at({0, 0})), "00 20 40 03");
    EXPECT_EQ(walk<ChipsSortByDistanceIterator>(board, board.at({2, 1}), 1, 1), "01 21");
    EXPECT_EQ(walk<ChipsSortByDistanceIterator>(board, ObjectData(editBoardConfig("@chip/blue"), 0, 0)), "");
}

}  // namespace
}  // namespace game
