// The one shape the renderer draws.
#pragma once

#include "engine/render/blend.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace engine {

struct Vertex {
    runtime::Vec2 position;  ///< In world points.
    runtime::Vec2 texCoord;  ///< From (0, 0) at the texture's top left to (1, 1).
    runtime::Rgba color;     ///< Multiplies the texture; see vertexColor().
};

/// Two triangles that share the edge from `bottomRight` to `topLeft`.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// `area` mapped by `toWorld`, showing the texture coordinates `source`, whose origin is its top left.
    static constexpr Quad of(const runtime::Rect& area, const runtime::Affine& toWorld, const runtime::Rect& source,
                             runtime::Rgba color) {
        return {{toWorld.apply({area.minX(), area.minY()}), {source.minX(), source.maxY()}, color},
                {toWorld.apply({area.maxX(), area.minY()}), {source.maxX(), source.maxY()}, color},
                {toWorld.apply({area.minX(), area.maxY()}), {source.minX(), source.minY()}, color},
                {toWorld.apply({area.maxX(), area.maxY()}), {source.maxX(), source.minY()}, color}};
    }
};

inline constexpr runtime::Rect kWholeTexture{{0, 0}, {1, 1}};

/// The product of two channels that run from 0 to 255.
constexpr uint8_t multiplyChannels(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

/// A colour as a vertex carries it: premultiplied, unless the blend function does that itself.
constexpr runtime::Rgba vertexColor(runtime::Rgba color, BlendFunc blend = kBlendPremultiplied) {
    if (color.a == 255 || blend.source == BlendFactor::SourceAlpha) return color;
    return {multiplyChannels(color.r, color.a), multiplyChannels(color.g, color.a), multiplyChannels(color.b, color.a),
            color.a};
}

/// Two colours multiplied channel by channel.
constexpr runtime::Rgba tinted(runtime::Rgba color, runtime::Rgba tint) {
    return {multiplyChannels(color.r, tint.r), multiplyChannels(color.g, tint.g), multiplyChannels(color.b, tint.b),
            multiplyChannels(color.a, tint.a)};
}

/// Channels outside 0 to 1 are clamped.
constexpr runtime::Rgba toBytes(runtime::RgbaF color) {
    constexpr auto toByte = [](float value) {
        return static_cast<uint8_t>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace engine
