// The slots of worn jewelry.
#include "display/effects/flourishes.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "windows/level/game_hud.h"

namespace game {

using namespace engine::actions;

namespace {

// The fade ends 0.2 s before the rise does, so the popup is already invisible when it is taken
// off.
constexpr float kScoreRise = 150;
constexpr float kScoreRiseSeconds = 0.8f;
constexpr float kScoreFadeSeconds = 0.6f;

}  // namespace

// Slots are named from 1, so the first modificator writes to mod1: 3 collected of 5 needed reads
// "3/5". One that needs fewer than 2 gets an empty text.
void GameHud::updateMods() {
    for (size_t i = 0; i < _modificators.size(); ++i) {
        const uint32_t needed = _modificators[i].getNeededToActivate();
        const std::string charge = needed < 2 ? "" : fmt("%u/%u", _modificators[i].getCollected(), needed);
        setText(fmt("bottom_panel/mod%zu/txt_counter", i + 1), charge);
    }
}

engine::Node* GameHud::findModSlot(uint32_t slot) {
    return findChildByPath(fmt("mod%u", slot + 1), _bottomPanel);
}

/// In the slot's own space.
engine::Vec2 GameHud::modSlotCentre(engine::Node& slot) {
    const engine::Node* icon = expect("icon", &slot);
    // Without an icon the sum starts from zero: a slot 80 wide gives {40, 0}.
    return (icon ? icon->getPosition() : engine::Vec2{}) + engine::Vec2{sizeOf(&slot).width / 2, 0};
}

engine::Vec2 GameHud::getModificatorPosition(uint32_t slot) {
    engine::Node* node = findModSlot(slot);
    return node ? node->convertToWorldSpace(modSlotCentre(*node)) : engine::Vec2{};
}

void GameHud::floatModificatorScore(uint32_t value, uint32_t slot) {
    engine::Node* node = findModSlot(slot);
    // The popup is made only once the slot is found, so a missing slot leaves no popup without a
    // parent.
    EntityNode* popup = node ? createScorePopup(value) : nullptr;
    if (!popup) return;
    // No conversion to world space here, since the popup becomes the slot's child.
    popup->setPosition(modSlotCentre(*node));
    node->addChild(popup);
    popup->runAction(
        sequence(spawn(moveBy(kScoreRiseSeconds, {0, kScoreRise}), fadeOut(kScoreFadeSeconds)), removeSelf()));
}

}  // namespace game
