// A position on the board.
#pragma once

namespace game {

struct CellPoint {
    int x = 0;  ///< Column, from the left.
    int y = 0;  ///< Row, from the bottom.

    bool operator==(const CellPoint&) const = default;
};

}  // namespace game
