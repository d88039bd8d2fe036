// The goal slots, with their counters and done marks.
#include "board/rule.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "records/board/grid.h"
#include "windows/level/game_hud.h"
#include "windows/level/stage_goals.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kDoneMarkPopScale = 3;
constexpr float kDoneMarkPopSeconds = 1;

}  // namespace

void GameHud::initGoals() {
    for (size_t i = 0; i < kSlots; ++i) {
        const std::string slot = fmt("top_panel/resource%zu", i + 1);
        // The values follow the order of the fields in GoalSlot, so the part named "label" becomes
        // the done mark and "txt_counter" the counter.
        _goals[i] = {expect(slot), expect<EntityNode>(slot + "/icon"), expect(slot + "/label"),
                     expect<engine::Label>(slot + "/txt_counter")};
        lift(_goals[i].icon, kGoalPictureZ);
        lift(_goals[i].counter, kSlotTextZ);
    }
}

void GameHud::fillGoals() {
    // All slots are hidden first, so that a stage with fewer goals does not keep slots from the
    // one before.
    for (const GoalSlot& slot : _goals) show(slot.node, false);
    uint32_t slot = 0;
    // The first goal gets slot 1. A fourth goal is passed on as slot 4, which setGoal() ignores.
    for (const StageGoal& goal : stageGoals(getStageConfig()->end_condition)) setGoal(goal.objectId, goal.icon, ++slot);
    placeStars();
}

void GameHud::setGoal(uint32_t objectId, const ResourceRef& icon, uint32_t slot) {
    if (slot < 1 || slot > kSlots) return;
    const GoalSlot& parts = _goals[slot - 1];
    // Also readies the mark for a new goal, since markDone() skips a mark that is already opaque.
    if (parts.doneMark) parts.doneMark->setOpacity(0);
    if (parts.icon) parts.icon->fitImage(StageGoal{objectId, icon}.makePicture(), true);
    show(parts.icon, true);
    show(parts.node, true);
}

void GameHud::setGoalCounters(const std::vector<uint32_t>& counters) {
    // Taken as done until an open goal says otherwise. The result depends on the moves as last
    // set: with a limit of 5 and a goal still open, 5 moves clear the flag, while 6 leave it set.
    _goalsDone = true;
    for (size_t i = 0; i < kSlots; ++i) {
        const uint32_t left = goalCounter(counters, i);
        write(_goals[i].counter, left > 0 ? std::to_string(left) : "");
        // The size check keeps a slot that has no counter in the list from being marked as done.
        if (left == 0 && i < counters.size()) markDone(_goals[i].doneMark);
        if (left > 0 && _moves <= boardRules().move_alarm_limit) _goalsDone = false;
    }
}

/// Pops the mark in, once.
void GameHud::markDone(engine::Node* mark) {
    // The opacity records that the mark has popped, so repeated calls with a finished goal do not
    // restart the animation.
    if (!mark || mark->getOpacity() == kOpaque) return;
    const float scale = mark->getScale();
    mark->setOpacity(kOpaque);
    // A mark with a scale of 0.5 starts at 1.5 and bounces back to 0.5 within a second.
    mark->setScale(kDoneMarkPopScale * scale);
    mark->runAction(ease(easing::bounceOut, scaleTo(kDoneMarkPopSeconds, scale)));
    lift(mark, kDoneMarkZ);
}

EntityNode* GameHud::getGoalPosition(uint32_t index) const {
    return index < kSlots ? _goals[index].icon : nullptr;
}

}  // namespace game
