// Reading a record whose class the data names.
#pragma once

#include <memory>

#include "kavrel/record.h"
#include "kavrel/record/steps.h"

namespace game {

/// Reads a polymorphic value, which must be of a class that derives T. A failure leaves `slot` empty.
template <class T>
DataError readPolymorphic(std::unique_ptr<T>& slot, GameReader& reader) {
    slot.reset();
    MetaBaseStruct* created = nullptr;
    if (DataError error = MetaBaseStruct::readGeneric(created, reader)) return failedStep(error, "Read generic");

    std::unique_ptr<MetaBaseStruct> record(created);
    if (!record->is<T>()) return kDataWrongType;
    slot.reset(static_cast<T*>(record.release()));
    return kDataOk;
}

}  // namespace game
