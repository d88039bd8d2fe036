// The scrolling lists of the shop and the bank, whose items are parts of a layout.
#pragma once

#include "display/node_utils.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"

namespace game {

/// An empty list that hangs from its top left corner.
inline engine::ListView* makeList(engine::Vec2 corner, engine::Size size, float rowGap) {
    auto* list = engine::make<engine::ListView>();
    list->setContentSize(size);
    list->setPosition(corner);
    list->setAnchorPoint({0, 1});
    list->setItemsMargin(rowGap);
    return list;
}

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
