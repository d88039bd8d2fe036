// A picture that can be drawn. It knows its size without GL, goes to GL when first drawn, and then keeps no pixels.
//
// A JPEG file is taken for a backdrop: large, quick to decode, and rarely shown beside another. It is decoded only when
// it is drawn, and takes memory only until the scene changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/image.h"
#include "runtime/geometry.h"

namespace engine {

class Texture {
public:
    explicit Texture(Image image, float pixelsPerPoint = 1);
    /// A canvas whose pixels are undefined until they are patched.
    explicit Texture(PixelSize size) : _pixelSize(size) {}

    /// A file whose name ends in "@2x" before its extension has two pixels to the point. Both are safe on any thread.
    /// A missing file, or bytes from memory that are no picture, give a logged error and null; a damaged file of the
    /// game's stops it.
    static std::shared_ptr<Texture> createFromFile(const std::string& path);
    static std::shared_ptr<Texture> createFromMemory(std::string_view encodedImage);

    /// In points.
    runtime::Size getContentSize() const;
    PixelSize getPixelSize() const { return _pixelSize; }
    /// The texture coordinates of a rectangle that is given in points from the top left.
    runtime::Rect toTexCoords(const runtime::Rect& rect) const;

    /// Replaces the pixels from (x, y), counted from the top left.
    void patch(int x, int y, Image pixels);

    /// For the renderer: binds the texture, uploading what GL does not have yet. False if there is nothing to draw.
    bool bind();

    bool isBackdrop() const;
    /// Gives a backdrop's pixels up until it is drawn again.
    void putAway();

private:
    struct Patch {
        int x, y;
        Image pixels;
    };

    bool upload();

    PixelSize _pixelSize;
    float _pixelsPerPoint = 1;
    std::string _path;  ///< Where the pixels come from when there are none at hand.
    Image _image;
    std::vector<Patch> _patches;
    GlObject _object;
    bool _broken = false;
};

}  // namespace engine
