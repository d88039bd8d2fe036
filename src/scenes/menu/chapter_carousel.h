// The main menu's ring of chapter pillars, with its arrows and the card of the centred chapter. The menu shows the
// level map instead and leaves this empty; an operation that needs a pillar or a slot that is not there fails the
// assertion.
#pragma once

#include <vector>

#include "display/nodes/stack_node.h"
#include "scenes/menu/chapter.h"

namespace game {

struct ChapterCarousel {
    /// Puts the current pillar on the centre slot, and the following ones on the following slots.
    void resetCrystals();
    /// Half the way from the current pillar to the centre; 0 once that is negligible.
    float calcPillarMoveAmount() const;
    /// Whether another pillar has come near the centre.
    bool checkSwitch() const;
    /// Makes the other pillar that is nearest to the centre the current one.
    void switchCrystal();
    void updateArrows();
    /// Shows the current chapter's card in the place of any other.
    void updateBadges();

    Chapter& pillar(size_t index) const;

    std::vector<engine::RefPtr<Chapter>> pillars;
    size_t currentPillar = 0;
    size_t previousPillar = 0;
    EntityNode* leftArrow = nullptr;
    EntityNode* rightArrow = nullptr;
    StackNode* cardStack = nullptr;
};

}  // namespace game
