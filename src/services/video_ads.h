// Rewarded videos, from whichever of two networks has one. Main thread only, and so are the callbacks.
#pragma once

#include <functional>

namespace game {

/// `start` runs when the video begins and `reward` when it has been watched to its end; each at most once a show.
using VideoCallback = std::function<void()>;

class VideoAdsMediator {
public:
    static void init();
    static bool isCached();
    /// Does nothing when neither network has a video.
    static void showRewarded(VideoCallback reward, VideoCallback start);
};

/// The network that is reached through the Java side.
class UnityAdsHelper {
public:
    static void init() {}
    static bool isCached();
    static void showRewarded(VideoCallback reward, VideoCallback start);
};

/// The network that is reached through the kit.
class VungleHelper {
public:
    static void init();
    static bool isCached();
    static void showRewarded(VideoCallback reward, VideoCallback start);
};

}  // namespace game
