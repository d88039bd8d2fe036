// What the player can be given.
#pragma once

#include "kavrel/record.h"

namespace game {

/// A node of a reward tree. It yields from `all`, then from `one_of`, then its own stock.
struct ConfReward : MetaBaseStruct {
    uint32_t p = 0;                  ///< The node's chance out of `p_max`; within a `one_of`, its weight.
    uint32_t p_max = 0;              ///< The denominator of the chance.
    uint32_t proto_id = 0;           ///< The id of the ProtoStock granted; 0 for none.
    uint32_t amount = 0;             ///< How much of it.
    uint32_t collection = 0;         ///< The node's collection value.
    std::vector<ConfReward> all;     ///< Each is granted if it passes its own chance.
    std::vector<ConfReward> one_of;  ///< Exactly one is granted, picked by weight.

    KAVREL_RECORD(ConfReward, MetaBaseStruct, p, p_max, proto_id, amount, collection, all, one_of)
};

/// Nothing holds or reads one.
struct ConfPendingReward {
    uint32_t proto_id = 0;  ///< The id of a ProtoStock.
    uint32_t amount = 0;    ///< How much of it.

    KAVREL_PLAIN_RECORD(ConfPendingReward, proto_id, amount)
};

}  // namespace game
