// The yes/no dialog. Its texts are shown as they stand.
#pragma once

#include "windows/window.h"

namespace game {

class AskWindow : public Window<AskWindow> {
public:
    static constexpr const char* kLinkid = "AskWindow";

    /// A callback runs as the dialog starts to close; either may be empty.
    AskWindow(std::string title, std::string description, std::string okText, std::string cancelText, Callback onOk,
              Callback onCancel);

private:
    bool initWindow() override;
    void answer(const Callback& callback);

    std::string _title;
    std::string _description;
    std::string _okText;
    std::string _cancelText;
    Callback _onOk;
    Callback _onCancel;
};

}  // namespace game
