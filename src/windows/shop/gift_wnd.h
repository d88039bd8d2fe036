// Tells of a gift from the operator, which the main menu has already paid.
#pragma once

#include "windows/shop/receipt.h"
#include "windows/window.h"

namespace game {

class GiftWnd : public Window<GiftWnd> {
public:
    static constexpr const char* kLinkid = kReceiptLinkid;

    /// Plays the sound of a sale.
    GiftWnd(const ResourceRef& picture, uint32_t count);

private:
    bool initWindow() override;

    const ResourceRef icon;
    const uint32_t amount;
};

}  // namespace game
