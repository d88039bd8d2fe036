// The way from one screen to another, for code that lies beneath the scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "meta/supplied.h"

namespace game {

class StackNode;
struct ConfBillingItem;
struct ConfChapter;
struct ConfLevel;

/// What a level scene is built from.
struct LevelStart {
    const ConfLevel* level = nullptr;
    const ConfChapter* chapter = nullptr;
    bool fromDailyQuests = false;
    uint32_t levelNumber = 0;  ///< From 1, over all chapters.
};

/// The texts of an error dialog, shown as they stand.
struct ErrorMessage {
    std::string title;
    std::string text;
    std::string button;

    bool operator==(const ErrorMessage&) const = default;
};

/// The main menu as windows see it.
class MainMenu {
public:
    virtual StackNode* getStackNode() = 0;
    /// Makes the next chapter the current one; after the last comes the first only with `wrap`.
    virtual void incChapter(bool wrap) = 0;

protected:
    ~MainMenu() = default;
};

/// The scenes install the real one; without it no screen changes and there is no window stack.
class Navigator : public Supplied<Navigator> {
public:
    /// Runs once, when the menu has faded in.
    using MenuStart = std::function<void(MainMenu&)>;

    static std::unique_ptr<Navigator> makeStandIn();

    /// Fades to a level. This takes no life: a player's attempt begins with GameHelpers::startLevel.
    virtual void openLevel(const LevelStart& start) = 0;
    /// Fades to a new main menu. `onStart` may be empty.
    virtual void openMainMenu(MenuStart onStart) = 0;

    /// The main menu if it is the running scene.
    virtual MainMenu* findMainMenu() = 0;
    /// The window stack of the running main menu or level; null while loading and during a fade.
    virtual StackNode* findWindowStack() = 0;

    /// Both open a window on the running scene's stack, unless there is no stack or it holds such a window already.
    virtual void showPurchase(const ConfBillingItem& item) = 0;
    virtual void showError(const ErrorMessage& message) = 0;
};

}  // namespace game
