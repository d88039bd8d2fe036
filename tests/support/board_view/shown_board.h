// A board of the packed content on screen, with the least of a controller around it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid_data.h"
#include "board_view/grid_view.h"
#include "support/board/text_stage.h"
#include "support/engine/stage.h"

namespace support {

/// Loads the packed content and installs a host that knows the cell's size. Call it before anything else here.
void loadBoardContent();

/// A TextStage of the packed kinds, in which ? is one of five fruits, and:
///   - | +  a red chip with a row, column or bomb power     w W  weeds     c C  chains     i I  ice, over any fruit
///   x X    boxes of one and three hits     f  a jumper     ( )  the halves of a heart     1 2  a portal from 1 to 2
TextStage packedStage(std::vector<std::string> rows);

class ShownBoard : public FrameDriver {
public:
    /// Plays until input opens.
    ShownBoard(Stage& stage, game::ConfGrid conf, bool tutorial = false, uint32_t seed = 1);
    ~ShownBoard() override;

    game::GridData& data() { return _data; }
    game::GridView& view() { return *_view; }
    game::EventDispatcher& dispatcher() { return _dispatcher; }
    /// The view of the cell's last object.
    game::ObjectView& at(game::CellPoint cell);
    engine::Vec2 worldOf(game::CellPoint cell) const;

    // Time

    void step(float seconds = kFrame) override;
    /// Until input opens or the level ends; fails the test if neither happens.
    void settle();
    /// The player may touch the board; the touch may have to wait for an animation.
    bool takesTouches() const;
    /// It would not have to wait.
    bool isOpen() const;
    bool isOver() const { return _state == game::GameState::LevelOver; }
    /// Whether some animation holds the dispatcher now.
    bool isHeld();

    // The player. No time passes.

    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release();
    void tap(game::CellPoint cell);
    void drag(game::CellPoint from, game::CellPoint to);
    void arm(std::string_view booster);
    void disarm();

    /// All that have been delivered since input first opened.
    std::vector<game::EventData> events(game::EventKind kind) const;

private:
    void onEvent(const game::EventData& event);
    void touch(game::EventData event);

    Stage& _stage;
    game::ConfGrid _conf;
    game::EventDispatcher _dispatcher;
    game::GridData _data;
    engine::RefPtr<engine::Node> _layer;
    std::unique_ptr<game::GridView> _view = std::make_unique<game::GridView>();
    game::GameState _state = game::GameState::Start;
    bool _offersHint = false;
    std::vector<game::EventData> _events;
};

}  // namespace support
