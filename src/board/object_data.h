// One object on the board: its kind, and the state that changes during play.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "board/cell_point.h"
#include "board/generator_data.h"
#include "board/kinds.h"
#include "board/object_ref.h"

namespace game {

class CellData;
struct ObjectWithPower;

class ObjectData : public std::enable_shared_from_this<ObjectData> {
public:
    /// An earlier state, to which the object's successor returns.
    struct Raw {
        const ConfObject* config = nullptr;
        uint32_t score = 0;
        uint32_t score_add = 0;
        uint32_t bonus = 1;
        uint32_t doppelganger = 0;
        PowerList powers;
        uint32_t hp = 0;
        std::vector<StockAmount> loot;
    };

    ObjectData() = default;
    /// Without a kind; it needs one, or a spawner, before it goes into a cell.
    ObjectData(int x, int y) : _x(x), _y(y) {}
    ObjectData(const ConfObject& conf, int x, int y);

    // Identity and place

    /// A handle that keeps an object of a board readable after the board has let go of it.
    ObjectRef share() { return shared_from_this(); }
    /// Unique in the process, and rising in order of construction.
    uint32_t getId() const { return _id; }
    int getX() const { return _x; }
    int getY() const { return _y; }
    CellPoint getPosition() const { return {_x, _y}; }
    /// Null once the object has left the board, or the board is gone. Its position stays the last it had.
    CellData* getCell() const { return _cell; }

    // Kind

    const ConfObject* getConfig() const { return _config; }
    uint32_t getKindId() const { return _kindId; }
    EnumObjectLayer::Value getLayer() const { return _config->layer; }
    /// The kind's picture.
    ResourceRef getRef() const { return _config ? _config->view : ResourceRef{}; }
    Traits getTraits() const { return _traits; }
    bool has(Trait trait) const { return _traits.has(trait); }
    bool isHole() const { return has(Trait::Hole); }
    bool isMovable() const { return has(Trait::Movable); }
    bool isAntigravity() const { return !isMovable(); }
    bool isJumper() const { return has(Trait::Jumper); }
    bool isPhysical() const { return has(Trait::Physical); }
    bool isHold() const { return has(Trait::Hold); }
    bool haveBottom() const { return has(Trait::Bottom); }
    bool isGrow() const { return has(Trait::Grow); }

    /// Starts afresh as this kind; its powers follow any that are kept. A spawned object rolls its loot now.
    void initConfig(const ConfObject& conf, bool clearPowers);
    /// Set whenever the object takes a kind; its view clears it after replacing the picture.
    bool isConfigChanged() const { return _config_changed; }
    void clearConfigChanged() { _config_changed = false; }

    /// Makes it a movable, physical placeholder until it takes one of the rule's kinds.
    void setSpawner(const GeneratorData::Spawner* spawner);
    /// The kinds that a placeholder may take; empty if it names none, and for any other object.
    std::vector<const ConfObject*> getCandidates() const;

    /// Objects are alike when they are of the same kind.
    bool operator==(const ObjectData& other) const { return _kindId == other._kindId; }
    bool operator==(const ObjectWithPower& matcher) const;

    // Powers

    const PowerList& getPowers() const { return _powers; }
    /// An id that names no power is logged and skipped.
    void addPowers(const std::vector<uint32_t>& ids, bool clear);
    /// Whether any was removed.
    bool disablePowerLikeThis(const std::vector<uint32_t>& ids);
    bool havePowerLikeThis(const std::vector<uint32_t>& ids) const;
    bool havePowerLikeThis(const ObjectData& other) const;
    bool havePower(uint32_t id) const;
    bool isDropScore() const;
    bool isVirus() const;
    /// It has powers, and all of them go off at the end of a won stage.
    bool isKillAfterWin() const;
    /// Powers fire once, until the object is transformed.
    bool isPowerApplied() const { return _power_applied; }
    void setPowerApplied(bool applied) { _power_applied = applied; }

    // Life and death

    uint32_t getHP() const { return _hp; }
    void loseHitPoint() { _hp -= _hp > 0; }
    /// Dead, but in its cell until the next fall step.
    bool isPrepareToDie() const { return _prepare_to_die; }
    void markKilled() { _prepare_to_die = true; }
    /// Taken off the board without being destroyed, so it flies to no goal.
    bool isRemoved() const { return _removed; }
    void markRemoved();
    bool isSelfDestroy() const { return _self_destroying; }
    void setSelfDestroy(bool on) { _self_destroying = on; }
    /// A hit on it counted for the goal of one of its kind's `brother_in_goals`.
    bool isBrotherGoal() const { return _brother_goal; }
    void markBrotherGoal() { _brother_goal = true; }

    // Worth

    /// Its points with its own multipliers, but without the board's combo.
    uint32_t getScore() const;
    void clearBaseScore() { _score = 0; }
    /// Points added without any multiplier.
    void setScoreAdd(uint32_t points) { _score_add = points; }
    uint32_t getBonus() const { return _bonus; }
    void upBonus();
    /// How many further objects it counts as, for score and goals.
    uint32_t getDoppelganger() const { return _doppelganger; }
    void upDoppelganger() { ++_doppelganger; }
    void resetDoppelganger() { _doppelganger = 0; }
    uint32_t getCombo() const { return _combo; }
    void setCombo(uint32_t combo) { _combo = combo; }
    const std::vector<StockAmount>& getLoot() const { return _loot; }
    void setLoot(std::vector<StockAmount> loot) { _loot = std::move(loot); }

    // Earlier states

    Raw getRaw() const { return {_config, _score, _score_add, _bonus, _doppelganger, _powers, _hp, _loot}; }
    void pushStore(Raw state) { _store.push_back(std::move(state)); }
    bool haveStore() const { return !_store.empty(); }
    const std::vector<Raw>& getStore() const { return _store; }
    /// Returns to the last of these states and keeps the others as its store. The list must not be empty.
    void initRaw(std::vector<Raw> states);

    // Tutorial

    bool isInTutorial() const { return _in_tutorial; }
    bool isTutorialRun() const { return _tutorial_run; }
    void setTutorialFlag(bool inTutorial, bool running);

private:
    friend class CellData;

    static ConfRandom _setupStub();
    void setConfig(const ConfObject& conf);
    void clearMarks();

    static inline std::atomic<uint32_t> _id_counter = 0;
    static const ConfRandom _stub;  ///< The kind of every spawned object that still waits for its own.

    const ConfObject* _config = nullptr;
    uint32_t _kindId = 0;
    Traits _traits;
    uint32_t _id = _id_counter.fetch_add(1, std::memory_order_relaxed);
    int _x = 0;
    int _y = 0;
    bool _prepare_to_die = false;
    bool _self_destroying = false;
    bool _power_applied = false;
    bool _in_tutorial = false;
    bool _tutorial_run = false;
    bool _config_changed = false;
    bool _removed = false;
    bool _brother_goal = false;
    uint32_t _score = 0;
    uint32_t _score_add = 0;
    uint32_t _bonus = 1;
    uint32_t _doppelganger = 0;
    uint32_t _combo = 1;
    uint32_t _hp = 1;
    const GeneratorData::Spawner* _spawner = nullptr;
    CellData* _cell = nullptr;
    PowerList _powers;
    std::vector<StockAmount> _loot;
    std::vector<Raw> _store;
};

}  // namespace game
