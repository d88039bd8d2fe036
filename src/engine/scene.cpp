/*
 * A layer takes the director's visible size once, when it is built.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::getInstance().getVisibleSize());
}

}  // namespace engine
