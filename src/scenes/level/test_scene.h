// A developer's scene that plays levels one after another, by touch and without a chapter. Ten seconds after a level
// ends comes the next of the list in "@config/debug", or the same one again. Nothing in the game opens it.
#pragma once

#include "scenes/level/level_host.h"

namespace game {

class TestScene : public LevelHost<TestScene> {
public:
    explicit TestScene(const ConfLevel* level) : _level(level) {}

    void update(float seconds) override;
    const ConfLevel* getLevel() const { return _level; }

private:
    bool initScene() override;
    void onEnterTransitionDidFinish() override;
    /// Ends the game.
    void onBackPress() override;
    const ConfLevel* nextLevel() const;

    const ConfLevel* _level;
    bool _waiting = false;
    float _waitedSeconds = 0;
};

}  // namespace game
