// What the board needs from the layers above it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "records/base/cost.h"
#include "records/base/reward.h"
#include "runtime/geometry.h"

namespace game {

struct ConfModifiers;

/// The game installs a subclass before the rules or a board are first used. This class itself is the host of a board
/// without a screen or a player: it has no state, so boards on several threads can share it.
class BoardHost {
public:
    static BoardHost& getInstance();
    /// Lasts until the next install or runtime::resetAll().
    static void install(std::unique_ptr<BoardHost> host);

    virtual ~BoardHost() = default;

    /// The bounds, children included, of the symbol "Cell" of the library "hud/hud_play". Asked once.
    virtual runtime::Size measureCell() { return {}; }
    virtual void playSound(std::string_view /*path*/) {}
    /// One roll of a reward, which grants nothing.
    virtual std::vector<StockAmount> rewardPick(const ConfReward& /*reward*/) { return {}; }
    /// Empties the tutorial stocks and puts one of this booster in them.
    virtual void lendTutorialBooster(uint32_t /*boosterId*/) {}
    /// The catalogue "@config/modifiers", if there is one.
    virtual const ConfModifiers* getConfModifiers() { return nullptr; }
};

}  // namespace game
