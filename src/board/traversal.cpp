/*
 * Steps the two walks that are more than rows: a spiral whose runs are clipped at the board's
 * edges, and a chain that hops from each matching chip to the nearest one left. The spiral works
 * out its next cell at each step, while the chain is sorted in full by its constructor and then
 * only read.
 */
#include "board/traversal.h"

#include <algorithm>

#include "board/board_random.h"

namespace game {

bool drawRowDirection(GridData& grid) {
    return grid.random().general.coin();
}

SpiralIterator::SpiralIterator(GridData& grid, int x, int y)
    : PositionIterator(grid, x, y), _visited(grid.getCells().size() + 1) {
    visit();
}

CellData& SpiralIterator::operator++() {
    const int width = _grid->getWidth();
    const int height = _grid->getHeight();
    do {
        if (_alongX) {
            advance(_x, width, _horizontal);
        } else {
            advance(_y, height, _vertical);
        }
        // Once every cell is visited, visit() stays false, and only this ends the loop. The break
        // also skips visit(), which must not see the end marker's coordinates.
        if (_horizontal.runLength >= 2 * width && _vertical.runLength >= 2 * height) {
            finish();
            break;
        }
    } while (!visit());
    return **this;
}

// Takes one step, or turns when the run is complete or blocked. From x = 0 the first run, 1 to the
// left, is blocked at once; the run of 2 to the right then starts with 1 step counted and ends at
// x = 1, where an unclipped spiral would be.
void SpiralIterator::advance(int& coordinate, int size, Axis& axis) {
    const int next = coordinate + axis.direction;
    if (next >= 0 && next < size) {
        coordinate = next;
        if (++axis.steps < axis.runLength) {
            return;
        }
    }
    // What the edge cut off this run is taken off the next one too.
    axis = {-axis.direction, axis.runLength + 1, axis.runLength - axis.steps};
    _alongX = !_alongX;
}

bool SpiralIterator::visit() {
    // The element of a vector<bool> is a proxy, so assigning to this copy still marks the cell in
    // _visited.
    auto visited = _visited[_grid->getCellId(_x, _y)];
    const bool isNew = !visited;
    visited = true;
    return isNew;
}

ChipsSortByDistanceIterator::ChipsSortByDistanceIterator(GridData& grid, const ObjectData& object, int x, int y)
    : _grid(&grid) {
    for (CellData& cell : ReadingOrder(grid)) {
        if (cell.haveLikeThis(object)) {
            _cells.push_back(&cell);
        }
    }
    // The start moves along with the chain. In one row, from x = 2 with chips at 0, 3 and 5, the
    // order is 3, 5, 0: after 3, the chip at 5 is nearer than the one at 0.
    CellPoint from{x == -1 ? object.getX() : x, y == -1 ? object.getY() : y};
    const auto squaredDistance = [&from](const CellData* cell) {
        const int dx = cell->getX() - from.x;
        const int dy = cell->getY() - from.y;
        return dx * dx + dy * dy;
    };
    // Rotating keeps the rest in reading order, which breaks the ties.
    for (auto next = _cells.begin(); next != _cells.end(); ++next) {
        const auto nearest = std::ranges::min_element(next, _cells.end(), {}, squaredDistance);
        std::rotate(next, nearest, nearest + 1);
        from = (*next)->getPosition();
    }
    _index = _cells.empty() ? kEnd : 0;
}

CellData& ChipsSortByDistanceIterator::operator++() {
    // Running off the chain turns the index into the end marker, and a further step leaves it
    // there.
    if (_index != kEnd && ++_index == std::ssize(_cells)) {
        _index = kEnd;
    }
    return **this;
}

}  // namespace game
