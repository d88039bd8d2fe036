// Cuts a picture into the sprites that show it at some size.
#pragma once

#include <vector>

#include "pack/library/placement.h"
#include "pack/library/symbol_table.h"

namespace pack {

/// One shape, or up to nine for a picture with slices that is not at its own size. `anchor` comes to lie on the origin.
std::vector<Shape> stretchPicture(const Picture& picture, runtime::Vec2 size, runtime::Vec2 anchor, SymbolTable& table);

/// The middle of the picture, of that size, on the picture's own pixels.
Shape cropPicture(const Picture& picture, runtime::Vec2 size, runtime::Vec2 anchor, SymbolTable& table);

}  // namespace pack
