// The scene of one level: a thin host between the engine and the level controller.
#pragma once

#include "scenes/level/level_host.h"

namespace game {

class GameScene : public LevelHost<GameScene> {
public:
    /// The records must outlive the scene. With `fromDailyQuests` the level's windows lead back to the main menu.
    GameScene(const ConfLevel* level, const ConfChapter* chapter, bool fromDailyQuests, uint32_t levelNumber);

    /// Stops being called when the level is over, until extra moves reopen it.
    void update(float seconds) override;
    virtual void goToMainMenuScene();
    /// For the settings, and for windows from outside the level. Null until the scene has faded in.
    virtual StackNode* getStackNode() { return _stack; }

private:
    bool initScene() override;
    void onEnterTransitionDidFinish() override;
    void onBackPress() override;

    const ConfLevel* _level;
    const ConfChapter* _chapter;
    StackNode* _stack = nullptr;
    bool _fromDailyQuests;
    uint32_t _levelNumber;
};

}  // namespace game
