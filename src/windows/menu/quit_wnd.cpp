/*
 * Fills a confirmation window from the constructor's arguments and hides the icon or description
 * when it has none. The exit button calls onClose() first and then the callback, which is a
 * member, so the window must still exist when onClose() returns.
 */
#include "windows/menu/quit_wnd.h"

#include "display/assets/asset_factory.h"
#include "kavrel/text/fmt.h"
#include "resources/localization.h"

namespace game {

QuitWnd::QuitWnd(const AssetSymbol* icon, std::string title, Callback onExit, std::string description)
    : _icon(icon), _title(std::move(title)), _onExit(std::move(onExit)), _description(std::move(description)) {}

bool QuitWnd::initWindow() {
    addCloseButton();
    if (_icon) {
        fitPicture("icon", AssetFactory::create(_icon));
    } else {
        setPartVisible("icon", false);
    }
    if (_description.empty()) {
        setPartVisible("txt_description", false);
    } else {
        setText("txt_description", _description);
    }
    setText("txt_title", fmt("%s", _title.c_str()));
    addFlatButton("btn_exit", _("выход"), [this] {
        onClose();
        if (_onExit) _onExit();
    });
    swallowTouches();
    return true;
}

}  // namespace game
