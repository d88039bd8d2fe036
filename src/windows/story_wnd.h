// The modal picture card of tutorials, finds and stories: a picture, a title and a text.
#pragma once

#include "windows/window.h"

namespace game {

class StoryWnd : public Window<StoryWnd> {
public:
    static constexpr const char* kLinkid = "StoryWindow";

    /// An `icon` without a library means no picture. `onClosed` may be empty, and runs once, as the card starts to
    /// close; the card is still on its stack then.
    StoryWnd(const ResourceRef& icon, std::string title, std::string description, bool animateIcon, Callback onClosed);

private:
    bool initWindow() override;
    void close() override;
    void showIcon();

    ResourceRef _icon;
    std::string _title;
    std::string _description;
    Callback _onClosed;
    bool _animateIcon;
};

}  // namespace game
