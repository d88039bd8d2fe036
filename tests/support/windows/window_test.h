// Fixtures for windows: the packed content, a new player, and a running scene with a window stack.
//
//     TEST_F(AskWindowTest, Closes) {
//         show(AskWindow::create(...));
//         tap("btn_ok");
//         settle();
//         EXPECT_THAT(openWindows(), IsEmpty());
//     }
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "resources/localization.h"
#include "support/engine/stage.h"
#include "support/meta/meta_game.h"
#include "support/runtime/log_capture.h"
#include "support/sound/sound_log.h"
#include "windows/window_core.h"

namespace support {

class Offscreen;

struct Screen {
    game::Language language = game::Language::English;
    int height = 960;
};

/// "en_960".
std::string screenName(Screen screen);
void PrintTo(const Screen& screen, std::ostream* out);

/// Each language at the shortest and the tallest screen.
inline constexpr Screen kScreens[] = {{game::Language::English, 960},
                                      {game::Language::Russian, 960},
                                      {game::Language::English, 1386},
                                      {game::Language::Russian, 1386}};

/// What the environment variable VOSKARIN_SNAPSHOTS names; null if no snapshots are wanted.
const char* snapshotFolder();
std::string snapshotPath(const std::string& name, Screen screen);
/// Fails the test for each text that shows and is tiny, overflows its box, leaves the screen or lacks its English.
void expectReadableTexts(const engine::Node& node, Screen screen);

/// What has to be there before the meta-game starts.
class ScreenContent {
protected:
    explicit ScreenContent(Screen screen);
    ~ScreenContent();

    Screen _screen;
    std::unique_ptr<Offscreen> _offscreen;  ///< Only while snapshots are wanted.
};

/// A path is that of WindowCore::findChildByPath, and starts from the scene: "btn_ok/btn_text". The newest window that
/// has it is meant. A path that leads nowhere fails the test.
class WindowScene : private ScreenContent, public MetaGame {
public:
    explicit WindowScene(Screen screen = {});

    /// Pushes the window and waits for its show animation.
    template <class T>
    T* show(T* window) {
        push(window);
        settle();
        return window;
    }
    void push(engine::Node* window);
    /// A second of frames, which is enough for any window to come or go.
    void settle() { stage.run(1); }

    /// The link ids of the windows on the stack, oldest first.
    std::vector<std::string> openWindows() const;
    /// The newest window of that class on the stack, or null.
    template <class T>
    T* findWindow() const {
        T* newest = nullptr;
        for (engine::Node* child : stack->getChildren()) {
            if (auto* window = dynamic_cast<T*>(child)) newest = window;
        }
        return newest;
    }

    engine::Node& node(std::string_view path);
    /// Whether it is there, and neither it nor an ancestor is hidden.
    bool isShown(std::string_view path);
    std::string text(std::string_view path);
    /// The node's box with its descendants, on the screen.
    static engine::Rect screenBox(const engine::Node& node);

    /// Touches the middle of the node. No time passes.
    void tap(std::string_view path) { tap(node(path)); }
    void tap(const engine::Node& target) { stage.tap(screenBox(target).center()); }

    /// Fails the test if an error was logged, or if a text that shows is tiny, overflows its box, leaves the screen or
    /// lacks its English. Then takes a snapshot.
    void expectPresentable(const std::string& name);
    /// If the environment variable VOSKARIN_SNAPSHOTS names a folder, draws the scene to "<name>_<screen>.png" there.
    void snapshot(const std::string& name);

    LogCapture log;
    SoundLog sounds;
    Stage stage;
    game::StackNode* stack = nullptr;  ///< The navigator knows it too.
    int touchesBeneath = 0;            ///< Touches that no window has swallowed.

private:
    engine::Node* find(std::string_view path);
};

/// In English, on the shortest screen.
class WindowTest : public testing::Test, public WindowScene {};

/// Runs on each of kScreens: derive a suite, write TEST_P, and end with INSTANTIATE_ON_EVERY_SCREEN(Suite).
class WindowLooksTest : public testing::TestWithParam<Screen>, public WindowScene {
public:
    WindowLooksTest() : WindowScene(GetParam()) {}
};

#define INSTANTIATE_ON_EVERY_SCREEN(Suite)                                         \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::ValuesIn(support::kScreens), \
                             [](const auto& run) { return support::screenName(run.param); })

}  // namespace support
