// Tells the player that the level is lost, and leads out of it: to another try, past the level, or to the menu.
#pragma once

#include "windows/window.h"

namespace game {

class MovieClipNode;
struct ConfLevel;

class FailWnd : public Window<FailWnd> {
public:
    static constexpr const char* kLinkid = "FailWindow";

    FailWnd(const ConfLevel* level, bool fromDailyQuests);

    /// The window is filled only now.
    void onShow() override;

private:
    bool initWindow() override { return _level != nullptr; }
    void onShowFinished() override;
    void close() override;

    void rewindAnimation();
    bool canSkip() const;
    void quit();
    void retry();
    void skip();

    const ConfLevel* _level;
    bool _fromDailyQuests;
    MovieClipNode* _animation = nullptr;
};

}  // namespace game
