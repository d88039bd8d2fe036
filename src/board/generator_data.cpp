/*
 * Turns a generator's configured rules into a list of spawners and picks one for each new object.
 * The spawners are asked in the order of the rules, each weighing its chance, the hero mode and
 * its limits against the kinds counted on the board. Spawns and the counts given to
 * updateSpawnCounter() add to the same totals, which the spawn limits are checked against.
 */
#include "board/generator_data.h"

#include "board/board_random.h"
#include "board/kinds.h"
#include "board/rule.h"

namespace game {
namespace {

constexpr uint32_t kCertain = 100;

}  // namespace

GeneratorData::GeneratorData(const ConfGenerator* conf, const std::vector<uint32_t>& ids) : _confGenerator(conf) {
    const std::vector<uint32_t>& defaultIds = ids.empty() ? boardRules().combination_object : ids;
    if (!conf) {
        // Without a configuration there is one spawner of the default kinds, with the same chance
        // whether or not they are present.
        _spawners.push_back(
            {.kinds = findKinds(defaultIds), .probability = kCertain, .probabilityInAbsence = kCertain});
        return;
    }
    for (const ConfSpawn& rule : conf->spawns) {
        std::vector<const ConfObject*> kinds = findKinds(rule.objects.empty() ? defaultIds : rule.objects);
        // A rule whose kinds are all missing would otherwise flood the board with plain chips under its own chances.
        if (kinds.empty() && !rule.objects.empty()) {
            continue;
        }
        _spawners.push_back({.kinds = std::move(kinds),
                             .probability = rule.probability,
                             .probabilityInAbsence = rule.probability_in_absence_on_stage,
                             .maxAmount = rule.max_amount_on_stage,
                             .spawnLimit = rule.spawn_limit,
                             .afterHeroMode = rule.after_hero_mode != 0,
                             .beforeHeroMode = rule.before_hero_mode != 0,
                             .reward = rule.reward_in_box});
    }
}

const GeneratorData::Spawner* GeneratorData::spawn(const KindCounts& counts, const SpawnerUses& uses,
                                                   RandomSequence& random) {
    // The first spawner that fires wins, so a later rule gets its turn only when all earlier ones
    // refuse. Null means that none fired.
    for (Spawner& spawner : _spawners) {
        // Uses are keyed by address, so `_spawners` must not be reallocated while such pointers
        // are in use.
        const auto used = uses.find(&spawner);
        if (fires(spawner, counts, used == uses.end() ? 0 : used->second, random)) {
            ++spawner.spawned;
            return &spawner;
        }
    }
    return nullptr;
}

bool GeneratorData::fires(const Spawner& spawner, const KindCounts& counts, uint32_t uses,
                          RandomSequence& random) const {
    // A fresh object has no kind yet, so it counts once for every kind that it might become.
    uint32_t amount = 0;
    bool allPresent = true;
    for (const ConfObject* kind : spawner.kinds) {
        const uint32_t count = counts[kind->id];
        // With counts of 3 and 2 and one use, the amount is (3 + 1) + (2 + 1) = 7: a maximum of 7
        // refuses, 8 allows.
        amount += count + uses;
        // Pending uses do not make a kind present; a single kind with no count selects the chance
        // for absence.
        allPresent = allPresent && count != 0;
    }
    // Asked before the other tests, so that limits and hero mode do not decide whether the random
    // sequence is consulted.
    const bool lucky = random.passes(allPresent ? spawner.probability : spawner.probabilityInAbsence);
    // If both flags are set, `afterHeroMode` decides.
    const bool inSeason = spawner.afterHeroMode ? _heroMode : !(spawner.beforeHeroMode && _heroMode);
    return lucky && inSeason && (spawner.spawnLimit == 0 || spawner.spawned < spawner.spawnLimit) &&
           (spawner.maxAmount == 0 || amount < spawner.maxAmount);
}

void GeneratorData::updateSpawnCounter(const KindCounts& counts) {
    for (Spawner& spawner : _spawners) {
        for (const ConfObject* kind : spawner.kinds) {
            // Adds to the totals instead of replacing them, so passing the same counts twice uses
            // up the limit twice.
            spawner.spawned += counts[kind->id];
        }
    }
}

}  // namespace game
