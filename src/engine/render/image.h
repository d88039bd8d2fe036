// Pixels in main memory. Everything here is safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// Rows run from the top; colours are premultiplied by their alpha.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, runtime::Rgba fill = {0, 0, 0, 0});

    /// Reads PNG, JPEG and the other common formats. Logs an error that names `what` if the bytes are no image.
    static std::optional<Image> decode(std::string_view bytes, std::string_view what = "from memory");
    static std::optional<Image> load(const std::string& path);
    /// The size that a whole PNG or JPEG file declares, without decoding it.
    static std::optional<PixelSize> peekSize(std::string_view bytes);

    /// Writes the channels as they are, which is right for an opaque image such as a frame.
    bool savePng(const std::string& path) const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    bool empty() const { return _pixels.empty(); }

    runtime::Rgba& at(int x, int y) { return _pixels[indexOf(x, y)]; }
    const runtime::Rgba& at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    runtime::Rgba* data() { return _pixels.data(); }
    const runtime::Rgba* data() const { return _pixels.data(); }

    void flipVertically();

private:
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * _size.width + x; }

    PixelSize _size;
    std::vector<runtime::Rgba> _pixels;
};

}  // namespace engine
