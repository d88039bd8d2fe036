// Opening a window from code that belongs to no scene.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// Pushes the window on the stack of the running main menu or level. Without such a stack, or when that holds its like,
/// the window is not shown. It may be null.
void show_window_on_running_scene(engine::Node* window);

}  // namespace game
