/*
 * Drives the main loop through launch, frames, background and end, both step by step as a host
 * would and through run(). The Game records its hooks in the fixture's diary, and an endless
 * action on the scene calls onFrame once a frame, which tests replace to raise a signal or end the
 * game. A window is opened only if the fixture's options are set before the start. The Device
 * tests at the end cover the system language and the opening of links.
 */
#include "engine/app/main_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/actions/actions.h"
#include "engine/app/platform.h"
#include "engine/director.h"
#include "runtime/singleton.h"
#include "support/engine/stage.h"
#include "support/runtime/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Sets or removes an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // The old value is copied, because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* former = getenv(name)) _former = former;
        set(value);
    }
    ~Variable() { set(_former ? _former->c_str() : nullptr); }

private:
    void set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _former;
};

class Lifecycle : public testing::Test {
protected:
    struct Game : Application {
        explicit Game(Lifecycle& owner) : test(owner) {}
        // The running scene must be gone before the application is destroyed; otherwise the diary
        // says so instead of ending normally.
        ~Game() override { test.diary += Director::getInstance().getRunningScene() ? "too early" : "end"; }

        bool applicationDidFinishLaunching() override {
            test.diary += "launch ";
            // Giving up here leaves the Director without a scene, and the loop reports a failed
            // launch.
            if (test.window && !openWindow(*test.window)) return false;
            Director::getInstance().setDesignResolution({640, 960});
            Director::getInstance().replaceScene(test.scene);
            // The lambda looks onFrame up at each call, so a test may replace it at any time
            // before the frame.
            test.scene->runAction(repeatForever(call([this] { test.onFrame(); })));
            return true;
        }
        void applicationDidEnterBackground() override { test.diary += "back "; }
        void applicationWillEnterForeground() override { test.diary += "fore "; }

        Lifecycle& test;
    };

    static void pushWindowEvent(SDL_WindowEventID change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&event);
    }

    std::string diary;
    std::optional<WindowOptions> window;
    Scene* scene = make<Scene>();
    std::function<void()> onFrame = [this] { diary += "frame "; };
    // Declared last, the loop is destroyed first, while the diary that the Game's destructor
    // writes to still exists.
    MainLoop loop{std::make_unique<Game>(*this)};
};

TEST_F(Lifecycle, AHostDrivesItAndTheHooksAlternate) {
    // A pause before the launch calls no hook, so the resume after it calls none either.
    loop.pause();
    ASSERT_TRUE(loop.start());
    loop.resume();
    loop.step(0.1f);
    loop.pause();
    loop.pause();
    // A paused loop is still alive: the step returns true but runs no frame.
    EXPECT_TRUE(loop.step(0.1f));
    loop.resume();
    loop.step(0.1f);
    loop.end();
    EXPECT_FALSE(loop.step(0.1f));
    // The second pause in a row adds nothing, and end() goes through the background before the
    // game is destroyed.
    EXPECT_EQ(diary, "launch frame back fore frame back end");
    EXPECT_EQ(runtime::Singleton<Director>::peek(), nullptr);
}

class Signal : public Lifecycle, public testing::WithParamInterface<int> {};

TEST_P(Signal, EndsTheGameThroughTheBackground) {
    // Raised in the middle of a frame, the signal must let run() finish in order and return true.
    onFrame = [] { raise(GetParam()); };
    EXPECT_TRUE(loop.run());
    EXPECT_EQ(diary, "launch back end");
}

INSTANTIATE_TEST_SUITE_P(Quit, Signal, testing::Values(SIGINT, SIGTERM));

TEST_F(Lifecycle, FramesComeNoFasterThanSixtyASecondUntilTheGameEndsItself) {
    onFrame = [frames = 0]() mutable {
        if (++frames == 13) Director::getInstance().end();
    };
    const auto start = std::chrono::steady_clock::now();
    loop.run();
    // Thirteen frames have twelve gaps of a sixtieth of a second, 200 ms in all; one millisecond
    // is left for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(199));
    EXPECT_EQ(diary, "launch back end");
}

TEST_F(Lifecycle, WithoutADisplayTheLaunchFailsWithOneLine) {
    // Wayland falls back to a default socket name if its variable is unset, so it gets the name of
    // a socket that does not exist. Without SDL_VIDEODRIVER, a driver chosen on the machine cannot
    // stand in for a display.
    const Variable hidden[] = {
        {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "absent"}, {"XDG_RUNTIME_DIR", "/"}, {"SDL_VIDEODRIVER", nullptr}};
    const support::LogCapture log;
    window = {"Test"};
    EXPECT_FALSE(loop.run());
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no display")));
    // The game never ran, so it ends without going to the background.
    EXPECT_EQ(diary, "launch end");
}

class InAWindow : public Lifecycle {
protected:
    void SetUp() override {
        window = {"Test", PixelSize{520, 480}};
        ASSERT_TRUE(loop.start());
        // This gets the first frame over with, so that the diary starts empty for the test.
        loop.step(0);
        diary.clear();
    }

    // Members are constructed before SetUp runs, so the driver is chosen by the time the window
    // opens.
    const Variable driver{"SDL_VIDEODRIVER", "offscreen"};
};

TEST_F(InAWindow, MinimisingIsTheBackgroundAndClosingEnds) {
    for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_CLOSE}) {
        pushWindowEvent(change);
        loop.step(0);
    }
    // The minimised step draws no frame, the restored one does, and closing ends the game before
    // another.
    EXPECT_EQ(diary, "back fore frame back end");
}

TEST_F(InAWindow, TheLeftButtonTouchesBetweenTheBarsAndEscapeIsTheBackKey) {
    std::vector<Vec2> touches;
    std::vector<Key> keys;
    scene->listen<MultiTouchListener>()->onBegan = [&](auto began) { touches.push_back(began.front().location); };
    scene->listen<KeyListener>()->onReleased = [&](Key key) { keys.push_back(key); };
    const auto press = [](Uint8 button, int x) {
        return SDL_Event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = 30}};
    };
    const auto lift = [](SDL_Keycode key) { return SDL_Event{.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}; };
    for (SDL_Event event : {press(SDL_BUTTON_LEFT, 90), press(SDL_BUTTON_LEFT, 110), press(SDL_BUTTON_RIGHT, 120),
                            lift(SDLK_ESCAPE), lift(SDLK_SPACE), lift(SDLK_BACKSPACE)}) {
        SDL_PushEvent(&event);
    }
    loop.step(0);
    // The design of 640 by 960 fits the height of 480 at half size, 320 wide, which leaves bars of
    // 100 at each side. So x 90 hits a bar, x 110 becomes (110 - 100) * 2 = 20, and y 30 from the
    // top becomes 960 - 60 = 900 from the bottom.
    EXPECT_THAT(touches, ElementsAre(Vec2{20, 900}));
    EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Backspace));
}

TEST(Device, SpeaksTheSystemsLanguageUnlessToldOtherwise) {
    // LANGUAGE can name languages beside LANG, so it is taken away to let LANG decide.
    const Variable unlisted("LANGUAGE", nullptr);
    for (const auto& [locale, language] :
         {std::pair{"ru_RU.UTF-8", Language::Russian}, {"de_DE.UTF-8", Language::English}, {"C", Language::English}}) {
        const Variable chosen("LANG", locale);
        EXPECT_EQ(deviceLanguage(), language) << locale;
    }
    setDeviceLanguage(Language::Russian);
    EXPECT_EQ(deviceLanguage(), Language::Russian);
}

TEST(Device, OpensOnlyLinksWithAScheme) {
    const support::Stage stage;
    const support::LogCapture log;
    for (const char* link : {"", "--help:", "/bin/sh", "save.dat", "mailto:a@example.org"}) openLink(link);
    EXPECT_THAT(stage.openedLinks(), ElementsAre("mailto:a@example.org"));
    // The four others fail: the empty one, a path and a file name have no scheme, and a scheme
    // must begin with a letter, not a dash.
    EXPECT_EQ(log.errors().size(), 4);
}

}  // namespace
}  // namespace engine
