/*
 * Builds a GL program from the fixed vertex shader and a given `shade()` source, and later makes
 * it current with its uniforms set. Linking yields an object only if both stages compile and the
 * link succeeds; otherwise the reason is left in a string. Drawing then goes through use(), which
 * finds the state's uniforms by name in a cache that fills as names turn up. All of it needs a
 * current GL context.
 */
#include "engine/render/gl_program.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

// Maps design units, with the origin at the bottom left, to clip space: on a design 800 wide, x =
// 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute vec2 a_corner;
uniform vec2 u_designSize;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_local;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_local = a_corner;
})";

// Medium precision cannot address a large atlas, and a software renderer pays for converting to it.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_time;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_local;
vec4 texel() { return texture2D(u_texture, v_texCoord); }
vec4 shade();
void main() { gl_FragColor = shade(); }
#line 1
)";

/// Whether a shader or program has the status; if not, `fault` is what GL says about it, on one line.
bool succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getValue, PFNGLGETSHADERINFOLOGPROC getLog,
               std::string& fault) {
    // Stays false if GL rejects the object's name and writes nothing, so that counts as a failure
    // too.
    GLint success = GL_FALSE;
    getValue(object, status, &success);
    if (success) return true;
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    fault = log;
    while (!fault.empty() && (fault.back() == '\n' || fault.back() == ' ')) fault.pop_back();
    std::replace(fault.begin(), fault.end(), '\n', ' ');
    return false;
}

// The local GlObject gives up the shader on return, but GL keeps an attached shader until its
// program lets go of it.
bool attachShader(GLuint program, GLenum type, const std::string& source, std::string& fault) {
    const GlObject shader(GlObject::Kind::Shader, glCreateShader(type));
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
    return succeeded(shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, fault);
}

}  // namespace

// The locations are read through `_program`, not the moved-from parameter, so `_program` must stay
// declared before them.
GlProgram::GlProgram(GlObject program)
    : _program(std::move(program)),
      _designSizeLocation(glGetUniformLocation(_program.name(), "u_designSize")),
      _timeLocation(glGetUniformLocation(_program.name(), "u_time")) {}

std::unique_ptr<GlProgram> GlProgram::link(const std::string& shadeSource, std::string& fault) {
    GlObject program(GlObject::Kind::Program, glCreateProgram());
    if (!attachShader(program.name(), GL_VERTEX_SHADER, kVertexShader, fault) ||
        !attachShader(program.name(), GL_FRAGMENT_SHADER, kFragmentPrelude + shadeSource, fault)) {
        return nullptr;
    }
    // Attribute slots take effect only at the next link, so they are bound before it.
    glBindAttribLocation(program.name(), kPositionAttribute, "a_position");
    glBindAttribLocation(program.name(), kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program.name(), kColorAttribute, "a_color");
    glBindAttribLocation(program.name(), kCornerAttribute, "a_corner");
    glLinkProgram(program.name());
    if (!succeeded(program.name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fault)) return nullptr;
    return std::make_unique<GlProgram>(std::move(program));
}

// Uniform values belong to the GL program, not to the state: one that `state` does not list keeps
// what an earlier use() set.
void GlProgram::use(const FrameUniforms& frame, const ShaderState& state) const {
    // glUniform calls act on the current program, so this comes first.
    glUseProgram(_program.name());
    glUniform2f(_designSizeLocation, frame.designSize.width, frame.designSize.height);
    glUniform1f(_timeLocation, frame.time);
    for (const auto& [name, value] : state.getUniforms()) {
        // GL ignores the location that it gives for a uniform which the program does not have.
        const int location = locationOf(name);
        if (const auto* pair = std::get_if<runtime::Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else {
            glUniform1f(location, std::get<float>(value));
        }
    }
}

int GlProgram::locationOf(const std::string& uniform) const {
    for (const auto& [name, location] : _locations) {
        if (name == uniform) return location;
    }
    // A name that the program lacks is cached as well, with location -1.
    return _locations.emplace_back(uniform, glGetUniformLocation(_program.name(), uniform.c_str())).second;
}

}  // namespace engine
