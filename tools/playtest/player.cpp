/*
 * Picks a move by adding a small random whim to its appraised worth, and finds the swap that a
 * tutorial step asks for. The appraisal is made anew for each choice, since the goals and the
 * board change between turns.
 */
#include "playtest/player.h"

#include <cstdlib>

#include "playtest/appraisal.h"
#include "records/economy/boosters.h"
#include "resources/config_manager.h"

namespace playtest {
namespace {

using namespace game;

/// Less than a goal chip is worth.
constexpr uint32_t kMostWhim = 20;

CellPoint toPoint(const TutorialChipCoord& coord) {
    return {static_cast<int>(coord.x), static_cast<int>(coord.y)};
}

}  // namespace

const Move& Player::choose(const GridData& grid) {
    KAVREL_ASSERT(!grid.getPossibleMoves().empty());
    const Appraisal appraisal(grid);
    const Move* best = nullptr;
    int bestWorth = 0;
    for (const Move& move : grid.getPossibleMoves()) {
        // One whim is drawn for every move, in the board's order, so a game can be repeated from
        // its seed.
        const int worth = appraisal.worthOf(move) + static_cast<int>(_whims.upTo(kMostWhim));
        // The first move is taken whatever its worth, even below zero; later ones must beat the
        // best, so ties keep the earlier.
        if (!best || worth > bestWorth) {
            best = &move;
            bestWorth = worth;
        }
    }
    return *best;
}

std::optional<EventData::Swap> tutorialSwap(const ConfTutorialStep& step) {
    if (step.booster_use && !ConfigManager::getInstance().require<ProtoBooster>(step.booster).is<ProtoBoosterSwap>()) {
        return std::nullopt;
    }
    const CellPoint from = toPoint(step.chip_to_swap_coord);
    for (const TutorialChipCoord& coord : step.chip_coords) {
        const CellPoint to = toPoint(coord);
        // A distance of 1 means side by side; a diagonal cell has 2.
        if (std::abs(to.x - from.x) + std::abs(to.y - from.y) == 1) {
            return EventData::Swap{from, to};
        }
    }
    return std::nullopt;
}

}  // namespace playtest
