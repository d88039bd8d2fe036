/*
 * Runs the whole application inside a test, one frame at a time. A launch sets the clock and the
 * random seed and builds the screen, the stage and the main loop; quitting takes these three down
 * in reverse. The data folder and the clock's value outlive a quit, so the next launch goes on
 * from both. Awaiting a scene or window steps frames until it is there. Nodes are looked up afresh
 * by path, and touches go through the stage.
 */
#include "support/desktop/whole_game.h"

#include <algorithm>

#include "engine/app/platform.h"
#include "runtime/wall_clock.h"
#include "scenes/level/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/engine/descendants.h"
#include "support/engine/offscreen.h"
#include "support/kavrel/random_seed.h"
#include "support/runtime/threads.h"
#include "windows/shop/upper_bar_wnd.h"

namespace support {

using namespace game;
using engine::Director;
using engine::Node;

namespace {

constexpr uint32_t kSeed = 1;
/// The first that a window shows is meant. The last is a gift box, which has to be opened before it can be taken.
constexpr const char* kWaysOut[] = {"close_btn", "btn_get", "btn_continue", "s1"};

// Finds the first name at any depth, then looks for the rest of the path beneath each match. For
// "a/b" the slash is at 1, so "a" is compared now and "b" is left for the next call. A node is
// listed twice if one "a" lies inside another.
void collectMatches(const Node& root, std::string_view path, std::vector<Node*>& matches) {
    const size_t slash = path.find('/');
    for (Node* node : descendantsOf(root)) {
        if (node->getName() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) {
            matches.push_back(node);
        } else {
            collectMatches(*node, path.substr(slash + 1), matches);
        }
    }
}

// The middle decides, since that is where a tap lands: a node partly off the screen still counts
// as long as its middle is on it.
bool showsOnScreen(const Node* node) {
    const engine::Rect screen{{}, Director::getInstance().getVisibleSize()};
    return node->isVisibleInTree() && screen.contains(WindowScene::screenBox(*node).center());
}

}  // namespace

WholeGame::WholeGame(Screen screen, bool draws) : _screen(screen), _draws(draws || snapshotFolder()) {}

WholeGame::~WholeGame() {
    quit();
}

void WholeGame::launch(Scripts scripts, LoadScene::SceneMaker firstScene) {
    quit();
    runtime::setWallClock(_now);
    seedRandom(kSeed);
    engine::setDeviceLanguage(_screen.language);
    if (_draws) _offscreen = std::make_unique<Offscreen>(engine::PixelSize{Stage::kWidth, _screen.height});
    _stage.emplace(_screen.height);

    auto app = std::make_unique<DesktopApp>(Folders::under(folder()), std::move(firstScene), std::move(scripts));
    // Taken before the move, since the loop owns the application from then on. The pointer is good
    // only until the loop is reset.
    _app = app.get();
    require(_loop.emplace(std::move(app)).start(), "The launch failed");
}

void WholeGame::launchToMenu(Scripts scripts) {
    launch(std::move(scripts));
    awaitScene<MainMenuScene>();
    settle();
}

void WholeGame::launchToMap(Scripts scripts) {
    launchToMenu(std::move(scripts));
    // Windows go one at a time until a single one is left. A round that closes none throws, as the
    // loop would otherwise never end.
    while (openWindows().size() > 1) {
        const size_t before = openWindows().size();
        dismissWindow();
        require(openWindows().size() < before, openWindows().back() + " does not leave the map");
    }
}

// The loop goes first because it owns the application, and the singletons are reset last, after
// the stage and the screen are gone. Without a loop there is nothing to end, so a second call
// returns at once.
void WholeGame::quit() {
    if (!_loop) return;
    _loop.reset();
    _app = nullptr;
    _stage.reset();
    _offscreen.reset();
    runtime::resetAll();
}

void WholeGame::restart() {
    quit();
    launchToMap();
}

std::string WholeGame::folder() const {
    return _folder.path();
}

void WholeGame::step(float seconds) {
    if (!isRunning()) return;
    finishBackgroundJobs();
    // The clock counts whole milliseconds, so the rest is carried over to the next frame. Three
    // frames of 1/60 s move it by 16, 17 and 17 ms, 50 in all; without the carry it would be 48.
    _frameTime += std::chrono::duration<double>(seconds);
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(_frameTime);
    _frameTime -= whole;
    // The clock moves before the loop steps, so that the frame already sees its new time.
    wait(whole);
    _loop->step(seconds);
}

void WholeGame::wait(std::chrono::milliseconds time) {
    _now += time;
    if (isRunning()) runtime::setWallClock(_now);
}

Node* WholeGame::runningLayer() const {
    const Director& director = Director::getInstance();
    const engine::Scene* running = director.getRunningScene();
    if (!running || director.isChangingScene() || running->getChildren().empty()) return nullptr;
    return running->getChildren().front();
}

std::vector<WindowCore*> WholeGame::windows() const {
    const Node* running = Director::getInstance().getRunningScene();
    if (!running) return {};
    std::vector<WindowCore*> found = descendantsOf<WindowCore>(*running);
    std::erase_if(found, [](const WindowCore* window) { return dynamic_cast<const UpperBarWnd*>(window); });
    return found;
}

std::vector<std::string> WholeGame::openWindows() const {
    std::vector<std::string> names;
    for (const WindowCore* window : windows()) names.emplace_back(window->getLinkid());
    return names;
}

WindowCore* WholeGame::topWindow() const {
    WindowCore* top = nullptr;
    // The list is in drawing order, so the last visible window is the one on top.
    for (WindowCore* window : windows()) {
        if (window->isVisibleInTree()) top = window;
    }
    return top;
}

void WholeGame::dismissWindow() {
    const WindowCore* window = topWindow();
    require(window, "There is no window to dismiss");
    std::vector<Node*> waysOut;
    // Collected name by name, so the order of the names counts before the order in the tree: a
    // close_btn that shows is tapped even if a btn_get comes earlier in the tree.
    for (const char* name : kWaysOut) collectMatches(*window, name, waysOut);
    const auto shown = std::ranges::find_if(waysOut, showsOnScreen);
    require(shown != waysOut.end(), std::string(window->getLinkid()) + " has no way out");
    tap(**shown);
    settle();
}

void WholeGame::awaitWindow(const std::string& linkid, float limit) {
    require(runUntil([&] { return std::ranges::count(openWindows(), linkid) > 0; }, limit), linkid + " never came");
    settle();
}

Node* WholeGame::find(std::string_view path) const {
    std::vector<Node*> matches;
    if (const Node* running = Director::getInstance().getRunningScene()) collectMatches(*running, path, matches);
    // Searched from the back, because what is drawn later lies on top. If no match shows, the last
    // hidden one is returned, so a result alone does not mean that the node can be seen.
    const auto shown = std::find_if(matches.rbegin(), matches.rend(), showsOnScreen);
    if (shown != matches.rend()) return *shown;
    return matches.empty() ? nullptr : matches.back();
}

Node& WholeGame::node(std::string_view path) const {
    Node* found = find(path);
    require(found, "There is no node " + std::string(path));
    return *found;
}

bool WholeGame::isShown(std::string_view path) const {
    const Node* found = find(path);
    return found && showsOnScreen(found);
}

std::string WholeGame::text(std::string_view path) const {
    return dynamic_cast<engine::Label&>(node(path)).getString();
}

void WholeGame::tap(std::string_view path) {
    require(isShown(path), std::string(path) + " is not on the screen");
    tap(node(path));
}

void WholeGame::tap(const Node& target) {
    _stage->tap(WindowScene::screenBox(target).center());
    step();
}

void WholeGame::pressBack() {
    _stage->hitKey(engine::Key::Back);
    step();
}

void WholeGame::enterLevel(int slot) {
    tap("lvl" + std::to_string(slot));
    awaitScene<GameScene>();
}

engine::Image WholeGame::draw() {
    require(_offscreen != nullptr, "This game does not draw");
    return _offscreen->renderRunningScene();
}

void WholeGame::savePng(const std::string& path) {
    require(draw().savePng(path), "Could not write " + path);
}

void WholeGame::snapshot(const std::string& name) {
    if (snapshotFolder()) savePng(snapshotPath(name, _screen));
}

void WholeGame::expectPresentable(const std::string& name) {
    // An error in the log fails the test without ending it, so the texts are still checked.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    expectReadableTexts(*Director::getInstance().getRunningScene(), _screen);
    snapshot(name);
}

}  // namespace support
