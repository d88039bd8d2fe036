// The strip at the top of the screen with the player's honey, gold and lives. Lives grow back only while one exists.
#pragma once

#include "windows/window.h"

namespace game {

/// Visible from the start, with its origin at the top of the screen; it needs no stack to show it.
class UpperBarWnd : public Window<UpperBarWnd> {
public:
    static constexpr const char* kLinkid = "UpperBar";

    void update(float seconds) override;
    /// Fades the content in.
    void onShow() override;

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    /// At once, and silently.
    void close() override { leave(); }

    void showCurrencies();
    void showLives();
    /// An empty text hides the label.
    void showCounter(std::string_view path, const std::string& text);

    engine::Node* livesButton = nullptr;
};

}  // namespace game
