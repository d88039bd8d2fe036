// Collects quads and hands them to GL in as few draw calls as keep the picture the same. Its memory is set aside once.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace engine {

/// Whether two rectangles share any area; false for one with a corner that is not a number.
bool overlap(const runtime::Rect& a, const runtime::Rect& b);

/// Quads of one paint go out in one draw call. A quad may also join an earlier run of its paint, drawn before the runs
/// that came since, as long as it overlaps none of them: so a chip, its effect, the next chip and its effect take two
/// calls instead of four, and every pixel ends as it would have.
class QuadBatch {
public:
    QuadBatch();

    void beginFrame(const FrameUniforms& uniforms);

    /// The paint must name a shader. `bounds` holds the quad.
    void add(const Paint& paint, const Quad& quad, const runtime::Rect& bounds);

    /// Due before any change of GL's state.
    void flush();

    int drawCalls() const { return _drawCalls; }

private:
    static constexpr size_t kCapacity = 2048;
    /// How many runs wait at most; more would make each quad search longer than a draw call costs.
    static constexpr size_t kRuns = 8;

    struct Run {
        Paint paint;
        runtime::Rect bounds;
        std::vector<Quad> quads;
    };

    bool applyPaint(const Paint& paint) const;
    Run* runTaking(const Paint& paint, const runtime::Rect& bounds);

    FrameUniforms _uniforms;
    std::array<Run, kRuns> _runs;
    size_t _runCount = 0;
    size_t _waiting = 0;       ///< Quads in all runs.
    std::vector<Quad> _quads;  ///< Where GL reads the runs from, one after another.
    std::vector<std::array<uint16_t, 6>> _indexes;
    std::vector<std::array<runtime::Vec2, 4>> _corners;
    int _drawCalls = 0;
};

}  // namespace engine
