// The clipping node that a mask of an asset library becomes.
#pragma once

#include "engine/render/clipping_node.h"

namespace game {

class MaskNode : public engine::ClippingNode {
public:
    /// Without a stencil.
    static MaskNode* create() { return engine::make<MaskNode>(); }
};

}  // namespace game
