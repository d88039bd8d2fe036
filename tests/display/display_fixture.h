// A library named "test" to fill, and short ways to get at what it holds.
#pragma once

#include <gmock/gmock.h>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "support/display/library_builder.h"
#include "support/engine/drawing_fixture.h"
#include "support/runtime/log_capture.h"

namespace game {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using support::child;
using support::keyframe;
using namespace support::colors;

struct TestLibrary {
    support::TempFolder assets;
    support::LibraryBuilder lib{assets, "test"};

    static const AssetSymbol* symbol(std::string_view linkid) {
        return AssetManager::getInstance().getAssetSymbol("test", linkid);
    }

    EntityNode* build(std::string_view linkid) const {
        lib.load();
        return AssetFactory::create("test", linkid);
    }

    MovieClipNode* buildClip(std::string_view linkid) const { return dynamic_cast<MovieClipNode*>(build(linkid)); }
};

/// An entity node of that size, with its lower left corner at `position`.
inline EntityNode* box(Size size, Vec2 position = {}) {
    EntityNode* node = EntityNode::create();
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

template <class T>
T* addNamed(Node* parent, T* node, const std::string& name) {
    node->setName(name);
    parent->addChild(node);
    return node;
}

inline std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (const Node* each : node->getChildren()) names.push_back(each->getName());
    return names;
}

}  // namespace game
