// The trophy cabinet: a place for what each chapter's boss gives up, filled once the player has won it.
#pragma once

#include "windows/window.h"

namespace game {

struct ProtoStock;

class RewardsWnd : public Window<RewardsWnd> {
public:
    static constexpr const char* kLinkid = "RewardsWindow";

private:
    bool initWindow() override;

    engine::Layout* makePage(EntityNode& sampleCell, engine::Size area);
    void fillCell(engine::Node* cell, const ProtoStock& trophy);
};

}  // namespace game
