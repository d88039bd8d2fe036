// The board of one stage on screen. The sources in grid/ follow the groups of this header.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/events/event_dispatcher.h"
#include "board/grid_types.h"
#include "board_view/cell_view.h"
#include "board_view/object_view.h"
#include "records/base/cost.h"

namespace game {

class EffectsEmitter;
class GridData;
struct ConfColor4F;
struct ConfGrid;
struct ConfObject;

/// Turns the board's events into animations and sounds, and the player's touches into requests. It reads the model and
/// changes nothing in it.
///
/// An animation that the model must not overtake carries a DispatcherLock in its callback. The lock is given back when
/// the callback runs, or else when the callback is dropped with its action or its node.
class GridView {
public:
    using Callback = std::function<void()>;
    using Cells = std::vector<CellPoint>;

    GridView();
    /// The nodes stay in their tree, but stand still: nothing reaches the view or the model afterwards.
    ~GridView();
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;

    // Structure

    /// Builds the board in `parent`. Subscribes for good, so the dispatcher must deliver nothing once the view is gone.
    void init(GridData* data, engine::Node* parent, EventDispatcher* dispatcher);
    /// Once a frame, after the model's update and before the dispatcher's.
    void update(float dt);
    void setVisible(bool visible);
    /// Null, and nothing is added, for an object without a kind.
    ObjectView* addNewObjectView(const ObjectRef& object);
    /// Switched off, and added to `parent` if there is one. Null if the file is missing.
    static EffectsEmitter* initEmitter(const std::string& file, engine::Node* parent);
    std::vector<StockAmount> getLoot() const { return _loot; }
    void addLoot(const std::vector<StockAmount>& loot);

    // Lookups; null when nothing matches

    /// Cells and objects are placed in its space.
    engine::Node* getRoot() const { return _root; }
    engine::Node* getEffectsLayer() const { return _effectsLayer; }
    /// The views of the objects on the board, by object id.
    const std::map<uint32_t, engine::RefPtr<ObjectView>>& getObjects() const { return _objects; }
    CellView* getCell(int x, int y) const;
    /// Also null before init().
    CellView* getTouchCell(engine::Vec2 worldPoint) const;
    ObjectView* getObjectById(uint32_t id) const;
    /// Of the cell's movable object, or else of its jumper.
    ObjectView* getObjectView(int x, int y) const;
    /// Of the cell's movable object.
    ObjectView* getTouchView(const CellView* cell) const;
    ObjectView* getTouchView(engine::Vec2 worldPoint) const;
    /// Of the cell's first object.
    ObjectView* getTutorialObjectView(int x, int y) const;
    /// The centre of a cell.
    engine::Vec2 convertDataPositionToViewPosition(int x, int y) const;
    static bool isNeighbors(const ObjectView* a, const ObjectView* b);

    // Events

    void onEvent(const EventData& event);
    /// The view's own lock counts the tree's objects that are still appearing or changing; the rest of the tree waits.
    void lock() { ++*_viewLock; }
    void unlock() { --*_viewLock; }
    bool isLock() const { return *_viewLock != 0; }
    void updateBonus(uint32_t id);

    // Moving objects

    /// To the centre of a cell.
    engine::Action createMoveTo(float seconds, int x, int y) const;
    static engine::Action createDelayTime(float seconds);
    static engine::Action createRotateBy(float seconds, float degrees);
    static engine::Action createScaleTo(float seconds, float scale);
    void swap(CellPoint from, CellPoint to);
    void jump(CellPoint from, CellPoint to);
    void parseAndRunFall(const std::vector<EventData::FallIteration>& iterations);

    // Deaths and goals

    void objectDie(ObjectView& view, const EventTree::EventNode& node, const EventTree& tree);
    /// Pushes the view away from the cell, and back.
    void shakeObject(ObjectView& view, float wait, int x, int y);
    /// The shards of a kind of object; null for a kind that has none.
    EffectsEmitter* getEmmiter(const ConfObject* conf) const;
    void throwGemParticle(int x, int y, const ConfColor4F& color);
    /// Adds the icon that the next goal's objects fly to; they aim at the middle of a box that hangs from its position.
    /// Null stands for a goal without one.
    void pushGoalTargetPos(EntityNode* icon);
    void goalThrowIfNeed(const ObjectView* view);
    /// The icon leaves from where it stands, whatever `from` says. Nothing waits for it, so `done` is never called.
    static void throwGoal(engine::Node& icon, engine::Vec2 target, engine::Vec2 from, const Callback& done);

    // Powers. A material is a technique of the glow material.

    void throwChipDie(int x, int y);
    void throwLightning(int x, int y, engine::Vec2 direction, int length, const std::string& material);
    /// Sparks along the column, for an angle of 0 or 180 degrees, or else along the row.
    void emittLight(int x, int y, float angle);
    void throwChainLightning(int x, int y, const Cells& cells, const std::string& material);
    /// Blows the objects of `cells` away from the bomb. It looks the same at any radius.
    void throwBomb(int x, int y, int radius, const Cells& cells);
    /// Puffs the objects of `cells` away. It looks the same from any source cell, and in any material.
    void throwMulticolor(int x, int y, const Cells& cells, const std::string& material);

    // Touches and boosters

    /// Covers the cells that the model has not marked for the booster.
    void prepareToUseBooster(const ProtoBooster* booster);
    void resetBooster();
    void animateBoosterTutorialTarget(CellPoint cell);

    // The move hint

    /// Picks a move to show, unless one is held, and lets the timer run.
    void lightMove(const std::vector<Move>& moves);
    /// Stops the hint and its timer.
    void unLightMove();
    /// Starts the timer anew.
    void onLightMove();

    // Popups, flights and transitions

    void comboPopupIfNeed();
    void scorePopup(const ObjectView& view);
    /// The text is shown as it is given.
    void notification(const std::string& text);
    /// Sends a spark from a point of the scene to an object.
    void throwFly(uint32_t id, engine::Vec2 from, float wait, Callback done);
    /// The same to a point of the board.
    void throwFly(engine::Vec2 to, engine::Vec2 from, float wait, Callback done);
    void transitionIn();
    /// Slides the board out, and then takes it off the screen.
    void transitionOut(Callback done);

private:
    class FallPlan;

    struct LightningEmitter {
        bool busy = false;
        EffectsEmitter* emitter = nullptr;
    };

    static constexpr size_t kLightningEmitterCount = 10;

    /// Locks the dispatcher until the result is called, or its last copy is dropped.
    Callback lockUntilCalled();

    // Structure
    void addCells();
    void addSpawnSigns();
    void addEmitters();
    void alignView();

    // Lookups
    engine::Size getUnscaledSize() const;
    /// The highest of the column that is no hole.
    CellView* getTopCell(int x) const;
    ObjectView* viewOf(const ObjectData* object) const;
    ObjectView* movableViewOf(const CellData* cell) const;
    const ObjectData* getMovableObject(CellPoint cell) const;
    engine::Vec2 centerOf(CellPoint cell) const { return convertDataPositionToViewPosition(cell.x, cell.y); }
    /// Makes the view if there is none.
    ObjectView* ensureViewOf(const ObjectRef& object);

    // Events
    void onTouchEvent(const EventData& event);
    void onBoardEvent(const EventData& event);
    void changeState(GameState state);
    void showTransformations(const std::vector<EventData::Transform>& transformations);
    void showShuffle();
    void setTree(const EventTree& tree);
    void tickTree();
    void playDeadNode(const EventTree::EventNode& node, std::set<const ObjectView*>& shaken);
    void playTransformNode(const EventTree::EventNode& node);

    // Moving objects
    void joinParts(ObjectView& a, ObjectView& b);
    void revealHiddenPart();
    engine::Action createTeleportAnimation(const EventData::ObjectEvent& event);
    void spinPortal(const CellData* cell);
    void runFall(const ObjectRef& object, std::vector<engine::Action> steps);

    // Deaths and goals
    void forgetView(const ObjectView& view);
    void dismissSweptViews();
    void playDeathEffects(const ObjectView& view, const std::vector<EventTree::EventNode>& consequences);
    void updateGoals();
    void taskCompletePopup(size_t goal);

    // Powers
    void showPower(const ObjectData& carrier, const ConfPower& power,
                   const std::vector<EventTree::EventNode>& consequences);
    /// A copy of the object's picture in the effects layer, over its cell; empty if it has no picture.
    EntityNode& addPictureCopy(const ObjectData& object);
    void strike(const ObjectData& object, float wait);
    /// A bolt that holds the dispatcher until it shows. Null if there is no such clip.
    MovieClipNode* addBolt(const char* symbol, const std::string& material, float wait);
    EffectsEmitter* takeLightningEmitter();

    // The idle glint
    /// Every five seconds the glints end, and unless it is too soon a few chips start others.
    void updateFlick(float dt);
    /// But a multicolour chip's.
    void endGlints();

    // Touches and boosters
    void touchBegan(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchEnd();
    void touchWithBoosterBegan(engine::Vec2 point);
    bool maybeNeedTrySwap(const ObjectView* a, const ObjectView* b);
    bool isSwapBoosterArmed() const;
    void dropTouched();
    void dropSelection();

    // The move hint
    void updateHint(float dt);
    void playMoveHintAnimations(Callback done);

    // Popups, flights and transitions
    /// A won board plays on without a notice.
    void heroModePopup() {}
    void addToMiddle(engine::Node& popup);
    /// The cell's own view, and those of its objects.
    std::vector<engine::Node*> elementsOf(CellView& cell) const;
    void hideAllElements();
    void transitionRow(int column, float duration);

    EventDispatcher* _dispatcher = nullptr;
    GridData* _data = nullptr;

    // The root keeps the nodes that are only pointed to.
    engine::RefPtr<engine::Node> _gridNode;
    engine::RefPtr<engine::Node> _root;
    engine::Node* _cellLayer = nullptr;
    engine::Node* _objectLayer = nullptr;
    engine::Node* _overlayLayer = nullptr;
    engine::Node* _effectsLayer = nullptr;
    std::map<uint32_t, engine::Node*> _layers;  ///< By object layer.
    std::vector<CellView*> _cells;              ///< In the model's order.
    std::map<uint32_t, engine::RefPtr<ObjectView>> _objects;
    engine::Size _cellSize;
    engine::Size _boardSize;  ///< As it is on screen.

    EventTree _tree;
    DispatcherLock _treeLock;
    std::vector<uint32_t> _frontier;  ///< The nodes of the tree that play next.
    /// Shared with the callbacks that hold it, which may outlive the view.
    std::shared_ptr<int> _viewLock = std::make_shared<int>(0);
    engine::WeakPtr<ObjectView> _hiddenPart;
    Cells _chipDieCells;  ///< No further chip flies off these in this turn.

    engine::WeakPtr<ObjectView> _touched;
    CellView* _selected = nullptr;
    const ProtoBooster* _armedBooster = nullptr;
    Move _hint;  ///< None is held while its first cell is null.
    float _hintTimer = 0;
    bool _hintArmed = false;

    bool _wonAtIdle = false;
    std::vector<bool> _goalDone;
    std::vector<engine::WeakPtr<EntityNode>> _goalTargets;
    std::vector<StockAmount> _loot;

    float _flickPhase = 0;
    float _flickCooldown = 0;

    // Each is null if its file is missing.
    EffectsEmitter* _sandEmitter = nullptr;
    EffectsEmitter* _iceEmitter = nullptr;
    EffectsEmitter* _chainEmitter = nullptr;
    EffectsEmitter* _bombEmitter = nullptr;
    EffectsEmitter* _puffEmitter = nullptr;
    EffectsEmitter* _phoenixEmitter = nullptr;
    std::array<LightningEmitter, kLightningEmitterCount> _lightningEmitters;
};

/// The number, from 1, of the goal that a kind or else one of its brothers stands for; 0 if there is none.
uint32_t goal_num(const ConfGrid* grid, uint32_t id);
/// A wobble and a pop that end at the node's present scale.
engine::Action create_booster_target_anim(const engine::Node& node);

}  // namespace game
