// How board objects change during play. Every id is a configuration id, of an object kind or of a power.
#pragma once

#include "kavrel/record.h"

namespace game {

/// One change to one object. The record that holds it decides when it applies, and to which object.
struct ConfObjectTransform : MetaBaseStruct {
    uint32_t self_destroy = 0;        ///< Flag: the object destroys itself in a later resolve step.
    uint32_t spawn = 0;               ///< The kind the object becomes; 0 keeps its kind.
    std::vector<uint32_t> add_power;  ///< Powers appended last.
    uint32_t disable_power = 0;       ///< Flag: the powers carried so far are dropped first.

    KAVREL_RECORD(ConfObjectTransform, MetaBaseStruct, self_destroy, spawn, add_power, disable_power)
};

/// What a transform cell does to the object that it catches.
struct ConfTransformCell : MetaBaseStruct {
    std::vector<uint32_t> catch_in;               ///< On a quiet board the object becomes the first of these kinds.
    std::vector<uint32_t> objects;                ///< The kinds caught.
    uint32_t for_all = 0;                         ///< Flag: any movable object is caught too, unless `ignore` lists it.
    std::vector<uint32_t> ignore;                 ///< The kinds that `for_all` leaves alone.
    uint32_t destroy = 0;                         ///< Flag: the object takes a forced hit, and nothing else happens.
    std::vector<uint32_t> add_powers;             ///< Powers given to an object that carries none of them.
    uint32_t disable_power = 0;                   ///< Flag: the object loses the powers it came with.
    std::vector<uint32_t> disable_power_by_conf;  ///< Powers taken away, when the two fields above are unset.
    uint32_t add_bonus_for_empty_powers = 0;      ///< Flag: the object gains a doppelganger after every move.
    uint32_t max_bonus_for_empty_powers = 0;      ///< The most doppelgangers it gains.

    KAVREL_RECORD(ConfTransformCell, MetaBaseStruct, catch_in, objects, for_all, ignore, destroy, add_powers,
                  disable_power, disable_power_by_conf, add_bonus_for_empty_powers, max_bonus_for_empty_powers)
};

/// What an emitter spreads to a neighbouring chip's cell, once a turn.
struct ConfEmitChip : MetaBaseStruct {
    uint32_t object = 0;  ///< An object kind to add to the cell, or a power to give to its chip.

    KAVREL_RECORD(ConfEmitChip, MetaBaseStruct, object)
};

/// What one object of a mutating kind turns into, once a turn.
struct ConfMutation : MetaBaseStruct {
    uint32_t object = 0;  ///< The object kind it becomes, or a power it gains.

    KAVREL_RECORD(ConfMutation, MetaBaseStruct, object)
};

}  // namespace game
