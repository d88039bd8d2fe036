// How what is drawn combines with what lies beneath it.
#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is also how particle files name them.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendDisabled{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};

}  // namespace engine
