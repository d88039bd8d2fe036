// The card that tells the player of a gain, whether bought with money or given: a picture and a number.
#pragma once

#include "windows/window_core.h"

namespace game {

/// Since the two windows share this symbol, a stack that holds one refuses the other.
inline constexpr const char* kReceiptLinkid = "BuyCompleteWindow";

/// The button closes the window.
void fillReceipt(WindowCore& window, const char* title, const char* button, const ResourceRef& icon, uint32_t amount);

}  // namespace game
