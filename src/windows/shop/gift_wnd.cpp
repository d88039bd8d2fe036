/*
 * Hands the picture and count from the constructor to the shared receipt filler, under a gift
 * title.
 */
#include "windows/shop/gift_wnd.h"

#include "resources/localization.h"
#include "windows/shop/goods.h"

namespace game {

GiftWnd::GiftWnd(const ResourceRef& picture, uint32_t count) : icon(picture), amount(count) {
    playBuySound();
}

bool GiftWnd::initWindow() {
    fillReceipt(*this, _("ПОДАРОК"), _("ОК"), icon, amount);
    return true;
}

}  // namespace game
