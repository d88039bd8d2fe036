// A node tree as a list, for tests that search it.
#pragma once

#include <vector>

#include "engine/node.h"

namespace support {

/// All of that class beneath the root, each before its own children.
template <class T = engine::Node>
std::vector<T*> descendantsOf(const engine::Node& root) {
    std::vector<T*> found;
    for (engine::Node* child : root.getChildren()) {
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        for (T* deeper : descendantsOf<T>(*child)) found.push_back(deeper);
    }
    return found;
}

}  // namespace support
