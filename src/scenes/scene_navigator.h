// Changes and finds the scenes for the layers that cannot see them.
#pragma once

#include "meta/navigator.h"

namespace game {

class SceneNavigator final : public Navigator {
public:
    void openLevel(const LevelStart& start) override;
    void openMainMenu(MenuStart onStart) override;
    MainMenu* findMainMenu() override;
    StackNode* findWindowStack() override;
    void showPurchase(const ConfBillingItem& item) override;
    void showError(const ErrorMessage& message) override;
};

}  // namespace game
