/*
 * Builds the menu, runs its per-frame checks and turns the current chapter. Set-up lays out the
 * background, the window stack and the currency bar, then pushes the level select onto the stack.
 * Frames do nothing until the fade-in has finished; after that each one looks for a daily gift and
 * for remote events, and saves the game when it finds either. The chapter index lives in Game, so
 * a turn writes it there first and then tells the level select.
 */
#include "scenes/menu/main_menu_scene.h"

#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "engine/director.h"
#include "host/host.h"
#include "meta/game.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "services/firebase_helper.h"
#include "services/notification_manager.h"
#include "sound/sound_system.h"
#include "windows/menu/chapter_arrow.h"
#include "windows/menu/level_select_wnd.h"
#include "windows/menu/quit_wnd.h"
#include "windows/shop/daily_gift_wnd.h"
#include "windows/shop/upper_bar_wnd.h"

namespace game {
namespace {

constexpr int kStackZOrder = 1;
constexpr int kCurrencyBarZOrder = 100;

const std::vector<ConfigId>& chapterIds() {
    return ConfigManager::getInstance().require<ConfChapters>("@config/chapters").chapters;
}

/// Among those that have a pillar.
unsigned countOpenChapters() {
    // The loop stops at the shorter of MAX_PILLARS and the configured list, so a chapter beyond
    // the last pillar is not counted even when it is open.
    const std::vector<ConfigId>& ids = chapterIds();
    unsigned count = 0;
    for (size_t i = 0; i < MAX_PILLARS && i < ids.size(); ++i) {
        if (isChapterOpen(ConfigManager::getInstance().expect<ConfChapter>(ids[i]))) ++count;
    }
    return count;
}

void offerReview() {
    // With just one chapter open the count is 1 and nothing is asked; the second open chapter is
    // what lets the prompt appear.
    if (LocalizationManager::getInstance().getLocale() != Language::English || countOpenChapters() <= 1) return;
    Host::review().init();
    Host::review().show(false);
}

void reportReview(const char* answer) {
    Analytics::logFlurryEvent("review", answer, answer);
}

// The director is ended last, so that the save and the notifications are done while the game still
// runs.
void quit() {
    Game::getInstance().save();
    Game::getInstance().sendNotifications();
    NotificationManager::getInstance().flush();
    engine::Director::getInstance().end();
}

}  // namespace

MainMenuScene::MainMenuScene(Navigator::MenuStart onStart) : _onStart(std::move(onStart)) {}

MainMenuScene::~MainMenuScene() {
    // The next menu is built while this one still runs, and may have taken over.
    if (Host::review().getListener() == this) Host::review().setListener(nullptr);
}

// addStacks has to run before the push below, because _stack is null until then. The listener is
// set before offerReview, so that an answer to the prompt finds this scene.
bool MainMenuScene::initScene() {
    SoundSystem::getInstance().stopMusic();
    SoundSystem::getInstance().music("sound/music/menu.ogg", true);
    Host::review().setListener(this);

    addBackground();
    addStacks();
    if (auto* bar = UpperBarWnd::create()) addChild(bar, kCurrencyBarZOrder);
    Game::getInstance().saveAsync([] {});
    offerReview();

    // The member is a weak pointer and does not keep the window alive, which is why turnToChapter
    // tests it before use.
    _levelSelect = LevelSelectWnd::create(nullptr);
    _stack->push(_levelSelect.get());
    return true;
}

void MainMenuScene::addBackground() {
    EntityNode* screen = AssetFactory::create("hud/hud", "MainScreen");
    if (!screen) return;
    NodeUtils::stretch(screen->findChildByName("epbgr"), getContentSize());
    screen->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(screen);
}

void MainMenuScene::addStacks() {
    _carousel.cardStack = StackNode::create();
    addChild(_carousel.cardStack);

    // Windows that Game has kept come back together with their stack; a new stack is made only
    // when there is none to restore.
    _stack = Game::getInstance().restoreWindows();
    if (!_stack) _stack = StackNode::create();
    _stack->setName("stack node");
    addChild(_stack, kStackZOrder);
}

void MainMenuScene::onEnterTransitionDidFinish() {
    // The exchange empties the member before the call, so the callback cannot run a second time.
    // _started is set after it, so no frame does its checks before the callback has had its turn.
    if (const auto onStart = std::exchange(_onStart, nullptr)) onStart(*this);
    _started = true;
}

void MainMenuScene::update(float) {
    if (!_started) return;
    Game& game = Game::getInstance();
    if (const uint32_t day = game.getDailyGiftDay()) {
        game.save();
        _stack->push(DailyGiftWnd::create(day));
    }
    // The save comes last, so that it holds the changed stocks together with the raised limits
    // that stop an event from being applied again.
    if (FirebaseHelper::isReady()) {
        processFirebaseEvents();
        FirebaseHelper::setEventsProcessed();
        game.save();
    }
}

void MainMenuScene::onTouchesCancelled(Touches) {
    Game::getInstance().setTouchLock(false);
}

void MainMenuScene::onBackPress() {
    Game::getInstance().save(true);
    const AssetSymbol* postcard = AssetManager::getInstance().getAssetSymbol("hud/postcards", "QuitPostcard");
    _stack->push(QuitWnd::create(postcard, _("ВЫЙТИ?"), quit, ""));
}

// Needs at least one chapter, since `last` is an unsigned size() - 1. With three chapters, index 2
// goes to 0 with `wrap` and stays at 2 without it.
void MainMenuScene::incChapter(bool wrap) {
    const auto last = static_cast<uint32_t>(chapterIds().size() - 1);
    const uint32_t current = Game::getInstance().getCurrentCrystal();
    const uint32_t atTheEnd = wrap ? 0 : current;
    turnToChapter(current < last ? current + 1 : atTheEnd);
}

void MainMenuScene::decChapter(bool wrap) {
    const auto last = static_cast<uint32_t>(chapterIds().size() - 1);
    const uint32_t current = Game::getInstance().getCurrentCrystal();
    const uint32_t atTheStart = wrap ? last : 0;
    turnToChapter(current > 0 ? current - 1 : atTheStart);
}

// Runs even when the index stays the same. The level select is given no index, so Game must hold
// the new one before the call.
void MainMenuScene::turnToChapter(uint32_t index) {
    Game::getInstance().setCurrentCrystal(index);
    if (_levelSelect) _levelSelect->syncCurrentCrystall();
}

void MainMenuScene::onRate() {
    reportReview("rate");
}

void MainMenuScene::onDeclineToRate() {
    reportReview("decline");
}

void MainMenuScene::onRemindLater() {
    reportReview("later");
}

}  // namespace game
