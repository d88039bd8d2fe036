// The template that every window derives from, over its own class:
//
//     class ErrorWindow : public Window<ErrorWindow> {
//     public:
//         static constexpr const char* kLinkid = "ErrorWindow";
//         ErrorWindow(std::string title, std::string description, std::string continueText);
//     private:
//         bool initWindow() override;
//     };
//
//     stack->push(ErrorWindow::create("Oops", "The purchase did not go through.", "OK"));
//
// All that does not depend on the class is in WindowCore.
#pragma once

#include <new>
#include <utility>

#include "windows/window_core.h"

namespace game {

template <class T>
class Window : public WindowCore {
public:
    /// Null if the symbol is not loaded or initWindow fails. The window is hidden until a stack shows it, and lives
    /// until the frame ends unless something holds it by then.
    template <class... Args>
    static T* create(Args&&... args) {
        const auto window = engine::RefPtr<T>::adopt(new (std::nothrow) T(std::forward<Args>(args)...));
        return window && static_cast<WindowCore*>(window.get())->init() ? engine::autorelease(window) : nullptr;
    }

    const char* getLib() const override { return T::kLib; }
    const char* getLinkid() const override { return T::kLinkid; }
};

}  // namespace game
