// Turns SVG drawings into pixels.
#pragma once

#include <optional>
#include <string>

#include "pack/pictures/bitmap.h"
#include "pack/source/disk.h"
#include "pack/source/problems.h"
#include "runtime/geometry.h"

namespace pack {

/// Pixels per point of ordinary pictures and of the atlases that hold them.
constexpr float kFullDensity = 2;

struct Drawing {
    std::string svg;
    Location where;
    std::optional<runtime::Vec2> size;  ///< In points; the drawing's own unless given.
    std::optional<float> density;       ///< Full unless given, and 1 for a backdrop.
};

struct Raster {
    /// Large enough to fill most of the screen.
    bool isBackdrop() const;

    runtime::Vec2 drawnSize;  ///< In the SVG's own units.
    runtime::Vec2 size;       ///< In points.
    Bitmap bitmap;
    std::string digest;  ///< Equal for equal pixels.
};

Raster rasterise(const Drawing& drawing, Cache& cache);

}  // namespace pack
