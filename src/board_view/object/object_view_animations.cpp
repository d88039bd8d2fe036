// The animations of a living object, and the bookkeeping that makes each call back once.
#include <algorithm>
#include <utility>

#include "board/object_data.h"
#include "board/rule.h"
#include "board_view/object_view.h"
#include "board_view/stagecraft.h"
#include "engine/actions/actions.h"

namespace game {

using namespace engine::actions;
using engine::Action;
using engine::Vec2;

namespace {

constexpr float kChosenScale = 1.2f;
constexpr float kLongestJumpFactor = 4;
constexpr float kNudgeInCells = 0.2f;
constexpr float kShakeDegrees = 5;
constexpr float kPulseRestSeconds = 1;

}  // namespace

// Bookkeeping

void ObjectView::startAction(std::string_view name, Action action, Callback done) {
    // Must come before runAction(), because settling the earlier action stops everything that runs
    // on the node, which would include the new one.
    checkAction(name);
    runAction(std::move(action));
    markRunning(name, std::move(done));
}

void ObjectView::markRunning(std::string_view name, Callback done) {
    _actionName = name;
    _actionRunning = true;
    // Replaces a stored callback without calling it, so any earlier action must have been settled
    // by now.
    _storedCallback = std::move(done);
}

void ObjectView::play(std::string_view name, Action action, Callback done) {
    // The last step reports the end. If the action is cut short that step never runs, and
    // checkAction() makes the same call in its place, so `done` is called once either way.
    startAction(name, sequence(std::move(action), call([this] { finishAction(); })), std::move(done));
}

void ObjectView::finishAction() {
    // Taken out before it is called, since the callback may start another action and store a
    // callback of its own, which clearing afterwards would lose.
    const Callback done = std::exchange(_storedCallback, nullptr);
    endAction();
    if (done) done();
}

void ObjectView::endAction() {
    _actionRunning = false;
    // Drops the callback uncalled, along with any lock that it carries.
    _storedCallback = nullptr;
}

void ObjectView::checkAction(std::string_view /*successor*/) {
    // Only actions recorded by markRunning() count. Those run directly, as in shake() or
    // runActions(), are left alone here.
    if (!_actionRunning) return;
    // The view is put to rest first, so the callback finds it in its final pose and may start
    // something new from there.
    stopAndRest();
    finishAction();
}

void ObjectView::stopAndRest() {
    if (getNumberOfRunningActions() == 0) return;
    stopAllActions();
    // A move sets the origin to its target as soon as it starts, so a move that is cut short ends
    // at its destination.
    setPosition(_origin);
    setRotation(0);
    setScale(_restingScale);
    setOpacity(kOpaque);
    // A change of look that was interrupted is completed here. A dying object keeps the look it
    // has.
    if (_object && !_object->isPrepareToDie()) {
        showNewLook();
        showWound();
    }
}

// Moves

void ObjectView::moveToNewPosition(Vec2 target, Callback done, float duration) {
    // A negative duration stands for the usual one.
    if (duration < 0) duration = boardRules().swap_duration;
    if (_object && _object->isJumper()) {
        const float width = sizeOf(this).width;
        // Time grows with distance, within limits: for a view 70 wide, a jump of 210 takes 3 times
        // as long, one of 350 is held at 4 times, and one shorter than 70 takes the plain
        // duration.
        if (width > 0) duration *= std::clamp(_origin.distanceTo(target) / width, 1.0f, kLongestJumpFactor);
        trail(_origin, target, duration, nullptr);
    }

    const auto arrive = [this] {
        // The origin is read on arrival, when it already holds the target.
        setPosition(_origin);
        setLocalZOrder(kMoved);
        updateBonus();
    };
    play("moveToNewPosition", sequence(ease(easing::backOut, moveTo(duration, target)), call(arrive)), std::move(done));
    // Set only after play(), which may first put an interrupted view back at its origin. Set any
    // earlier, that would place the view on the target and leave no way to travel.
    _origin = target;
}

void ObjectView::backToOriginPosition(Callback done) {
    play("backToOriginPosition", ease(easing::backOut, moveTo(boardRules().rollback_duration, _origin)),
         std::move(done));
    // The view sinks to its resting order as the way back begins, not when it ends.
    setLocalZOrder(kResting);
}

void ObjectView::runActions(std::vector<Action> steps) {
    checkAction("runActions");
    // Clears actions that checkAction() does not know of, such as an earlier set of steps. The new
    // steps are not recorded either, so whatever must happen at their end has to be one of them.
    stopAndRest();
    runAction(sequence(std::move(steps)));
}

// Drawing the player's eye

void ObjectView::jump(const ObjectView* partner, bool raise, Callback done) {
    // Without a partner nothing plays and `done` is not called.
    if (!partner) return;
    const float seconds = boardRules().hint_speed / 2;
    // A fifth of the cell's height towards the partner, whatever the distance: 14 for a cell 70
    // high.
    const Vec2 nudge = (partner->getPosition() - getPosition()).normalized() * (kNudgeInCells * _cellSize.height);
    Action once = sequence(call([this, raise] { setLocalZOrder(raise ? kRaised : kResting); }), moveBy(seconds, nudge),
                           moveBy(seconds, -nudge), call([this] { updatePosition(); }));
    play("jump", repeat(static_cast<int>(boardRules().hint_repeat), std::move(once)), std::move(done));
}

void ObjectView::shake() {
    checkAction("shake");
    const float quarter = boardRules().hint_speed / 4;
    // The turns of 5, -10 and 5 degrees cancel out, and the middle one gets twice the time because
    // it goes twice as far.
    Action once = sequence(rotateBy(quarter, kShakeDegrees), rotateBy(2 * quarter, -2 * kShakeDegrees),
                           rotateBy(quarter, kShakeDegrees), call([this] { updatePosition(); }));
    runAction(repeat(static_cast<int>(boardRules().hint_repeat), std::move(once)));
}

void ObjectView::chose() {
    settleAtScale(kChosenScale);
}

void ObjectView::unchose() {
    settleAtScale(1);
}

void ObjectView::settleAtScale(float scale) {
    // Recorded at once, so that if the scaling is cut short, stopAndRest() still leaves the view
    // at the new size.
    _restingScale = scale;
    runAction(scaleTo(boardRules().chose_speed, scale));
}

void ObjectView::pulse(Action action, std::function<bool()> goesOn) {
    stopAction(_pulse);
    // Runs between two rounds, so the pulse ends after a full round and not in mid-swing. A dying
    // object's scale is left to its death animation.
    const auto check = [this, goesOn = std::move(goesOn)] {
        // The action returns to the pose that it began in, which may have been a passing one.
        setRotation(0);
        if (_object && !_object->isPrepareToDie()) setScale(_restingScale);
        if (!goesOn()) stopAction(_pulse);
    };
    _pulse = runAction(repeatForever(sequence(std::move(action), call(check), delay(kPulseRestSeconds))));
}

// Changes

void ObjectView::transformSpawn(float wait, Callback done) {
    const float seconds = boardRules().transform_duration;
    const bool hasOwnEntrance = _object && !_object->getConfig()->appear_view.linkid.empty();
    // An object with its own entrance stands still for as long as others spin, so both kinds take
    // the wait plus twice the duration.
    Action turn = ease(easing::quadraticIn, hasOwnEntrance ? delay(seconds) : rotateBy(seconds, kFullTurn));
    play("transformSpawn",
         sequence(delay(wait), call([this] { showNewLook(); }), std::move(turn), call([this] { setRotation(0); }),
                  delay(seconds)),
         std::move(done));
    // Set after play(), because settling an earlier action there would use the flag up and show
    // the new look before the wait is over.
    _owesNewLook = true;
}

void ObjectView::showNewLook() {
    // Both the sequence and stopAndRest() may get here; the exchange lets only the first of them
    // rebuild the look.
    if (!std::exchange(_owesNewLook, false)) return;
    updateChipSprite();
    addPower();
}

void ObjectView::shuffleAnimation(Callback done) {
    const float seconds = boardRules().shuffle_duration;
    const bool spins = _object && _object->getConfig()->shuffle_anim;
    const auto spinTo = [&](float scale) {
        return spins ? spawn(rotateBy(seconds, kFullTurn), scaleTo(seconds, scale)) : delay(seconds);
    };
    // A spinning object has shrunk to nothing when its position is updated, which hides the jump.
    // Others wait equally long, so the whole board finishes together.
    play("shuffleAnimation", sequence(spinTo(0), call([this] { updatePosition(); }), spinTo(1)), std::move(done));
}

}  // namespace game
