// How one symbol of an asset library is placed inside another. In libraries y grows downward.
#pragma once

#include "kavrel/record.h"

namespace game {

/// A point, a size, or a pair of angles or factors.
struct DataVector {
    float x = 0;  ///< Horizontal, or width.
    float y = 0;  ///< Vertical, or height.

    KAVREL_PLAIN_RECORD(DataVector, x, y)
};

struct DataObjectTransform {
    DataVector position;  ///< Of the top-left corner in the parent, in points.
    DataVector skew;      ///< Degrees, clockwise; equal angles make a rotation.
    DataVector scale;     ///< Factors; a fresh record has 0, not 1.
    float alpha = 0;      ///< Opacity from 0 to 1.

    KAVREL_PLAIN_RECORD(DataObjectTransform, position, skew, scale, alpha)
};

/// One child of a layout.
struct DataDisplayObject {
    CFixedString<32> name;          ///< Becomes the name of the child's node.
    uint32_t symbol_id = 0;         ///< Index into the library's symbols.
    DataObjectTransform transform;  ///< Its place in the layout.

    KAVREL_PLAIN_RECORD(DataDisplayObject, name, symbol_id, transform)
};

struct DataLayout : MetaBaseStruct {
    std::vector<DataDisplayObject> objects;  ///< From the back to the front.
    DataVector size;                         ///< As authored; nothing reads it.
    float px2pt = 0;                         ///< Nothing reads it.

    KAVREL_RECORD(DataLayout, MetaBaseStruct, objects, size, px2pt)
};

}  // namespace game
