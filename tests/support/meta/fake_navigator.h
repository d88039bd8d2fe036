// A navigator that writes down where the game wanted to go.
#pragma once

#include <vector>

#include "meta/navigator.h"

namespace support {

/// Install it with `game::Navigator::install<FakeNavigator>()`. It is its own main menu.
class FakeNavigator : public game::Navigator, public game::MainMenu {
public:
    void openLevel(const game::LevelStart& start) override { levels.push_back(start); }
    void openMainMenu(MenuStart onStart) override { menus.push_back(std::move(onStart)); }
    game::MainMenu* findMainMenu() override { return inMenu ? this : nullptr; }
    game::StackNode* findWindowStack() override { return stack; }
    void showPurchase(const game::ConfBillingItem& item) override { purchases.push_back(&item); }
    void showError(const game::ErrorMessage& message) override { errors.push_back(message); }

    game::StackNode* getStackNode() override { return stack; }
    void incChapter(bool /*wrap*/) override { ++chaptersAdvanced; }

    /// Lets the menu that was asked for last finish fading in.
    void arriveAtMenu() {
        inMenu = true;
        if (menus.back()) menus.back()(*this);
    }

    game::StackNode* stack = nullptr;  ///< Borrowed from the test.
    bool inMenu = false;

    std::vector<game::LevelStart> levels;
    std::vector<MenuStart> menus;
    std::vector<const game::ConfBillingItem*> purchases;
    std::vector<game::ErrorMessage> errors;
    int chaptersAdvanced = 0;
};

}  // namespace support
