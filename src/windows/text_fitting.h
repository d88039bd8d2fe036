// Sizes a label's font to its box, so that one layout serves every language.
#pragma once

#include <string>

#include "engine/text/label.h"

namespace game {

/// Sets the text. One that overflows the box shrinks, to 7 points at the least; one that leaves 0.6 of a line to spare
/// grows, to 30 at the most. A box without a height counts as one line high.
void fitText(engine::Label& label, const std::string& text);

}  // namespace game
