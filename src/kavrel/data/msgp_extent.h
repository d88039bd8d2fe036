// Measures a MessagePack value without decoding it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

/// True if the bytes start with the mark of an array.
bool startsWithMsgpArray(std::string_view bytes);

/// The length of the value at the start of the bytes; nothing if it is cut off or malformed. The decoder allocates
/// for whatever count an array announces, so it is only given values that have been measured.
std::optional<size_t> msgpExtent(std::string_view bytes);

}  // namespace game
