#include "windows/level/stage_goals.h"

#include "records/board/goals.h"
#include "records/board/object.h"
#include "resources/config_manager.h"

namespace game {

const ConfObject* StageGoal::kind() const {
    return objectId ? ConfigManager::getInstance().expect<ConfObject>(objectId) : nullptr;
}

std::vector<StageGoal> stageGoals(const ConfEndCondition& endCondition) {
    std::vector<StageGoal> goals;
    const auto append = [&goals](const auto& list) {
        for (const auto& goal : list) goals.push_back({goal.objects.empty() ? 0 : goal.objects.front(), goal.icon});
    };
    append(endCondition.destroy_all);
    append(endCondition.destroy_objects);
    return goals;
}

}  // namespace game
