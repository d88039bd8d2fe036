// Builds the node of each type of symbol; layouts and movie clips build their children the same way.
#pragma once

#include "display/assets/asset_symbol.h"
#include "display/nodes/entity_node.h"

namespace game {

/// Never null. A font or a filter has no node, and fails the assertion; a symbol that contains itself is damage of its
/// library.
engine::Node* create_node_for_symbol(const AssetSymbol& symbol, bool rawImage);

/// An entity node of that size that holds `node`, whose top-left corner lies `offset` right of and below its own.
EntityNode* wrap_node(engine::Node* node, engine::Size size, engine::Vec2 offset);

}  // namespace game
