/*
 * Builds events by naming the kind and the payload member that goes with it, so every other member
 * keeps its default. Lists, trees and handles are taken by value and moved in, so a caller that
 * passes a temporary or moves its own hands over the contents without copying them. Several kinds
 * fill the same member, so `type` alone tells a swap from a rollback or a jump.
 */
#include "board/events/event_data.h"

namespace game {

EventData EventData::createTouchBegan(float x, float y) {
    return {.type = EventKind::TouchBegan, .touch = {x, y}};
}

EventData EventData::createTouchMove(float x, float y) {
    return {.type = EventKind::TouchMove, .touch = {x, y}};
}

// Carries no position: the touch getters would give 0, 0 for this event.
EventData EventData::createTouchEnd() {
    return {.type = EventKind::TouchEnd};
}

EventData EventData::createTrySwap(Point from, Point to) {
    return {.type = EventKind::TrySwap, .swap = {from, to}};
}

EventData EventData::createSwap(Point from, Point to) {
    return {.type = EventKind::Swap, .swap = {from, to}};
}

EventData EventData::createForceSwap(Point from, Point to) {
    return {.type = EventKind::ForceSwap, .swap = {from, to}};
}

EventData EventData::createRollback(Point from, Point to) {
    return {.type = EventKind::Rollback, .swap = {from, to}};
}

EventData EventData::createJump(Point from, Point to) {
    return {.type = EventKind::Jump, .swap = {from, to}};
}

EventData EventData::createTryJump(Point from, Point to) {
    return {.type = EventKind::TryJump, .swap = {from, to}};
}

EventData EventData::createChangeState(GameState state) {
    return {.type = EventKind::ChangeState, .state = state};
}

EventData EventData::createShuffle() {
    return {.type = EventKind::Shuffle};
}

// The event keeps the bare `proto` pointer and does not own it, so the booster's data must outlive
// the event, including any time it spends in a queue.
EventData EventData::createUseBooster(Point cell, const ProtoBooster* proto) {
    return {.type = EventKind::UseBooster, .booster = {cell, proto}};
}

// There is no getter for this payload; it is read from the `target` member.
EventData EventData::createTargetFly(ObjectRef object) {
    return {.type = EventKind::TargetFly, .target = std::move(object)};
}

EventData EventData::createDead(DeadTree dead) {
    return {.type = EventKind::Dead, .dead = std::move(dead)};
}

EventData EventData::createTransformations(std::vector<Transform> transformations) {
    return {.type = EventKind::Transformations, .transformations = std::move(transformations)};
}

// The inner braces fill Modifier by position, so their order must follow its fields: slot,
// objects, score.
EventData EventData::createApplyModifier(uint32_t index, std::vector<ObjectRef> objects, uint32_t score) {
    return {.type = EventKind::ApplyModifier, .modifier = {index, std::move(objects), score}};
}

EventData EventData::createUpdateBonus(std::vector<ObjectRef> objects) {
    return {.type = EventKind::UpdateBonus, .updateBonus = std::move(objects)};
}

EventData EventData::createEventTree(EventTree tree) {
    return {.type = EventKind::EventTree, .tree = std::move(tree)};
}

EventData EventData::createFall(std::vector<FallIteration> falls) {
    return {.type = EventKind::Fall, .falls = std::move(falls)};
}

EventData EventData::createUpBonus(ObjectsByGoal objects) {
    return {.type = EventKind::UpBonus, .upBonus = std::move(objects)};
}

}  // namespace game
