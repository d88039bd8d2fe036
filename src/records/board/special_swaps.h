// Pairs of objects whose swap has an effect of its own, without forming a line.
#pragma once

#include "records/base/conf_base.h"
#include "records/board/transforms.h"

namespace game {

/// Matches board objects by kind and powers.
struct ObjectWithPower : MetaBaseStruct {
    std::vector<uint32_t> object;  ///< The kinds that match; empty matches nothing.
    std::vector<uint32_t> power;   ///< One of these must be carried; empty: no power beyond the kind's own may be.

    KAVREL_RECORD(ObjectWithPower, MetaBaseStruct, object, power)
};

/// Loads like any other entry; its fields are not read.
struct ConfChipSpecial : ConfBase {
    std::vector<uint32_t> chips;
    std::vector<uint32_t> powers;

    KAVREL_RECORD(ConfChipSpecial, ConfBase, chips, powers)
};

struct ConfSpecialSwap : MetaBaseStruct {
    ObjectWithPower object_active;          ///< One of the two swapped objects must match this,
    ObjectWithPower object_passive;         ///< and the other this.
    uint32_t symmetry = 0;                  ///< Flag: the dragged object is the active one, whichever side it matched.
    ConfObjectTransform transform_active;   ///< Applied at once to the active object.
    ConfObjectTransform transform_passive;  ///< Applied next, to the passive object.
    uint32_t swap_view_apply = 0;           ///< Not read.
    uint32_t kill_active = 0;   ///< Flag: the active object is then hit; otherwise it only fires its powers.
    uint32_t kill_passive = 0;  ///< The same for the passive object.

    KAVREL_RECORD(ConfSpecialSwap, MetaBaseStruct, object_active, object_passive, symmetry, transform_active,
                  transform_passive, swap_view_apply, kill_active, kill_passive)
};

struct ConfSpecialSwaps : ConfBase {
    std::vector<ConfSpecialSwap> special_swap;  ///< The first entry that fits is used.

    KAVREL_RECORD(ConfSpecialSwaps, ConfBase, special_swap)
};

}  // namespace game
