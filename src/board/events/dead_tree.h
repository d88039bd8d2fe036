// The payload of a Dead event: a simpler relative of EventTree that records deaths only. The board makes none.
#pragma once

#include <utility>
#include <vector>

#include "board/object_ref.h"

namespace game {

class DeadTree {
public:
    struct DeadNode {
        ObjectRef object;
        std::vector<std::pair<ObjectRef, const ConfPower*>> entries;  ///< The deaths it caused, each with the power.
        PowerList powers;
        float pause = 0;
    };

    bool empty() const { return root.entries.empty(); }
    void upPause();
    /// Records a death under the open node, and opens a node for what that death causes.
    void startDeadIteration(const ObjectRef& object, PowerList powers, const ConfPower* cause);
    void finishDeadIteration();
    void pushStub() { openNode().entries.emplace_back(); }

    DeadNode root;
    std::vector<DeadNode> nodes;
    float pause = 0;

private:
    DeadNode& openNode() { return _open.empty() ? root : nodes[_open.back()]; }

    std::vector<size_t> _open;  ///< Indexes into `nodes`; beneath them all the root is open.
};

}  // namespace game
