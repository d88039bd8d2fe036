// Lays specimens out in captioned rows and draws them into one image.
#pragma once

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "preview/specimens.h"

namespace preview {

/// A sheet is drawn in tiles of this size, which the frame buffer must have.
constexpr engine::PixelSize kTileSize{1024, 1024};

struct SheetOptions {
    float zoom = 1;      ///< Pixels per point.
    float width = 1400;  ///< In pixels; rows wrap here.
    runtime::Rgba background{74, 96, 122, 255};
    bool grey = false;
};

engine::Image drawSheet(const std::vector<Specimen>& specimens, const SheetOptions& options,
                        engine::Renderer& renderer);

}  // namespace preview
