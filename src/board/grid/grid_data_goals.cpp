// Goals, and when a stage is won.
#include <algorithm>

#include "board/grid_data.h"
#include "board/lists.h"
#include "resources/config_manager.h"

namespace game {
namespace {

// The first goal that lists the kind wins; -1 means that none does.
template <class Goal>
int placeOfGoal(const std::vector<Goal>& goals, uint32_t kindId) {
    const auto goal =
        std::ranges::find_if(goals, [kindId](const Goal& each) { return contains(each.objects, kindId); });
    return goal == goals.end() ? -1 : static_cast<int>(goal - goals.begin());
}

}  // namespace

void GridData::fillGoals(const ConfGrid& grid) {
    for (const ConfDestroyAll& goal : grid.end_condition.destroy_all) {
        const auto isWanted = [&](const ObjectRef& object) { return contains(goal.objects, object->getKindId()); };
        // The target is however many matching objects exist at this moment: 12 of them make a goal
        // of 12.
        addGoal(goal.objects, static_cast<int>(std::ranges::count_if(_objects, isWanted)), goal.icon);
    }
    for (const ConfDestroyObjects& goal : grid.end_condition.destroy_objects) {
        addGoal(goal.objects, static_cast<int>(goal.count), goal.icon);
    }
}

void GridData::addGoal(const std::vector<uint32_t>& kinds, int amount, const ResourceRef& icon) {
    for (uint32_t kind : kinds) {
        // The current size is the index that the counter pushed below will get, so this must run
        // before the push. A kind named by two goals ends up mapped to the later one.
        _goalIndex[kind] = static_cast<uint32_t>(_goalCounters.size());
    }
    _goalCounters.push_back(amount);

    // A goal without an icon of its own borrows the view of its first kind.
    if (!icon.lib.empty()) {
        _goalIcons.push_back(icon);
    } else if (!kinds.empty() && kinds.front() != 0) {
        if (const auto* kind = ConfigManager::getInstance().expect<ConfObject>(kinds.front())) {
            _goalIcons.push_back(kind->view);
        }
    }
}

std::vector<int> GridData::getGoalCounters() const {
    // Works on a copy, since the real counters may drop below zero; callers see 0 instead.
    std::vector<int> counters = _goalCounters;
    for (int& counter : counters) {
        counter = std::max(counter, 0);
    }
    return counters;
}

std::optional<uint32_t> GridData::findGoal(uint32_t kindId) const {
    const auto goal = _goalIndex.find(kindId);
    return goal == _goalIndex.end() ? std::nullopt : std::optional(goal->second);
}

bool GridData::lowerGoal(uint32_t kindId, const ObjectData& object) {
    const std::optional<uint32_t> goal = findGoal(kindId);
    if (goal) {
        // An object counts once plus its doppelganger value. With a value of 2 it takes off 3, so
        // a counter at 1 goes to -2, which isWin still accepts as met.
        _goalCounters[*goal] -= static_cast<int>(object.getDoppelganger() + 1);
    }
    return goal.has_value();
}

int GridData::goalNumber(const ObjectData& object) const {
    if (!_conf) {
        return -1;
    }
    const int place = placeOfGoal(_conf->end_condition.destroy_all, object.getKindId());
    return place >= 0 ? place : placeOfGoal(_conf->end_condition.destroy_objects, object.getKindId());
}

// Both conditions must hold. With no goals the second is true of the empty list, and the score
// alone decides.
bool GridData::isWin() const {
    return _score >= _starScore && std::ranges::all_of(_goalCounters, [](int counter) { return counter <= 0; });
}

}  // namespace game
