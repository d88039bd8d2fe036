// The one way from the game to the app's Java side: static methods, found by class path, name and signature.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// Nothing, or a boolean, int, long, String (as UTF-8) or String[].
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<std::string>>;
using JavaArguments = std::vector<JavaValue>;

/// By itself, a Java side that lacks every method. Called on the main thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Gives nothing for a void method, and for a missing one, which is skipped.
    virtual JavaValue call(const JavaMethod&, const JavaArguments&) { return {}; }
};

}  // namespace game
