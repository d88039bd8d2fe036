/*
 * Makes nodes answer to presses, either through a touch listener or through a button widget added
 * as a child. Both routes share ButtonBehaviour, which the callbacks hold through a shared
 * pointer. A touch that comes down goes to press(), which decides whether the button takes it and
 * changes its look; the end of the touch restores the look and may lead to tap(). The two routes
 * differ in how they tell a tap from an abandoned press.
 */
#include "display/node_utils.h"

#include <memory>
#include <utility>

#include "display/nodes/window_base.h"
#include "display/touch_lock.h"
#include "engine/actions/actions.h"
#include "engine/widgets/button.h"
#include "sound/sound_system.h"

namespace game {

using engine::Node;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.1f;
/// A finger that lifts farther than this from where it came down has not tapped. In points.
constexpr float kLongestTap = 30;

void showIfPresent(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Starts at the node itself and climbs through its parents, so one closing window silences the
// buttons at any depth inside it.
bool isInClosingWindow(const Node* node) {
    for (; node; node = node->getParent()) {
        if (auto* window = dynamic_cast<const WindowBase*>(node); window && window->isClosing()) return true;
    }
    return false;
}

/// What both kinds of button do. It lives in the callbacks of the node's own listener or widget.
class ButtonBehaviour {
public:
    // Hides the "pressed" child at once, so that a new button starts in its resting look.
    ButtonBehaviour(EntityNode& node, std::function<void()> onTap, float hitScale, bool pop)
        : _node(node), _onTap(std::move(onTap)), _hitScale(hitScale), _pop(pop) {
        showIfPresent(_node.getChildByName("pressed"), false);
    }

    bool isActive() const { return _node.isActive(); }

    bool covers(Vec2 worldPoint) const {
        // Measured anew at each call, so the area follows a node that has moved or changed its
        // children.
        const engine::Rect box = NodeUtils::getBoundingBoxWithChilds(&_node);
        const engine::Size size = box.size * _hitScale;
        // A box of 100 by 40 centred at (50, 20) with a hit scale of 1.2 becomes 120 by 48, with
        // its origin at (-10, -4).
        const engine::Rect area{box.center() - Vec2{size.width, size.height} / 2, size};
        // The box lies in the parent's space, so the point has to be brought there too; without a
        // parent it is used as it is.
        return area.contains(_node.getParent() ? _node.getParent()->convertToNodeSpace(worldPoint) : worldPoint);
    }

    /// True if the button takes the touch. A pop ends at `restingScale`.
    bool press(Vec2 worldPoint, Vec2 restingScale) const {
        // The area comes last because measuring it walks the whole subtree.
        if (isTouchLocked() || !isActive() || !_node.isVisibleInTree() || !covers(worldPoint)) return false;
        showPressed(true);
        // A pop is left out while any action runs on the node, since it would otherwise start from
        // a scale that is still changing.
        if (_pop && _node.getNumberOfRunningActions() == 0) {
            // The first step multiplies the current scale and the second sets an absolute one: a
            // node at scale 2 swells to 3 and goes back to 2.
            _node.runAction(engine::sequence(engine::scaleBy(kPopSeconds, kPopScale),
                                             engine::scaleTo(kPopSeconds, restingScale.x, restingScale.y)));
        }
        return true;
    }

    void showPressed(bool pressed) const {
        showIfPresent(_node.getChildByName("pressed"), pressed);
        if (Node* normal = _node.getChildByName("active")) {
            normal->setVisible(!pressed);
            // The shadow belongs to the parent and is touched only when the button has an "active"
            // child.
            if (_node.getParent()) showIfPresent(_node.getParent()->getChildByName("btn_shadow"), !pressed);
        }
    }

    // A closing window suppresses the callback and the sound alike. The sound plays even if there
    // is no callback.
    void tap() const {
        if (isInClosingWindow(&_node)) return;
        // A copy, since the call may well be the end of the button.
        if (const auto onTap = _onTap) onTap();
        SoundSystem::getInstance().sfx("sound/sfx/button.ogg");
    }

private:
    // Held by reference, so this object must not be used after the node is gone.
    EntityNode& _node;
    std::function<void()> _onTap;
    float _hitScale;
    bool _pop;
};

}  // namespace

engine::TouchListener* NodeUtils::setBtnTouchEvent(Node* node, std::function<void()> onTap, float hitScale, bool pop,
                                                   bool swallow) {
    if (!node) return nullptr;
    auto* listener = node->listen<engine::TouchListener>();
    listener->swallows = swallow;
    auto* entity = dynamic_cast<EntityNode*>(node);
    // Such a node still gets its listener, with the swallow setting but without callbacks.
    if (!entity) return listener;

    const auto button = std::make_shared<const ButtonBehaviour>(*entity, std::move(onTap), hitScale, pop);
    listener->onBegan = [button, node](const Touch& touch) {
        // The scale is read when the finger comes down, so the pop returns to whatever scale the
        // node has by then.
        return button->press(touch.location, {node->getScaleX(), node->getScaleY()});
    };
    listener->onEnded = [button](const Touch& touch) {
        const bool stayed = touch.location.distanceTo(touch.startLocation) <= kLongestTap;
        // Whether the button is active is asked again, because that may have changed while the
        // finger was down. The distance compares the two end points: 30 still counts as a tap, and
        // the path between them does not matter.
        const bool tapped = button->isActive() && stayed && button->covers(touch.location);
        // The look is restored before the tap, whose callback may remove the button.
        button->showPressed(false);
        if (tapped) button->tap();
    };
    listener->onCancelled = [button](const Touch&) { button->showPressed(false); };
    return listener;
}

engine::Button* NodeUtils::setBtnTouchEventEx(Node* node, std::function<void()> onTap, float hitScale, bool pop) {
    auto* entity = dynamic_cast<EntityNode*>(node);
    // A null node ends here as well, because the cast of a null pointer is null.
    if (!entity) return nullptr;

    auto* widget = engine::make<engine::Button>();
    // Measured before the widget is added, so that the widget does not count towards its own size.
    widget->setContentSize(getBoundingBoxWithChilds(node).size);
    widget->setAnchorPoint(node->getAnchorPoint());
    widget->setPosition(node->getPosition());
    widget->setScale(node->getScaleX(), node->getScaleY());
    node->addChild(widget);

    // The widget follows every touch that lands on it, so the button itself remembers whether it took the press.
    struct Press {
        ButtonBehaviour button;
        bool taken = false;
    };
    const auto state = std::make_shared<Press>(Press{{*entity, std::move(onTap), hitScale, pop}});
    widget->setTouchCallback([state, node](engine::TouchPhase phase, const Touch& touch) {
        const ButtonBehaviour& button = state->button;
        if (phase == engine::TouchPhase::Began) {
            state->taken = button.press(touch.startLocation, {node->getScale(), node->getScale()});
        } else if (phase != engine::TouchPhase::Moved) {
            button.showPressed(false);
            // Reading the flag also clears it, on a cancelled touch too, so each tap needs a press
            // of its own. Here the widget's phase decides, with no further test of distance or
            // area.
            const bool tapped = std::exchange(state->taken, false) && phase == engine::TouchPhase::Ended;
            if (tapped && button.isActive()) button.tap();
        }
    });
    return widget;
}

}  // namespace game
