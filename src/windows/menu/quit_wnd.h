// Asks the player to confirm leaving.
#pragma once

#include "windows/window.h"

namespace game {

class AssetSymbol;

class QuitWnd : public Window<QuitWnd> {
public:
    static constexpr const char* kLinkid = "QuitWindow";

    /// All but the title may be null or empty. `onExit` runs as the window starts to close.
    QuitWnd(const AssetSymbol* icon, std::string title, Callback onExit, std::string description);

private:
    bool initWindow() override;

    const AssetSymbol* _icon;
    std::string _title;
    Callback _onExit;
    std::string _description;
};

}  // namespace game
