// The booster buttons, and the tutorial's pulse and hint.
#include "records/economy/boosters.h"

#include <algorithm>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "display/effects/flourishes.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "records/board/grid.h"
#include "windows/level/game_hud.h"
#include "windows/text_fitting.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseRestSeconds = 1;
/// In heights of a booster button.
constexpr float kHintRise = 1.2f;

/// Asked for in every frame, so it builds only a picture that is not there yet, and keeps quiet about a missing one.
void showPicture(EntityNode& holder, const ResourceRef& picture) {
    if (holder.getFitHash() == picture.hash) return;
    holder.fitImage(AssetFactory::create(AssetManager::getInstance().getAssetSymbol(picture)), true);
}

}  // namespace

engine::Action create_tutorial_booster_anim(const engine::Node& node) {
    return wobble(node, kPulseScale);
}

// Ties each button to a booster by its place in the stage's list. With two ids the third button
// keeps a null booster, and fillBoosters() hides it; ids past the third get no button.
void GameHud::initBoosters() {
    const std::vector<uint32_t>& ids = getStageConfig()->boosters_in_game;
    for (size_t i = 0; i < kSlots; ++i) {
        BoosterInfo& button = _boosters[i];
        // The layout counts from 1, so index 0 finds "booster1".
        const std::string path = fmt("bottom_panel/booster%zu", i + 1);
        button.node = expect(path);
        button.icon = expect<EntityNode>(path + "/icon");
        button.amount = expect<engine::Label>(path + "/txt_amount");
        lift(button.amount, kSlotTextZ);
        button.booster = i < ids.size() ? ConfigManager::getInstance().expect<ProtoBooster>(ids[i]) : nullptr;
        // The icon is what takes the tap, so a button without one can show its amount but not be
        // tapped.
        if (!button.booster || !button.icon) continue;

        NodeUtils::setBtnTouchEvent(
            button.icon, [this, booster = button.booster] { tapBooster(*booster); }, 1, false, true);
    }
}

void GameHud::tapBooster(const ProtoBooster& booster) {
    if (_onSelectBooster) {
        // With a callback set, a tap in a step that asks for no booster does nothing, and the hint
        // stays. If the step asks for one, a tap on another booster only hides the hint, while a
        // tap on the right one also reaches the callback.
        if (_tutorial && _tutorialBooster == 0) return;
        if (!_tutorial || _tutorialBooster == booster.id) _onSelectBooster(&booster);
    }
    hideHint();
}

void GameHud::fillBoosters() {
    for (BoosterInfo& button : _boosters) {
        show(button.node, button.booster != nullptr);
        if (button.booster) fillBooster(button);
    }
}

void GameHud::fillBooster(BoosterInfo& button) {
    // While a step asks for a booster, the amounts come from the tutorial's stocks and not from
    // the player's own.
    const bool lending = _tutorialBooster != 0;
    Game& game = Game::getInstance();
    const uint32_t amount = (lending ? game.getTutorialStocks() : game.getStocks()).amountOf(button.booster->id);
    // An empty stock of the player's own shows "+", but an empty tutorial stock shows "0".
    write(button.amount, amount == 0 && !lending ? "+" : std::to_string(amount));
    if (button.icon) showPicture(*button.icon, button.booster->big_icon);
    if (_hint) _hint->setPosition(lending ? _hintTutorialPosition : _hintPosition);

    // While lending, every button but the one asked for is gray. Otherwise a button is gray
    // throughout a tutorial, and outside one when its stock is empty. Gray is only a look: outside
    // a tutorial, a tap on an empty booster still reaches the callback.
    const bool gray = lending ? button.booster->id != _tutorialBooster : _tutorial || amount == 0;
    // The effect is applied only on a change, so the flag has to stay in step with what the icon
    // shows.
    if (gray == button.gray) return;
    button.gray = gray;
    NodeUtils::grayFx(button.icon, gray, false);
}

void GameHud::setBoosterTutorial(uint32_t boosterId, bool tutorial) {
    _tutorialBooster = boosterId;
    _tutorial = tutorial;
    if (boosterId != 0) {
        animateTutorialBooster();
    } else {
        // The hint stays hidden while this flag is set, so a step without a booster clears it.
        _boosterInfoShown = false;
    }
}

void GameHud::animateTutorialBooster() {
    const auto asked = std::find_if(_boosters.begin(), _boosters.end(), [this](const BoosterInfo& button) {
        return button.booster && button.booster->id == _tutorialBooster;
    });
    // A button in its pulse, or in the rest after it, still has a running action and is left
    // alone. The wobble ends at the scale the node has when it is made, so one started in the
    // middle of another would leave the button at a wrong size.
    if (asked != _boosters.end() && asked->node && asked->node->getNumberOfRunningActions() == 0) pulse(*asked->node);
}

// Runs one round and lets the last action of the sequence decide on the next. A change in the
// tutorial therefore takes effect after the rest, not in the middle of a wobble.
void GameHud::pulse(engine::Node& button) {
    button.runAction(sequence(create_tutorial_booster_anim(button), delay(kPulseRestSeconds), call([this, &button] {
                                  if (!_tutorialDescription.empty() && _boosterInfoShown) pulse(button);
                              })));
}

void GameHud::initHint() {
    _hint = expect("bottom_panel/ModifierHint");
    if (!_hint) return;
    hideHint();
    lift(_hint, kHintZ);
    // The place given by the layout is kept because fillBooster() moves the hint between this and
    // the raised one.
    _hintPosition = _hint->getPosition();
    // Measures the first button, so initBoosters() has to run before this. A button 100 high
    // raises the hint by 120.
    _hintTutorialPosition = _hintPosition + engine::Vec2{0, kHintRise * sizeOf(_boosters.front().node).height};
    NodeUtils::setBtnTouchEvent(
        _hint, [this] { hideHint(); }, 1, false, true);
}

void GameHud::updateHint() {
    if (!_tutorial || _boosterInfoShown || _tutorialDescription.empty()) {
        hideHint();
    } else {
        _toggleHint(_tutorialDescription, 0);
    }
}

void GameHud::_toggleHint(const std::string& text, uint32_t value) {
    if (auto* label = findChildByPath<engine::Label>("ModifierHint/txt_description")) fitText(*label, text);
    show(_hint, true);
    _hintValue = value;
}

}  // namespace game
