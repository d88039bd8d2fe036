/*
 * Turns the text of a material into named shader states. The parser takes one line at a time: a
 * shader block is collected whole, a technique makes a state from a shader defined above it, and
 * any other statement declares a uniform of the latest technique. The first malformed statement
 * ends the parse with a message that carries its line number. The two entry points differ in what
 * follows: a bad game file stops the game, while other bad text is only logged.
 */
#include "engine/render/material.h"

#include <sstream>

#include "runtime/damaged_asset.h"
#include "runtime/files.h"
#include "runtime/platform_log.h"

namespace engine {

namespace {

using Words = std::vector<std::string>;

// Empty for a blank line or one that holds only a comment; without a '#', find gives npos and
// substr keeps the whole line.
Words splitWords(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The whole word must be a number: "0.2x" leaves the x unread, so eof() is false. The classic
// locale keeps the point as decimal sign whatever the global locale is.
bool readNumber(const std::string& word, float& number) {
    std::istringstream stream(word);
    stream.imbue(std::locale::classic());
    return stream >> number && stream.eof();
}

}  // namespace

// Good for one parse, since that uses up the text and fills the one material.
class Material::Parser {
public:
    /// `file` is empty for a text that is not one of the game's files.
    Parser(std::string_view text, const std::string& name, const std::string& file)
        : _lines(std::string(text)), _name(name), _file(file) {}

    // Null on failure, with the reason in fault(). A text with shaders but no technique fails too,
    // and the line then named is the one after the last.
    std::shared_ptr<Material> parse() {
        while (nextLine()) {
            const Words words = splitWords(_line);
            if (!words.empty() && !readStatement(words)) return nullptr;
        }
        if (!_material->_techniques.empty()) return _material;
        fail("there is no technique");
        return nullptr;
    }

    /// What was wrong with the text, and on which line.
    const std::string& fault() const { return _fault; }

private:
    bool nextLine() {
        ++_lineNumber;
        return static_cast<bool>(std::getline(_lines, _line));
    }

    // Needs at least one word. The two keywords are matched first, so a uniform cannot bear either
    // name.
    bool readStatement(const Words& words) {
        if (words[0] == "shader") return readShader(words);
        if (words[0] == "technique") return readTechnique(words);
        return readUniform(words);
    }

    bool readShader(const Words& words) {
        if (words.size() != 2) return fail("a shader takes one name");
        // Uniforms after this block need a new technique line; without the reset they would go to
        // the technique before the block.
        _technique = nullptr;
        std::string source;
        while (nextLine()) {
            // Only a line whose sole word is "end" closes the block, though a comment may follow
            // it. Other lines are kept untouched, as '#' also starts GLSL directives.
            if (splitWords(_line) == Words{"end"}) {
                // A repeated name replaces the shader for later techniques; earlier ones keep
                // theirs. Outside a game file, shader "tint" in a text named "menu" is called
                // "tint of menu".
                _shaders[words[1]] = _file.empty() ? std::make_shared<ShaderProgram>(words[1] + " of " + _name, source)
                                                   : std::make_shared<ShaderProgram>(words[1], source, _file);
                return true;
            }
            source += _line + '\n';
        }
        return fail("the shader has no end");
    }

    bool readTechnique(const Words& words) {
        if (words.size() != 3) return fail("a technique takes its name and a shader's");
        const auto shader = _shaders.find(words[2]);
        if (shader == _shaders.end()) return fail("no such shader has been defined");
        // Techniques may share a shader, but each has a state of its own, and so its own uniform
        // values.
        _technique = std::make_shared<ShaderState>(shader->second);
        return _material->_techniques.emplace(words[1], _technique).second || fail("the technique is defined twice");
    }

    bool readUniform(const Words& words) {
        if (!_technique) return fail("expected a shader or a technique");
        runtime::Vec2 value;
        // The count of numbers picks the type: "shift 0.2 -0.1" declares a Vec2 and "glow 0.5" a
        // float, which GlProgram::use() later tells apart. The name is not checked against the
        // shader.
        if (words.size() == 2 && readNumber(words[1], value.x)) {
            _technique->declareUniform({words[0], value.x});
        } else if (words.size() == 3 && readNumber(words[1], value.x) && readNumber(words[2], value.y)) {
            _technique->declareUniform({words[0], value});
        } else {
            return fail("a uniform takes one number or two");
        }
        return true;
    }

    // Returns false in every case, so that a reader can return the call itself.
    bool fail(const char* reason) {
        _fault = "line " + std::to_string(_lineNumber) + ": " + reason;
        return false;
    }

    std::istringstream _lines;
    std::string _name;
    std::string _file;
    std::string _fault;
    std::string _line;
    // Counts from 1 once the first line has been asked for.
    int _lineNumber = 0;
    std::map<std::string, std::shared_ptr<const ShaderProgram>> _shaders;
    std::shared_ptr<ShaderState> _technique;  ///< The one that uniforms now belong to.
    std::shared_ptr<Material> _material = std::make_shared<Material>();
};

std::shared_ptr<Material> Material::createWithFilename(const std::string& path) {
    const auto text = runtime::readFile(path);
    if (!text) {
        runtime::logError("Cannot read the material %s", path.c_str());
        return nullptr;
    }
    Parser parser(*text, path, path);
    auto material = parser.parse();
    if (!material) runtime::stopOnDamagedAsset(path, parser.fault());
    return material;
}

std::shared_ptr<Material> Material::parse(std::string_view text, const std::string& name) {
    Parser parser(text, name, {});
    auto material = parser.parse();
    if (!material) runtime::logError("Bad material %s, %s", name.c_str(), parser.fault().c_str());
    return material;
}

std::shared_ptr<ShaderState> Material::getTechnique(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = _techniques.find(name);
    return found == _techniques.end() ? nullptr : found->second;
}

}  // namespace engine
