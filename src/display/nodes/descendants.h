// The lookup that entity nodes and render nodes share.
#pragma once

#include <string_view>

#include "engine/node.h"

namespace game {

/// A direct child with that tag, else the first hit of the same search in each child that is a `Kind`.
template <class Kind>
engine::Node* findDescendant(const engine::Node& parent, int tag) {
    if (engine::Node* child = parent.getChildByTag(tag)) return child;
    for (engine::Node* child : parent.getChildren()) {
        auto* searchable = dynamic_cast<Kind*>(child);
        if (engine::Node* found = searchable ? searchable->findChildByTag(tag) : nullptr) return found;
    }
    return nullptr;
}

/// The same by name.
template <class Kind>
engine::Node* findDescendant(const engine::Node& parent, std::string_view name) {
    if (engine::Node* child = parent.getChildByName(name)) return child;
    for (engine::Node* child : parent.getChildren()) {
        auto* searchable = dynamic_cast<Kind*>(child);
        if (engine::Node* found = searchable ? searchable->findChildByName(name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace game
