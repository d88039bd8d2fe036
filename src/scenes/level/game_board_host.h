// Gives the board and its view what only the meta-game knows. Install it at launch:
//
//     BoardHost::install(std::make_unique<GameBoardHost>());
#pragma once

#include "board_view/board_view_host.h"

namespace game {

class GameBoardHost : public BoardViewHost {
public:
    std::vector<StockAmount> rewardPick(const ConfReward& reward) override;
    void lendTutorialBooster(uint32_t boosterId) override;
    const ConfModifiers* getConfModifiers() override;
    const ConfRarity* getRarity(const ProtoJewelry& jewelry) override;
};

}  // namespace game
