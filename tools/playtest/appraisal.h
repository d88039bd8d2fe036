// What the moves of a board at rest are worth to a player who minds the goals.
#pragma once

#include <vector>

#include "board/grid_data.h"

namespace playtest {

/// A glance, not a simulation: it counts what a move hits and the power that it leaves, but no chain or cascade.
class Appraisal {
public:
    explicit Appraisal(const game::GridData& grid);

    int worthOf(const game::Move& move) const;

private:
    bool isWanted(const game::ConfObject& kind) const;
    int worthOfHit(const game::ObjectData& object) const;
    int worthOfHit(const game::CellData& cell) const;
    int worthOfPowers(const game::ObjectData& carrier, game::CellPoint at) const;
    int worthOfNeighbours(const std::vector<const game::CellData*>& line) const;
    int worthOfSpecialSwap(const game::Move& move) const;
    int worthOfMatch(const game::Move& move) const;

    const game::GridData& _grid;
    std::vector<int> _goalsLeft;
    std::vector<game::CellPoint> _cargo;  ///< Where the wanted objects are that must be brought down.
};

}  // namespace playtest
