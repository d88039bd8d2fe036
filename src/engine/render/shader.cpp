/*
 * Keeps shader source until a draw asks for the program, then compiles it once for each GL
 * session. Uniform values live apart from the program, in states, so several states can share one
 * program. Setting a value changes only uniforms that were declared before.
 */
#include "engine/render/shader.h"

#include "engine/render/gl_program.h"
#include "runtime/damaged_asset.h"
#include "runtime/platform_log.h"
#include "runtime/singleton.h"

namespace engine {

namespace {

// Plain sprites share this one state, so their paints compare equal by pointer and can be batched.
struct SpriteDefault {
    std::shared_ptr<ShaderState> state = std::make_shared<ShaderState>(
        std::make_shared<ShaderProgram>("sprite", "vec4 shade() { return texel() * v_color; }"));
};

template <class Value>
void assign(std::vector<ShaderState::Uniform>& uniforms, std::string_view name, Value value) {
    for (auto& uniform : uniforms) {
        // The type must match exactly: a float never replaces a Vec2 of the same name.
        if (uniform.name == name && std::holds_alternative<Value>(uniform.value)) uniform.value = value;
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string source, std::string file)
    : _name(std::move(name)), _source(std::move(source)), _file(std::move(file)) {}

// Defined here because the header only declares GlProgram, and unique_ptr needs the whole type to
// delete it.
ShaderProgram::~ShaderProgram() = default;

GlProgram* ShaderProgram::compiled() const {
    if (_compiledInSession != GlSession::current()) {
        // Noted before linking, so a source that fails is not compiled again on every draw.
        _compiledInSession = GlSession::current();
        std::string fault;
        _compiled = GlProgram::link(_source, fault);
        if (!_compiled && !_file.empty()) {
            runtime::stopOnDamagedAsset(_file, "the shader " + _name + " does not compile: " + fault);
        }
        if (!_compiled) runtime::logError("Cannot compile the shader %s: %s", _name.c_str(), fault.c_str());
    }
    return _compiled.get();
}

const std::shared_ptr<ShaderState>& ShaderState::spriteDefault() {
    return runtime::Singleton<SpriteDefault>::get().state;
}

void ShaderState::setUniformFloat(std::string_view name, float value) {
    assign(_uniforms, name, value);
}

void ShaderState::setUniformVec2(std::string_view name, runtime::Vec2 value) {
    assign(_uniforms, name, value);
}

}  // namespace engine
