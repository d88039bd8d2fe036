// Collects quads of one paint and hands them to GL in one draw call. Its memory is set aside once.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace engine {

class QuadBatch {
public:
    QuadBatch();

    void beginFrame(const FrameUniforms& uniforms);

    /// The paint must name a shader.
    void add(const Paint& paint, const Quad& quad) {
        if (paint != _paint || _quads.size() == kCapacity) {
            flush();
            _paint = paint;
        }
        _quads.push_back(quad);
    }

    /// Due before any change of GL's state.
    void flush();

    int drawCalls() const { return _drawCalls; }

private:
    static constexpr size_t kCapacity = 2048;

    bool applyPaint() const;

    Paint _paint;
    FrameUniforms _uniforms;
    std::vector<Quad> _quads;
    std::vector<std::array<uint16_t, 6>> _indexes;
    std::vector<std::array<runtime::Vec2, 4>> _corners;
    int _drawCalls = 0;
};

}  // namespace engine
