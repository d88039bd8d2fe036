/*
 * Gathers quads into runs that share a paint; a flush copies the runs one after another into a
 * single vertex array and draws each with one call. The constructor points GL at that array once,
 * so it must keep its address: add() flushes at kCapacity quads, and clearing leaves the
 * allocation in place. Program, texture and blending are set just before each run is drawn, from
 * the paint stored with it.
 */
#include "engine/render/quad_batch.h"

#include <GLES2/gl2.h>

#include "engine/render/texture.h"

namespace engine {

namespace {

void pointAttribute(VertexAttribute attribute, int components, GLenum type, GLsizei stride, const void* first) {
    // Bytes are normalized, so a colour byte of 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride, first);
}

void applyBlend(BlendFunc blend) {
    if (blend == kBlendDisabled) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
    }
}

}  // namespace

bool overlap(const runtime::Rect& a, const runtime::Rect& b) {
    // The comparisons are strict: rectangles that only share an edge do not overlap, while a
    // rectangle without area still counts when it lies inside the other.
    return a.minX() < b.maxX() && a.maxX() > b.minX() && a.minY() < b.maxY() && a.maxY() > b.minY();
}

// _quads starts full so that front() is a real element whose address GL can be given.
QuadBatch::QuadBatch() : _quads(kCapacity), _corners(kCapacity, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}) {
    for (Run& run : _runs) run.quads.reserve(kCapacity);
    for (size_t quad = 0; quad < kCapacity; ++quad) {
        // The highest index is 2047 * 4 + 3 = 8191, which fits in 16 bits; a larger kCapacity must
        // stay below 16384 quads.
        const auto corner = [quad](size_t index) { return static_cast<uint16_t>(quad * 4 + index); };
        _indexes.push_back({corner(0), corner(1), corner(2), corner(2), corner(1), corner(3)});
    }

    // GL reads the arrays where they are, and they never move: the driver streams them as well as we could.
    const Vertex& first = _quads.front().bottomLeft;
    pointAttribute(kPositionAttribute, 2, GL_FLOAT, sizeof(Vertex), &first.position);
    pointAttribute(kTexCoordAttribute, 2, GL_FLOAT, sizeof(Vertex), &first.texCoord);
    pointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    pointAttribute(kCornerAttribute, 2, GL_FLOAT, sizeof(runtime::Vec2), _corners.data());
    _quads.clear();
}

void QuadBatch::beginFrame(const FrameUniforms& uniforms) {
    _uniforms = uniforms;
    _drawCalls = 0;
}

void QuadBatch::add(const Paint& paint, const Quad& quad, const runtime::Rect& bounds) {
    // This has to precede the search, since a flush empties the runs that the search would return.
    if (_waiting == kCapacity) flush();
    Run* run = runTaking(paint, bounds);
    if (!run) {
        if (_runCount == kRuns) flush();
        run = &_runs[_runCount++];
        run->paint = paint;
        run->bounds = bounds;
    } else {
        run->bounds = run->bounds.united(bounds);
    }
    run->quads.push_back(quad);
    ++_waiting;
}

/// The latest run of the paint that the quad may join: one that no later run stands between, where they overlap.
QuadBatch::Run* QuadBatch::runTaking(const Paint& paint, const runtime::Rect& bounds) {
    for (size_t i = _runCount; i-- > 0;) {
        Run& run = _runs[i];
        // The paint is compared first because a quad may overlap its own run: it is drawn after
        // the quads already there. With runs A and B waiting, a quad of A joins A if it misses B's
        // bounds, and otherwise starts a third run.
        if (run.paint == paint) return &run;
        if (overlap(bounds, run.bounds)) return nullptr;
    }
    return nullptr;
}

void QuadBatch::flush() {
    _quads.clear();
    for (size_t i = 0; i < _runCount; ++i) {
        const std::vector<Quad>& quads = _runs[i].quads;
        const size_t first = _quads.size();
        _quads.insert(_quads.end(), quads.begin(), quads.end());
        if (applyPaint(_runs[i].paint)) {
            const auto indexCount = static_cast<GLsizei>(quads.size() * _indexes.front().size());
            // After a run of 3 quads the next one starts at _indexes[3], whose first index is
            // vertex 12.
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, _indexes[first].data());
            ++_drawCalls;
        }
        _runs[i].quads.clear();
    }
    _runCount = 0;
    _waiting = 0;
}

bool QuadBatch::applyPaint(const Paint& paint) const {
    // A picture whose effect does not compile is better plain than missing.
    const GlProgram* program = paint.shader->getProgram() ? paint.shader->getProgram()->compiled() : nullptr;
    if (!program) program = ShaderState::spriteDefault()->getProgram()->compiled();
    if (!program || (paint.texture && !paint.texture->bind())) return false;
    program->use(_uniforms, *paint.shader);
    applyBlend(paint.blend);
    return true;
}

}  // namespace engine
