// The template of the windows that are strips along an edge of the screen. A bar is visible from the start, dims
// nothing, takes no touch outside its buttons, and comes and goes without a sound.
#pragma once

#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "windows/window.h"

namespace game {

template <class T>
class Bar : public Window<T> {
public:
    /// Fades the content in.
    void onShow() override {
        this->onShowFinished();
        this->getContent()->setOpacity(0);
        this->getContent()->runAction(engine::fadeIn(2 * this->showTime));
    }

protected:
    /// Hangs the content from that height of the screen. The bar's own stack stays at the screen's origin.
    void assembleAt(engine::Node* content, float top) {
        this->setPositionY(top);
        this->setContentSize(NodeUtils::getBoundingBoxWithChilds(content).size);
        this->addContent(content);
        this->addStackNode();
        this->stackNode->setPositionY(-top);
    }

    void close() override { this->leave(); }
};

}  // namespace game
