// Converting a number from outside to a narrower type, with a defined result for every input.
#pragma once

#include <limits>
#include <type_traits>

namespace game {

/// An integer is rounded toward zero and clamped to its range, NaN giving 0. A float is the nearest one.
template <class Number>
constexpr Number narrowed(double value) {
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_integral_v<Number>) {
        if (value != value) return 0;
        if (value <= Limits::min()) return Limits::min();
        if (value >= Limits::max()) return Limits::max();
    }
    return static_cast<Number>(value);
}

}  // namespace game
