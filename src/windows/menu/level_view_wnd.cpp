/*
 * Shows a chapter as a card that fades in and out and can drop its levels' modifier items into
 * place. assemble sizes the card to its content, and initWindow labels the button by whether the
 * chapter is open. The drop is started from outside: createLevelViewUpdater only returns an
 * action, and running it calls dropItems, which gives each item a timer and a fall of its own.
 */
#include "windows/menu/level_view_wnd.h"

#include "display/node_utils.h"
#include "display/touch_lock.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "meta/navigator.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "windows/menu/chapter_arrow.h"
#include "windows/menu/level_select_wnd.h"

namespace game {

using namespace engine::actions;
using engine::Node;

namespace {

constexpr float kFadeDelay = 0.1f;
constexpr float kFadeSeconds = 0.3f;

constexpr int kItemTag = 32766;
constexpr const char* kDropKey = "key";
constexpr float kFirstDropHeight = 20;
constexpr float kDropHeightStep = 10;
constexpr float kDropInterval = 0.08f;
constexpr float kDropSeconds = 0.1f;

/// Keeps the touch lock on for as long as it lives.
struct HeldTouchLock {
    // Tied to the object's lifetime, so every way of destroying the action lets go of the lock.
    // Copying is barred, since each copy would release it once more.
    HeldTouchLock() { setTouchLock(true); }
    HeldTouchLock(const HeldTouchLock&) = delete;
    ~HeldTouchLock() { setTouchLock(false); }
};

/// Raises the item and lets it fall later; both by more for each item that has gone before.
void scheduleDrop(Node* item, int itemsBefore, WindowCore::Callback landed) {
    // For the third item, with 2 before it, the height is 20 + 10 * 2 = 40 and the wait 0.08 * 2 =
    // 0.16 s. A fall takes 0.1 s, so neighbouring falls overlap slightly.
    const float height = kFirstDropHeight + kDropHeightStep * static_cast<float>(itemsBefore);
    item->setPositionY(item->getPosition().y + height);
    item->scheduleOnce(kDropKey, kDropInterval * static_cast<float>(itemsBefore), [item, height, landed] {
        item->setVisible(true);
        // Worked out when the timer fires, by taking off the same height that was added above, so
        // the item lands where it was laid out.
        const engine::Vec2 ground = item->getPosition() - engine::Vec2{0, height};
        item->runAction(sequence(ease(easing::bounceOut, moveTo(kDropSeconds, ground)), call(landed)));
    });
}

}  // namespace

void LevelViewWnd::assemble(Node* content) {
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(content).size;
    setVisible(false);
    setPositionY(visibleSize().height / 2);
    setContentSize(size);
    addContent(content);
    addStackNode();
    // Puts the stack node one card height lower.
    stackNode->setPositionY(-size.height);
}

bool LevelViewWnd::initWindow() {
    const bool isOpen = isChapterOpen(chapter);
    addButton("btn_play", isOpen ? _("ИГРАТЬ") : _("ЗАКРЫТО"), [this] { openMap(); });
    if (!isOpen) NodeUtils::grayFx(findChildByPath<EntityNode>("btn_play"), true, true);
    scheduleUpdate();
    return true;
}

void LevelViewWnd::openMap() {
    // Without a main menu, pressing the button does nothing.
    if (MainMenu* menu = Navigator::getInstance().findMainMenu()) {
        menu->getStackNode()->push(LevelSelectWnd::create(chapter));
    }
}

void LevelViewWnd::onShow() {
    // Starts out transparent, so the card can't be seen during the delay before the fade.
    setOpacity(0);
    // The action holds the lock, which so ends with it even if the card is removed halfway.
    runAction(sequence(delay(kFadeDelay), fadeIn(kFadeSeconds),
                       call([this, lock = std::make_unique<HeldTouchLock>()] { onShowFinished(); })));
}

void LevelViewWnd::close() {
    // The card leaves only when the fade is over, 0.3 s after the call.
    runAction(sequence(fadeOut(kFadeSeconds), call([this] { leave(); })));
}

engine::Action LevelViewWnd::createLevelViewUpdater(Callback done) {
    // The list is emptied when the action is made, not when it runs.
    items.clear();
    // The action may outlast the card. If the card has gone, nothing drops and `done` isn't
    // called.
    return call([card = engine::WeakPtr<LevelViewWnd>(this), done = std::move(done)] {
        if (card) card->dropItems(done);
    });
}

void LevelViewWnd::dropItems(const Callback& done) {
    if (!chapter) return;
    const ConfigManager& configs = ConfigManager::getInstance();
    const int levelCount = static_cast<int>(chapter->levels.size());
    int dropping = 0;
    for (int n = 0; n < levelCount; ++n) {
        const auto* level = configs.expect<ConfLevel>(chapter->levels[n]);
        const int itemCount = level ? static_cast<int>(level->modifiers.size()) : 0;
        for (int i = 0; i < itemCount; ++i) {
            // Both numbers count from 0: the second modifier of the fourth level is
            // "item3/item_1".
            auto* item = expect<EntityNode>(fmt("item%d/item_%d", n, i));
            if (!item) continue;
            item->setUserData(configs.find<ConfBase>(level->modifiers[i]));
            item->setTag(kItemTag);
            items.push_back(item);

            const bool isLast = n + 1 == levelCount && i + 1 == itemCount;
            // An item still waiting to fall is left alone, or it would be raised twice. `dropping`
            // counts only the items scheduled here, so missing ones leave no gap in the rhythm.
            if (!item->isScheduled(kDropKey)) scheduleDrop(item, dropping++, isLast ? done : nullptr);
        }
    }
}

}  // namespace game
