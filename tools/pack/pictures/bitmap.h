// Pixels in memory, and the image files made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct Bitmap {
    Bitmap() = default;
    /// All transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    bool isOpaque() const;
    /// Copies `source` to (x, y) and repeats its outermost pixels `border` times around it, so that a filtered sample
    /// at its edge meets nothing foreign.
    void paste(const Bitmap& source, int x, int y, int border);

    std::string toPng() const;
    std::string toJpeg() const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  ///< Premultiplied 0xAARRGGBB, top row first.
};

}  // namespace pack
