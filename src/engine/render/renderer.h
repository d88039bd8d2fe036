// Draws quads with OpenGL ES 2. Consecutive quads of the same paint go out as one draw call.
#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/render/quad.h"

namespace engine {

class ShaderState;
class Texture;

/// A part of the frame buffer, counted from its lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// Everything about a quad but its corners. What it points at must live until the frame ends.
struct Paint {
    Texture* texture = nullptr;           ///< Without one the vertex colours are drawn.
    const ShaderState* shader = nullptr;  ///< Without one, a plain sprite's.
    BlendFunc blend = kBlendPremultiplied;

    constexpr bool operator==(const Paint&) const = default;
};

class Renderer {
public:
    /// Works on the current GL context, which needs 8 stencil bits and must outlive it. One renderer at a time.
    Renderer();
    ~Renderer();

    /// Clears the whole frame buffer to black and maps the world from (0, 0) to `designSize` onto `viewport`.
    void beginFrame(PixelRect viewport, runtime::Size designSize);
    /// Hands what is still batched to GL. The caller swaps the buffers.
    void endFrame();

    /// Moves the clock that shaders animate by.
    void advanceTime(float seconds);

    /// A quad that lies off the screen or outside the scissor costs nothing.
    void drawQuad(const Paint& paint, const Quad& quad);
    /// `color` is not premultiplied.
    void fillRect(const runtime::Rect& rect, runtime::Rgba color, const runtime::Affine& toWorld = {});
    /// Draws a quad without area. The first use of a paint uploads its texture and has the driver build code for it,
    /// which can take many frames' time; this chooses the moment.
    void rehearse(const Paint& paint);

    /// Until the matching pop, drawing stays within `worldRect` and the scissors pushed before it.
    void pushScissor(const runtime::Rect& worldRect);
    void popScissor();

    /// What is drawn between beginMask() and applyMask() is not shown. Where its alpha is above the threshold (all of
    /// it, for a threshold of 1), it forms a mask that drawing stays inside, or outside, until popMask(). Masks nest,
    /// but none begins while another is being drawn.
    void beginMask(bool inverted, float alphaThreshold);
    void applyMask();
    void popMask();

    /// The screen's density in this frame.
    float pixelsPerPoint() const;
    /// The nearest point that lies on a corner of a pixel.
    runtime::Vec2 snapToPixel(runtime::Vec2 worldPoint) const;

    /// The viewport's pixels, opaque; after endFrame() and before the swap.
    Image readFrame() const;
    /// Since beginFrame().
    int drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
