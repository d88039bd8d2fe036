/*
 * Carries out the game's steps at launch, on going to the background and on returning. Launch
 * connects the layers and starts the services before it opens a window and shows the loading
 * scene. The background step halts frames and sound before it saves, and the foreground step
 * starts both again.
 */
#include "scenes/app_delegate.h"

#include "display/effects/material_system.h"
#include "engine/app/platform.h"
#include "engine/director.h"
#include "host/host.h"
#include "host/settings.h"
#include "meta/game.h"
#include "resources/localization.h"
#include "scenes/level/game_board_host.h"
#include "scenes/scene_navigator.h"
#include "services/facebook_helper.h"
#include "services/notification_manager.h"
#include "services/video_ads.h"
#include "sound/sound_system.h"
#include "windows/display_presentation.h"

namespace game {

using engine::Director;

namespace {

constexpr engine::Size kDesignResolution{640, 960};
constexpr float kFrameSeconds = 1.f / 60;
constexpr const char* kViewName = "Morlavik";

/// Gives the lower layers what they need from this one.
void connectLayers() {
    Navigator::install<SceneNavigator>();
    Presentation::install<DisplayPresentation>();
    BoardHost::install(std::make_unique<GameBoardHost>());
}

void startServices() {
    Host::kit().init(settings::kKitApplicationKey, settings::kKitApplicationSecret, settings::kKitStoreName, false);
    Host::analytics().init();
    Host::analytics().startSession();
    FacebookHelper::init();
    VideoAdsMediator::init();
}

}  // namespace

// Game goes last, after the three managers.
AppDelegate::~AppDelegate() {
    ConfigManager::destroyInstance();
    SoundSystem::destroyInstance();
    MaterialSystem::destroyInstance();
    Game::destroyInstance();
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Comes first, so that the implementations are in place before any scene is made.
    connectLayers();
    startServices();

    Director& director = Director::getInstance();
    // A failure ends the launch after the services have started but before a scene exists.
    if (!director.getView() && !openWindow({kViewName})) return false;
    director.setDesignResolution(kDesignResolution);
    director.setAnimationInterval(kFrameSeconds);
    showScene(LoadScene::create(_firstScene), 0);

    // Follows LoadScene::create(), so code run by that call can't count on this init().
    LocalizationManager::getInstance().init(engine::deviceLanguage());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    SoundSystem::getInstance().suspend();
    // A mobile system may end a background process without another call, so the game is saved here
    // and not left to the destructor.
    Game::getInstance().save();
    Game::getInstance().sendNotifications();
    NotificationManager::getInstance().flush();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    SoundSystem::getInstance().resume();
    NotificationManager::getInstance().revert();
}

}  // namespace game
