// One message between the board and the level screen: an action of the player, or something to show.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "board/cell_point.h"
#include "board/events/dead_tree.h"
#include "board/events/event_tree.h"

namespace game {

class CellData;
struct ProtoBooster;

enum class EventKind : uint32_t {
    None,
    TouchBegan,
    TouchMove,
    TouchEnd,
    TrySwap,          ///< The player asks for a swap.
    Swap,             ///< Two objects have changed places.
    ForceSwap,        ///< The swap booster asks for one: it is free, and never taken back.
    Rollback,         ///< A swap was refused or has been taken back.
    ChangeState,      ///< Input opens or closes.
    Dead,             ///< Never sent.
    Fall,             ///< A refill.
    Transformations,  ///< Objects appeared or changed.
    EventTree,        ///< A resolve step.
    Shuffle,          ///< The chips have been rearranged.
    UseBooster,       ///< The player uses a booster on a cell.
    ApplyModifier,    ///< A jewel fired.
    UpBonus,          ///< Goal chips of a won stage gained a bonus.
    UpdateBonus,      ///< Objects on transform cells gained a doppelganger.
    TargetFly,        ///< Never sent.
    TryJump,          ///< Never sent.
    Jump,             ///< A jumper has changed places with a chip.
};

enum class GameState : uint32_t {
    Start,          ///< The stage is set up, and input is still closed.
    Idle,           ///< Input is open.
    Busy,           ///< A turn is resolving.
    LevelOver,      ///< No further turn.
    BoosterTarget,  ///< A booster is armed, and the next tap picks its cell.
};

/// A value with a member for every payload. A kind fills its own and leaves the others empty; no getter checks the
/// kind. The objects that an event names stay readable for as long as the event, or a copy of their handle, lives.
struct EventData {
    using Point = CellPoint;
    using DeadTree = game::DeadTree;

    struct Swap {
        Point from;  ///< The cell of the object that the player picked.
        Point to;
    };

    /// In the scene's coordinates.
    struct Touch {
        float x = 0;
        float y = 0;
    };

    struct Booster {
        Point cell;
        const ProtoBooster* proto = nullptr;
    };

    struct Modifier {
        uint32_t index = 0;              ///< The jewel's slot.
        std::vector<ObjectRef> objects;  ///< What it acted on.
        uint32_t score = 0;              ///< What it added to the score.
    };

    struct Transform {
        ObjectRef object;
        uint32_t reserved = 0;
    };

    /// One step of one object in a refill. The portal cells are set for a teleport only, and live with the board.
    struct ObjectEvent {
        int x = 0;  ///< Where the step ends.
        int y = 0;
        ObjectRef object;
        CellData* entrance = nullptr;
        CellData* exit = nullptr;
    };

    /// One pass of a refill.
    struct FallIteration {
        std::vector<ObjectEvent> spawned;
        std::vector<ObjectEvent> fallen;  ///< The straight falls, then the diagonal rolls.
        std::vector<ObjectEvent> teleported;
    };

    /// By the index of their goal.
    using ObjectsByGoal = std::map<uint32_t, std::vector<ObjectRef>>;

    static EventData createTouchBegan(float x, float y);
    static EventData createTouchMove(float x, float y);
    static EventData createTouchEnd();
    static EventData createTrySwap(Point from, Point to);
    static EventData createSwap(Point from, Point to);
    static EventData createForceSwap(Point from, Point to);
    static EventData createRollback(Point from, Point to);
    static EventData createJump(Point from, Point to);
    static EventData createTryJump(Point from, Point to);
    static EventData createChangeState(GameState state);
    static EventData createShuffle();
    static EventData createUseBooster(Point cell, const ProtoBooster* proto);
    static EventData createTargetFly(ObjectRef object);
    static EventData createDead(DeadTree dead);
    static EventData createTransformations(std::vector<Transform> transformations);
    static EventData createApplyModifier(uint32_t index, std::vector<ObjectRef> objects, uint32_t score);
    static EventData createUpdateBonus(std::vector<ObjectRef> objects);
    static EventData createEventTree(EventTree tree);
    static EventData createFall(std::vector<FallIteration> falls);
    static EventData createUpBonus(ObjectsByGoal objects);

    EventKind getType() const { return type; }
    Touch getTouchBegan() const { return touch; }
    Touch getTouchMove() const { return touch; }
    Swap getTrySwap() const { return swap; }
    Swap getSwap() const { return swap; }
    Swap getForceSwap() const { return swap; }
    Swap getRollback() const { return swap; }
    Swap getJump() const { return swap; }
    GameState getState() const { return state; }
    Booster getUseBooster() const { return booster; }
    const std::vector<FallIteration>& getFalls() const { return falls; }
    const DeadTree& getDead() const { return dead; }
    const std::vector<Transform>& getTransformations() const { return transformations; }
    const EventTree& getEventTree() const { return tree; }
    const Modifier& getApplyModifier() const { return modifier; }
    const ObjectsByGoal& getUpBonus() const { return upBonus; }
    const std::vector<ObjectRef>& getUpdateBonus() const { return updateBonus; }

    EventKind type = EventKind::None;
    Touch touch;
    Swap swap;
    GameState state = GameState::Start;
    std::vector<FallIteration> falls;
    DeadTree dead;
    std::vector<Transform> transformations;
    EventTree tree;
    Booster booster;
    Modifier modifier;
    ObjectsByGoal upBonus;
    std::vector<ObjectRef> updateBonus;
    ObjectRef target;
};

}  // namespace game
