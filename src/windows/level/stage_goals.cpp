/*
 * Turns a stage's end condition into one flat list of goals and finds a still picture for each,
 * from its icon or else its object.
 */
#include "windows/level/stage_goals.h"

#include "display/assets/asset_factory.h"
#include "records/board/goals.h"
#include "records/board/object.h"
#include "resources/config_manager.h"

namespace game {

const ConfObject* StageGoal::kind() const {
    // An id of 0 means that the goal names no object.
    return objectId ? ConfigManager::getInstance().expect<ConfObject>(objectId) : nullptr;
}

EntityNode* StageGoal::makePicture() const {
    const ConfObject* object = kind();
    if (icon.lib.empty() && !object) return nullptr;
    EntityNode* picture = AssetFactory::create(icon.lib.empty() ? object->view : icon);
    if (auto* clip = dynamic_cast<MovieClipNode*>(picture)) {
        clip->pauseClip();
        // Frames count from 0, so an object with 3 hp shows frame 2; without hp or an object it is
        // frame 0.
        clip->setFrame(object && object->hp > 0 ? object->hp - 1 : 0);
    }
    return picture;
}

std::vector<StageGoal> stageGoals(const ConfEndCondition& endCondition) {
    std::vector<StageGoal> goals;
    const auto append = [&goals](const auto& list) {
        // A goal with several objects is represented by the first.
        for (const auto& goal : list) goals.push_back({goal.objects.empty() ? 0 : goal.objects.front(), goal.icon});
    };
    append(endCondition.destroy_all);
    append(endCondition.destroy_objects);
    return goals;
}

}  // namespace game
