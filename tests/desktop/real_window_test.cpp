// The real program in a real window, played with a real pointer. The same game runs in this process beside it, and
// tells where to click and what the screen must come to show.
#include <cmath>

#include "meta/save/save_bytes.h"
#include "runtime/files.h"
#include "support/desktop/child_process.h"
#include "support/desktop/whole_game.h"
#include "support/scenes/level_player.h"

namespace {

using namespace game;
using engine::Vec2;
using support::ChildProcess;
using support::LevelPlayer;

constexpr int kWidth = support::Stage::kWidth;
constexpr int kHeight = 960;

/// An X server whose screen is as large as the game's window, and is kept in a file.
class VirtualScreen {
public:
    VirtualScreen() {
        if (!support::eventually([this] { return _server.output().ends_with('\n'); })) {
            throw std::runtime_error("Xvfb did not start: " + _server.errorOutput());
        }
    }

    std::string display() const { return "DISPLAY=:" + std::to_string(std::stoi(_server.output())); }

    /// Whether that part of the scene looks as it does in the picture.
    bool shows(const engine::Image& picture, engine::Rect part) const {
        constexpr int kTolerance = 24;
        constexpr size_t kPixelBytes = 4;
        const std::string dump = runtime::readFile(_folder.path("Xvfb_screen0")).value();
        const char* pixels = dump.data() + dump.size() - kPixelBytes * kWidth * kHeight;
        const int left = static_cast<int>(part.origin.x);
        const int bottom = kHeight - static_cast<int>(part.origin.y);
        for (int y = bottom - static_cast<int>(part.size.height); y < bottom; ++y) {
            for (int x = left; x < left + static_cast<int>(part.size.width); ++x) {
                const auto green = static_cast<uint8_t>(pixels[kPixelBytes * (y * kWidth + x) + 1]);
                if (std::abs(green - picture.at(x, y).g) > kTolerance) return false;
            }
        }
        return true;
    }

    void drag(Vec2 from, Vec2 to) const {
        const auto x = [](Vec2 point) { return std::to_string(std::lround(point.x)); };
        const auto y = [](Vec2 point) { return std::to_string(kHeight - std::lround(point.y)); };
        ChildProcess pointer({"xdotool", "mousemove", x(from), y(from), "mousedown", "1", "sleep", "0.1", "mousemove",
                              x(to), y(to), "sleep", "0.1", "mouseup", "1"},
                             {display()});
        EXPECT_EQ(pointer.wait(), 0) << pointer.errorOutput();
    }

private:
    support::TempFolder _folder;
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x960x24", "-fbdir", _folder.path()}};
};

const Move& tutorialMove() {
    const GridData& board = LevelPlayer::grid().board();
    for (const Move& move : board.getPossibleMoves()) {
        const CellPoint from = move.from->getPosition();
        const CellPoint to = move.to->getPosition();
        const bool movesTarget = board.isTutorialCellTarget(from) || board.isTutorialCellTarget(to);
        if (movesTarget && board.isTutorialCell(from) && board.isTutorialCell(to)) return move;
    }
    throw std::runtime_error("The tutorial asks for no move");
}

class RealWindow : public testing::Test {
protected:
    /// Waits until the real screen shows that node as the model does.
    bool catchesUp(std::string_view path, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const engine::Image picture = model.draw();
        const engine::Rect part = support::WindowScene::screenBox(model.node(path));
        return support::eventually([&] { return screen.shows(picture, part); }, limit);
    }

    /// Makes the gesture in the model and lets it come to rest. On the screen the game may still be holding its input
    /// back, so there the gesture is repeated until the node `proof` looks the same.
    void play(Vec2 from, Vec2 to, std::string_view proof) {
        constexpr int kMostTries = 15;
        model.stage().drag(from, to);
        EXPECT_TRUE(model.runUntil([&] { return model.isShown(proof); })) << proof;
        model.run(5);
        for (int tries = 0; tries < kMostTries; ++tries) {
            screen.drag(from, to);
            if (catchesUp(proof, std::chrono::seconds(5))) return;
        }
        throw std::runtime_error("The screen never came to show " + std::string(proof) + "\n" + program.errorOutput());
    }

    void click(std::string_view path, std::string_view proof) {
        const Vec2 middle = support::WindowScene::screenBox(model.node(path)).center();
        play(middle, middle, proof);
    }

    support::WholeGame model{{}, true};
    support::TempFolder player;
    VirtualScreen screen;
    ChildProcess program{{support::gameProgram(), "--lang", "en", "--window", "640x960", "--data-dir", player.path()},
                         {screen.display(), "SDL_VIDEODRIVER=x11"}};
};

TEST_F(RealWindow, APlayerGoesFromTheSplashIntoALevelMovesAndIsSavedOnSigterm) {
    model.launchToMenu();
    const uint32_t livesAtFirst = support::MetaGame::held(kLife);
    ASSERT_TRUE(catchesUp("btn_get")) << program.errorOutput();
    click("btn_get", "lvl6");
    click("lvl1", "btn_ok");
    click("btn_ok", "txt_moves");

    // The goals have counters of the same name.
    model.node("top_panel").getChildByName("txt_counter")->setName("moves");
    const std::string movesBefore = model.text("moves");
    const Move& move = tutorialMove();
    play(LevelPlayer::locationOf(move.from->getPosition()), LevelPlayer::locationOf(move.to->getPosition()), "moves");
    EXPECT_NE(model.text("moves"), movesBefore);

    runtime::removeFile(player.path("data.mp"));
    EXPECT_EQ(program.terminate(), 0) << program.errorOutput();
    DataGame saved;
    ASSERT_EQ(readSaveBytes(runtime::readFile(player.path("data.mp")).value_or(""), saved), kDataOk);
    Game::destroyInstance();
    Game::getInstance().loadData(saved);
    EXPECT_EQ(support::MetaGame::held(kLife), livesAtFirst - 1);
}

}  // namespace
