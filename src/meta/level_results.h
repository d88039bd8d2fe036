// What the player has achieved in each level: best stars and scores, and how often it was won and lost.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "records/base/conf_base.h"
#include "records/save/data_game.h"

namespace game {

/// Wins and fails wait in counters until store() adds them to the totals, so a level is completed only from the save
/// that follows its win. Rounds are a level's stages, numbered from 1.
class LevelResults {
public:
    void addWin(ConfigId level, uint32_t round);
    void addRoundWin(ConfigId level, uint32_t round, uint32_t stars, uint32_t score);
    void addFail(ConfigId level, uint32_t round);

    bool isCompleted(ConfigId level) const;
    /// A completed level's round without stars is given all three, for good.
    uint32_t stars(ConfigId level, uint32_t round);
    uint32_t score(ConfigId level, uint32_t round) const;

    /// Rewrites the world's levels and rounds. A level is stored as one round, with the best of all its rounds.
    void store(DataWorld& world);
    void load(const DataCollections& saved);

private:
    using RoundKey = std::pair<ConfigId, uint32_t>;

    struct Best {
        uint32_t stars = 0;
        uint32_t score = 0;
    };

    void addCountersToTotals(const DataWorld& world);
    DataLevel& levelTotals(ConfigId level, const DataWorld& world);
    DataRound& roundTotals(RoundKey key, const DataWorld& world);
    void storeRounds(std::vector<DataRound>& rounds);

    std::map<RoundKey, Best> _best;
    std::map<ConfigId, uint32_t> _levelWins;
    std::map<RoundKey, uint32_t> _roundWins;
    std::map<RoundKey, uint32_t> _roundFails;
    std::map<ConfigId, DataLevel> _levels;
    std::map<RoundKey, DataRound> _rounds;
};

}  // namespace game
