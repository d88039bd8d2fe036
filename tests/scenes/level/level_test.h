// A level of the test's own making, on the packed content, in a level scene.
#pragma once

#include <gmock/gmock.h>

#include "records/board/level.h"
#include "records/economy/boosters.h"
#include "records/economy/chapters.h"
#include "scenes/level/game_scene.h"
#include "support/resources/packed_boosters.h"
#include "support/scenes/level_player.h"
#include "support/windows/window_test.h"
#include "windows/level/game_hud.h"

namespace support {

/// The level starts as this board, with 10 moves, and cannot be won. The only red chips there will ever be are these:
///
///     g b y p g
///     y p g b y
///     b g y p b
///     p y r g y
///     r r b y p
class LevelScene : public WindowScene {
public:
    static constexpr game::CellPoint kThirdRed{2, 1};
    static constexpr game::CellPoint kGapInReds{2, 0};

    explicit LevelScene(Screen screen = {});

    /// Top row first: r g b y p are the chips, and ? any but red.
    void setMap(std::vector<std::string> rows);
    void addGoal(std::string_view kind, uint32_t count);
    /// Matching the reds then wins with three stars.
    void makeWinnable(uint32_t moves);
    game::ConfTutorialStep& addTutorialStep(std::vector<game::CellPoint> cells, std::string description);
    static game::ConfReward reward(uint32_t stock, uint32_t amount);

    /// Up to the frame in which the goals card is made. `stack` is the level's from then on.
    void enter(const game::ConfLevel& entered);
    /// Up to the first turn.
    void start();
    /// True if another turn follows; otherwise the closing windows have come in.
    bool matchReds();

    static game::Grid& grid() { return LevelPlayer::grid(); }
    static game::GridData& board() { return grid().board(); }
    static engine::Node& hudPart(std::string_view path);
    static std::string hudText(std::string_view path);
    /// The analytics events whose name starts so.
    std::vector<std::string> events(std::string_view name) const { return host.events(name); }

    game::ConfLevel& level;
    game::ConfGrid& conf;
    game::ConfChapter& chapter;
    game::GameScene* scene = nullptr;
    LevelPlayer player{[this] { stage.step(); }};
};

class LevelTest : public testing::Test, public LevelScene {};

}  // namespace support
