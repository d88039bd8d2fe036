/*
 * Shows a card that slides up into place and can be tapped away once it has arrived. The layout's
 * frame gives the window its size and also serves as the button, whose tap leads through cancel()
 * to the callback and then to the closing slide.
 */
#include "windows/level/booster_info.h"

#include "display/node_utils.h"
#include "engine/actions/actions.h"

namespace game {

using namespace engine::actions;

BoosterInfo::BoosterInfo(const ResourceRef& icon, std::string text, Callback onCancel)
    : _icon(icon), _text(std::move(text)), _onCancel(std::move(onCancel)) {}

void BoosterInfo::assemble(engine::Node* content) {
    setVisible(false);
    addContent(content);
    content->setPositionY(0);
    setContentSize(NodeUtils::getBoundingBoxWithChilds(content->getChildByName("frame")).size);
    setPositionY(getContentSize().height);
}

bool BoosterInfo::initWindow() {
    setImage("booster_icon", _icon);
    setText("txt_info", _text);
    addFlatButton("frame", "", [this] { cancel(); });
    return true;
}

void BoosterInfo::showAct() {
    engine::Node* content = getContent();
    // Read before the card is moved down, since the slide has to end at this spot.
    const engine::Vec2 place = content->getPosition();
    content->setPositionY(-getContentHeight());
    content->runAction(sequence(moveTo(showTime / 2, place), call([this] {
                                    onShowFinished();
                                    _introRunning = false;
                                })));
}

void BoosterInfo::hideAct() {
    slideOutTo(-getContentHeight());
}

void BoosterInfo::cancel() {
    // A tap during the slide in is dropped, not kept for later.
    if (_introRunning) return;
    if (_onCancel) _onCancel();
    onClose();
}

}  // namespace game
