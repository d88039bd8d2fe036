/*
 * Draws a batch of quests from the config, carries them from open through done to claimed, and
 * pays their rewards. createNewIfNeed() replaces the whole list, update() marks quests done, and
 * applyReward() accepts those alone. The list lives here, but the time of the last draw is kept in
 * the world's player record.
 */
#include "meta/daily_quests_manager.h"

#include <algorithm>

#include "kavrel/random.h"
#include "meta/clock.h"
#include "meta/conditions.h"
#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/board/rule.h"
#include "records/economy/chapters.h"

namespace game {
namespace {

/// Null while there are to be no quests.
const ConfDailyQuests* startedQuests() {
    const auto* conf = ConfigManager::getInstance().expect<ConfDailyQuests>("@config/daily_quests");
    return conf && Conditions::check(conf->start_condition) ? conf : nullptr;
}

bool isDrawDue(uint32_t lastDraw) {
    const auto& rule = ConfigManager::getInstance().require<ConfRule>("@config/rule");
    // The sum is taken in 64 bits, as in 32 it could wrap round and make a draw due too early.
    // After a draw at 1000, a timeout of 600 makes the next one due at 1600.
    return get_time() >= int64_t{lastDraw} + rule.new_daily_quests_timeout;
}

std::vector<ConfigId> completedLevelsOfOpenChapters() {
    std::vector<ConfigId> levels;
    for (const ConfChapter* chapter : GameHelpers::getChapters()) {
        // A level completed in a chapter that is closed now cannot become a goal.
        if (!Conditions::check(chapter->open_condition)) continue;
        for (const ConfLevel* level : GameHelpers::getLevels(*chapter)) {
            if (Game::getInstance().isLevelCompleted(*level)) levels.push_back(level->id);
        }
    }
    return levels;
}

// Not std::shuffle, whose draws differ from one standard library to the next.
void shuffle(std::vector<ConfigId>& levels) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        std::swap(levels[i], levels[randomInt(RandomGenerator::General, i, levels.size() - 1)]);
    }
}

uint32_t drawRewardAmount(const ConfDailyTask& task) {
    return task.min < task.max ? randomInt(RandomGenerator::General, task.min, task.max) : task.min;
}

/// 0, which is no goal, for a task that asks for no level and when the levels have run out.
ConfigId takeGoal(const ConfDailyTask& task, std::vector<ConfigId>& levels) {
    // Taking the level off the list keeps it from the next task. With two WinLevel tasks and one
    // level, the second gets goal 0, and isActive() is then false for the whole batch.
    if (task.type != EnumTypeDailyTask::WinLevel || levels.empty()) return 0;
    const ConfigId level = levels.back();
    levels.pop_back();
    return level;
}

}  // namespace

void DailyQuestsManager::createNewIfNeed() {
    Game& game = Game::getInstance();
    uint32_t& lastDraw = game.getWorld().player.daily_regen_time;
    // An empty list does not wait for the timeout, so the first call after the start condition
    // comes to hold draws at once.
    if (!_quests.empty() && !isDrawDue(lastDraw)) return;

    lastDraw = get_time();
    // Done quests that were not claimed go too, and their rewards with them.
    _quests.clear();
    if (const ConfDailyQuests* conf = startedQuests()) {
        // isAlarm() reports a new batch for as long as this indicator is in stock.
        game.getStocks().economicsReward(Stocks::amount_make(kDailyIndicator, 1));
        draw(*conf);
    }
    game.save();
}

void DailyQuestsManager::draw(const ConfDailyQuests& conf) {
    std::vector<ConfigId> levels = completedLevelsOfOpenChapters();
    shuffle(levels);
    for (const ConfDailyTask& task : conf.tasks) {
        // The size is read before the quest is added, so the ids run 1, 2, 3 and start again at 1
        // with the next batch.
        _quests.push_back({.id = static_cast<uint32_t>(_quests.size() + 1),
                           .player_id = Game::getInstance().getWorld().player.id,
                           .type = static_cast<uint32_t>(task.type),
                           .reward_proto_id = task.proto_id,
                           .reward_value = drawRewardAmount(task),
                           .goal = takeGoal(task, levels),
                           .status = kQuestOpen});
    }
}

void DailyQuestsManager::update(EnumTypeDailyTask::Value type, uint32_t value) {
    for (DataDailyQuests& quest : _quests) {
        if (quest.type == static_cast<uint32_t>(type) && quest.status == kQuestOpen && quest.goal == value)
            quest.status = kQuestDone;
    }
}

void DailyQuestsManager::applyReward(uint32_t id) {
    Game& game = Game::getInstance();
    for (DataDailyQuests& quest : _quests) {
        if (quest.id != id || quest.status != kQuestDone) continue;
        // The status moves on before the payment and is saved with it, so a second call with the
        // same id finds nothing to pay.
        quest.status = kQuestClaimed;
        game.getStocks().economicsReward(Stocks::amount_make(quest.reward_proto_id, quest.reward_value));
        game.save();
    }
}

bool DailyQuestsManager::isActive() const {
    const auto hasGoal = [](const DataDailyQuests& quest) { return quest.goal != 0; };
    // all_of() is true for an empty list, hence the separate test.
    return !_quests.empty() && std::ranges::all_of(_quests, hasGoal) && startedQuests();
}

bool DailyQuestsManager::isAlarm() const {
    const auto isDone = [](const DataDailyQuests& quest) { return quest.status == kQuestDone; };
    return isActive() &&
           (Game::getInstance().getStocks().amountOf(kDailyIndicator) > 0 || std::ranges::any_of(_quests, isDone));
}

}  // namespace game
