// What the game takes for granted about its records, beyond the types of their fields.
#pragma once

#include <string_view>

#include "kavrel/record/reflection.h"
#include "pack/source/value.h"

namespace pack {

/// `written` is what the record was filled from.
void checkRecord(game::RecordRef record, const Value& written);

/// The class that an entry must be or derive for its id to stand in this field; empty if any will do.
std::string_view classOfIdField(std::string_view field);
bool isSoundField(std::string_view field);

}  // namespace pack
