/*
 * Answers questions about the map by walking the configured chapters and levels in order and
 * asking Game for the player's results. The current chapter and level are worked out afresh at
 * each call from the first level not completed, with nothing cached. Whether a chapter's boss
 * level is passed is read from the player's stocks, by the trophy that the level pays, and not
 * from the level results.
 */
#include "records/economy/chapters.h"

#include <algorithm>

#include "meta/game_helpers.h"
#include "meta/helpers/class_scan.h"
#include "meta/helpers/id_lists.h"
#include "records/board/level.h"

namespace game {
namespace {

const ConfLevel* firstLevelNotCompleted(const ConfChapter& chapter) {
    for (const ConfLevel* level : GameHelpers::getLevels(chapter)) {
        // A skipped level still counts as not completed here, unlike in getChapterInfo().
        if (!Game::getInstance().isLevelCompleted(*level)) return level;
    }
    return nullptr;
}

}  // namespace

std::vector<const ConfChapter*> GameHelpers::getChapters() {
    const auto* map = ConfigManager::getInstance().expect<ConfChapters>("@config/chapters");
    return map ? resolveIds<ConfChapter>(map->chapters) : std::vector<const ConfChapter*>();
}

std::vector<const ConfLevel*> GameHelpers::getLevels(const ConfChapter& chapter) {
    return resolveIds<ConfLevel>(chapter.levels);
}

const ConfChapter* GameHelpers::getCurrentChapter() {
    for (const ConfChapter* chapter : getChapters()) {
        if (firstLevelNotCompleted(*chapter)) return chapter;
    }
    return nullptr;
}

const ConfLevel* GameHelpers::getCurrentLevel() {
    const ConfChapter* chapter = getCurrentChapter();
    return chapter ? firstLevelNotCompleted(*chapter) : nullptr;
}

uint32_t GameHelpers::getLevelNum(ConfigId level) {
    uint32_t number = 1;
    for (const ConfChapter* chapter : getChapters()) {
        // Ids are counted as listed, even one without a level record. After a first chapter of 10
        // levels, the third level of the next is number 13.
        for (ConfigId id : chapter->levels) {
            if (id == level) return number;
            ++number;
        }
    }
    return number;
}

ConfigId GameHelpers::getLevelDisplacement(ConfigId /*level*/, uint32_t index) {
    const ConfChapter* chapter = getCurrentChapter();
    if (!chapter) return 0;
    const std::vector<ConfigId>& levels = chapter->levels;
    // firstLevelNotCompleted() cannot be null here, as the chapter was chosen for having such a
    // level. In a chapter of five with the third current, index 1 gives the fourth, while index 4
    // is beyond the three left and gives the last.
    const auto current = std::ranges::find(levels, firstLevelNotCompleted(*chapter)->id);
    return index < levels.end() - current ? current[index] : levels.back();
}

const ConfChapter* GameHelpers::find_chapter(const ConfLevel& level) {
    // Looks through every chapter map in the store, not only the one that getChapters() reads.
    for (const ConfChapters* map : configsOfClass<ConfChapters>()) {
        for (const ConfChapter* chapter : resolveIds<ConfChapter>(map->chapters)) {
            if (containsId(chapter->levels, level.id) || chapter->boss_level == level.id) return chapter;
        }
    }
    return nullptr;
}

const ConfLevel* GameHelpers::find_level(ConfigId item) {
    return findConfigOfClass<ConfLevel>(
        [item](const ConfLevel& level) { return containsId(level.modifiers, item) && find_chapter(level); });
}

void GameHelpers::getChapterInfo(const ConfChapter& chapter, ChapterInfo& info) {
    for (const ConfLevel* level : getLevels(chapter)) {
        info.push_back({.id = level->id,
                        .stars = getStars4LevelRound(level, 1),
                        .opened = Game::getInstance().isLevelCompletedOrSkipped(*level)});
    }
    // The search covers the whole list, so it should come in empty: an earlier entry that is not
    // opened would be marked instead. With levels completed, skipped and untouched, the third
    // becomes current, although getCurrentLevel() gives the second.
    if (auto next = std::ranges::find(info, false, &LevelInfo::opened); next != info.end()) {
        next->opened = true;
        next->current = true;
    }
}

const ConfChapter* GameHelpers::getUnlockChapter(ConfigId stock) {
    const auto namesStock = [stock](const ConfCondition& part) { return part.proto_id == stock; };
    for (const ConfChapter* chapter : getChapters()) {
        const ConfCondition& condition = chapter->open_condition;
        if (condition.under_construction <= 0 && std::ranges::any_of(condition.all, namesStock)) return chapter;
    }
    return nullptr;
}

uint32_t GameHelpers::getStars4LevelRound(const ConfLevel* level, uint32_t round) {
    return Game::getInstance().stars4LevelRound(level, round);
}

uint32_t GameHelpers::getStars4Chapter(const ConfChapter& chapter) {
    uint32_t stars = 0;
    for (const ConfLevel* level : getLevels(chapter)) {
        // Rounds are numbered from 1, one for each stage.
        for (uint32_t round = 1; round <= level->stages.size(); ++round) stars += getStars4LevelRound(level, round);
    }
    return stars;
}

uint32_t GameHelpers::getChapterRewardIndex(const ConfChapter& chapter, uint32_t stars) {
    // Goes down from the highest step. With steps at 5, 10 and 15 stars, 12 stars rule out the
    // third and give 2.
    auto step = static_cast<uint32_t>(chapter.srewards.size());
    while (step > 0 && chapter.srewards[step - 1].stars > stars) --step;
    return step;
}

ConfigId GameHelpers::getBossTrophy(const ConfChapter& chapter) {
    const auto* boss = ConfigManager::getInstance().expect<ConfLevel>(chapter.boss_level);
    if (!boss || boss->stages.empty()) return 0;
    const std::vector<ConfReward>& rewards = boss->stages.front().reward_silent;
    return rewards.empty() || rewards.front().all.empty() ? 0 : rewards.front().all.front().proto_id;
}

bool GameHelpers::isBossLevelPassed(const ConfChapter& chapter) {
    const ConfigId trophy = getBossTrophy(chapter);
    // An id of 0 means that the chapter has no trophy, and such a chapter never counts as passed.
    return trophy != 0 && Game::getInstance().getStocks().amountOf(trophy) > 0;
}

}  // namespace game
