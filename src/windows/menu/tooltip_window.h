// One explanatory text and a close button. No screen opens it.
#pragma once

#include "windows/window.h"

namespace game {

class TooltipWindow : public Window<TooltipWindow> {
public:
    static constexpr const char* kLib = "hud/hud_main";
    static constexpr const char* kLinkid = "TooltipWindow";

    explicit TooltipWindow(std::string text) : _text(std::move(text)) {}

private:
    bool initWindow() override {
        addCloseButton();
        setText("txt_description", _text);
        return true;
    }

    std::string _text;
};

}  // namespace game
