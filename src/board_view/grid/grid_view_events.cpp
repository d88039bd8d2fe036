// What each event of the board sets off, and the walk through the tree of a resolve step.
#include <utility>

#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "resources/localization.h"

namespace game {

// Both handlers are given every event, and each passes over the kinds that are not its own.
void GridView::onEvent(const EventData& event) {
    onTouchEvent(event);
    onBoardEvent(event);
}

void GridView::onTouchEvent(const EventData& event) {
    // A touch that was queued behind an animation may arrive in the middle of a turn.
    const bool waitsForPlayer = _data->getState() == GridData::State::Idle;
    const engine::Vec2 point{event.touch.x, event.touch.y};
    // Accepted in every state, unlike the other two, so that a touch begun while the board was
    // idle can still end after a turn has started.
    if (event.getType() == EventKind::TouchEnd) {
        touchEnd();
    } else if (event.getType() == EventKind::TouchMove && waitsForPlayer) {
        touchMove(point);
    } else if (event.getType() == EventKind::TouchBegan && waitsForPlayer) {
        // An armed booster takes over the touch, except the swap booster, which goes through the
        // ordinary touchBegan.
        if (_armedBooster && !isSwapBoosterArmed()) {
            touchWithBoosterBegan(point);
        } else {
            touchBegan(point);
        }
    }
}

void GridView::onBoardEvent(const EventData& event) {
    switch (event.getType()) {
        case EventKind::Swap:
            swap(event.getSwap().from, event.getSwap().to);
            playSfx("sound/sfx/move.ogg");
            break;
        case EventKind::Rollback:
            swap(event.getRollback().from, event.getRollback().to);
            playSfx("sound/sfx/wrongmove.ogg");
            onLightMove();
            break;
        case EventKind::Jump:
            jump(event.getJump().from, event.getJump().to);
            playSfx("sound/sfx/move.ogg");
            break;
        case EventKind::ChangeState: changeState(event.getState()); break;
        case EventKind::Dead:
        case EventKind::EventTree:
            // A step with nothing to show sends its root alone, at any combo; that changes nothing.
            if (event.getEventTree().empty()) break;
            revealHiddenPart();
            // Must come before tickTree, which plays the stored tree and not the event's.
            setTree(event.getEventTree());
            comboPopupIfNeed();
            tickTree();
            break;
        case EventKind::Fall:
            _hint = {};
            // Goes before the falls, because the board drops its dead objects in this step and
            // their views must not linger among those that fall.
            dismissSweptViews();
            parseAndRunFall(event.getFalls());
            break;
        case EventKind::Transformations: showTransformations(event.getTransformations()); break;
        case EventKind::Shuffle: showShuffle(); break;
        case EventKind::UpdateBonus:
            for (const ObjectRef& object : event.getUpdateBonus()) updateBonus(object->getId());
            break;
        default: break;
    }
}

// Every change of state withdraws the hint, but only Idle can bring the popup. It appears when the
// win flag differs from its value at the previous Idle: if that goes false, true, true, the popup
// shows once, at the second.
void GridView::changeState(GameState state) {
    _hint = {};
    revealHiddenPart();
    if (state != GameState::Idle) return;
    if (_data->isWin() != _wonAtIdle) heroModePopup();
    _wonAtIdle = _data->isWin();
}

void GridView::showTransformations(const std::vector<EventData::Transform>& transformations) {
    float wait = 0;
    for (const EventData::Transform& transform : transformations) {
        if (ObjectView* view = ensureViewOf(transform.object)) view->transformSpawn(wait, lockUntilCalled());
        // Grows even for an object without a view, so the third transformation starts after two
        // pauses whatever became of the second.
        wait += boardRules().pause_between_transform;
    }
}

void GridView::showShuffle() {
    _hint = {};
    notification(_("Перемешиваю"));
    for (const auto& [id, view] : _objects) {
        if (view->getObject()->isMovable()) view->shuffleAnimation(lockUntilCalled());
    }
}

void GridView::updateBonus(uint32_t id) {
    if (ObjectView* view = getObjectById(id)) view->updateBonus();
}

// The tree

void GridView::setTree(const EventTree& tree) {
    if (tree.empty()) return;
    // Held over all the pauses of the tree, until tickTree finds nothing left to play.
    _treeLock = _dispatcher->hold();
    // A copy, since a Pause node can make the walk outlast the event.
    _tree = tree;
    // The walk starts from the root, which is node 0.
    _frontier = {0};
}

/// Plays the tree breadth first, as far as its next Pause node.
void GridView::tickTree() {
    if (_tree.empty()) return;

    // Lives for one call, so an object beside several deaths shakes once between two pauses and
    // may shake again after the next.
    std::set<const ObjectView*> shaken;
    bool paused = false;
    while (!paused && !_frontier.empty()) {
        // Takes the level out and leaves _frontier empty, because the loop fills it with the next
        // level while it reads this one.
        for (const uint32_t index : std::exchange(_frontier, {})) {
            if (paused) {
                // The rest of the level is kept unplayed. With the level {1, 2, 3}, where 1 has
                // the child 4 and the Pause node 2 has the child 5, the next call starts from {4,
                // 5, 3}.
                _frontier.push_back(index);
                continue;
            }
            const EventTree::EventNode& node = _tree.nodes[index];
            if (node.type == EventTree::Type::Dead) playDeadNode(node, shaken);
            if (node.type == EventTree::Type::TransformSpawn) playTransformNode(node);
            paused = node.type == EventTree::Type::Pause;
            _frontier.insert(_frontier.end(), node.children.begin(), node.children.end());
        }
    }

    // A Pause node with no children and nothing beside it ends the tree at once, without another
    // call.
    if (_frontier.empty()) {
        _tree.clear();
        _treeLock.release();
    }
}

// Shows the hit and shakes what stands around it. A node whose object has no view does neither.
void GridView::playDeadNode(const EventTree::EventNode& node, std::set<const ObjectView*>& shaken) {
    ObjectView* view = viewOf(node.object.get());
    if (!view) return;
    objectDie(*view, node, _tree);

    // Read from the node's object, since objectDie may already have taken the view out of
    // _objects.
    const auto [x, y] = node.object->getPosition();
    for (int column = x - 1; column <= x + 1; ++column) {
        for (int row = y - 1; row <= y + 1; ++row) {
            ObjectView* neighbour = getObjectView(column, row);
            // A neighbour that is about to die is left to its own death.
            if (!neighbour || neighbour == view || neighbour->getObject()->isPrepareToDie()) continue;
            if (!shaken.insert(neighbour).second) continue;
            // Waits as long as the death does, so both start together; the bonus below is updated
            // at once.
            shakeObject(*neighbour, node.pause, x, y);
            neighbour->updateBonus();
        }
    }
}

void GridView::playTransformNode(const EventTree::EventNode& node) {
    ObjectView* view = ensureViewOf(node.object);
    if (!view) return;
    // Taken only when there is a view: after the early return above, no callback would exist to
    // give the lock back.
    lock();
    // An owner of nothing: its deleter gives the view's lock back when the callback goes, whether that has run or not.
    const std::shared_ptr<void> viewLock(nullptr, [count = _viewLock](void*) { --*count; });
    view->transformSpawn(node.pause, [viewLock, release = lockUntilCalled()] { release(); });
}

}  // namespace game
