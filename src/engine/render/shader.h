// Fragment shaders, and the uniform values that the nodes drawn with one share. Neither needs GL until it is drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace engine {

class GlProgram;

/// GLSL ES source that defines `vec4 shade()`, the premultiplied colour of a pixel. It may use:
///   vec4 texel()         the texture's premultiplied colour here
///   vec4 v_color         the node's tint and opacity, premultiplied
///   vec2 v_texCoord      the place in `sampler2D u_texture`
///   vec2 v_local         the place in the quad, from (0, 0) at its lower left to (1, 1)
///   float u_time         seconds on a clock that starts again every hour
class ShaderProgram {
public:
    /// `file` is the game's file that the source comes from, or empty for a source of the code's own.
    ShaderProgram(std::string name, std::string source, std::string file = {});
    ~ShaderProgram();

    /// Compiled for the renderer on first use. Null, after one logged error, if the source does not compile; if it came
    /// from a file, the file is damaged, and the game stops.
    GlProgram* compiled() const;

private:
    std::string _name;
    std::string _source;
    std::string _file;
    mutable std::unique_ptr<GlProgram> _compiled;
    mutable unsigned _compiledInSession = 0;
};

class ShaderState {
public:
    struct Uniform {
        std::string name;
        std::variant<float, runtime::Vec2> value;
    };

    explicit ShaderState(std::shared_ptr<const ShaderProgram> program) : _program(std::move(program)) {}

    /// The state that a new sprite has.
    static const std::shared_ptr<ShaderState>& spriteDefault();

    const std::shared_ptr<const ShaderProgram>& getProgram() const { return _program; }

    /// Gives the state a uniform, and its first value.
    void declareUniform(Uniform uniform) { _uniforms.push_back(std::move(uniform)); }
    const std::vector<Uniform>& getUniforms() const { return _uniforms; }
    size_t getUniformCount() const { return _uniforms.size(); }

    /// These do nothing unless the state has a uniform of that name and type.
    void setUniformFloat(std::string_view name, float value);
    void setUniformVec2(std::string_view name, runtime::Vec2 value);

private:
    std::shared_ptr<const ShaderProgram> _program;
    std::vector<Uniform> _uniforms;
};

}  // namespace engine
