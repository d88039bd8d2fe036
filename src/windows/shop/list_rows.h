// Turns a part of a layout into an item of a list.
#pragma once

#include "display/node_utils.h"
#include "engine/widgets/layout.h"

namespace game {

/// An item as large as the row, which hangs from the item's top edge.
inline engine::Layout* makeListItem(engine::Node* row) {
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(row).size;
    auto* item = engine::make<engine::Layout>();
    item->setContentSize(size);
    row->setPositionY(size.height);
    item->addChild(row);
    return item;
}

}  // namespace game
