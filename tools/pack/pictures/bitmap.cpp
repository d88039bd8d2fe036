/*
 * Combines bitmaps in memory and encodes them as image files, which come back as strings of bytes.
 * PNG keeps transparency while JPEG has none, so isOpaque tells whether a bitmap can do without
 * it. Both encoders throw when their library reports a failure.
 */
#include "pack/pictures/bitmap.h"

#include <cairo.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace pack {
namespace {

/// Above 90 the encoder keeps the colours at full resolution.
constexpr int kJpegQuality = 92;

}  // namespace

bool Bitmap::isOpaque() const {
    // A shape that ends exactly at the picture's edge may cover its last pixels a hair short.
    constexpr uint32_t kNearlyOpaque = 0xFA;
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 >= kNearlyOpaque; });
}

void Bitmap::paste(const Bitmap& source, int x, int y, int border) {
    // Rows and columns outside the source take its nearest edge pixel, so a corner of the border
    // repeats the corner pixel. A 10 by 10 source at (2, 2) with a border of 2 fills columns and
    // rows 0 to 13. The source must not be empty, and the target must have room for the border
    // too.
    for (int row = -border; row < source.height + border; ++row) {
        const uint32_t* from = &source.pixels[std::clamp(row, 0, source.height - 1) * source.width];
        uint32_t* to = &pixels[(y + row) * width + x];
        std::fill_n(to - border, border, from[0]);
        std::copy_n(from, source.width, to);
        std::fill_n(to + source.width, border, from[source.width - 1]);
    }
}

std::string Bitmap::toPng() const {
    // Cairo's ARGB32 is premultiplied and in native byte order, as these pixels are, so it reads
    // them in place. The cast only satisfies its signature.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const auto append = [](void* file, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &file);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + cairo_status_to_string(status));
    }
    return file;
}

std::string Bitmap::toJpeg() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const uint32_t pixel : pixels) {
        // Picks red, green and blue and drops alpha: 0xFF102030 gives the bytes 10, 20, 30 in hex.
        for (const int shift : {16, 8, 0}) {
            rgb.push_back(static_cast<uint8_t>(pixel >> shift));
        }
    }
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    std::string file;
    if (!stbi_write_jpg_to_func(append, &file, width, height, 3, rgb.data(), kJpegQuality)) {
        throw std::runtime_error("cannot encode a JPEG");
    }
    return file;
}

}  // namespace pack
