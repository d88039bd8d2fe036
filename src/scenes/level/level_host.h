// What the level scene and the debug scene share: a level controller that gets the scene's touches.
#pragma once

#include <utility>

#include "board_view/stagecraft.h"
#include "scenes/kavrel_scene.h"
#include "scenes/level/grid.h"

namespace game {

template <class T>
class LevelHost : public KavrelScene<T, AccelerationState::On> {
public:
    /// False until the scene has faded in.
    bool isStarted() const { return _started; }
    Grid& getGrid() { return _grid; }

    /// The scene's first frame is the black middle of its fade, where a pause does not show.
    void draw(engine::Renderer& renderer, const engine::Affine&) override {
        if (!std::exchange(_rehearsed, true)) rehearseEffects(renderer);
    }
    bool drawsItself() const override { return !_rehearsed; }

protected:
    void onTouchesBegan(Grid::Touches touches) override { _grid.touchesBegan(touches); }
    void onTouchesMoved(Grid::Touches touches) override { _grid.touchesMoved(touches); }
    void onTouchesEnded(Grid::Touches touches) override { _grid.touchesEnded(touches); }
    void onTouchesCancelled(Grid::Touches touches) override { _grid.touchesCancelled(touches); }

    Grid _grid;
    bool _started = false;

private:
    bool _rehearsed = false;
};

}  // namespace game
