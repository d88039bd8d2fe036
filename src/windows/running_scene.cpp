/*
 * Asks the navigator for the window stack on each call and keeps no pointer.
 */
#include "windows/running_scene.h"

#include "display/nodes/stack_node.h"
#include "meta/navigator.h"

namespace game {

void show_window_on_running_scene(engine::Node* window) {
    if (StackNode* stack = Navigator::getInstance().findWindowStack()) stack->push(window);
}

}  // namespace game
