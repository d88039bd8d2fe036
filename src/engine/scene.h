// The nodes that fill the screen.
#pragma once

#include "engine/node.h"

namespace engine {

/// A node of the screen's visible size.
class Layer : public Node {
public:
    Layer();
};

/// The root of a tree that the director runs.
class Scene : public Layer {
public:
    Scene() = default;
    explicit Scene(Node* content) { addChild(content); }
};

}  // namespace engine
