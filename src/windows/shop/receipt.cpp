/*
 * Fills the card that several windows share; the button's callback keeps a reference to the
 * window, so it must not outlive that window.
 */
#include "windows/shop/receipt.h"

#include "kavrel/text/fmt.h"

namespace game {

void fillReceipt(WindowCore& window, const char* title, const char* button, const ResourceRef& icon, uint32_t amount) {
    window.addButton("btn_get", button, [&window] { window.onClose(); });
    window.setText("txt_title", title);
    window.setText("txt_gold_amount", fmt_int2str(static_cast<int>(amount)));
    window.setImage("icon", icon);
    window.swallowTouches();
}

}  // namespace game
