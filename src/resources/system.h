// The few paths that the game needs to know.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "resources/file.h"

namespace game {

class System {
public:
    /// The folder for the game's own files, ending in a slash. The name makes no difference.
    static std::string getWritablePath(std::string_view name = {});

    /// The configuration bundle of the current language.
    static File getDefaultConfigsPath();
    /// The same in a level designer's tree, three folders above the current one.
    static File getLevelPlayerConfigsPath();

    /// Scrambles the bytes in place; a second call restores them.
    static void dataXor(unsigned char* data, size_t count);
};

}  // namespace game
