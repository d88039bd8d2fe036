#include "engine/render/quad_batch.h"

#include <GLES2/gl2.h>

#include "engine/render/texture.h"

namespace engine {

namespace {

void pointAttribute(VertexAttribute attribute, int components, GLenum type, GLsizei stride, const void* first) {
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

QuadBatch::QuadBatch() : _quads(kCapacity), _corners(kCapacity, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}) {
    for (size_t quad = 0; quad < kCapacity; ++quad) {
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

void QuadBatch::flush() {
    if (!_quads.empty() && applyPaint()) {
        const auto indexCount = static_cast<GLsizei>(_quads.size() * _indexes.front().size());
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, _indexes.data());
        ++_drawCalls;
    }
    _quads.clear();
}

bool QuadBatch::applyPaint() const {
    // A picture whose effect does not compile is better plain than missing.
    const GlProgram* program = _paint.shader->getProgram() ? _paint.shader->getProgram()->compiled() : nullptr;
    if (!program) program = ShaderState::spriteDefault()->getProgram()->compiled();
    if (!program || (_paint.texture && !_paint.texture->bind())) return false;
    program->use(_uniforms, *_paint.shader);
    applyBlend(_paint.blend);
    return true;
}

}  // namespace engine
