/*
 * Fills a card from values that the constructor takes over, so the caller need not keep them.
 * initWindow places the picture and the texts, and the OK button closes through onClose. The close
 * override runs the caller's callback before the base class closes the window.
 */
#include "windows/story_wnd.h"

#include "display/assets/asset_factory.h"
#include "kavrel/text/fmt.h"
#include "resources/localization.h"

namespace game {

StoryWnd::StoryWnd(const ResourceRef& icon, std::string title, std::string description, bool animateIcon,
                   Callback onClosed)
    : _icon(icon),
      _title(std::move(title)),
      _description(std::move(description)),
      _onClosed(std::move(onClosed)),
      _animateIcon(animateIcon) {}

bool StoryWnd::initWindow() {
    addCloseButton();
    showIcon();
    // Cut to one byte less than the format buffer, which leaves room for a terminating zero.
    setText("txt_title", _title.substr(0, kFmtBufferSize - 1));
    setText("txt_description", _description);
    addFlatButton("btn_ok", _("Хорошо"), [this] { onClose(); });
    swallowTouches();
    return true;
}

void StoryWnd::showIcon() {
    if (_icon.lib.empty()) {
        setPartVisible("icon", false);
        return;
    }
    EntityNode* picture = AssetFactory::create(_icon);
    // A clip that should not move is held at its start; other kinds of picture need no stopping.
    if (auto* clip = dynamic_cast<MovieClipNode*>(picture); clip && !_animateIcon) {
        clip->setTime(0);
        clip->stopClip();
    }
    fitPicture("icon", picture);
}

void StoryWnd::close() {
    if (_onClosed) _onClosed();
    WindowCore::close();
}

}  // namespace game
