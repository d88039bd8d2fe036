/*
 * Builds a short rocking and swelling action for a node, and a popup that shows a number of
 * points.
 */
#include "display/effects/flourishes.h"

#include <string>

#include "display/assets/asset_factory.h"
#include "engine/actions/actions.h"
#include "engine/text/label.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kBeatSeconds = 0.1f;
constexpr float kRockDegrees = 20;

}  // namespace

engine::Action wobble(const engine::Node& node, float peakScale) {
    const auto rock = [](float degrees) { return ease(easing::rateOut(1), rotateBy(kBeatSeconds, degrees)); };
    // The turns lead to -20, 0, 20 and 0 degrees from the start, so the node ends upright. Its
    // scale is read now, not when the action runs.
    return spawn(sequence(rock(-kRockDegrees), rock(kRockDegrees), rock(kRockDegrees), rock(-kRockDegrees)),
                 sequence(scaleTo(kBeatSeconds, peakScale), scaleTo(kBeatSeconds, node.getScaleX(), node.getScaleY())));
}

EntityNode* createScorePopup(uint32_t points) {
    EntityNode* popup = AssetFactory::create("hud/effects", "Score");
    // Without such a label the popup is still returned, its text untouched.
    if (auto* amount = popup ? dynamic_cast<engine::Label*>(popup->findChildByName("txt_amount")) : nullptr) {
        amount->setString(std::to_string(points));
    }
    return popup;
}

}  // namespace game
