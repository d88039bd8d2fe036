// The day's quests: each asks the player to win again a level already completed, and pays a reward when claimed.
#pragma once

#include <cstdint>
#include <vector>

#include "records/economy/daily.h"
#include "records/save/data_collections.h"

namespace game {

/// The values of DataDailyQuests::status.
enum QuestStatus : uint32_t { kQuestOpen = 0, kQuestDone = 1, kQuestClaimed = 2 };

class DailyQuestsManager {
public:
    using Quests = std::vector<DataDailyQuests>;

    void load(const Quests& quests) { _quests = quests; }
    Quests save() const { return _quests; }
    Quests getQuests() const { return _quests; }

    /// Draws new quests, and saves, when there are none or the period has passed.
    void createNewIfNeed();
    /// Marks as done the open quests of this type whose goal is `value`. Saves nothing.
    void update(EnumTypeDailyTask::Value type, uint32_t value);
    /// Pays a done quest, once, and saves.
    void applyReward(uint32_t id);

    /// There are quests, each has a goal, and their start condition holds.
    bool isActive() const;
    /// Active, and either not yet looked at or with a reward to claim.
    bool isAlarm() const;

private:
    void draw(const ConfDailyQuests& conf);

    Quests _quests;
};

}  // namespace game
