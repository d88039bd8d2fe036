// The causal tree of one resolve step: what was hit or changed, by what, and how long after the step's start.
#pragma once

#include <cstdint>
#include <vector>

#include "board/object_ref.h"

namespace game {

/// Nesting turns into delay: each level of cause and effect plays `pause_between_dead` seconds after its cause.
class EventTree {
public:
    enum class Type : uint32_t {
        Stub = 0,            ///< Has no parent; it only makes the tree non-empty.
        Root = 1,            ///< Node 0.
        Dead = 2,            ///< An object is hit, and may have survived; what that causes hangs beneath.
        TransformSpawn = 3,  ///< An object appears, or changes its kind or powers.
        Pause = 6,           ///< The view plays what follows in a later step of its walk.
    };

    struct EventNode {
        Type type = Type::Root;
        ObjectRef object;                  ///< Set for Dead and TransformSpawn.
        const ConfPower* cause = nullptr;  ///< The power that did it, if one did.
        PowerList powers;                  ///< What the object carried when it was hit, or got from a power.
        std::vector<uint32_t> children;    ///< Indexes into `nodes`, in the order of pushing.
        float pause = 0;                   ///< Seconds from the start of the tree.
    };

    EventTree() { clear(); }

    /// Back to a lone, open root.
    void clear();
    bool empty() const { return nodes.size() == 1 && nodes.front().type == Type::Root; }

    /// Delays whatever is pushed from now on by one more step.
    void upPause();
    /// Adds a consequence of the open node.
    void pushEvent(Type type, ObjectRef object = {}, PowerList powers = {}, const ConfPower* cause = nullptr);
    void pushStub();

    /// Opens the last node: what is pushed until finishIteration() is its consequence, one step later.
    void startIteration();
    void startIteration(Type type, ObjectRef object, PowerList powers, const ConfPower* cause);
    /// Closes the open node; its next sibling starts at the same moment as it did.
    void finishIteration();

    std::vector<EventNode> nodes;
    std::vector<uint32_t> open;  ///< A stack of node indexes.
    float pause = 0;             ///< The delay of the next node.
};

}  // namespace game
