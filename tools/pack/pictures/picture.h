// One picture of a library: its drawing, how it is placed and stretched, and its pixels.
#pragma once

#include <optional>
#include <string>

#include "pack/pictures/svg.h"

namespace pack {

/// The margins of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Picture {
    /// Pixels per point of the texture that holds it, which need not be those it was rasterised with.
    float textureDensity() const { return hasOwnFile ? 1 : kFullDensity; }

    std::string name;
    std::string library;
    Drawing drawing;
    runtime::Vec2 origin{0.5f, 0.5f};  ///< As fractions of its size, from the top left.
    std::optional<Insets> slices;      ///< In the SVG's own units.
    Raster raster;
    bool hasOwnFile = false;  ///< An opaque backdrop, which stays out of the atlas.
};

}  // namespace pack
