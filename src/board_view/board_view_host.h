// The host of a board that is on screen.
#pragma once

#include "board/board_host.h"

namespace game {

struct ConfRarity;
struct ProtoJewelry;

/// Measures the cell and plays the model's sounds. The game installs a subclass that adds what only the meta-game
/// knows.
class BoardViewHost : public BoardHost {
public:
    runtime::Size measureCell() override;
    void playSound(std::string_view path) override;

    /// How the jewel's level of rarity is presented, if that is known.
    virtual const ConfRarity* getRarity(const ProtoJewelry& /*jewelry*/) { return nullptr; }
};

}  // namespace game
