// The strip at the top of the screen with the player's honey, gold and lives. Lives grow back only while one exists.
#pragma once

#include "windows/bar.h"

namespace game {

/// Its origin is at the top of the screen, and it needs no stack to show it.
class UpperBarWnd : public Bar<UpperBarWnd> {
public:
    static constexpr const char* kLinkid = "UpperBar";

    void update(float seconds) override;

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;

    void showCurrencies();
    void showLives();
    /// An empty text hides the label.
    void showCounter(std::string_view path, const std::string& text);

    engine::Node* livesButton = nullptr;
};

}  // namespace game
