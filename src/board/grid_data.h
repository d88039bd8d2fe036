// The board of one stage, and every rule of the game. The sources in grid/ follow the groups of this header.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_data.h"
#include "board/combination_info.h"
#include "board/events/event_dispatcher.h"
#include "board/grid_types.h"
#include "board/modificator.h"
#include "board/special_swap_roles.h"
#include "records/board/grid.h"

namespace game {

struct BoardRandom;
struct Legend;

/// The board takes the player's actions as events, and sends as events whatever the screen must show; it never draws.
/// The order of its hits, walks, events and random draws is part of the game.
class GridData {
public:
    /// The steps of a turn; update() takes one at a time.
    enum class State {
        Idle,              ///< Waits for the player.
        Resolve,           ///< A special swap, else the combinations, else one self-destruction.
        Settle,            ///< Decides whether play goes on, the board is shuffled or the stage ends.
        Rollback,          ///< Takes back a swap that did nothing.
        Shuffle,           ///< Rearranges a board that has no move.
        Continue,          ///< Hands out the bonuses and opens input.
        Transform,         ///< Applies the queued transformations.
        FallAndSpawn,      ///< Sweeps up the dead, refills, and charges the move.
        WinFinish,         ///< Sets off the powers left on a won board.
        AfterFall,         ///< Transform cells act on what fell into them.
        SpecialBehaviour,  ///< Ice grows, and charged jewels fire.
        Jumpers,           ///< Jumpers that were hit jump.
        Emitters,          ///< At most one emission a turn.
        Mutations,         ///< At most one mutation a turn for each kind.
    };

    GridData();
    ~GridData();
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    // Construction

    /// Gives the board generators of its own in place of the game's, so that it can be played on any thread.
    void seed(uint32_t seed);
    /// Subscribes for good, so the dispatcher must deliver nothing once the board is gone, and builds the stage. The
    /// record must outlive the board; without one the board is 8 by 8 and fills with plain chips.
    void init(EventDispatcher* dispatcher, const ConfGrid* conf, bool tutorial);
    /// Puts a kind in a cell. Null where that makes no object: for a generator, an empty place or a broken composition.
    ObjectData* addObject(const ConfObject& kind, int x, int y);
    /// An object of the board that the caller must push onto a cell. No kind is treated specially.
    ObjectData* getNewObject(const ConfObject* kind, int x, int y);
    void addGeneratorCell(CellData& cell);
    /// The first roll of the custom generators' rewards that yields anything.
    std::vector<StockAmount> getLootForBox() const;

    // Cells and objects

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Null off the board.
    CellData* getCell(int x, int y) { return isOnBoard(x, y) ? &_cells[x * _height + y] : nullptr; }
    CellData* getCell(CellPoint point) { return getCell(point.x, point.y); }
    CellData* getCellById(uint32_t id) { return id == 0 ? nullptr : &_cells[id - 1]; }
    uint32_t createIdForCell(int x, int y) const { return static_cast<uint32_t>(x * _height + y + 1); }
    /// 0 off the board.
    uint32_t getCellId(int x, int y) const { return isOnBoard(x, y) ? createIdForCell(x, y) : 0; }
    /// Column by column, each from the bottom.
    const std::vector<CellData>& getCells() const { return _cells; }
    /// What a finished walk yields; it is no part of the board.
    CellData& getSentinelCell() { return _sentinelCell; }
    /// In order of creation.
    const std::vector<ObjectRef>& getObjects() const { return _objects; }
    const ConfGrid* getConf() const { return _conf; }
    EventDispatcher* getEventDispatcher() const { return _dispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher) { _dispatcher = dispatcher; }
    BoardRandom& random();

    // Moves, score and goals

    uint32_t getMoves() const { return _movesLeft > 0 ? static_cast<uint32_t>(_movesLeft) : 0; }
    void addMoves(uint32_t moves) { _movesLeft += static_cast<int>(moves); }
    void decMoves() { _movesLeft -= _movesLeft > 0; }
    void dropMoves() { _movesLeft = 0; }
    uint32_t getScore() const { return _score; }
    void addScore(uint32_t points) { _score += points; }
    uint32_t getCombo() const { return _combo; }
    uint32_t getEntropy() const { return _entropy; }
    void boostEntropy(uint32_t percent) { _entropy += percent; }
    /// What is left of each goal, never below 0: the destroy-all goals, then the others.
    std::vector<int> getGoalCounters() const;
    /// One for each goal that has a picture.
    const std::vector<ResourceRef>& getGoalIcons() const { return _goalIcons; }
    /// The place among the counters of the goal that a kind counts for.
    std::optional<uint32_t> findGoal(uint32_t kindId) const;
    bool isInGoals(const ObjectData& object) const { return _goalIndex.contains(object.getKindId()); }
    /// The goal's place within its own list of the stage's record, or -1.
    int goalNumber(const ObjectData& object) const;
    bool isWin() const;
    const std::vector<StockAmount>& getLoot() const { return _loot; }
    /// What has been destroyed since the stage began, doppelgangers included.
    const KindCounts& getDestroyStatistic() const { return _destroyStatistic; }

    // The turn

    State getState() const { return _state; }
    /// One step, unless the dispatcher is locked.
    void update(float dt = 0);
    /// To be called whenever input opens: it starts the next turn's record of what was hit and what has acted.
    void resetStateFlags();
    /// To be called while input is open: from then on cascades raise the combo.
    void firstMove() { _firstMoveMade = true; }
    /// Whether a transformation, a jump or a placeholder is waiting; never on a settled board.
    bool hasQueuedWork() const { return !_transforms.empty() || !_jumperQueue.empty() || !_randomObjects.empty(); }

    // The player's actions

    void onEvent(const EventData& event);
    void trySwap(EventData::Swap points);
    /// Marks the cells that the booster may be used on.
    void prepareToUseBooster(const ProtoBooster& booster);
    void resetBooster();

    // Matching

    /// Puts the cells that it examines to sleep.
    std::vector<CombinationInfo> findCombinations();
    static std::string_view getCombinationPattern(const CombinationInfo& combination);
    static const ConfPatternReaction* getReaction(std::string_view pattern);
    EventTree applyCombinations();
    static SpecialSwap findSpecialSwap(ObjectData* a, ObjectData* b);
    EventTree checkSpecialSwap();
    EventTree applySelfDestroy();
    /// The chips that can form lines, growths left out.
    KindCounts countingCombinationChips() const { return countChips(true); }
    void upCombo();
    void resetCombo();

    // Hits and powers

    /// One hit, by a power if one is given. False if it had no effect.
    bool kill(ObjectData& object, EventTree& tree, const ConfPower* power = nullptr, Hit hit = Hit::Plain);
    /// Takes an object off the board without score, goal, loot or powers.
    bool removeObject(ObjectData& object, EventTree& tree);
    /// Fires the object's powers, unless they have fired.
    void applyPower(ObjectData& object, EventTree& tree);

    // Transformations

    /// Queues it for the Transform step. Null returns the object to its last stored state.
    void transform(ObjectData& object, const ConfObjectTransform* transformation);
    /// The same: a queued transformation leaves no mark in the tree.
    void transform(ObjectData& object, const ConfObjectTransform* transformation, EventTree&) {
        transform(object, transformation);
    }
    void transformObject(ObjectData& object, const ConfObjectTransform& transformation);
    /// At once, and recorded in the tree. Null if the object is dead.
    ObjectData* applyTransform(EventTree& tree, ObjectData& object, const ConfObjectTransform& transformation,
                               const ConfPower* cause);
    /// If the object has died, applies it to a successor in its cell. Null if there can be none.
    ObjectData* applyTransform(const ObjectTransform& pending);
    /// Lets every transform cell act; `catching` says that the board is quiet.
    void checkTransformCell(EventTree& tree, bool catching);

    // Gravity and refill

    /// Repeats portals, falls, spawns and rolls until nothing moves. What spawns has no kind until applyRandom().
    std::vector<EventData::FallIteration> fallAndSpawn();
    /// Gives every placeholder a kind, one that completes no line if it can.
    void applyRandom();

    // Possible moves and shuffling

    /// As of the last settling: the special swaps, then the others. A swap may be listed once from each side.
    const std::vector<Move>& getPossibleMoves() const { return _possibleMoves; }
    void fillMoves();
    bool haveShuffleSolution();
    /// Only after haveShuffleSolution() has held.
    void shuffleGrid();
    /// A free cell with a chip, or null.
    CellData* getRandomSimpleChip(const std::vector<CellPoint>& excluded);
    /// Appends the positions of the chips that are one step from completing a line of three, and counts them.
    int find_moves_exp(std::vector<CellPoint>& out);

    // What objects do between the player's moves

    /// Lets ice spread and thicken, and says whether it did.
    bool applySpecialChipBehavior();
    void addDoppelgangerForChips();
    /// Marks the powers that go off after a win, and says whether there were any.
    bool afterWinSelfDestroyForPowerChips();

    // Jewelry

    const std::vector<Modificator>& getModificators() const { return _modificators; }
    /// Replaces the list.
    void setModificators(std::vector<Modificator> modificators);
    /// Adds to the list.
    void setModificators(const std::vector<const ProtoJewelry*>& jewels);
    uint32_t getModifiersChargeBonus() const;
    /// `index` is the jewel's slot.
    void applyModifier(const ConfModifier& modifier, uint32_t amount, uint32_t index);
    /// Hits an object of exactly this class in `count` random cells, and in one at least.
    void dealDamageByRTTI(const RTTI& rtti, uint32_t count, uint32_t index);
    /// Turns `count` random plain chips, and one at least, into the kind.
    void addChipsToFieldRandom(uint32_t kindId, uint32_t count, uint32_t index);

    // Tutorial

    bool isTutorial() const { return _tutorial; }
    /// Null when no tutorial runs.
    const ConfTutorialStep* getTutorialStep() const;
    /// The step's first cell, or (-1, -1).
    CellPoint getTutorialTarget() const;
    bool isTutorialCell(CellPoint point) const;
    /// Whether it is the cell that the step's swap must involve.
    bool isTutorialCellTarget(CellPoint point) const;
    /// 0 unless the step asks for a booster.
    uint32_t getBoosterForTutorial() const;
    std::string getTutorialDescription() const;
    void completeCurrentTutorialStep() { incTutorialStep(); }

private:
    using ObjectEvents = std::vector<EventData::ObjectEvent>;
    using Changes = std::vector<EventData::Transform>;

    bool isOnBoard(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    void push(EventData event) { _dispatcher->push(std::move(event)); }
    /// The cells that pass a test, in reading order.
    template <class Test>
    std::vector<CellData*> cellsWhere(Test test);

    // Construction
    void initWithConf(const ConfGrid& grid);
    void initWithoutConf() {}  // The members' defaults are that stage.
    void setCellGraph();
    void fillGrid(const ConfGrid& grid);
    void fillCell(CellData& cell, const Legend& contents);
    bool transformChips(const CellData& cell, const ConfObjectTransform* transformation);
    void linkPortals();
    void fillGoals(const ConfGrid& grid);
    void addGoal(const std::vector<uint32_t>& kinds, int amount, const ResourceRef& icon);
    void setTopCell();
    void placeGenerators(const ConfGrid& grid);
    void placeDefaultGenerators(const ConfGrid* grid);
    void placeOnColumns(GeneratorData& generator, const std::vector<int32_t>& places);
    ObjectData* addExpectedObject(const ConfObject& kind, CellPoint position);
    GeneratorData& sharedGenerator(const ConfGenerator& conf);

    // The turn: each step does its work and names the next.
    State step();
    State resolve();
    State settle();
    State rollback();
    State shuffle();
    State continuePlay();
    State applyQueuedTransforms();
    State refill();
    State finishWin();
    State afterFall();
    State specialBehaviour();
    State jump();
    State emit();
    State mutate();
    State showOr(EventTree tree, State otherwise);
    State endLevel();
    void raiseHeroBonus();

    // The player's actions
    bool takesSwap(EventData::Swap points) const;
    bool swap(CellData& a, CellData& b);
    void forceSwap(CellData& a, CellData& b);
    void useBooster(EventData::Booster use);
    void useHammer(const CellData& cell, EventTree& tree);
    void useArrow(const CellData& cell, EventTree& tree);
    void useSnake(const CellData& cell, EventTree& tree);

    // Matching
    void runTransformCellsFirst(EventTree& tree);
    void applyCombination(CombinationInfo& combination, bool won, EventTree& tree);
    bool spreadVirus(const CombinationInfo& combination, EventTree& tree);
    void hitNeighbours(std::vector<CellData*>& neighbours, bool won, EventTree& tree);
    KindCounts countChips(bool withoutGrow) const;
    void updateComboInChips();

    // Hits and powers
    void countWound(ObjectData& object);
    void destroy(ObjectData& object, Hit hit);
    void countDestruction(ObjectData& object);
    bool lowerGoal(uint32_t kindId, const ObjectData& object);
    void queueSuccessor(ObjectData& object, const std::vector<ConfObjectTransform>& transformations);
    void applyAction(ObjectData& source, const ConfPower& power, EventTree& tree);
    void applyRadius(ObjectData& source, const ConfPower& power, EventTree& tree);
    void applyLine(ObjectData& source, const ConfPower& power, EventTree& tree);
    void applyPowerOnCell(const CellData& cell, const ObjectData* spared, const ConfPower& power, EventTree& tree,
                          bool staggered);
    void transformAlike(ObjectData& source, const ConfPower& power, EventTree& tree);
    const ObjectData* findCommonestChip();
    const ConfObjectTransform* pickTransform(const ConfPower& power);

    // Gravity and refill
    ObjectEvents teleportation();
    ObjectEvents fall();
    ObjectEvents spawn();
    ObjectEvents roll();
    EventData::ObjectEvent fall(CellData& from, CellData& to);
    KindCounts countObjects() const;
    void drawKind(ObjectData& placeholder);
    bool completesLine(ObjectData& object);

    // Possible moves and shuffling
    void addSpecialSwapMove(CellData& from, CellData* to);
    void addLineMove(CellData& from, CellData* to);
    std::vector<std::vector<CellData*>> findShuffleSlots(size_t most);

    // What objects do between the player's moves
    std::map<uint32_t, std::vector<ObjectData*>> shuffledByKind(const std::function<bool(const ConfObject&)>& test);
    ObjectData* mutateObject(ObjectData& object, EventTree& tree);
    ObjectData* findEmission();
    std::vector<CellData*> findEmissionTargets(const std::vector<ObjectData*>& emitters);
    ObjectData* emitInto(CellData& target, const ConfObject& emitter);
    ObjectData* thickenIce(std::vector<ObjectData*>& candidates);
    ObjectData* spreadIce(std::vector<CellData*>& candidates);
    void announceFreeze(Changes changes);
    bool wasHit(uint32_t kindId) const { return _turnHits[kindId] != 0; }

    // Jewelry
    void updateModificators();
    bool fireChargedJewel();

    // Tutorial
    void startTutorial(const ConfGrid* grid, bool wanted);
    void tutorialStepInit();
    void incTutorialStep();
    void updateTutorial();
    bool tutorialAcceptsSwap(EventData::Swap points);
    bool tutorialAcceptsBooster(EventData::Booster use);

    State _state = State::Idle;
    EventDispatcher* _dispatcher = nullptr;
    const ConfGrid* _conf = nullptr;
    std::unique_ptr<BoardRandom> _random;

    int _width = 8;
    int _height = 8;
    std::vector<ObjectRef> _objects;  ///< Declared before the cells, which let go of their objects as they die.
    std::vector<CellData> _cells;
    CellData _sentinelCell;
    std::vector<CellData*> _topCells;  ///< Each column's highest cell that is no hole, or null.
    std::vector<CellData*> _portalEntrances;
    std::vector<CellData*> _portalExits;

    std::deque<GeneratorData> _generators;
    std::vector<CellData*> _generatorCells;
    std::vector<bool> _generatorColumns;
    std::vector<uint32_t> _chipKinds;  ///< What a placeholder without candidates may become.
    uint32_t _entropy = 30;            ///< Percent chance that a new chip tries the kind of a neighbour.
    KindCounts _spawnedByKind;         ///< The objects on the board when the current refill began.
    GeneratorData::SpawnerUses _spawnerUses;

    int _movesLeft = 30;
    uint32_t _score = 0;
    uint32_t _starScore = 1000;
    uint32_t _combo = 1;
    std::map<uint32_t, uint32_t> _goalIndex;  ///< From a kind to its place among the counters.
    std::vector<int> _goalCounters;           ///< They may fall below 0.
    std::vector<ResourceRef> _goalIcons;
    KindCounts _destroyStatistic;
    std::vector<StockAmount> _loot;
    std::vector<Modificator> _modificators;

    LastSwap _lastSwap;
    std::vector<ObjectTransform> _transforms;
    std::map<uint32_t, const ConfObjectTransform*> _deferredTransforms;  ///< By cell id, for chips yet to be drawn.
    std::vector<ObjectRef> _randomObjects;
    std::vector<CellData*> _jumperQueue;
    std::vector<Move> _possibleMoves;
    SpecialSwapRoles _swapRoles;  ///< Spares the search of the swap table for pairs that it cannot hold.
    CombinationInfo _probe;       ///< Reused by every search whose result is not kept.

    // These last from one opening of input to the next.
    KindCounts _turnHits;
    KindCounts _mutatedKinds;
    bool _behaviourDone = false;
    bool _iceHit = false;
    bool _emittersDone = false;
    bool _mutationsDone = false;
    uint32_t _shuffleCount = 0;

    bool _hasIce2 = false;  ///< The stage has held thick ice, so thin ice may thicken.
    bool _firstMoveMade = false;
    bool _tutorial = false;
    uint32_t _tutorialStep = 0;
    uint32_t _tutorialStepCount = 0;
};

}  // namespace game
