/*
 * Looks modifiers up in the config catalogue, resolves those that the player and friends have
 * selected, and finds the jewels that suit a level. A wanted modifier that is not listed falls
 * back to the catalogue's default, and only a missing catalogue gives null. A jewel suits a level
 * when one of its modifiers is of a recommended kind and aims at an object that the level's stages
 * ask to destroy.
 */
#include <set>

#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/economy/jewelry.h"

namespace game {
namespace {

// Merges both sorts of destroy goals over all stages; the set drops repeats.
std::set<ConfigId> goalObjects(const ConfLevel& level) {
    std::set<ConfigId> objects;
    for (const ConfGrid& stage : level.stages) {
        for (const auto& goal : stage.end_condition.destroy_all)
            objects.insert(goal.objects.begin(), goal.objects.end());
        for (const auto& goal : stage.end_condition.destroy_objects)
            objects.insert(goal.objects.begin(), goal.objects.end());
    }
    return objects;
}

using Modifier = EnumPropertyModifier;

/// The kinds that can be recommended. Of a jewel that is listed twice, the position that is met last counts.
constexpr Modifier::Value kRecommendedKinds[] = {Modifier::ChargeBonus, Modifier::AddScore,   Modifier::RecolorChips,
                                                 Modifier::KillGrowths, Modifier::KillChains, Modifier::KillBoulders,
                                                 Modifier::Inert45,     Modifier::Inert30,    Modifier::Inert35,
                                                 Modifier::Inert55,     Modifier::KillWeeds};

}  // namespace

const ConfModifiers* GameHelpers::getConfModifiers() {
    return ConfigManager::getInstance().find<ConfModifiers>("@config/modifiers");
}

const ConfModifier* GameHelpers::find_default_modifier() {
    const ConfModifiers* catalogue = getConfModifiers();
    return catalogue ? &catalogue->def_modifier : nullptr;
}

const ConfModifier* GameHelpers::find_modifier(const ConfModifier& wanted) {
    if (const ConfModifiers* catalogue = getConfModifiers()) {
        for (const ConfModifier& entry : catalogue->items) {
            // A wanted chip of 0 accepts any entry of the type, so the first one listed wins. A
            // wanted chip of 5 passes over an entry with chip 0.
            if (entry.type == wanted.type && (wanted.chip == 0 || entry.chip == wanted.chip)) return &entry;
        }
    }
    return find_default_modifier();
}

const ConfBase* GameHelpers::find_selected_mod(const Game::SelectedModifiers& selected, uint32_t key) {
    auto choice = selected.find(key);
    return choice == selected.end() ? nullptr : ConfigManager::getInstance().find<ConfBase>(choice->second);
}

// The result has two places, the player's choice and then the friends', with null where nothing is
// selected under the key.
std::vector<const ConfBase*> GameHelpers::get_selected_modificators(uint32_t key) {
    Game& game = Game::getInstance();
    return {find_selected_mod(game.getYourSelectedModifiers(), key),
            find_selected_mod(game.getFriendsSelectedModifiers(), key)};
}

void GameHelpers::fillRecommendedForLevel(const ConfLevel& level, const std::vector<ConfigId>& jewels,
                                          std::map<ConfigId, uint32_t>& recommended) {
    const std::set<ConfigId> goals = goalObjects(level);
    for (Modifier::Value kind : kRecommendedKinds) {
        for (uint32_t position = 0; position < jewels.size(); ++position) {
            const auto* jewelry = ConfigManager::getInstance().find<ProtoJewelry>(jewels[position]);
            // An unknown id is skipped but still uses up its position.
            if (!jewelry) continue;
            for (const ConfModifier& modifier : jewelry->modifiers) {
                // A jewel listed at positions 1 and 4 ends with 4, as each kind walks the
                // positions upwards.
                if (modifier.type == kind && goals.contains(modifier.chip)) recommended[jewelry->id] = position;
            }
        }
    }
}

}  // namespace game
