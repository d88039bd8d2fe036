// Pixels in main memory. Everything here is safe on any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/color.h"

struct SDL_Surface;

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
    Image(const Image& other);
    Image(Image&& other) noexcept { swap(other); }
    Image& operator=(Image other) noexcept {
        swap(other);
        return *this;
    }

    /// Reads a PNG or JPEG picture after checking from its header that a texture can hold it, with no more than
    /// `largestSide` pixels on a side, and that a PNG's chunks lie within it. Null for anything else, with the reason
    /// in `problem`: a JPEG past its frame header is the decoder's to refuse.
    static std::optional<Image> decode(std::string_view bytes, int largestSide, std::string& problem);
    /// With the largest side of a texture, and an error in the log that names `what`.
    static std::optional<Image> decode(std::string_view bytes, std::string_view what = "from memory");
    /// One of the game's files. Null, with an error in the log, if there is none; a damaged one stops the game.
    static std::optional<Image> load(const std::string& path);
    /// The size that the header of a PNG or JPEG file declares, without decoding it. Nothing if decode would refuse
    /// the file for what its header shows, or if the header leaves a side at 0, as a JPEG's may.
    static std::optional<PixelSize> peekSize(std::string_view bytes);
    /// The engine's own limit, or the one of the GL session if that is smaller.
    static int largestSide();

    /// Writes the channels as they are, which is right for an opaque image such as a frame.
    bool savePng(const std::string& path) const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    bool empty() const { return _size.width == 0 || _size.height == 0; }

    runtime::Rgba& at(int x, int y) { return _pixels[indexOf(x, y)]; }
    const runtime::Rgba& at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    runtime::Rgba* data() { return _pixels; }
    const runtime::Rgba* data() const { return _pixels; }

    void flipVertically();

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    explicit Image(Surface surface);
    void swap(Image& other) noexcept;
    size_t pixelCount() const { return indexOf(0, height()); }
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * _size.width + x; }

    PixelSize _size;
    Surface _surface;  ///< Owns the pixels, so that a large picture can stay where it was decoded.
    runtime::Rgba* _pixels = nullptr;
};

}  // namespace engine
