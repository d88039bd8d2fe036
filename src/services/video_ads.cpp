/*
 * Shows rewarded videos from Unity, through the Java side, or from Vungle, through the host's
 * video plugin. The mediator picks a network that has a video ready; that helper stores the two
 * callbacks in the shared PendingVideos and starts the show. The networks' answers come back
 * later, move to the main thread and empty their slot as they run it.
 */
#include "services/video_ads.h"

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/log.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "services/firebase_helper.h"
#include "services/native_entry_points.h"
#include "services/run_once.h"

namespace game {
namespace {

constexpr uint32_t kSourceUnity = 2;

// The u_ slots are Unity's and the v_ slots Vungle's, so an answer from one network cannot run the
// other's callbacks.
struct PendingVideos {
    VideoCallback u_callback;
    VideoCallback u_start;
    VideoCallback v_callback;
    VideoCallback v_start;
};

PendingVideos& pending() {
    return runtime::Singleton<PendingVideos>::get();
}

class mVListener : public VideoListener {
    void onVungleStarted() override {
        runtime::runOnMainThread([] { runOnce(pending().v_start); });
    }

    void onVungleAdReward(const std::string&) override {
        runtime::postToMainThread([] { runOnce(pending().v_callback); });
    }
};

}  // namespace

void VideoAdsMediator::init() {
    UnityAdsHelper::init();
    VungleHelper::init();
}

bool VideoAdsMediator::isCached() {
    return UnityAdsHelper::isCached() || VungleHelper::isCached();
}

void VideoAdsMediator::showRewarded(VideoCallback reward, VideoCallback start) {
    const bool unityReady = UnityAdsHelper::isCached();
    const bool vungleReady = VungleHelper::isCached();
    // The configured source matters only when both are ready: 2 then picks Unity, and any other
    // value picks Vungle.
    if (unityReady && (!vungleReady || FirebaseHelper::getIVideoSource() == kSourceUnity)) {
        UnityAdsHelper::showRewarded(std::move(reward), std::move(start));
    } else if (vungleReady) {
        VungleHelper::showRewarded(std::move(reward), std::move(start));
    }
}

bool UnityAdsHelper::isCached() {
    return Host::askJava<bool>(java::kIsUnityCached);
}

void UnityAdsHelper::showRewarded(VideoCallback reward, VideoCallback start) {
    // Filled before the show starts, so that its answers find them. This also replaces callbacks
    // left from an earlier show that never brought its reward.
    pending().u_callback = std::move(reward);
    pending().u_start = std::move(start);
    Host::callJava(java::kShowRewardedVideo);
    KAVREL_TRACE("Unity ads: show rewarded");
}

void native::startUnityVideo() {
    runtime::runOnMainThread([] { runOnce(pending().u_start); });
}

void native::giveUnityReward() {
    runtime::postToMainThread([] { runOnce(pending().u_callback); });
}

void VungleHelper::init() {
    // Static, because the plugin is given only a pointer and calls it long after init has
    // returned.
    static mVListener listener;
    Host::video().init();
    Host::video().setListener(&listener);
    Host::video().setDebug(false);
}

bool VungleHelper::isCached() {
    return Host::video().isCacheAvailable();
}

void VungleHelper::showRewarded(VideoCallback reward, VideoCallback start) {
    pending().v_callback = std::move(reward);
    pending().v_start = std::move(start);
    KAVREL_TRACE("Vungle: show rewarded");
    Host::video().show(settings::kVideoPlacement);
}

}  // namespace game
