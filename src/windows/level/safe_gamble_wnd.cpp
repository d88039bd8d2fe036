/*
 * Lets the player open one of three boxes and pays a prize drawn from the chapter's milestone. The
 * draw happens when a box is pressed and does not depend on which one. claimPrize() draws and pays
 * in one step and remembers the result, so openSafe() and onExit() share it and the player is paid
 * once. The animation that follows only shows what is already in the stocks: up to two items fly
 * from the box to their slots, and the first to land brings the button that closes the window.
 */
#include "windows/level/safe_gamble_wnd.h"

#include "display/assets/asset_factory.h"
#include "display/effects/effects_emitter.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "resources/config_manager.h"
#include "resources/localization.h"
#include "windows/level/distribution.h"

namespace game {

using namespace engine::actions;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr unsigned kSafes = 3;
// Items of a prize beyond the second are paid like the others but not shown.
constexpr unsigned kSlots = 2;
constexpr float kOpenSafeZ = 2000;
constexpr float kSparklesZ = 2010;
constexpr float kFlightSeconds = 0.3f;

Size sizeOf(const Node* node) {
    return NodeUtils::getBoundingBoxWithChilds(node).size;
}

/// The picture with its top-left corner as its origin, wherever it was drawn around. Null if there is nothing to see.
Node* makeHangingPicture(const ResourceRef& image) {
    EntityNode* picture = AssetFactory::create(image);
    const engine::Rect box = NodeUtils::getBoundingBoxWithChilds(picture);
    if (box.size.width <= 0 || box.size.height <= 0) return nullptr;
    // For a box with its origin at {-20, -30} and a size of 40 by 50, the picture moves to {20,
    // -20}. It then spans 0 to 40 across and -50 to 0 upwards, its top-left corner on the hanger's
    // origin.
    picture->setPosition(-box.origin - Vec2{0, box.size.height});
    EntityNode* hanger = EntityNode::create();
    hanger->addChild(picture);
    return hanger;
}

}  // namespace

SafeGambleWnd::SafeGambleWnd(const ConfChapter* chapter, uint32_t rewardIndex)
    : _chapter(chapter), _rewardIndex(rewardIndex) {}

const StarsReward& SafeGambleWnd::milestone() const {
    return _chapter->srewards[_rewardIndex];
}

bool SafeGambleWnd::initWindow() {
    // milestone() indexes without a check and relies on this one.
    if (!_chapter || _rewardIndex >= _chapter->srewards.size()) return false;
    setPlainText("txt_title", _("НАГРАДА"));
    setText("txt_reward", fmt("%s %d %s", _("ваша награда за"), static_cast<int>(milestone().stars), _("звезд")));
    setText("txt_description", _("выберите коробочку"));
    addFlatButton("btn_get", _("забрать"), [this] { onClose(); });
    setPartVisible("btn_get", false);
    for (unsigned number = 1; number <= kSafes; ++number) prepareSafe(number);
    for (unsigned number = 1; number <= kSlots; ++number) setPartVisible(fmt("icon%u", number), false);
    swallowTouches();
    return true;
}

void SafeGambleWnd::prepareSafe(unsigned number) {
    auto* safe = expect<MovieClipNode>(fmt("s%u", number));
    if (!safe) return;
    for (const char* part : {"bant", "boxes"}) {
        // Picks a random layer for each of the two parts, so the boxes can differ in looks.
        NodeUtils::randomLayerFromMC(dynamic_cast<MovieClipNode*>(safe->findChildByName(part)));
    }
    // Held at its start until playOpening() lets the clip run.
    safe->setTime(0);
    safe->pauseClip();
    addFlatButton(safe->getName(), "", [this, safe] { openSafe(*safe); });
}

// Called as soon as one box opens, so the others cannot be pressed for a second show of the same
// prize.
void SafeGambleWnd::deactivateAllSafes() {
    for (unsigned number = 1; number <= kSafes; ++number) {
        if (auto* safe = findChildByPath<EntityNode>(fmt("s%u", number))) safe->setActiveState(false);
    }
}

std::span<const ConfReward> SafeGambleWnd::claimPrize() {
    if (_prize) return *_prize;
    // Set before the draw, so that a draw without a prize also counts as done. It leaves an empty
    // list, and a later call returns that instead of drawing again.
    _prize.emplace();
    const auto drawn = static_cast<size_t>(distribution(milestone().probability));
    if (drawn < milestone().reward.size()) _prize = milestone().reward[drawn].all;
    for (const ConfReward& item : *_prize) {
        Game::getInstance().getStocks().economicsReward(StockAmount{item.proto_id, item.amount});
    }
    return *_prize;
}

void SafeGambleWnd::onExit() {
    // An opened box has already paid. Otherwise the prize is drawn and paid here, and saved at
    // once, as the player is leaving.
    if (_prize) return;
    claimPrize();
    Game::getInstance().save();
}

void SafeGambleWnd::openSafe(MovieClipNode& safe) {
    const std::span<const ConfReward> items = claimPrize();
    playOpening(safe);

    bool anyFlies = false;
    for (unsigned slot = 0; slot < kSlots && slot < items.size(); ++slot) {
        // The `|=` calls flyToSlot() for each item whatever came before; with `||` a first success
        // would keep the second item from flying.
        anyFlies |= flyToSlot(items[slot], slot + 1, safe);
    }
    // The button is the only way out, and usually comes with the first item that lands.
    if (!anyFlies) setPartVisible("btn_get", true);
}

void SafeGambleWnd::playOpening(MovieClipNode& safe) {
    safe.setGlobalZOrder(kOpenSafeZ);
    // The play mode is set before the clip resumes, so the opening runs once and stays open.
    safe.setPlayMode(PlayMode::StopAtEnd);
    safe.resumeClip();
    deactivateAllSafes();
    for (unsigned number = 1; number <= kSlots; ++number) setPartVisible(fmt("q%u", number), false);

    if (EffectsEmitter* sparkles = NodeUtils::init_emitter("emitters/stars_gift.plist", this)) {
        sparkles->setGlobalZOrder(kSparklesZ);
        sparkles->setPosition(safe.getPosition() + Vec2{0, sizeOf(safe.findChildByName("boxes")).height});
        sparkles->setActive(true);
    }
}

// Both the picture and the slot are checked before anything is changed, so a false result leaves
// the window as it was.
bool SafeGambleWnd::flyToSlot(const ConfReward& item, unsigned slotNumber, const Node& safe) {
    const auto* stock = ConfigManager::getInstance().expect<ProtoBase>(item.proto_id);
    Node* picture = stock ? makeHangingPicture(stock->image) : nullptr;
    auto* slot = expect<EntityNode>(fmt("icon%u", slotNumber));
    if (!picture || !slot) return false;

    const std::string amountPath = fmt("txt_amount%u", slotNumber);
    setText(amountPath, fmt("%u", item.amount));
    setPartVisible(amountPath, false);
    // Runs when the flight ends, long after this call has returned, so it holds copies of the path
    // and the image. An amount of 1 stays hidden.
    const auto land = [this, slot, amountPath, image = stock->image, counted = item.amount > 1] {
        slot->fitImage(AssetFactory::create(image), true);
        slot->setVisible(true);
        setPartVisible("btn_get", true);
        setPartVisible(amountPath, counted);
    };

    const Size size = sizeOf(picture);
    const Size room = sizeOf(slot);
    // The slot's position is taken as its middle: at {100, 100} and 40 by 60, the corner is {80,
    // 130}. The flying picture hangs from its top-left corner, so that is where it must arrive.
    const Vec2 slotCorner = slot->getPosition() + Vec2{-room.width, room.height} / 2;
    picture->setPosition(safe.getPosition() + Vec2{-size.width, size.height});
    safe.getParent()->addChild(picture);
    // The scale brings the picture to the slot's size, so 200 wide for a room of 50 ends at 0.25.
    // The divisions hold because makeHangingPicture() refuses empty pictures. The slot is filled
    // before the flying copy is removed, which leaves no gap between them.
    picture->runAction(sequence(spawn(scaleTo(kFlightSeconds, room.width / size.width, room.height / size.height),
                                      ease(easing::backIn, moveTo(kFlightSeconds, slotCorner))),
                                call(land), removeSelf()));
    return true;
}

}  // namespace game
