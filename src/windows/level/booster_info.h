// The card at the foot of the screen while a booster is aimed. The board beside it stays playable, and a tap on the
// card cancels the booster.
#pragma once

#include "windows/window.h"

namespace game {

class BoosterInfo : public Window<BoosterInfo> {
public:
    static constexpr const char* kLinkid = "BoosterInfoWindow";

    BoosterInfo(const ResourceRef& icon, std::string text, Callback onCancel);

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    void showAct() override;
    void hideAct() override;
    void cancel();

    ResourceRef _icon;
    std::string _text;
    Callback _onCancel;
    bool _introRunning = true;
};

}  // namespace game
