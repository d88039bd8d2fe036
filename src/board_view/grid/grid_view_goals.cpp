// Destroyed objects fly to their goal, and a goal that is met is heard.
#include <algorithm>

#include "board/grid_data.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "engine/actions/actions.h"
#include "resources/config_manager.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

/// An icon swells for a moment, of a length that varies so that a row of them does not leave in step. It then shrinks
/// on its way.
constexpr float kShortestSwellSeconds = 0.08f;
constexpr float kLongestSwellSeconds = 0.2f;
constexpr float kSwellFactor = 1.5f;
// Both factors multiply the scale that the icon had at the start, so an icon of scale 0.8 swells
// to 1.2 and lands at 0.4.
constexpr float kArrivalFactor = 0.5f;

/// A goal goes by the first of its kinds.
uint32_t ownGoalNumber(const ConfEndCondition& goals, uint32_t id) {
    uint32_t number = 0;
    // The count goes up before the test, so a goal without objects still takes its number.
    const auto isIt = [&](const auto& goal) {
        ++number;
        return !goal.objects.empty() && goal.objects.front() == id;
    };
    // The numbers run on from destroy_all into destroy_objects: with two goals in destroy_all, a
    // match on the first of destroy_objects gives 3.
    const bool found = std::any_of(goals.destroy_all.begin(), goals.destroy_all.end(), isIt) ||
                       std::any_of(goals.destroy_objects.begin(), goals.destroy_objects.end(), isIt);
    return found ? number : 0;
}

}  // namespace

// Numbers start at 1, and 0 means that the object has no goal. A goal of the object's own kind
// wins over those of its brothers, which are tried in the order of their list.
uint32_t goal_num(const ConfGrid* grid, uint32_t id) {
    if (!grid) return 0;
    if (const uint32_t own = ownGoalNumber(grid->end_condition, id)) return own;
    const auto* kind = ConfigManager::getInstance().find<ConfObject>(id);
    if (!kind) return 0;
    for (const uint32_t brother : kind->brother_in_goals) {
        if (const uint32_t number = ownGoalNumber(grid->end_condition, brother)) return number;
    }
    return 0;
}

// Icons must come in the order by which goal_num counts, since goalThrowIfNeed takes entry number
// - 1.
void GridView::pushGoalTargetPos(EntityNode* icon) {
    _goalTargets.emplace_back(icon);
}

void GridView::goalThrowIfNeed(const ObjectView* view) {
    const ObjectData* object = view ? view->getObject().get() : nullptr;
    if (!object) return;
    const bool counts = (_data->isInGoals(*object) && object->getHP() == 0) || object->isBrotherGoal();
    const uint32_t number = counts ? goal_num(_data->getConf(), object->getKindId()) : 0;
    const EntityNode* target = number >= 1 && number <= _goalTargets.size() ? _goalTargets[number - 1].get() : nullptr;
    engine::Node* hud = target ? target->getParent() : nullptr;
    EntityNode* icon = hud ? createPictureOf(*object->getConfig()) : nullptr;
    if (!icon) return;

    freeze(*icon);
    // The icon becomes a child of the target's parent, so its start is carried over from the view
    // through world space.
    icon->setPosition(hud->convertToNodeSpace(view->convertToWorldSpace({})));
    hud->addChild(icon);
    const engine::Size size = sizeOf(target);
    // The target's position is taken as its top left corner: with a size of 80 by 60 the icon
    // flies to a point 40 to the right and 30 down.
    throwGoal(*icon, target->getPosition() + Vec2{size.width / 2, -size.height / 2}, view->getPosition(), nullptr);
}

void GridView::throwGoal(engine::Node& icon, Vec2 target, Vec2 /*from*/, const Callback& /*done*/) {
    const float scale = icon.getScale();
    icon.runAction(sequence(scaleTo(randomBetween(kShortestSwellSeconds, kLongestSwellSeconds), scale * kSwellFactor),
                            spawn(flight(icon.getPosition(), target), scaleTo(kFlightSeconds, scale * kArrivalFactor)),
                            removeSelf()));
}

void GridView::updateGoals() {
    const std::vector<int> counters = _data->getGoalCounters();
    for (size_t goal = 0; goal < std::min(counters.size(), _goalDone.size()); ++goal) {
        if (counters[goal] <= 0 && !_goalDone[goal]) taskCompletePopup(goal);
    }
}

void GridView::taskCompletePopup(size_t goal) {
    if (goal >= _goalDone.size()) return;
    playSfx("sound/sfx/goaldone.ogg");
    // The mark keeps updateGoals from playing the sound again on its next call.
    _goalDone[goal] = true;
}

}  // namespace game
