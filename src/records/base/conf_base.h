// The base of every record that the configuration store holds.
#pragma once

#include "kavrel/record.h"

namespace game {

/// Names an entry of the configuration store.
using ConfigId = uint32_t;

struct ConfBase : MetaBaseStruct {
    uint32_t id = 0;    ///< The configuration id; the store sets it to that of the bundle's entry.
    std::string strid;  ///< The name as text; nothing is looked up by it.

    KAVREL_RECORD(ConfBase, MetaBaseStruct, id, strid)
};

}  // namespace game
