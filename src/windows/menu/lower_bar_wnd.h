// A strip for the bottom of a menu, with buttons for the shop, the trophies and the daily quests. No screen builds it.
#pragma once

#include "windows/window.h"

namespace game {

class LowerBarWnd : public Window<LowerBarWnd> {
public:
    static constexpr const char* kLinkid = "LowerBar";

    /// Wiggles the daily button while the quests want attention.
    void update(float seconds) override;
    void onShow() override;

    /// Slide the bar below the screen's edge, and back.
    virtual void hide();
    virtual void show();

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    void close() override { leave(); }
    void slideTo(float y);

    bool _hidden = false;
    float _shownY = 0;
    engine::Node* _dailyButton = nullptr;  ///< Null unless the quests were active when the bar was built.
};

}  // namespace game
