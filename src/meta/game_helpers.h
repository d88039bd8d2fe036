// Questions that take both the configuration and the player's state to answer, and the start of a level.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "meta/game.h"

namespace engine {
class Node;
}

namespace game {

struct ConfChapter;
struct ConfGem;
struct ConfModifier;
struct ConfModifiers;
struct ConfRarity;
struct ProtoCollection;
struct ProtoJewelry;

/// A level as the map shows it.
struct LevelInfo {
    ConfigId id = 0;
    uint32_t stars = 0;    ///< Of its first round.
    bool opened = false;   ///< Completed, skipped or current.
    bool current = false;  ///< The chapter's first level that is neither completed nor skipped.

    bool operator==(const LevelInfo&) const = default;
};

using ChapterInfo = std::vector<LevelInfo>;

enum class CollectionStatus { Collected = 0, Incomplete = 1, RewardWaiting = 2 };

/// Keeps nothing. A record that the configuration lacks is skipped, and a search that finds nothing gives null.
class GameHelpers {
public:
    // Chapters and levels

    /// The chapters of "@config/chapters", in map order.
    static std::vector<const ConfChapter*> getChapters();
    /// The chapter's levels, in map order.
    static std::vector<const ConfLevel*> getLevels(const ConfChapter& chapter);
    /// The first chapter with a level not completed, and that level.
    static const ConfChapter* getCurrentChapter();
    static const ConfLevel* getCurrentLevel();
    /// From 1, over all chapters; one more than their total for a level that none lists.
    static uint32_t getLevelNum(ConfigId level);
    /// The level `index` places after the current one, at most the last of its chapter; 0 without a current level.
    /// The count starts from the current level whichever is named.
    static ConfigId getLevelDisplacement(ConfigId level, uint32_t index);
    /// The first chapter that lists the level or has it as its boss.
    static const ConfChapter* find_chapter(const ConfLevel& level);
    /// Gems belong to no chapter.
    static const ConfChapter* find_chapter(const ConfGem& /*gem*/) { return nullptr; }
    /// A chapter's level that shows this item among its modifiers.
    static const ConfLevel* find_level(ConfigId item);
    /// Appends the chapter's levels.
    static void getChapterInfo(const ConfChapter& chapter, ChapterInfo& info);
    /// The first chapter, of those not under construction, whose condition names the stock.
    static const ConfChapter* getUnlockChapter(ConfigId stock);

    // Stars and chapter rewards

    static uint32_t getStars4LevelRound(const ConfLevel* level, uint32_t round);
    static uint32_t getStars4Chapter(const ConfChapter& chapter);
    /// The highest step of the chapter's rewards that the stars reach, from 1; 0 for none.
    static uint32_t getChapterRewardIndex(const ConfChapter& chapter, uint32_t stars);
    /// The first stock that the boss level silently pays, or 0.
    static ConfigId getBossTrophy(const ConfChapter& chapter);
    /// Whether the player holds that trophy.
    static bool isBossLevelPassed(const ConfChapter& chapter);

    // Starting a level

    /// Takes a life unless the start is free or lives are unlimited, fades to the level and saves. False, with nothing
    /// started, when a life is due and none is left.
    static bool startLevel(const ConfLevel& level, const ConfChapter* chapter, bool free, bool fromDailyQuests);
    /// Seconds of unlimited lives left.
    static uint32_t getUnlimLifeCounter();

    // Collections and jewelry

    static uint32_t count_jewels(ConfigId stock);
    static CollectionStatus check_collection_status(const ProtoCollection& collection);
    /// Whether the reward of any collection is waiting.
    static bool checkCollectionRewards();
    /// The collection made of exactly these stocks.
    static const ProtoCollection* collection_for_jewels(const std::vector<ConfigId>& jewels);
    /// The pieces of jewelry held, of all kinds.
    static uint32_t get_jewelry_numbers();
    static uint32_t get_empty_collection_slots();
    /// Appends the kinds of jewelry held.
    static void find_all_crafted(std::vector<ConfigId>& crafted);
    static bool is_any_crafted();
    static const ConfGem* find_gem(ConfigId jewel);
    static const ConfRarity* get_rarity(const ProtoJewelry& jewelry);
    /// The one scale at which all their pictures fit the node's frame; 1 when there is nothing to fit.
    static float min_scale_for_jewels(engine::Node& node, const std::vector<ConfigId>& jewels, bool scheme);

    // Modifiers

    static const ConfModifiers* getConfModifiers();
    static const ConfModifier* find_default_modifier();
    /// The catalogue's entry of that type and, unless it is 0, that chip; else the default one.
    static const ConfModifier* find_modifier(const ConfModifier& wanted);
    static const ConfBase* find_selected_mod(const Game::SelectedModifiers& selected, uint32_t key);
    /// The player's choice for the key, then a friend's; either may be null.
    static std::vector<const ConfBase*> get_selected_modificators(uint32_t key);
    /// Maps each of the jewels that helps with a goal of the level to its position in the list.
    static void fillRecommendedForLevel(const ConfLevel& level, const std::vector<ConfigId>& jewels,
                                        std::map<ConfigId, uint32_t>& recommended);
};

/// Spends the unit of an unlimited-lives period that has run out.
void update_unlim_life();

}  // namespace game
