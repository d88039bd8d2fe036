#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>

#include "engine/render/gl_object.h"
#include "engine/render/quad.h"
#include "runtime/damaged_asset.h"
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

/// The most pixels on a side that the engine takes, whatever GL would.
constexpr int kLargestSide = 1 << 14;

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

enum class Format { Png, Jpeg };

/// What a file's header declares, found without decoding it.
struct Header {
    Format format = Format::Png;
    PixelSize size;
    std::string problem;  ///< Why the file must not go to a decoder; empty if it may.
};

Header refused(std::string problem) {
    return {.problem = std::move(problem)};
}

Header withSize(Format format, size_t width, size_t height, int largestSide) {
    if (std::max(width, height) > static_cast<size_t>(largestSide)) {
        return refused("its header claims " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, more than a texture holds (" + std::to_string(largestSide) + " on a side)");
    }
    return {format, {static_cast<int>(width), static_cast<int>(height)}, {}};
}

bool hasPixels(PixelSize size) {
    return size.width > 0 && size.height > 0;
}

/// A decoder reads a PNG chunk by chunk, trusting each one's length, so every chunk must lie within the file.
Header inspectPng(std::string_view bytes, int largestSide) {
    constexpr size_t kSignatureSize = 8, kFrameSize = 12, kLongestChunk = 0x7fffffff;
    if (bytes.substr(kSignatureSize, 8) != "\0\0\0\rIHDR"sv) return refused("it does not start with its header");
    for (size_t at = kSignatureSize; at + kFrameSize <= bytes.size();) {
        const size_t length = numberAt(bytes, at, 4);
        if (length > std::min(kLongestChunk, bytes.size() - at - kFrameSize)) {
            return refused("the length of its chunk at byte " + std::to_string(at) + " runs past its end");
        }
        const bool isLast = bytes.substr(at + 4, 4) == "IEND";
        at += kFrameSize + length;
        if (isLast) {
            const size_t width = numberAt(bytes, kSignatureSize + 8, 4),
                         height = numberAt(bytes, kSignatureSize + 12, 4);
            if (std::min(width, height) == 0) return refused("its header declares no pixels");
            return withSize(Format::Png, width, height, largestSide);
        }
    }
    return refused("it ends before its last chunk");
}

/// Any kind of frame: baseline, extended, progressive or lossless, each with Huffman or arithmetic coding, and each
/// alone or in a hierarchy. The markers between them, C4, C8 and CC, start other segments.
bool startsFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// A JPEG's size is in its first frame header, which is looked for as the decoder does: from segment to segment after
/// the start marker, up to the first scan, the end marker or the end of the bytes. All that follows the frame header is
/// the decoder's to read or refuse, and so is a frame whose kind it does not decode, or whose height is left to a
/// marker after the first scan.
Header inspectJpeg(std::string_view bytes, int largestSide) {
    constexpr uint8_t kEscaped = 0x00, kTemporary = 0x01, kFirstRestart = 0xd0, kStart = 0xd8;
    constexpr uint8_t kEnd = 0xd9, kScan = 0xda;
    constexpr size_t kLengthSize = 2;
    for (size_t at = 2;;) {
        // As in the decoder, whatever lies before a marker is skipped: fill bytes FF, and stray bytes, which it only
        // warns of. FF 00 is an FF of coded data, and no marker.
        at = bytes.find('\xff', at);
        if (at != bytes.npos) at = bytes.find_first_not_of('\xff', at);
        if (at == bytes.npos) break;
        const auto marker = static_cast<uint8_t>(bytes[at++]);
        if (marker == kEscaped) continue;
        if (marker == kEnd || marker == kScan) break;
        // Markers that stand alone, with no length; the decoder refuses a second start marker itself.
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kStart)) continue;
        // A segment's length counts itself, and the decoder takes any less as that.
        const size_t length = std::max(numberAt(bytes, at, kLengthSize), kLengthSize);
        if (length > bytes.size() - at) break;
        // A frame header goes on with its depth, height and width.
        if (startsFrame(marker)) {
            return withSize(Format::Jpeg, numberAt(bytes, at + 5, 2), numberAt(bytes, at + 3, 2), largestSide);
        }
        at += length;
    }
    return refused("it has no frame header");
}

Header inspect(std::string_view bytes, int largestSide) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return inspectPng(bytes, largestSide);
    if (bytes.starts_with("\xff\xd8")) return inspectJpeg(bytes, largestSide);
    return refused("it is no PNG or JPEG picture");
}

/// The bytes as SDL_image reads them. Its PNG reader does not look at how much a read gave, and past the end would go
/// on with what its buffer held before, for ever. So a read past the end here is filled with bytes that no chunk can
/// start with, and the decoder fails.
class EncodedStream {
public:
    explicit EncodedStream(std::string_view bytes) : _bytes(bytes) {
        _stream.size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream)._bytes.size()); };
        _stream.seek = [](SDL_RWops* stream, Sint64 offset, int whence) { return of(stream).seek(offset, whence); };
        _stream.read = [](SDL_RWops* stream, void* out, size_t size, size_t count) {
            return of(stream).read(static_cast<char*>(out), size, count);
        };
        _stream.write = [](SDL_RWops*, const void*, size_t, size_t) { return size_t{0}; };
        _stream.close = [](SDL_RWops*) { return 0; };
        _stream.type = SDL_RWOPS_UNKNOWN;
        _stream.hidden.unknown.data1 = this;
    }
    EncodedStream(const EncodedStream&) = delete;
    EncodedStream& operator=(const EncodedStream&) = delete;

    SDL_RWops* get() { return &_stream; }

private:
    static EncodedStream& of(SDL_RWops* stream) { return *static_cast<EncodedStream*>(stream->hidden.unknown.data1); }

    Sint64 seek(Sint64 offset, int whence) {
        const auto size = static_cast<Sint64>(_bytes.size());
        const Sint64 base = whence == RW_SEEK_CUR ? _at : whence == RW_SEEK_END ? size : 0;
        if (offset < -base || offset > size - base) return SDL_SetError("A seek outside the picture");
        return _at = base + offset;
    }

    size_t read(char* out, size_t size, size_t count) {
        if (size == 0 || count > SIZE_MAX / size) return 0;
        const size_t wanted = size * count;
        const size_t given = _bytes.copy(out, wanted, static_cast<size_t>(_at));
        std::fill(out + given, out + wanted, '\xff');
        _at += static_cast<Sint64>(given);
        return given / size;
    }

    std::string_view _bytes;
    Sint64 _at = 0;
    SDL_RWops _stream{};
};

/// In SDL_image's own formats, which vary with the file.
SDL_Surface* decodeAsIs(std::string_view bytes, Format format) {
    startCodecs();
    EncodedStream stream(bytes);
    return format == Format::Png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get());
}

SDL_Surface* decodeToRgba(std::string_view bytes, Format format) {
    SDL_Surface* surface = decodeAsIs(bytes, format);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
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

std::optional<Image> Image::decode(std::string_view bytes, int largestSide, std::string& problem) {
    const Header header = inspect(bytes, largestSide);
    if (!header.problem.empty()) {
        problem = header.problem;
        return std::nullopt;
    }
    Surface surface(decodeToRgba(bytes, header.format));
    const PixelSize decoded = surface ? PixelSize{surface->w, surface->h} : PixelSize{};
    if (decoded != header.size || !hasPixels(decoded)) {
        problem = std::string("it cannot be decoded: ") + SDL_GetError();
        return std::nullopt;
    }
    Image image(std::move(surface));
    for (Rgba& pixel : std::span(image.data(), image.pixelCount())) {
        // Nearly all of a picture is opaque or empty.
        if (pixel.a != 255) pixel = pixel.a == 0 ? Rgba{0, 0, 0, 0} : vertexColor(pixel);
    }
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view what) {
    std::string problem;
    auto image = decode(bytes, largestSide(), problem);
    if (!image) runtime::logError("Cannot decode the image %s: %s", std::string(what).c_str(), problem.c_str());
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = runtime::readFile(path);
    if (!bytes) {
        runtime::logError("Cannot read the image %s", path.c_str());
        return std::nullopt;
    }
    std::string problem;
    auto image = decode(*bytes, largestSide(), problem);
    if (!image) runtime::stopOnDamagedAsset(path, problem);
    return image;
}

std::optional<PixelSize> Image::peekSize(std::string_view bytes) {
    const Header header = inspect(bytes, largestSide());
    if (header.problem.empty() && hasPixels(header.size)) return header.size;
    return std::nullopt;
}

int Image::largestSide() {
    const int largestInGl = GlSession::largestTextureSide();
    return largestInGl > 0 ? std::min(largestInGl, kLargestSide) : kLargestSide;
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
