// A generator: decides whether something appears in its empty cell, and by which spawn rule.
#pragma once

#include <map>
#include <vector>

#include "board/kind_counts.h"
#include "records/board/generators.h"

namespace game {

class RandomSequence;

class GeneratorData {
public:
    struct Spawner {
        std::vector<const ConfObject*> kinds;  ///< What its objects may become.
        uint32_t probability = 0;              ///< While every one of `kinds` is on the board.
        uint32_t probabilityInAbsence = 0;     ///< While one of them is not.
        uint32_t maxAmount = 0;                ///< On the board at a time; 0: no maximum.
        uint32_t spawnLimit = 0;               ///< In the whole stage; 0: no limit.
        bool afterHeroMode = false;
        bool beforeHeroMode = false;
        ConfReward reward;     ///< Rolled for each object's loot.
        uint32_t spawned = 0;  ///< Counts toward `spawnLimit`.
    };

    /// How often each rule has fired in the current refill.
    using SpawnerUses = std::map<const Spawner*, uint32_t>;

    /// A rule without kinds of its own gets `ids`, or else the kinds that form lines. Without a record the generator
    /// has one such rule, which always fires.
    GeneratorData(const ConfGenerator* conf, const std::vector<uint32_t>& ids);

    /// The first rule that fires, if any. `counts` is the board as it was when the refill began.
    const Spawner* spawn(const KindCounts& counts, const SpawnerUses& uses, RandomSequence& random);
    /// Makes the objects that are already on the board count toward the rules' limits.
    void updateSpawnCounter(const KindCounts& counts);
    void setHeroMode(bool heroMode) { _heroMode = heroMode; }

    /// Whether it was built from this very record.
    bool operator==(const ConfGenerator* conf) const { return _confGenerator == conf; }

private:
    bool fires(const Spawner& spawner, const KindCounts& counts, uint32_t uses, RandomSequence& random) const;

    std::vector<Spawner> _spawners;
    bool _heroMode = false;
    const ConfGenerator* _confGenerator;
};

}  // namespace game
