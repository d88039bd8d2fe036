/*
 * Gives callers a navigator when there are no screens: requests are ignored and lookups answer
 * null.
 */
#include "meta/navigator.h"

namespace game {
namespace {

class NoScreens final : public Navigator {
public:
    void openLevel(const LevelStart&) override {}
    // The callback is dropped without being run.
    void openMainMenu(MenuStart) override {}
    MainMenu* findMainMenu() override { return nullptr; }
    StackNode* findWindowStack() override { return nullptr; }
    void showPurchase(const ConfBillingItem&) override {}
    void showError(const ErrorMessage&) override {}
};

}  // namespace

std::unique_ptr<Navigator> Navigator::makeStandIn() {
    return std::make_unique<NoScreens>();
}

}  // namespace game
