/*
 * Throws random input at the running game and checks after each one that the board and its view
 * still agree. romp picks a mood, giveInput turns one roll into an action, and frame moves time
 * on, starting the game again if it has closed. A relaunch only begins a loading; the frame that
 * first sees the menu completes it by changing the levels and comparing the stars with those seen
 * before. All chance comes from one generator, so an added or reordered draw changes what every
 * seed does.
 */
#include "monkey.h"

#include "engine/input/input.h"
#include "scenes/level/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/board_view/view_invariant.h"
#include "support/kavrel/random_seed.h"
#include "windows/level/game_hud.h"

namespace support {

using namespace game;
using namespace std::chrono_literals;
using engine::Input;
using engine::Vec2;

namespace {

// Levels 1 to 60 must all exist, because looking up a missing one throws.
constexpr int kLevels = 60;
constexpr int kReach = 150;
constexpr uint32_t kPurses[] = {0, 150, 500, 20'000};
/// A player may also set the clock back.
constexpr std::chrono::milliseconds kAbsences[] = {-2h, 0s, 5s, 5s, 21min, 3h, 25h, 72h};
constexpr Request kRequests[] = {Request::Purchase, Request::Restore, Request::Video, Request::Login, Request::Share};
// Repeats are weights: success comes up in three of six draws, each other outcome in one.
constexpr Outcome kOutcomes[] = {Outcome::Succeed, Outcome::Succeed, Outcome::Succeed,
                                 Outcome::Fail,    Outcome::Cancel,  Outcome::Silence};
constexpr float kDelays[] = {0, 0.2f, 1, 3, 10};

void collectListening(const engine::Node& parent, std::vector<const engine::Node*>& found) {
    for (const engine::Node* child : parent.getChildren()) {
        // Passes over everything below a hidden node as well, even children that are visible in
        // themselves.
        if (!child->isVisible()) continue;
        if (!child->getListeners().empty()) found.push_back(child);
        collectListening(*child, found);
    }
}

}  // namespace

// Launches twice: the first start loads a state that can be edited, the second plays on from it
// with services of its own.
Monkey::Monkey(uint32_t seed) : Journey(kScreens[seed % std::size(kScreens)]), _random(seed) {
    levelFrameSeconds = 0.05f;
    launchToMap();
    // One visit in five starts at level 1, the others anywhere from 1 to 60.
    skipTo(static_cast<uint32_t>(chance(20) ? 1 : 1 + upTo(kLevels - 1)));
    MetaGame::hold(kGold, anyOf(kPurses));
    MetaGame::hold(kLife, static_cast<uint32_t>(upTo(5)));
    relaunch();
}

void Monkey::romp(int inputs) {
    constexpr Mood kMoods[] = {{10, 1}, {30, 4}, {90, 4}, {95, 10}};
    const Mood mood = anyOf(kMoods);
    for (int given = 0; given < inputs; ++given) {
        giveInput(mood);
        // Drawn once per input. It may be 0, so two inputs can fall into the same frame.
        for (int frames = upTo(mood.mostFramesApart); frames > 0; --frames) frame();
        checkView();
        if (chance(2)) checkBoardAnswers();
    }
    // A finger still down would otherwise disturb whatever the caller does next.
    Input::getInstance().cancelTouches();
    // A tap on the way out of the game takes effect with the next frame.
    frame();
}

Vec2 Monkey::anywhere() {
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    return {static_cast<float>(upTo(static_cast<int>(screen.width))),
            static_cast<float>(upTo(static_cast<int>(screen.height)))};
}

Vec2 Monkey::near(Vec2 point) {
    // Up to 150 to either side on both axes, which may well lie off the screen.
    return point + Vec2{static_cast<float>(upTo(2 * kReach) - kReach), static_cast<float>(upTo(2 * kReach) - kReach)};
}

Script Monkey::anyScript() {
    return {.outcome = anyOf(kOutcomes), .delaySeconds = anyOf(kDelays), .times = chance(20) ? 2 : 1};
}

void Monkey::giveInput(const Mood& mood) {
    // Counted before the input acts, as that may close the window.
    ++_inputsGiven[onTop()];
    if (chance(mood.movePercent) && isAtBoard()) return makeMove();

    // Out of 1000: 450 buttons, 150 blind taps, 100 drags, 230 single touches, 15 back keys, 20
    // absences, 34 upset services and 1 relaunch.
    const int roll = upTo(999);
    if (roll < 450) return tapButton();
    if (roll < 600) return stage().tap(_finger = anywhere());
    if (roll < 700) return drag();
    if (roll < 930) return useOneFinger();
    if (roll < 945) return stage().hitKey(engine::Key::Back);
    if (roll < 965) return leaveAndReturn();
    if (roll < 999) return upsetServices();
    relaunch();
}

/// Or tries to, on a board that is still moving.
void Monkey::makeMove() {
    if (!LevelPlayer::isInputOpen()) return drag();
    const GridData& board = LevelPlayer::grid().board();
    std::vector<Move> moves = board.getPossibleMoves();
    if (board.isTutorial()) {
        // A tutorial leaves only the moves that start from one of its cells.
        std::erase_if(moves, [&](const Move& move) { return !board.isTutorialCell(move.from->getPosition()); });
    }
    if (moves.empty()) return tapButton();
    const Move move = anyOf(moves);
    LevelPlayer::swap(move.from->getPosition(), move.to->getPosition());
}

/// Mostly one of the window on top; the others ought to be covered.
void Monkey::tapButton() {
    const engine::Node* top = topWindow();
    // The whole scene also offers buttons that lie under the top window. Between scenes there may
    // be no root, and the tap then goes anywhere.
    const engine::Node* root = top && chance(70) ? top : engine::Director::getInstance().getRunningScene();
    std::vector<const engine::Node*> buttons;
    if (root) collectListening(*root, buttons);
    _finger = buttons.empty() ? anywhere() : WindowScene::screenBox(*anyOf(buttons)).center();
    // A finger that stays down may lift when its button has long been covered or gone.
    if (chance(15)) return Input::getInstance().touchBegan(upTo(1), _finger);
    for (int taps = chance(15) ? 2 : 1; taps > 0; --taps) stage().tap(_finger);
}

void Monkey::useOneFinger() {
    Input& input = Input::getInstance();
    const int finger = upTo(1);
    // Rolls 3 and 4 both lift the finger, so it lifts twice as often as it goes down. Nothing
    // ensures that the finger was down before.
    switch (upTo(4)) {
        case 0: return input.touchBegan(finger, _finger = anywhere());
        case 1: return input.touchMoved(finger, _finger = near(_finger));
        case 2: return input.touchCancelled(finger);
        default: return input.touchEnded(finger, _finger);
    }
}

void Monkey::drag() {
    stage().press(_finger = anywhere());
    for (int moves = 1 + upTo(1); moves > 0; --moves) stage().moveTo(_finger = near(_finger));
    stage().release(_finger);
}

void Monkey::leaveAndReturn() {
    loop().pause();
    // The clock moves while the game is paused, so it meets the whole absence at once on its
    // return.
    wait(anyOf(kAbsences));
    loop().resume();
}

void Monkey::upsetServices() {
    host().script(anyOf(kRequests)) = anyScript();
    host().setOnline(chance(85));
    host().setVideosReady(chance(85));
}

/// Its inputs go on through the loading.
void Monkey::relaunch() {
    // The last chance to read the stars of this run; during a loading they are not there yet.
    if (isRunning() && !_isLoading) checkStars();
    Scripts scripts;
    for (const Request request : {Request::SignIn, Request::CloudLoad, Request::RemoteConfig}) {
        scripts[request] = anyScript();
        // A host answers these, if only to say that it has failed.
        if (scripts[request].outcome == Outcome::Silence || request == Request::SignIn) {
            scripts[request].outcome = Outcome::Succeed;
        }
        // Shortens the longest delay from 10 seconds to 2, so that loadings do not eat up the
        // inputs.
        scripts[request].delaySeconds /= 5;
    }
    launch(std::move(scripts));
    // The game's own chance must follow from the monkey's seed too, or a visit could not be
    // repeated.
    seedRandom(static_cast<uint32_t>(_random()));
    _isLoading = true;
}

bool Monkey::isAtBoard() const {
    return scene<GameScene>() && onTop() == GameHud::kLinkid;
}

void Monkey::checkView() {
    // While chips are moving, the view rightly differs from the board.
    if (!LevelPlayer::isInputOpen()) return;
    Grid& grid = LevelPlayer::grid();
    const testing::AssertionResult shown = viewShowsBoard(grid.view(), grid.board());
    require(shown, shown.message());
}

/// Left to itself the monkey would soon leave a broken level through the settings, and nobody would know.
void Monkey::checkBoardAnswers() {
    if (!isAtBoard()) return;
    Input::getInstance().cancelTouches();
    const Grid& grid = LevelPlayer::grid();
    const uint32_t moves = grid.board().getMoves();
    // The first touch may only serve to drop a chip that was selected.
    for (int tries = 0; tries < 3; ++tries) {
        step();
        if (isAtBoard()) awaitBoard();
        // The board comes first, because the grid may be gone with its level. In a tutorial or
        // with a booster armed, a proper move need not cost one.
        if (!isAtBoard() || grid.board().isTutorial() || grid.getArmedBooster()) return;
        // A changed count proves that the board has answered; it is read after the move has played
        // out.
        if (grid.board().getMoves() != moves) return;
        makeMove();
    }
    require(false, "The board ignores proper moves");
}

void Monkey::checkStars() {
    std::map<std::string, uint32_t> now = progress().stars;
    for (const auto& [name, earned] : _starsSeen) {
        // More stars are fine, fewer or a missing level are not: 2 may become 3, but never 2
        // again.
        require(now.contains(name) && now[name] >= earned, "Stars were lost on " + name);
    }
    _starsSeen = std::move(now);
}

void Monkey::frame() {
    // Mostly 0 to 60 ms, but one frame in five may stutter for up to 250.
    const int milliseconds = upTo(chance(20) ? 250 : 60);
    step(static_cast<float>(milliseconds) / 1000);
    if (!isRunning()) return relaunch();
    if (_isLoading && scene<MainMenuScene>()) {
        _isLoading = false;
        // Needed after each launch, as these changes last only until the game is quit.
        shortenLevels();
        checkStars();
    }
}

void Monkey::shortenLevels() {
    for (uint32_t number = 1; number <= kLevels; ++number) {
        // On average 40% become easy and 36% hopeless, being 60% of the rest; 24% stay as they
        // are.
        if (chance(40)) {
            makeEasy(number, 3);
        } else if (chance(60)) {
            makeHopeless(number, 3);
        }
    }
}

}  // namespace support
