// How a fixture gives up on a step that it cannot take.
#pragma once

#include <stdexcept>
#include <string>

namespace support {

/// Throws unless the condition holds, which fails the test with that reason.
inline void require(bool holds, const std::string& failure) {
    if (!holds) throw std::runtime_error(failure);
}

}  // namespace support
