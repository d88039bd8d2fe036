/*
 * Builds a window, hidden at first, around the content made from its symbol, drops that content
 * in, and slides it away on closing. init assembles the background, the content and the window's
 * own stack; onShow starts the entrance and its sound. The first onClose runs close, whose hideAct
 * ends in leave, and leave takes the window from its parent. The animations look up the background
 * and the content by name, so an assemble that builds its own parts has to keep those names.
 */
#include "windows/window_core.h"

#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "engine/director.h"
#include "engine/render/color_layer.h"
#include "meta/navigator.h"
#include "sound/sound_system.h"

namespace game {

using namespace engine::actions;
using engine::Node;

namespace {

constexpr uint8_t kWaitingDimness = 180;
constexpr uint8_t kShownDimness = 225;
constexpr float kDropPeriod = 1;
constexpr float kShowSoundDelay = 0.12f;
constexpr float kCloseSoundDelay = 0.15f;

// The path is kept as a bare pointer and read only after the delay, so it has to outlive the
// action, as the string constants passed here do.
engine::Action soundAfter(float seconds, const char* path) {
    return sequence(delay(seconds), call([path] { SoundSystem::getInstance().sfx(path); }));
}

}  // namespace

bool WindowCore::init() {
    Node* content = AssetFactory::create(getLib(), getLinkid());
    if (!content) return false;
    assemble(content);
    return initWindow();
}

void WindowCore::assemble(Node* content) {
    assembleOver(content, kWaitingDimness);
}

void WindowCore::assembleUndimmed(Node* content) {
    assembleOver(content, 0);
}

void WindowCore::assembleOver(Node* content, uint8_t backgroundOpacity) {
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(content).size;
    // The upper edge of a box of this height centred on the screen: content 600 high on a screen
    // of 1000 gives (1000 + 600) / 2 = 800, with its lower edge at 200.
    const float top = (visibleSize().height + size.height) / 2;
    setVisible(false);
    setPositionY(top);
    setContentSize(size);

    auto* background = engine::make<engine::ColorLayer>(engine::Rgba{0, 0, 0, backgroundOpacity}, visibleSize());
    background->setName(kBackgroundName);
    // Takes back the window's own offset, so that the background starts at the parent's origin.
    background->setPositionY(-top);
    addChild(background);
    addContent(content);
    addStackNode();
}

void WindowCore::addContent(Node* content) {
    content->setName(kContentName);
    addChild(content);
}

void WindowCore::addStackNode() {
    stackNode = StackNode::create();
    addChild(stackNode);
}

void WindowCore::onShow() {
    showAct();
    playShowSound();
}

void WindowCore::showAct() {
    // Opacity 0 marks a background from assembleUndimmed, which has to stay clear. Any other fades
    // from 0 to kShownDimness, whatever it had while waiting.
    if (Node* background = getChildByName(kBackgroundName); background && background->getOpacity() != 0) {
        background->setOpacity(0);
        background->runAction(fadeTo(showTime, kShownDimness));
    }
    Node* content = getContent();
    // Read before the content is lifted by a screen height, since moveTo must bring it back to
    // this place.
    const engine::Vec2 place = content->getPosition();
    content->setPositionY(place.y + visibleSize().height);
    content->runAction(
        sequence(ease(easing::elasticOut(kDropPeriod), moveTo(showTime, place)), call([this] { onShowFinished(); })));
}

void WindowCore::onClose() {
    // The flag is set before close runs, so even an onClose made from inside close does nothing.
    if (!std::exchange(_closing, true)) close();
}

void WindowCore::close() {
    hideAct();
    playCloseSound();
}

// The removal hangs on the slide and not on the fade. A replacement has to end in leave itself, or
// the window stays in its parent.
void WindowCore::hideAct() {
    if (Node* background = getChildByName(kBackgroundName)) background->runAction(fadeTo(hideTime, 0));
    slideOutTo(-visibleSize().height);
}

void WindowCore::slideOutTo(float y) {
    Node* content = getContent();
    content->runAction(sequence(moveTo(hideTime, {content->getPosition().x, y}), call([this] { leave(); })));
}

void WindowCore::leave() {
    onHideFinished();
    removeFromParent();
}

void WindowCore::playShowSound() {
    runAction(soundAfter(kShowSoundDelay, kShowSound));
}

void WindowCore::playCloseSound() {
    runAction(soundAfter(kCloseSoundDelay, kCloseSound));
}

// Climbs through all the parents and overwrites the result at each stack, so the highest one wins
// over the window's own.
StackNode* WindowCore::getRootStackNode() {
    StackNode* outermost = nullptr;
    for (Node* node = stackNode; node; node = node->getParent()) {
        if (auto* stack = dynamic_cast<StackNode*>(node)) outermost = stack;
    }
    return outermost;
}

bool WindowCore::open(Node* window) {
    StackNode* stack = getRootStackNode();
    return stack && stack->push(window);
}

bool WindowCore::openInMainMenu(Node* window) {
    MainMenu* menu = Navigator::getInstance().findMainMenu();
    return menu ? menu->getStackNode()->push(window) : open(window);
}

WindowCore::Callback WindowCore::whileOpen(Callback callback) {
    return [window = engine::WeakPtr<WindowCore>(this), callback = std::move(callback)] {
        if (window && !window->isClosing() && callback) callback();
    };
}

engine::Size WindowCore::visibleSize() {
    return engine::Director::getInstance().getVisibleSize();
}

}  // namespace game
