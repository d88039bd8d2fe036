/*
 * Loads pictures and hands them to GL at the first bind. A texture holds decoded pixels, a path to
 * load them from, or neither, as a canvas does; upload() takes the first of these that it finds.
 * Patches queue up without GL and are written at the next bind.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "runtime/files.h"
#include "runtime/platform_log.h"

namespace engine {

namespace {

float pixelsPerPointOf(std::string_view path) {
    return path.substr(0, path.rfind('.')).ends_with("@2x") ? 2 : 1;
}

bool fitsInGl(PixelSize size) {
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    if (std::max(size.width, size.height) <= largestSide) return true;
    runtime::logError("A texture of %d x %d pixels is too large for this device", size.width, size.height);
    return false;
}

GlObject createBoundTexture(PixelSize size, const runtime::Rgba* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only if it is clamped and
    // has no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return {GlObject::Kind::Texture, name};
}

bool namesBackdrop(std::string_view path) {
    return path.ends_with(".jpg");
}

/// Of a backdrop, and of any file while nothing draws, the size is all that is wanted, and decoding can wait.
std::shared_ptr<Texture> createUndecoded(const std::string& path) {
    // Null is no failure here: it sends createFromFile() on to decode the file at once.
    if (GlSession::current() && !namesBackdrop(path)) return nullptr;
    const auto size = Image::peekSize(runtime::readFile(path).value_or(""));
    return size ? std::make_shared<Texture>(*size) : nullptr;
}

}  // namespace

Texture::Texture(Image image, float pixelsPerPoint)
    : _pixelSize(image.size()), _pixelsPerPoint(pixelsPerPoint), _image(std::move(image)) {}

std::shared_ptr<Texture> Texture::createFromFile(const std::string& path) {
    auto texture = createUndecoded(path);
    if (!texture) {
        auto image = Image::load(path);
        if (!image) return nullptr;
        texture = std::make_shared<Texture>(std::move(*image));
    }
    texture->_pixelsPerPoint = pixelsPerPointOf(path);
    texture->_path = runtime::resolvePath(path);
    return texture;
}

std::shared_ptr<Texture> Texture::createFromMemory(std::string_view encodedImage) {
    auto image = Image::decode(encodedImage);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

runtime::Size Texture::getContentSize() const {
    return {_pixelSize.width / _pixelsPerPoint, _pixelSize.height / _pixelsPerPoint};
}

runtime::Rect Texture::toTexCoords(const runtime::Rect& rect) const {
    const runtime::Size whole = getContentSize();
    // Both sides are in points, so density cancels out: in a texture of 64 x 64 points, x = 16
    // becomes 0.25 and a width of 32 becomes 0.5.
    return {{rect.origin.x / whole.width, rect.origin.y / whole.height},
            {rect.size.width / whole.width, rect.size.height / whole.height}};
}

void Texture::patch(int x, int y, Image pixels) {
    _patches.push_back({x, y, std::move(pixels)});
}

bool Texture::bind() {
    if (_object) {
        glBindTexture(GL_TEXTURE_2D, _object.name());
    } else if (_broken || !upload()) {
        // Remembered so that a failed upload is not tried again, with its file access, at every
        // draw.
        _broken = true;
        return false;
    }
    // By now the texture is bound on either path, as upload() leaves it so. Patches go in the
    // order they were added, so a later one wins where two overlap.
    for (const auto& [x, y, pixels] : _patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    _patches.clear();
    return true;
}

bool Texture::isBackdrop() const {
    return namesBackdrop(_path);
}

void Texture::putAway() {
    // The test rests on _path, so a texture made from memory, which could not be loaded again,
    // keeps its GL object.
    if (isBackdrop()) _object = {};
}

bool Texture::upload() {
    Image image = std::exchange(_image, {});
    if (image.empty() && !_path.empty()) {
        image = Image::load(_path).value_or(Image());
        // Texture coordinates were derived from the size known earlier, so a file that now has
        // another size is refused.
        if (image.size() != _pixelSize) return false;
    }
    if (!fitsInGl(_pixelSize)) return false;
    // Null pixels make GL allocate the storage without filling it, which is what a canvas needs.
    _object = createBoundTexture(_pixelSize, image.empty() ? nullptr : image.data());
    return true;
}

}  // namespace engine
