#include "engine/render/shader.h"

#include "engine/render/gl_program.h"
#include "runtime/singleton.h"

namespace engine {

namespace {

struct SpriteDefault {
    std::shared_ptr<ShaderState> state = std::make_shared<ShaderState>(
        std::make_shared<ShaderProgram>("sprite", "vec4 shade() { return texel() * v_color; }"));
};

template <class Value>
void assign(std::vector<ShaderState::Uniform>& uniforms, std::string_view name, Value value) {
    for (auto& uniform : uniforms) {
        if (uniform.name == name && std::holds_alternative<Value>(uniform.value)) uniform.value = value;
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string source)
    : _name(std::move(name)), _source(std::move(source)) {}

ShaderProgram::~ShaderProgram() = default;

GlProgram* ShaderProgram::compiled() const {
    if (_compiledInSession != GlSession::current()) {
        _compiledInSession = GlSession::current();
        _compiled = GlProgram::link(_name, _source);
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
