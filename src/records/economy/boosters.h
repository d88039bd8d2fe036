// Stocks that the player spends in a level. A booster's exact class decides what it does.
#pragma once

#include "records/base/proto_stock.h"

namespace game {

/// What all boosters share. One of exactly this class has no target on any board.
struct ProtoBooster : ProtoStock {
    ResourceRef big_icon;              ///< Its picture in a level.
    std::string description_for_shop;  ///< Shown in the shop for a record of exactly this class.
    std::string free_description;      ///< Not read.
    uint32_t is_wait_target = 0;       ///< Not read.
    uint32_t pack_id = 0;              ///< Not read.
    std::string sound;                 ///< Path of the effect played when it is applied.
    std::string hint;                  ///< Shown while the player aims it.

    KAVREL_RECORD(ProtoBooster, ProtoStock, big_icon, description_for_shop, free_description, is_wait_target, pack_id,
                  sound, hint)
};

/// Destroys what one cell holds.
struct ProtoBoosterHammer : ProtoBooster {
    KAVREL_RECORD(ProtoBoosterHammer, ProtoBooster)
};

/// Clears a row.
struct ProtoBoosterArrow : ProtoBooster {
    KAVREL_RECORD(ProtoBoosterArrow, ProtoBooster)
};

/// Fires the multicolor power on a chip.
struct ProtoBoosterSnake : ProtoBooster {
    KAVREL_RECORD(ProtoBoosterSnake, ProtoBooster)
};

/// Swaps two neighbours, match or no match, without costing a move.
struct ProtoBoosterSwap : ProtoBooster {
    KAVREL_RECORD(ProtoBoosterSwap, ProtoBooster)
};

/// Acts at once, without being aimed.
struct ProtoBoosterAdditionalMoves : ProtoBooster {
    uint32_t amount = 0;  ///< Moves added to the level.

    KAVREL_RECORD(ProtoBoosterAdditionalMoves, ProtoBooster, amount)
};

/// Has no effect on the board.
struct ProtoBoosterTime : ProtoBooster {
    uint32_t time = 0;  ///< Not read.

    KAVREL_RECORD(ProtoBoosterTime, ProtoBooster, time)
};

/// Has no effect on the board.
struct ProtoBoosterReplacementCells : ProtoBooster {
    std::vector<uint32_t> items;  ///< Not read.

    KAVREL_RECORD(ProtoBoosterReplacementCells, ProtoBooster, items)
};

/// Not looked up: each board names its own boosters.
struct ConfBoostersList : ConfBase {
    std::vector<ConfigId> boosters;  ///< Not read.

    KAVREL_RECORD(ConfBoostersList, ConfBase, boosters)
};

}  // namespace game
