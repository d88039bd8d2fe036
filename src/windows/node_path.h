// A node path is node names joined by "/".
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace game {

/// The names, which borrow from the path. An empty one counts between two slashes, but not after the last.
inline std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        names.push_back(path.substr(0, path.find('/')));
        path.remove_prefix(std::min(names.back().size() + 1, path.size()));
    }
    return names;
}

}  // namespace game
