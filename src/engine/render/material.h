// A file of named techniques, each a shader state. The syntax goes by lines:
//
//   # A comment.
//   shader tint                  GLSL follows (see ShaderProgram), up to a line that says "end".
//       uniform vec2 shift;
//       vec4 shade() { ... }
//   end
//   technique warm tint          A technique's name, and the shader that it draws with.
//       shift 0.2 -0.1           A uniform of the technique and its first value: one number, or two for a vec2.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace engine {

class Material {
public:
    /// One of the game's files. Null, with a logged error, if it is missing; a malformed one stops the game, and so
    /// does one whose shader does not compile, when that is first drawn.
    static std::shared_ptr<Material> createWithFilename(const std::string& path);
    /// `name` stands for the text in errors. Null, with a logged error, if the text is malformed.
    static std::shared_ptr<Material> parse(std::string_view text, const std::string& name);

    /// The state of the technique's one pass, the same object for every caller. Null if there is no such technique.
    std::shared_ptr<ShaderState> getTechnique(std::string_view name) const;

private:
    class Parser;

    std::map<std::string, std::shared_ptr<ShaderState>, std::less<>> _techniques;
};

}  // namespace engine
