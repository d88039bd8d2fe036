// A strip for the bottom of a menu, with buttons for the shop, the trophies and the daily quests. No screen builds it.
#pragma once

#include "windows/bar.h"

namespace game {

class LowerBarWnd : public Bar<LowerBarWnd> {
public:
    static constexpr const char* kLinkid = "LowerBar";

    /// Wiggles the daily button while the quests want attention.
    void update(float seconds) override;

    /// Slide the bar below the screen's edge, and back.
    virtual void hide();
    virtual void show();

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    void slideTo(float y);

    bool _hidden = false;
    float _shownY = 0;
    engine::Node* _dailyButton = nullptr;
    bool _questsActive = false;  ///< When the bar was built.
};

}  // namespace game
