// What a hit shows around the object: its sound, its shards and its shaken neighbours.
#include "board/grid_data.h"
#include "board/lists.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "engine/actions/actions.h"
#include "engine/render/quad.h"
#include "records/board/object_kinds.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr float kShakePoints = 5;

constexpr int kFewestSparks = 2;
constexpr int kMostSparks = 3;

/// Leaps up, and tumbles off the bottom of the screen while it grows.
engine::Action tumble(float seconds) {
    constexpr float kWidestDrift = 500;
    constexpr float kShortestDrop = 1000;
    constexpr float kLongestDrop = 2200;
    constexpr float kLowestLeap = 300;
    constexpr float kHighestLeap = 500;
    constexpr float kLargestScale = 4;

    // The vertical part lies between -2200 and -1000, so the piece lands far below its start
    // however high it leaps.
    const Vec2 way{randomBetween(-kWidestDrift, kWidestDrift), randomBetween(-kLongestDrop, -kShortestDrop)};
    const float height = randomBetween(kLowestLeap, kHighestLeap);
    const float turn = randomBetween(-2 * kFullTurn, 2 * kFullTurn);
    const float scale = randomBetween(1, kLargestScale);
    // The three run side by side and last equally long, so the piece turns and grows for the whole
    // flight.
    return spawn(jumpBy(seconds, way, height), rotateBy(seconds, turn), scaleTo(seconds, scale));
}

}  // namespace

// Plays one hit on a view. The hit need not be fatal: an object that is not about to die keeps its
// entry in _objects and yields no loot, but view.die runs in both cases.
void GridView::objectDie(ObjectView& view, const EventTree::EventNode& node, const EventTree& tree) {
    if (!view.getObject()) return;
    if (view.getObject()->isPrepareToDie()) {
        addLoot(view.getObject()->getLoot());
        // Done before the animation starts, so that dismissSweptViews cannot find the view and
        // make it die a second time.
        forgetView(view);
    }

    // The nodes are copied because the callback may run after tickTree has cleared the tree.
    std::vector<EventTree::EventNode> children;
    for (const uint32_t child : node.children) children.push_back(tree.nodes[child]);
    // The lock is requested here, before the pause begins, and is released only after the effects
    // have been started.
    view.die(node.pause, [this, &view, consequences = std::move(children), release = lockUntilCalled()] {
        playDeathEffects(view, consequences);
        release();
    });
}

/// Its layer keeps the view until it has died.
void GridView::forgetView(const ObjectView& view) {
    if (_touched.get() == &view) _touched.reset();
    _objects.erase(view.getObject()->getId());
}

/// A tree is played level by level, so it can show an object's change after its death, and so make a new view of it.
void GridView::dismissSweptViews() {
    // Collected first, because forgetView erases from _objects and would invalidate the iterator
    // of a loop over it.
    std::vector<ObjectView*> swept;
    for (const auto& [id, view] : _objects) {
        if (view->getObject()->isPrepareToDie()) swept.push_back(view);
    }
    for (ObjectView* view : swept) {
        forgetView(*view);
        // There is no wait and no callback, so playDeathEffects is not run for this view and no
        // loot is added.
        view->die(0, nullptr);
    }
}

void GridView::playDeathEffects(const ObjectView& view, const std::vector<EventTree::EventNode>& consequences) {
    // A reference of its own keeps the object readable through all the effects, even if the view
    // lets go of it.
    const ObjectRef object = view.getObject();
    if (!object) return;
    const ConfObject& conf = *object->getConfig();
    const CellPoint cell = object->getPosition();

    playSfx(conf.die_sfx);
    if (!object->isRemoved()) goalThrowIfNeed(&view);
    burst(getEmmiter(&conf), centerOf(cell));
    // Other records get no more than the sound, the throw at a goal and the burst.
    if (!conf.physical || !conf.is_explosion) return;

    scorePopup(view);
    for (const ConfPower* power : object->getPowers()) showPower(*object, *power, consequences);
    // A cell listed in _chipDieCells gets no second throw from here.
    if (!contains(_chipDieCells, cell)) throwChipDie(cell.x, cell.y);
}

void GridView::shakeObject(ObjectView& view, float wait, int x, int y) {
    const ObjectRef& object = view.getObject();
    if (!object || object->isJumper()) return;
    // Half of the configured time goes into the push and half into the return.
    const float seconds = boardRules().shake_object_duration_sec / 2;
    // Points from the hit cell to the object, in cells. A neighbour one column right and one row
    // up gives (1, 1) and is pushed by (5, 5).
    const Vec2 away{static_cast<float>(object->getX() - x), static_cast<float>(object->getY() - y)};
    // Back to the origin, not to where the view is now: another shake may be under way.
    view.runAction(sequence(delay(wait), moveBy(seconds, away * kShakePoints), moveTo(seconds, view.getOrigin()),
                            place(view.getOrigin()), call(lockUntilCalled())));
}

// Null for a record that is neither weed, chain nor ice; playDeathEffects hands that on to burst
// as it is.
EffectsEmitter* GridView::getEmmiter(const ConfObject* conf) const {
    if (recordCast<ConfWeed>(conf)) return _sandEmitter;
    if (recordCast<ConfChain>(conf)) return _chainEmitter;
    if (recordCast<ConfIce>(conf)) return _iceEmitter;
    return nullptr;
}

void GridView::throwGemParticle(int x, int y, const ConfColor4F& color) {
    for (int left = randomWhole(kFewestSparks, kMostSparks); left > 0; --left) {
        EntityNode* gem = AssetFactory::create(kBoardLibrary, "GemParticle");
        // Without the gem's art the whole throw ends, whereas a missing light is merely left out.
        if (!gem) return;
        gem->setColor(engine::toBytes(ColorUtils::conf2color(color)).rgb());

        // An empty parent carries gem and light, so that one action moves, turns and finally
        // removes both. The colour is set on the gem alone.
        EntityNode* spark = EntityNode::create();
        spark->setAnchorPoint(kMiddleAnchor);
        spark->setPosition(centerOf({x, y}));
        spark->addChild(gem);
        if (auto* light = AssetFactory::createMovieClip(kBoardLibrary, "GemParticleLight")) spark->addChild(light);
        _effectsLayer->addChild(spark);
        spark->runAction(sequence(tumble(boardRules().gem_particle_fall_time), removeSelf()));
    }
}

}  // namespace game
