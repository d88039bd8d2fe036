// The sums that content may write in place of a number.
#pragma once

#include <optional>
#include <string_view>

namespace pack {

/// The value of decimal numbers joined by + - * / and brackets; nothing for any other text or a division by zero.
std::optional<double> evaluate(std::string_view text);

}  // namespace pack
