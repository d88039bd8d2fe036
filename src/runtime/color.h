// Colours, none of them premultiplied.
#pragma once

#include <cstdint>

namespace runtime {

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// Channels run from 0 to 1.
struct RgbaF {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const RgbaF&) const = default;
};

}  // namespace runtime
