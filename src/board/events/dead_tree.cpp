/*
 * Records deaths as nodes nested through a stack of open indexes; each start adds a pause that its
 * finish takes back.
 */
#include "board/events/dead_tree.h"

#include "board/rule.h"

namespace game {

void DeadTree::upPause() {
    pause += boardRules().pause_between_dead;
}

void DeadTree::startDeadIteration(const ObjectRef& object, PowerList powers, const ConfPower* cause) {
    nodes.push_back({object, {}, std::move(powers), pause});
    upPause();
    // Runs before the new index is pushed, so the entry lands in the parent.
    openNode().entries.emplace_back(object, cause);
    _open.push_back(nodes.size() - 1);
}

void DeadTree::finishDeadIteration() {
    pause = openNode().pause;
    if (!_open.empty()) {
        _open.pop_back();
    }
}

}  // namespace game
