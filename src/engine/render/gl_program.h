// A shader program as GL has it: the engine's one vertex shader linked with a `shade()` function.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/shader.h"

namespace engine {

enum VertexAttribute : unsigned { kPositionAttribute, kTexCoordAttribute, kColorAttribute, kCornerAttribute };

/// What every program is told, whether or not it cares.
struct FrameUniforms {
    runtime::Size designSize;
    float time = 0;
};

class GlProgram {
public:
    explicit GlProgram(GlObject program);

    /// Null if GL refuses it, with what GL said in `fault`.
    static std::unique_ptr<GlProgram> link(const std::string& shadeSource, std::string& fault);

    void use(const FrameUniforms& frame, const ShaderState& state) const;

private:
    /// GL keeps a uniform where linking put it, so each name is asked for once.
    int locationOf(const std::string& uniform) const;

    GlObject _program;
    int _designSizeLocation;
    int _timeLocation;
    mutable std::vector<std::pair<std::string, int>> _locations;
};

}  // namespace engine
