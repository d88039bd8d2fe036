/*
 * Refuses records whose fields are valid one by one but make no sense together, and tells which
 * class the ids in a field must belong to. The checks read the filled record and report against
 * the value it was filled from, so that a mistake points to the source. Fields are recognised by
 * their bare name, whatever record they stand in.
 */
#include "pack/config/checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "records/base/reward.h"
#include "records/board/goals.h"
#include "records/board/object.h"

namespace pack {
namespace {

void checkReward(const game::ConfReward& reward, const Value& written) {
    const bool weightless = std::ranges::all_of(reward.one_of, [](const auto& choice) { return choice.p == 0; });
    // The test for an empty list is needed because all_of() holds for one, and a reward without
    // choices is allowed.
    if (!reward.one_of.empty() && weightless) {
        written.refuse("no choice of 'one_of' has a weight 'p' above 0");
    }
}

void checkGoals(const game::ConfEndCondition& condition, const Value& written) {
    // Shared by both lists below, so a kind is also refused if it stands once in `destroy_all` and
    // once in `destroy_objects`. A kind repeated within a single goal is refused as well.
    std::set<uint32_t> counted;
    const auto count = [&](const auto& goal) {
        for (const uint32_t kind : goal.objects) {
            if (!counted.insert(kind).second) {
                written.refuse("a kind of object stands in two goals, and would count for the later one only");
            }
        }
    };
    std::ranges::for_each(condition.destroy_all, count);
    std::ranges::for_each(condition.destroy_objects, count);
}

// A view counts as given when it names a library. Each of the two views needs another field before
// it can play, and is refused without it.
void checkObject(const game::ConfObject& object, const Value& written) {
    if (!object.appear_view.lib.empty() && !object.animation) {
        written.refuse("an 'appear_view' plays only with 'animation'");
    }
    if (!object.destroy_view.lib.empty() && object.die_time_compression <= 0) {
        written.refuse("a 'destroy_view' plays only with a 'die_time_compression' above 0");
    }
}

}  // namespace

// Records of other classes pass without a check.
void checkRecord(game::RecordRef record, const Value& written) {
    if (const auto* reward = record.as<game::ConfReward>()) {
        checkReward(*reward, written);
    } else if (const auto* condition = record.as<game::ConfEndCondition>()) {
        checkGoals(*condition, written);
    } else if (const auto* object = record.as<game::ConfObject>()) {
        checkObject(*object, written);
    }
}

std::string_view classOfIdField(std::string_view field) {
    static const std::map<std::string_view, std::set<std::string_view>> kFieldsOfClass = {
        {"ConfObject",
         {"level_object", "objects", "stack", "random", "combination_object", "skip_patterns_object", "catch_in",
          "ignore", "spawn", "chip", "chips", "consists_of", "brother_in_goals"}},
        // An object kind or a power.
        {"ConfBase", {"object"}},
        {"ConfPower", {"power", "powers", "add_power", "add_powers", "disable_power_by_conf"}},
        {"ConfSpecialSwaps", {"special_swap"}},
        {"ConfLevel", {"levels", "boss_level", "skippable_levels", "multiple_levels"}},
        {"ConfChapter", {"chapters"}},
        {"ProtoBooster", {"booster", "boosters", "boosters_in_game", "booster_add_moves"}},
        {"ProtoStock", {"proto_id", "token", "token_reward", "real_stock", "bonus_stock", "initial_resource"}}};
    // The first class that lists the field wins, so a field should stand under one class only:
    // "chips" gives ConfObject, "levels" gives ConfLevel. The views returned refer to string
    // literals and stay valid after the call.
    for (const auto& [className, fields] : kFieldsOfClass) {
        if (fields.contains(field)) {
            return className;
        }
    }
    return {};
}

// Compares whole names, so a new sound field has to be added here to be recognised.
bool isSoundField(std::string_view field) {
    return field == "die_sfx" || field == "sound" || field == "sfx" || field == "music";
}

}  // namespace pack
