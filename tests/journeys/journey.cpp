/*
 * Drives the whole game as a player would, with taps and frames, and lets a second mind choose the
 * moves on the board. A story usually starts with startAt, which writes progress straight into the
 * loaded state and then has the map built anew from it. From there each step taps and waits until
 * the game has come to rest, and returnToMap repeats stepTowardsMap until nothing lies over the
 * map. The waits for a board and for the map have limits, so a game that hangs ends in a message
 * and not in an endless test.
 */
#include "journey.h"

#include "engine/widgets/list_view.h"
#include "meta/game_helpers.h"
#include "playtest/campaign.h"
#include "runtime/files.h"
#include "scenes/level/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "windows/level/booster_info.h"
#include "windows/level/game_hud.h"
#include "windows/level/goals_wnd.h"
#include "windows/menu/level_select_wnd.h"
#include "windows/menu/settings_wnd.h"

namespace support {

using namespace game;

namespace {

// Tripled for the third star this is 300,000,000, which still fits into 32 bits.
constexpr uint32_t kOutOfReach = 100'000'000;
// Counted in game time, as the sum of the frames given, so a slow machine does not shorten it.
constexpr float kLongestTurnSeconds = 120;
constexpr int kMostStepsToTheMap = 60;

/// Without goals, so that the score alone decides.
void setEndCondition(const ConfLevel& level, uint32_t moves, uint32_t scorePerStar) {
    ConfEndCondition& condition = editConfig<ConfLevel>(level.id).stages.front().end_condition;
    // Drops all that the level asked for before; only its first stage is changed.
    condition = {};
    condition.moves = moves;
    condition.star_1 = scorePerStar;
    condition.star_2 = 2 * scorePerStar;
    condition.star_3 = 3 * scorePerStar;
}

}  // namespace

// Both callbacks look at members that are declared after the player and so are built after it. The
// frame length is read anew at each step, which lets a subclass change it later.
Journey::Journey(Screen screen)
    : WholeGame(screen),
      player([this] { step(levelFrameSeconds); }, [this](const GridData& board) { return _mind.choose(board); }) {
    // Must be there before the first launch, so that the game starts under this id.
    runtime::writeFile(folder() + "user_id", kUserId);
}

uint32_t Journey::held(ConfigKey stock) {
    return MetaGame::held(ConfigManager::getInstance().require<ProtoStock>(stock).id);
}

const ConfLevel& Journey::level(uint32_t number) {
    for (const playtest::Entry& entry : playtest::listLevels()) {
        if (entry.number == number) return *entry.level;
    }
    throw std::runtime_error("There is no level " + std::to_string(number));
}

uint32_t Journey::stars(uint32_t number) {
    return GameHelpers::getStars4LevelRound(&level(number), 1);
}

Progress Journey::progress() {
    Progress now;
    for (const Stock& stock : MetaGame::stocks().getAll()) {
        // The launch itself raises this one, when it draws the day's quests.
        if (stock.getProto()->id == kDailyIndicator) continue;
        // Stocks at zero are left out, so one that was used up equals one that was never held.
        if (const uint32_t amount = stock.getData().amount) now.stocks[stock.getProto()->strid.c_str()] = amount;
    }
    for (const playtest::Entry& entry : playtest::listLevels()) {
        // A skipped level gets an entry even without stars, so a skip that is not saved shows up
        // as a missing name.
        if (!MetaGame::state().isLevelCompletedOrSkipped(*entry.level)) continue;
        now.stars[entry.level->strid.c_str()] = GameHelpers::getStars4LevelRound(entry.level, 1);
    }
    return now;
}

void Journey::skipTo(uint32_t number) {
    for (const playtest::Entry& entry : playtest::listLevels()) {
        if (entry.number == 0 || entry.number > number) continue;
        // The level itself needs its chapter open too, though it is not won: skipTo(18) gives the
        // keys for levels 1 to 18 and wins 1 to 17.
        if (const ConfigId key = entry.chapter->open_condition.token) MetaGame::hold(key, 1);
        if (entry.number < number) MetaGame::win(*entry.level, 1);
    }
}

void Journey::startAt(uint32_t number) {
    launchToMap();
    skipTo(number);
    // The map that is already open was built before the levels were won.
    Navigator::getInstance().openMainMenu(nullptr);
    returnToMap();
}

void Journey::makeEasy(uint32_t number, uint32_t moves) {
    setEndCondition(level(number), moves, 1);
}

void Journey::makeHopeless(uint32_t number, uint32_t moves) {
    setEndCondition(level(number), moves, kOutOfReach);
}

std::string Journey::onTop() const {
    const WindowCore* window = topWindow();
    return window ? window->getLinkid() : "";
}

void Journey::press(std::string_view path) {
    tap(path);
    settle();
}

void Journey::pressForLevel(std::string_view path) {
    tap(path);
    // Tells a dead button at once, instead of after a long wait for a scene that was never on its
    // way.
    require(engine::Director::getInstance().isChangingScene(), std::string(path) + " leads nowhere");
    awaitScene<GameScene>();
}

void Journey::pressForMenu(std::string_view path) {
    tap(path);
    awaitScene<MainMenuScene>();
    settle();
}

void Journey::buyFromList(size_t row) {
    WindowCore* shop = topWindow();
    for (engine::Node* child : shop->getContent()->getChildren()) {
        // Takes the first list directly under the window's content. The button is then looked up
        // from within the row, as its name is the same in other rows.
        if (const auto* list = dynamic_cast<engine::ListView*>(child)) {
            tap(*shop->findChildByPath("btn_buy", list->getItems().at(row)->getChildren().front()));
            return settle();
        }
    }
    require(false, onTop() + " has no list");
}

bool Journey::playLevel() {
    const bool won = player.playToEnd();
    settle();
    return won;
}

void Journey::awaitBoard() {
    const std::string top = onTop();
    // Another window also ends the wait, since the level may be over and its board may never open
    // again.
    for (float waited = 0; !LevelPlayer::isInputOpen() && onTop() == top; waited += levelFrameSeconds) {
        require(waited < kLongestTurnSeconds, "The level hangs");
        step(levelFrameSeconds);
    }
}

bool Journey::isOnMap() const {
    // Compares the whole list, so a shop or gift over the map makes this false.
    return scene<MainMenuScene>() && openWindows() == std::vector<std::string>{LevelSelectWnd::kLinkid};
}

void Journey::returnToMap() {
    std::string way;
    for (int steps = 0; steps < kMostStepsToTheMap; ++steps) {
        // Taken before settling: only a window that was on top both before and after is acted on.
        const std::string top = onTop();
        // Kept for the failure message, which then shows where the way went round in circles.
        way += " " + top;
        settle();
        if (isOnMap()) return;
        // One that has only just come is still on its way in.
        if (onTop() == top) stepTowardsMap();
    }
    require(false, "There is no way back to the map:" + way);
}

void Journey::stepTowardsMap() {
    const std::string top = onTop();
    if (!scene<MainMenuScene>() && !scene<GameScene>()) {
        require(runUntil([this] { return scene<MainMenuScene>() || scene<GameScene>(); }), "No scene comes");
    } else if (top == GoalsWnd::kLinkid || topWindow()->isClosing()) {
        // These need no touch; waiting is the whole step.
        settle();
    } else if (top == GameHud::kLinkid || top == BoosterInfo::kLinkid) {
        // The back key would lead out of a board that hangs as well, and so hide the fault.
        awaitBoard();
        // If something else came up meanwhile, the key would hit that instead; the next step deals
        // with it.
        if (onTop() == top) pressBack();
    } else if (top == SettingsWnd::kLinkid && isShown("btn_end")) {
        // Merely closing the settings would lead back to the board.
        tap("btn_end");
    } else {
        dismissWindow();
    }
}

void Journey::expectSavedAndNoErrors() {
    // Read while the game still runs, since its state is gone after quitting. Afterwards the game
    // is running again in the menu, and callers go on from there.
    const Progress before = progress();
    quit();
    launchToMenu();
    const Progress after = progress();
    EXPECT_EQ(after.stocks, before.stocks);
    EXPECT_EQ(after.stars, before.stars);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace support
