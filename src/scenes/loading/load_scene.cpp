/*
 * Shows the splash and polls the start-up tasks on every frame. initScene() only queues them, and
 * one of them later calls build_preloader_screen(). Until then the loading text and the stencil
 * are null, and the methods that use them do nothing. The same frame update moves the bar and
 * keeps the sign-in wait running.
 */
#include "scenes/loading/load_scene.h"

#include <algorithm>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "engine/render/clipping_node.h"
#include "host/host.h"
#include "host/settings.h"
#include "kavrel/log.h"
#include "resources/localization.h"
#include "scenes/loading/sign_in.h"

namespace game {

using engine::Label;
using engine::Node;

namespace {

constexpr const char* kStatusFont = "assets/assets/system/fonts/Main.ttf";
constexpr float kStatusFontSize = 24;
constexpr int kStatusZOrder = 100;
/// In lengths of the bar per second.
constexpr float kFastestProgress = 0.5f;
constexpr engine::RgbaF kStencilColor{0, 1, 0, 1};

// A part of another type counts as missing too, since the cast gives null. Either way the error is
// logged and the caller gets null.
template <class N = Node>
N* expectPart(EntityNode& splash, const char* name) {
    auto* part = dynamic_cast<N*>(splash.findChildByName(name));
    if (!part) KAVREL_ERROR("The splash has no %s", name);
    return part;
}

// The splash is built before the catalogue is loaded.
const char* splashNotice() {
    const bool russian = LocalizationManager::getInstance().getLocale() == Language::Russian;
    return russian ? settings::kSplashNoticeRussian : settings::kSplashNotice;
}

}  // namespace

LoadScene::~LoadScene() {
    // The manager may be gone already when the scene is destroyed, and then there is nothing to
    // unload.
    if (auto* assets = runtime::Singleton<AssetManager>::peek()) assets->unloadAssetLibs({kSplashLibrary});
}

bool LoadScene::initScene() {
    Host::analytics().logScreen("Loading Scene");
    Host::analytics().dispatchHits();
    addStatusLabel();
    queueTasks();
    return true;
}

void LoadScene::addStatusLabel() {
    _statusLabel = Label::create({kStatusFont, kStatusFontSize}, "...");
    if (!_statusLabel) return;
    _statusLabel->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    _statusLabel->setHorizontalAlignment(engine::TextHAlignment::Center);
    _statusLabel->setVisible(false);
    addChild(_statusLabel, kStatusZOrder);
}

void LoadScene::build_preloader_screen(Task& task) {
    // Finished before anything is built, so that a splash that cannot be created does not hold up
    // the loading.
    task.finish();
    EntityNode* splash = AssetFactory::create(kSplashLibrary, "Screensaver_en");
    if (!splash) return;

    const engine::Size screen = getContentSize();
    // Centres a splash that hangs down from its origin: on a screen 800 high, one of 600 is put at
    // 700 and reaches down to 100.
    splash->setPosition(0, (screen.height + NodeUtils::getBoundingBoxWithChilds(splash).size.height) / 2);
    NodeUtils::stretch(expectPart(*splash, "bg"), screen);
    _loadingText = expectPart<Label>(*splash, "txt_loading");
    if (auto* notice = expectPart<Label>(*splash, "txt_copyright")) notice->setString(splashNotice());
    addProgressBar(*splash);
    addChild(splash);
}

// The bar is whole from the start, and a stencil that grows from its left edge reveals it.
void LoadScene::addProgressBar(EntityNode& splash) {
    Node* placeholder = expectPart(splash, "progress_bar");
    if (!placeholder) return;
    // Measured before the placeholder leaves the splash, because the bar takes over its exact
    // place.
    const engine::Rect box = NodeUtils::getBoundingBoxWithChilds(placeholder);
    placeholder->removeFromParent();

    // The shape hangs below its origin, and the clip's origin is the box's upper left corner. For
    // a box at (50, 20) of 300 by 40 the clip stands at (50, 60), and the stencil covers the
    // heights from 20 to 60.
    _progressStencil = AssetFactory::createDbgShape({{0, -box.size.height}, box.size}, kStencilColor, true);
    _progressStencil->setScaleX(0);
    auto* clip = engine::make<engine::ClippingNode>(_progressStencil);
    clip->setPosition(box.origin + engine::Vec2{0, box.size.height});
    clip->addChild(AssetFactory::create(kSplashLibrary, "ProgressBar"));
    splash.addChild(clip);
}

void LoadScene::setLoadingText(const char* text) {
    if (_loadingText) _loadingText->setString(text);
}

void LoadScene::update(float seconds) {
    _tasks.update();
    // The current task is asked for its name only while one is left.
    if (_statusLabel && _tasks.countCompleteTasks() < _tasks.countAllTasks()) {
        _statusLabel->setString(_tasks.getCurrentTaskName());
    }
    updateProgress(seconds);
    // The sign-in task ends only through this call, be it by a sign-in or by the time limit.
    update_sign_in_wait(seconds);
}

// Tasks and libraries weigh the same. With 5 of 11 tasks done and 3 of 9 libraries loaded, the
// target is 8 / 20 = 0.4. The bar stays empty until the number of libraries is known.
void LoadScene::updateProgress(float seconds) {
    if (!_progressStencil || _librariesTotal <= 0) return;
    const float target = (static_cast<float>(_tasks.countCompleteTasks()) + _librariesLoaded) /
                         (static_cast<float>(_tasks.countAllTasks()) + _librariesTotal);
    // The bar glides to its target instead of jumping: a frame of 0.1 seconds adds at most 0.05.
    _shownProgress = std::min(target, _shownProgress + seconds * kFastestProgress);
    _progressStencil->setScaleX(_shownProgress);
}

}  // namespace game
