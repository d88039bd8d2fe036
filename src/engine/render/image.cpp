#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <new>
#include <span>

#include "engine/render/quad.h"
#include "runtime/files.h"
#include "runtime/platform_log.h"

namespace engine {

namespace {

using namespace std::string_view_literals;
using runtime::Rgba;

static_assert(sizeof(Rgba) == 4, "Pixels are handed to SDL and GL as they lie in memory");

SDL_Surface* createSurface(PixelSize size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::bad_alloc();
    return surface;
}

/// SDL_image starts its codecs on first use, which is not safe from two threads at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// The big-endian number in `length` bytes from `offset`; 0 if the bytes end first.
size_t numberAt(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) return 0;
    size_t value = 0;
    for (char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<PixelSize> plausibleSize(size_t width, size_t height) {
    constexpr size_t kLargestSide = 1 << 14;
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> peekPngSize(std::string_view bytes) {
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (!bytes.starts_with(kStart) || !bytes.ends_with("IEND\xae\x42\x60\x82")) return std::nullopt;
    return plausibleSize(numberAt(bytes, kStart.size(), 4), numberAt(bytes, kStart.size() + 4, 4));
}

std::optional<PixelSize> peekJpegSize(std::string_view bytes) {
    constexpr size_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    if (!bytes.starts_with("\xff\xd8") || !bytes.ends_with("\xff\xd9")) return std::nullopt;
    // A segment starts with its marker and its length; a frame's goes on with its depth, height and width.
    for (size_t at = 2; numberAt(bytes, at, 1) == 0xff; at += 2 + numberAt(bytes, at + 2, 2)) {
        const size_t marker = numberAt(bytes, at, 2);
        if (marker == kBaselineFrame || marker == kProgressiveFrame) {
            return plausibleSize(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

void Image::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// Rows of four-byte pixels need no padding, so the surface's are one run.
Image::Image(Surface surface)
    : _size{surface->w, surface->h}, _surface(std::move(surface)), _pixels(static_cast<Rgba*>(_surface->pixels)) {}

Image::Image(PixelSize size, Rgba fill) : Image(Surface(createSurface(size))) {
    std::fill_n(_pixels, pixelCount(), fill);
}

Image::Image(const Image& other) : Image(other._size) {
    std::copy_n(other._pixels, pixelCount(), _pixels);
}

void Image::swap(Image& other) noexcept {
    std::swap(_size, other._size);
    std::swap(_surface, other._surface);
    std::swap(_pixels, other._pixels);
}

Image::Surface Image::decodeToRgba(std::string_view bytes) {
    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view what) {
    Surface surface = decodeToRgba(bytes);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        runtime::logError("Cannot decode the image %s: %s", std::string(what).c_str(), SDL_GetError());
        return std::nullopt;
    }
    Image image(std::move(surface));
    for (Rgba& pixel : std::span(image.data(), image.pixelCount())) {
        // Nearly all of a picture is opaque or empty.
        if (pixel.a != 255) pixel = pixel.a == 0 ? Rgba{0, 0, 0, 0} : vertexColor(pixel);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = runtime::readFile(path);
    if (bytes) return decode(*bytes, path);
    runtime::logError("Cannot read the image %s", path.c_str());
    return std::nullopt;
}

std::optional<PixelSize> Image::peekSize(std::string_view bytes) {
    const auto size = peekPngSize(bytes);
    return size ? size : peekJpegSize(bytes);
}

bool Image::savePng(const std::string& path) const {
    startCodecs();
    if (_surface && IMG_SavePNG(_surface.get(), path.c_str()) == 0) return true;
    runtime::logError("Cannot write the image %s: %s", path.c_str(), SDL_GetError());
    return false;
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width(), &at(0, height() - 1 - y));
}

}  // namespace engine
