// A modal message with one button. Its texts are shown as they stand.
#pragma once

#include "windows/window.h"

namespace game {

class ErrorWindow : public Window<ErrorWindow> {
public:
    static constexpr const char* kLinkid = "ErrorWindow";

    /// `onContinue` runs just before the dialog starts to close.
    ErrorWindow(std::string title, std::string description, std::string continueText, Callback onContinue = nullptr);

private:
    bool initWindow() override;

    std::string _title;
    std::string _description;
    std::string _continueText;
    Callback _onContinue;
};

}  // namespace game
