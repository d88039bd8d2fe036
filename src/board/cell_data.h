// One cell of the board: a stack of objects, and the questions that the rules ask about it.
#pragma once

#include <array>
#include <vector>

#include "board/object_data.h"
#include "board/object_list.h"

namespace game {

struct ConfPortalLink;
struct ProtoBooster;

/// The board owns the cells, and the objects and generators that they point to. A query for one object answers with the
/// first in the stack that fits, the earliest pushed, or with null.
class CellData {
public:
    /// Left, right, top, bottom; null beyond the board's edge.
    using Neighbors = std::array<CellData*, 4>;

    CellData() = default;
    /// Leaves the objects that outlive the board without a cell.
    ~CellData();
    CellData(const CellData&) = delete;
    CellData& operator=(const CellData&) = delete;

    // Identity and neighbours

    void place(uint32_t id, CellPoint position, const Neighbors& neighbors);
    /// Never 0 for a cell of the board.
    uint32_t getId() const { return _id; }
    int getX() const { return _position.x; }
    int getY() const { return _position.y; }
    CellPoint getPosition() const { return _position; }
    const Neighbors& getNeighbors() const { return _neighbors; }
    CellData* getLeft() const { return _neighbors[0]; }
    CellData* getRight() const { return _neighbors[1]; }
    CellData* getTop() const { return _neighbors[2]; }
    CellData* getBottom() const { return _neighbors[3]; }
    bool isLeftHole() const { return isVoid(getLeft()); }
    bool isRightHole() const { return isVoid(getRight()); }
    bool isTopHole() const { return isVoid(getTop()); }
    bool isBottomHole() const { return isVoid(getBottom()); }

    bool operator==(const CellData& other) const { return _id == other._id; }
    /// The cell that more objects have entered this turn comes first.
    bool operator<(const CellData& other) const { return arrivals > other.arrivals; }

    // Changing the stack

    /// Wakes the cell. Null is ignored.
    void pushObject(ObjectData* object);
    /// Takes out the first object that is movable or a jumper.
    ObjectData* eraseObject();
    bool checkEraseObject() const { return has(Trait::Movable) || has(Trait::Jumper); }
    ObjectData* eraseObjectById(uint32_t configId);
    void removeDead();

    // What the cell is like

    /// Whether any of its objects has the trait.
    bool has(Trait trait) const { return _traits.has(trait); }
    bool isHole() const { return has(Trait::Hole); }
    /// Something can fall or spawn into it.
    bool isEmpty() const { return !isHole() && !has(Trait::Physical); }
    bool isGravity() const { return has(Trait::Movable); }
    bool isMovable() const { return !isHold() && isGravity(); }
    bool isJumper() const { return !isHold() && has(Trait::Jumper); }
    bool isHold() const { return has(Trait::Hold); }
    bool haveBottom() const { return has(Trait::Bottom); }

    // Its objects

    const std::vector<ObjectData*>& getStack() const { return stack; }
    ObjectData* getFirstObject() const { return stack.empty() ? nullptr : stack.front(); }
    /// Null while the cell is held.
    ObjectData* getMovableObject() const { return isMovable() ? firstWith(Trait::Movable) : nullptr; }
    ObjectData* getJumperObject() const { return isJumper() ? firstWith(Trait::Jumper) : nullptr; }
    /// The object that takes part in lines.
    ObjectData* getCombinationObject(bool withoutGrow = false) const { return withoutGrow ? _chip : _chipOrGrowth; }
    /// What a hit on the cell reaches: a living hold object alone, else a boulder alone, else all that is mortal.
    ObjectList getDestroyableObjects() const;
    /// Passes over a marked object that ignores plain hits, since it could never destroy itself.
    ObjectData* getSelfDestroyObject() const;
    ObjectData* getPowerObject() const;
    ObjectData* getVirus() const;
    ObjectData* getPortal() const;
    ObjectData* getObjectWithLayer(EnumObjectLayer::Value layer, bool physical) const;
    /// For a composition: its chip, if that carries all the composition's powers.
    ObjectData* getObjectWithConf(const ConfObject& conf) const;
    /// Those whose kind is of exactly this class.
    ObjectList getObjectsByRTTI(const RTTI& rtti) const;
    ObjectList getLikeThis(const ObjectData& object) const;
    /// An object that hides the others is the only one compared.
    bool haveLikeThis(const ObjectData& object) const;

    // As a transform cell

    /// The kind of the last object that makes this a transform cell.
    const ConfObject* getTransformCellConfig() const;
    const ConfTransformCell* getTransformCellRule() const;
    /// The object that the rule catches.
    ObjectData* getTransformCellObject() const;

    // Portals and generators

    bool isPortalEntrance() const { return !exits.empty(); }
    bool isPortalExit() const { return !entrances.empty(); }
    CellData* getPortalEntrance() const { return entrances.empty() ? nullptr : entrances.front(); }
    void pushGenerator(GeneratorData* generator) { generators.push_back(generator); }
    /// Asks the generators in turn; the rule that fires is counted in `uses`.
    const GeneratorData::Spawner* callGenerator(const KindCounts& counts, GeneratorData::SpawnerUses& uses,
                                                RandomSequence& random);

    // Flags

    /// A sleeping cell starts no search for lines.
    bool isSleep() const { return sleeping; }
    void sleep() { sleeping = true; }
    void wakeup() { sleeping = false; }
    /// Its object appeared in the current pass of the refill.
    bool afterSpawn() const { return afterSpawnFlag; }
    void setAfterSpawn(bool spawned) { afterSpawnFlag = spawned; }
    /// The armed booster may be used here.
    bool isForBooster() const { return forBooster; }
    void onBooster(const ProtoBooster& booster);
    void offBooster() { forBooster = false; }
    /// It is one of the current tutorial step's cells.
    bool getTutorialFlag() const { return tutorialFlag; }
    bool isTutorialRunning() const { return tutorialRunning; }
    void setTutorialFlag(bool flag, bool running);

    uint32_t arrivals = 0;             ///< Objects that fell, were swapped or were teleported into it this turn.
    std::vector<CellData*> entrances;  ///< The portal entrances that feed it.
    std::vector<CellData*> exits;      ///< The portal exits that it feeds.
    const ConfPortalLink* portalLink = nullptr;

private:
    friend class ObjectData;

    static bool isVoid(const CellData* cell) { return !cell || cell->isHole(); }

    /// Brings the answers that are kept up to date, after the stack or one of its objects' kinds has changed.
    void summarize();
    ObjectData* take(ObjectData* object);

    template <class Test>
    ObjectData* first(Test test) const {
        for (ObjectData* object : stack) {
            if (test(*object)) {
                return object;
            }
        }
        return nullptr;
    }
    ObjectData* firstWith(Trait trait) const {
        return first([trait](const ObjectData& object) { return object.has(trait); });
    }
    template <class Test>
    ObjectList all(Test test) const;

    Traits _traits;
    ObjectData* _chip = nullptr;
    ObjectData* _chipOrGrowth = nullptr;
    Neighbors _neighbors{};
    std::vector<ObjectData*> stack;
    std::vector<GeneratorData*> generators;
    uint32_t _id = 0;
    CellPoint _position;
    bool sleeping = false;
    bool forBooster = false;
    bool afterSpawnFlag = false;
    bool tutorialFlag = false;
    bool tutorialRunning = false;
};

/// Exchanges what eraseObject() takes out of each cell.
void swp(CellData& a, CellData& b);

}  // namespace game
