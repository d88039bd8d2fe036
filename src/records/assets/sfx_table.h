// A table of numbered sound effects. Nothing reads it: sounds are played by path.
#pragma once

#include "records/base/conf_base.h"

namespace game {

// The numbers have no meaning of their own; a file may use these and no others.
KAVREL_ENUM(EnumSFX, Slot0, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11, Slot12,
            Slot13, Slot14, Slot15, Slot16, Slot17, Slot18, Slot19, Slot20, Slot21, Slot22, Slot23, Slot24, Slot25,
            Slot26, Slot27, Slot28, Slot29, Slot30, Slot31, Slot32);

struct ConfSFX : MetaBaseStruct {
    EnumSFX::Value id{};       ///< The effect's number.
    CFixedString<255> source;  ///< Its sound file.

    KAVREL_RECORD(ConfSFX, MetaBaseStruct, id, source)
};

struct ConfEnumSFX : ConfBase {
    std::vector<ConfSFX> all;  ///< The effects.

    KAVREL_RECORD(ConfEnumSFX, ConfBase, all)
};

}  // namespace game
