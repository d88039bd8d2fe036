#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

using runtime::Rect;
using runtime::Vec2;

/// The shaders' clock starts again before a float grows too coarse to animate by.
constexpr float kClockPeriodSeconds = 3600;
constexpr GLuint kAllStencilBits = 0xff;

ShaderState builtInShader(const char* name, const char* source) {
    return ShaderState(std::make_shared<ShaderProgram>(name, source));
}

Rect boundsOf(const Quad& quad) {
    const Vec2 a = quad.bottomLeft.position, b = quad.bottomRight.position;
    const Vec2 c = quad.topLeft.position, d = quad.topRight.position;
    const Vec2 low{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})};
    const Vec2 high{std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// From now on a pixel whose stencil value passes the test is given `change`, and the colours stay as they are.
void writeStencil(GLenum test, int reference, GLenum change) {
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(test, reference, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, change);
}

/// A pixel's stencil value counts the masks that let it through; it is painted when all `depth` of them do.
void paintThroughMasks(int depth) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, depth, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (depth == 0) glDisable(GL_STENCIL_TEST);
}

}  // namespace

struct Renderer::State {
    /// The mask that is being drawn.
    struct MaskInProgress {
        bool inverted;
        bool testsAlpha;
        std::optional<Rect> bounds;
    };

    State() { alphaTest.declareUniform({"u_threshold", 0.0f}); }

    Vec2 pixelScale() const { return {viewport.width / designSize.width, viewport.height / designSize.height}; }

    /// Names the shader that really draws the paint, and a texture if that shader reads one.
    Paint resolve(Paint paint) {
        if (mask) paint = mask->testsAlpha ? Paint{paint.texture, &alphaTest} : Paint{};
        if (!paint.shader) paint.shader = sprite.get();
        if (paint.texture) return paint;
        if (paint.shader == sprite.get()) return {nullptr, &solid, paint.blend};
        return {&white, paint.shader, paint.blend};
    }

    /// Touches every pixel of `area`, and a margin in case an edge was rounded the other way.
    void cover(const Rect& area) {
        const float margin = 1 / pixelScale().x;
        const Rect widened{area.origin - Vec2{margin, margin},
                           {area.size.width + 2 * margin, area.size.height + 2 * margin}};
        batch.add({nullptr, &solid}, Quad::of(widened, {}, kWholeTexture, {}), widened);
        batch.flush();
    }

    void applyScissor() const {
        if (clips.size() == 1) return glDisable(GL_SCISSOR_TEST);
        const Rect& clip = clips.back();
        const Vec2 scale = pixelScale();
        const auto toPixel = [](float value) { return static_cast<int>(std::lround(value)); };
        const int left = toPixel(clip.minX() * scale.x), bottom = toPixel(clip.minY() * scale.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x + left, viewport.y + bottom, toPixel(clip.maxX() * scale.x) - left,
                  toPixel(clip.maxY() * scale.y) - bottom);
    }

    /// Most frames have no mask, and are spared this.
    void clearStencilOnce() {
        if (std::exchange(stencilIsClear, true)) return;
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor();
    }

    GlSession session;  ///< First, so that it outlives the GL objects below.
    QuadBatch batch;
    std::shared_ptr<ShaderState> sprite;
    ShaderState solid = builtInShader("solid", "vec4 shade() { return v_color; }");
    ShaderState alphaTest = builtInShader("alpha test", R"(
        uniform float u_threshold;
        vec4 shade() {
            if (texel().a * v_color.a <= u_threshold) discard;
            return v_color;
        })");
    /// Like an atlas, it has sides that are no powers of two, so that a driver builds one shader's code for both.
    Texture white{Image({3, 3}, runtime::Rgba{})};

    PixelRect viewport;
    runtime::Size designSize{1, 1};
    float time = 0;
    std::vector<Rect> clips;  ///< In world points: the screen, then each scissor within the one before.
    std::optional<MaskInProgress> mask;
    int maskDepth = 0;
    bool stencilIsClear = false;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(PixelRect viewport, runtime::Size designSize) {
    _state->viewport = viewport;
    _state->designSize = designSize;
    _state->sprite = ShaderState::spriteDefault();
    _state->clips.assign(1, {{}, designSize});
    _state->stencilIsClear = false;
    _state->batch.beginFrame({designSize, _state->time});

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    _state->batch.flush();
}

void Renderer::advanceTime(float seconds) {
    _state->time = std::fmod(_state->time + seconds, kClockPeriodSeconds);
}

void Renderer::drawQuad(const Paint& paint, const Quad& quad) {
    const Rect bounds = boundsOf(quad);
    if (!overlap(bounds, _state->clips.back())) return;
    if (auto& mask = _state->mask) mask->bounds = bounds.united(mask->bounds.value_or(bounds));
    _state->batch.add(_state->resolve(paint), quad, bounds);
}

void Renderer::fillRect(const Rect& rect, runtime::Rgba color, const runtime::Affine& toWorld) {
    if (color.a > 0) drawQuad({}, Quad::of(rect, toWorld, kWholeTexture, vertexColor(color)));
}

void Renderer::rehearse(const Paint& paint) {
    drawQuad(paint, Quad::of({_state->clips.back().center(), {}}, {}, kWholeTexture, {}));
}

void Renderer::pushScissor(const Rect& worldRect) {
    _state->batch.flush();
    _state->clips.push_back(_state->clips.back().intersected(worldRect));
    _state->applyScissor();
}

void Renderer::popScissor() {
    _state->batch.flush();
    _state->clips.pop_back();
    _state->applyScissor();
}

void Renderer::beginMask(bool inverted, float alphaThreshold) {
    _state->batch.flush();
    _state->clearStencilOnce();
    writeStencil(GL_EQUAL, _state->maskDepth, GL_INCR);
    if (inverted) {
        _state->cover(_state->clips.back());
        writeStencil(GL_EQUAL, _state->maskDepth + 1, GL_DECR);
    }
    _state->alphaTest.setUniformFloat("u_threshold", alphaThreshold);
    _state->mask = State::MaskInProgress{inverted, alphaThreshold < 1, std::nullopt};
}

void Renderer::applyMask() {
    // Nothing outside a mask's bounds can show, so it is neither drawn nor wiped again.
    const auto mask = std::exchange(_state->mask, std::nullopt);
    pushScissor(mask && !mask->inverted ? mask->bounds.value_or(Rect{}) : _state->clips.back());
    paintThroughMasks(++_state->maskDepth);
}

void Renderer::popMask() {
    _state->batch.flush();
    const Rect wiped = _state->clips.back();
    writeStencil(GL_LESS, --_state->maskDepth, GL_REPLACE);
    popScissor();
    _state->cover(wiped);
    paintThroughMasks(_state->maskDepth);
}

float Renderer::pixelsPerPoint() const {
    return _state->pixelScale().x;
}

Vec2 Renderer::snapToPixel(Vec2 worldPoint) const {
    const Vec2 scale = _state->pixelScale();
    return {std::round(worldPoint.x * scale.x) / scale.x, std::round(worldPoint.y * scale.y) / scale.y};
}

Image Renderer::readFrame() const {
    const PixelRect& viewport = _state->viewport;
    Image frame({viewport.width, viewport.height});
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    std::for_each_n(frame.data(), viewport.width * viewport.height, [](runtime::Rgba& pixel) { pixel.a = 255; });
    frame.flipVertically();
    return frame;
}

int Renderer::drawCalls() const {
    return _state->batch.drawCalls();
}

}  // namespace engine
