// The orders in which the rules walk the board. They decide which line is found, and which chip falls, first.
#pragma once

#include <vector>

#include "board/grid_data.h"

namespace game {

/// Asks for an order's end marker.
struct WalkEnd {};

/// The part that the orders which walk by position have in common.
class PositionIterator {
public:
    /// The board's sentinel cell once the walk has ended.
    CellData& operator*() const {
        CellData* cell = _grid->getCell(_x, _y);
        return cell ? *cell : _grid->getSentinelCell();
    }
    /// Meant for comparing with the end marker, which shares no row or column with a cell.
    bool operator!=(const PositionIterator& other) const { return _x != other._x && _y != other._y; }

protected:
    static constexpr int kEnd = -1;

    PositionIterator(GridData& grid, int x, int y) : _grid(&grid), _x(x), _y(y) {}
    void finish() { _x = _y = kEnd; }

    GridData* _grid;
    int _x;
    int _y;
};

enum class Rows { Upward, Downward };
enum class Columns { LeftToRight, RandomDirection };

/// Draws from the general generator whether a row is walked from left to right.
bool drawRowDirection(GridData& grid);

template <Rows rows, Columns columns>
class RowIterator : public PositionIterator {
public:
    explicit RowIterator(GridData& grid) : PositionIterator(grid, 0, rows == Rows::Upward ? 0 : grid.getHeight() - 1) {
        startRow();
    }
    /// The end marker of a random order uses up a draw too.
    RowIterator(GridData& grid, WalkEnd) : RowIterator(grid) { finish(); }

    CellData& operator++() {
        _x += _rightward ? 1 : -1;
        if (_x < 0 || _x >= _grid->getWidth()) {
            nextRow();
        }
        return **this;
    }

private:
    void startRow() {
        if constexpr (columns == Columns::RandomDirection) {
            _rightward = drawRowDirection(*_grid);
        }
        _x = _rightward ? 0 : _grid->getWidth() - 1;
    }

    void nextRow() {
        _y += rows == Rows::Upward ? 1 : -1;
        if (_y < 0 || _y >= _grid->getHeight()) {
            finish();
        } else {
            startRow();
        }
    }

    bool _rightward = true;
};

using LeftRightDownIterator = RowIterator<Rows::Downward, Columns::LeftToRight>;
using LeftRightUpIterator = RowIterator<Rows::Upward, Columns::LeftToRight>;
using RandomDownIterator = RowIterator<Rows::Downward, Columns::RandomDirection>;
using RandomUpIterator = RowIterator<Rows::Upward, Columns::RandomDirection>;

/// Every cell once, outward from a start on the board: left, up, right, down, in runs that grow.
class SpiralIterator : public PositionIterator {
public:
    SpiralIterator(GridData& grid, int x, int y);
    SpiralIterator(GridData& grid, WalkEnd) : PositionIterator(grid, kEnd, kEnd) {}

    CellData& operator++();

private:
    struct Axis {
        int direction;
        int runLength = 1;
        int steps = 0;
    };

    void advance(int& coordinate, int size, Axis& axis);
    /// Marks the current cell, and says whether it was new.
    bool visit();

    bool _alongX = true;
    Axis _horizontal{-1};
    Axis _vertical{1};
    std::vector<bool> _visited;  ///< By cell id.
};

/// The cells that hold an object like the given one, as a chain: each is the nearest to the one before it.
class ChipsSortByDistanceIterator {
public:
    /// The chain starts nearest to (x, y); a coordinate of -1 stands for the object's own.
    ChipsSortByDistanceIterator(GridData& grid, const ObjectData& object, int x = -1, int y = -1);
    ChipsSortByDistanceIterator(GridData& grid, WalkEnd) : _grid(&grid) {}

    CellData& operator*() const { return _index == kEnd ? _grid->getSentinelCell() : *_cells[_index]; }
    CellData& operator++();
    bool operator!=(const ChipsSortByDistanceIterator& other) const { return _index != other._index; }

private:
    static constexpr int kEnd = -1;

    GridData* _grid;
    std::vector<CellData*> _cells;
    int _index = kEnd;
};

/// One walk in an order, for a range loop.
template <class Iterator>
class IteratorAdapter {
public:
    template <class... Arguments>
    explicit IteratorAdapter(GridData& grid, const Arguments&... arguments)
        : _begin(grid, arguments...), _end(grid, WalkEnd{}) {}

    Iterator begin() const { return _begin; }
    Iterator end() const { return _end; }

private:
    Iterator _begin;
    Iterator _end;
};

/// The rows from the top, each from the left: the order of almost every pass over the board.
using ReadingOrder = IteratorAdapter<LeftRightDownIterator>;

template <class Test>
std::vector<CellData*> GridData::cellsWhere(Test test) {
    std::vector<CellData*> cells;
    for (CellData& cell : ReadingOrder(*this)) {
        if (test(cell)) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

}  // namespace game
