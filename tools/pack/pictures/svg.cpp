/*
 * Draws an SVG at the pixel size that its points and density call for, and keeps the outcome in
 * the cache. On a miss, render parses, measures and draws into one string, a Measures followed by
 * the raw pixels. Fresh or read back, that string is then split into a Raster by rasterise.
 * Drawings that cannot be parsed, measured or drawn end in a Mistake that names their location.
 */
#include "pack/pictures/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pack {
namespace {

constexpr float kBackdropSide = 600;
constexpr float kLongestSideInPixels = 4096;

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

/// Stands before the pixels in the cache.
struct Measures {
    // Copied byte for byte into a record and back, so it must stay trivially copyable. After a
    // change to its fields, kCacheVersion must be raised, or older records would be misread.
    runtime::Vec2 drawnSize;
    runtime::Vec2 size;
    int width = 0;
    int height = 0;
};

[[noreturn]] void refuse(const Drawing& drawing, GError* error) {
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    Location where = drawing.where;
    if (const size_t at = reason.find(" line "); at != std::string::npos) {
        std::sscanf(reason.c_str() + at, " line %d", &where.line);
    }
    throw Mistake(where, reason.substr(0, reason.find('\n')));
}

Handle parse(const Drawing& drawing) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
    Handle handle(rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
    if (!handle) {
        refuse(drawing, error);
    }
    return handle;
}

runtime::Vec2 ownSize(RsvgHandle* handle, const Drawing& drawing) {
    RsvgRectangle box{};
    // Without a fixed size the viewBox decides: "0 0 24 18" gives 24 by 18. An empty size is
    // refused because render divides by it.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height)) {
        gboolean hasViewBox = FALSE;
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    }
    if (box.width <= 0 || box.height <= 0) {
        throw Mistake(drawing.where, "needs a width and a height, or a viewBox");
    }
    return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

bool isBackdropSize(runtime::Vec2 size) {
    return size.x >= kBackdropSide && size.y >= kBackdropSide;
}

Measures measure(RsvgHandle* handle, const Drawing& drawing) {
    const runtime::Vec2 drawnSize = ownSize(handle, drawing);
    const runtime::Vec2 size = drawing.size.value_or(drawnSize);
    // Both sides must reach the backdrop limit: 800 by 600 points default to density 1 and as many
    // pixels, but 800 by 500 default to 1600 by 1000.
    const float density = drawing.density.value_or(isBackdropSize(size) ? 1 : kFullDensity);
    // Comes before the conversion to int, which it keeps in range. At density 2 a side of 2048
    // points just passes.
    if (std::max(size.x, size.y) * density > kLongestSideInPixels) {
        throw Mistake(drawing.where, "is too large for a texture; lower its density");
    }
    const auto pixels = [&](float points) { return static_cast<int>(std::ceil(points * density)); };
    return {drawnSize, size, pixels(size.x), pixels(size.y)};
}

std::string render(const Drawing& drawing) {
    const Handle handle = parse(drawing);
    const Measures measures = measure(handle.get(), drawing);
    const int stride = measures.width * 4;
    std::string record(sizeof measures + static_cast<size_t>(stride) * measures.height, '\0');
    std::memcpy(record.data(), &measures, sizeof measures);

    auto* pixels = reinterpret_cast<unsigned char*>(record.data()) + sizeof measures;
    // Cairo draws straight into the record, whose zero bytes are transparent pixels. Rows carry no
    // padding, so rasterise can copy them as one block.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, measures.width, measures.height, stride);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, measures.drawnSize.x, measures.drawnSize.y};
    // From the SVG's units to pixels: 24 units shown at 48 points and density 2 fill 96 pixels, a
    // scale of 4. Each axis has its own factor, so a size of other proportions stretches the
    // drawing.
    cairo_scale(canvas, measures.width / viewport.width, measures.height / viewport.height);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) {
        refuse(drawing, error);
    }
    return record;
}

}  // namespace

bool Raster::isBackdrop() const {
    return isBackdropSize(size);
}

Raster rasterise(const Drawing& drawing, Cache& cache) {
    const runtime::Vec2 size = drawing.size.value_or(runtime::Vec2{});
    // All that render's pixels depend on must be in here, or a changed drawing would get an old
    // record. Zero stands for a size or density that was not given.
    const std::string ingredients = std::to_string(size.x) + " " + std::to_string(size.y) + " " +
                                    std::to_string(drawing.density.value_or(0)) + drawing.svg;
    const std::string record = cache.get(ingredients, [&] { return render(drawing); });

    Measures measures;
    record.copy(reinterpret_cast<char*>(&measures), sizeof measures);
    Raster raster{measures.drawnSize, measures.size, Bitmap(measures.width, measures.height),
                  Cache::digest(ingredients)};
    std::vector<uint32_t>& pixels = raster.bitmap.pixels;
    record.copy(reinterpret_cast<char*>(pixels.data()), pixels.size() * sizeof pixels[0], sizeof measures);
    return raster;
}

}  // namespace pack
