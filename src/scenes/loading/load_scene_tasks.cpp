// The start-up tasks. Their completions hold on to the scene and the task: the scene stays until the last task has run,
// and an application that ends earlier drops the completions before it drops the scene.
#include "display/assets/asset_manager.h"
#include "display/nodes/stack_node.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/clock.h"
#include "meta/game.h"
#include "meta/purchase_results.h"
#include "meta/save/migrations.h"
#include "records/assets/conf_assets.h"
#include "resources/localization.h"
#include "resources/system.h"
#include "scenes/loading/load_scene.h"
#include "scenes/loading/sign_in.h"
#include "scenes/menu/main_menu_scene.h"
#include "services/firebase_helper.h"
#include "sound/sound_system.h"

namespace game {
namespace {

constexpr const char* kAssetsConfig = "@config/assets";

// Holds the task by reference, so the task must outlive the returned callback.
std::function<void()> finishing(Task& task) {
    return [&task] { task.finish(); };
}

/// A progress callback that adds the count of loaded libraries to the task's name.
std::function<void(unsigned)> countingIn(Task& task, unsigned total) {
    // The name is copied once, before any count is added, so the counts replace each other instead
    // of piling up. With 9 libraries and 7 left, the name ends in "(2/9)".
    return [&task, name = task.getName(), total](unsigned left) {
        task.setName(fmt("%s (%u/%u)", name.c_str(), total - left, total));
    };
}

// Returning true ends the task at once, yet it still counts as a step of the progress bar.
bool doNothing(Task&) {
    return true;
}

bool waitForSignIn(Task& task) {
    // Storing the callback does not start the clock; the next call does. LoadScene::update() then
    // drives the wait, which finishes the task.
    google_signin(finishing(task));
    start_sign_in_wait();
    return false;
}

/// Due a frame before the sounds take up the main thread, so that the workers decode the pictures meanwhile.
void prefetchPictures() {
    if (const auto* assets = ConfigManager::getInstance().find<ConfAssets>(kAssetsConfig)) {
        // These are the same libraries that loadAssets() asks for later. A missing config is
        // passed over here, whereas loadAssets() requires it.
        AssetManager::prefetchTextures(assets->by_default.fla_libs);
    }
}

bool loadConfigs(Task& task) {
    ConfigManager::getInstance().asyncLoadFile(System::getDefaultConfigsPath(), [&task] {
        // The prefetch needs the configs that have just arrived, and it comes before finish()
        // because that opens the way to the next task, which loads the assets.
        prefetchPictures();
        task.finish();
    });
    return false;
}

bool fetchRemoteValues(Task& task) {
    FirebaseHelper::fetchRemoteConfigValues(finishing(task));
    return false;
}

}  // namespace

void LoadScene::queueTasks() {
    const auto own = [this](bool (LoadScene::*step)(Task&)) { return std::bind_front(step, this); };
    // The order carries dependencies. The splash precedes the first text written on it, the
    // configs precede the assets and the limits that are read from them, and the save file is
    // loaded before the player's data is changed. The scene change belongs to the last task.
    _tasks.pushTask(Task("Base init", doNothing),                                //
                    Task("Create preloader", own(&LoadScene::createPreloader)),  //
                    Task("Load i18n", own(&LoadScene::loadTranslations)),        //
                    Task("wait for google games login", waitForSignIn),          //
                    Task("Load configs", loadConfigs),                           //
                    Task("Load assets", own(&LoadScene::loadAssets)),            //
                    Task("Load save file", own(&LoadScene::loadSaveFile)),       //
                    Task("Http Request", own(&LoadScene::registerPlayer)),       //
                    Task("Init stats", doNothing),                               //
                    Task("Fetch remote values", fetchRemoteValues),              //
                    Task("Load Complete", own(&LoadScene::completeLoading)));
}

bool LoadScene::createPreloader(Task& task) {
    // There is a single library to load, hence the total of 1.
    AssetManager::getInstance().asyncLoadAssetLibs(
        {kSplashLibrary}, [this, &task] { build_preloader_screen(task); }, countingIn(task, 1));
    return false;
}

bool LoadScene::loadTranslations(Task&) {
    LocalizationManager::getInstance().loadAndParseMo();
    setLoadingText(_("Пожалуйста подождите"));
    return true;
}

bool LoadScene::loadAssets(Task& task) {
    const ConfAssetLib& assets = ConfigManager::getInstance().require<ConfAssets>(kAssetsConfig).by_default;
    const auto total = static_cast<unsigned>(assets.fla_libs.size());
    // From here on updateProgress() moves the bar. An empty list would leave the total at 0 and
    // the bar empty.
    _librariesTotal = static_cast<float>(total);
    _librariesLoaded = 0;
    // The loader reports how many libraries are left, so the loaded ones are the difference: 6
    // left of 9 means 3 loaded. The bar and the task's name are both updated.
    const auto onProgress = [this, total, count = countingIn(task, total)](unsigned left) {
        _librariesLoaded = static_cast<float>(total - left);
        count(left);
    };
    AssetManager::getInstance().asyncLoadAssetLibs(assets.fla_libs, finishing(task), onProgress);
    // The end of the task depends on the libraries alone; no completion is awaited for the sounds.
    for (const auto& track : assets.music) SoundSystem::getInstance().preload(track.view());
    for (const auto& effect : assets.sfx) SoundSystem::getInstance().preload(effect.view());
    return false;
}

bool LoadScene::loadSaveFile(Task& task) {
    setLoadingText(_("Загрузка прогресса игры"));
    // The error is not looked at: whatever the load reports, the start-up goes on.
    Game::getInstance().loadAsync([&task](DataError) { task.finish(); });
    return false;
}

// Ends at once without waiting for an answer. It runs at each start-up, so the login and reg_time
// are set anew each time.
bool LoadScene::registerPlayer(Task&) {
    _stack = StackNode::create();
    addChild(_stack);
    Game& game = Game::getInstance();
    game.setLogin({});
    game.getWorld().player.reg_time = get_time();
    return true;
}

// The limits, the initial stocks and the migrations are dealt with before showScene(), because the
// next scene is built right there, as its argument, and may already read the game's state.
bool LoadScene::completeLoading(Task&) {
    setLoadingText(_("Завершение загрузки"));
    Game& game = Game::getInstance();
    billing_init();
    game.getLimits().init(&ConfigManager::getInstance().require<ConfLimits>("@config/limits"));
    initialState();
    game.onSave();
    migrate_apply();
    game.calculateWinAndFail();
    showScene(_nextScene ? _nextScene() : MainMenuScene::create(), kSceneFadeSeconds);
    game.billingTime(0);
    game.getDailyQuestsManager().createNewIfNeed();
    game.removeNotifications();
    KAVREL_INFO("Loading is complete");
    return true;
}

// Runs at each start-up; the test for a new player is not made here. A derived scene can override
// it to begin with other stocks.
void LoadScene::initialState() {
    Game::getInstance().initialReward("@config/initial");
}

// Only the task is used, and it must not be null. The login is set before finish(), so that
// whatever follows the task finds it in place.
void LoadScene::onLoginComplete(LoadScene*, Task* task) {
    DataLogin login;
    login.ext_id = "0";
    Game::getInstance().setLogin(login);
    task->finish();
}

}  // namespace game
