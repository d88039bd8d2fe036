/*
 * Creates the window first and replaces the director's view only on success, so a failure leaves
 * the view alone.
 */
#include "engine/app/application.h"

#include "engine/director.h"

namespace engine {

bool Application::openWindow(const WindowOptions& options) const {
    std::unique_ptr<View> window = createWindow(options, glContextAttributes());
    if (!window) return false;
    Director::getInstance().setView(std::move(window));
    return true;
}

}  // namespace engine
