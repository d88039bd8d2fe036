// The plug-in kit and its smaller plug-ins. Each class is, by itself, a plug-in that is absent and does nothing.
// The game calls a plug-in on the main thread; a plug-in may call its listener on any thread.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class PluginKit {
public:
    virtual ~PluginKit() = default;

    virtual void init(const std::string& /*key*/, const std::string& /*secret*/, const std::string& /*store*/,
                      bool /*debug*/) {}
};

/// What the plug-ins that answer have in common.
template <class Listener>
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void init() {}
    /// The listener is borrowed until it is replaced; null takes it back.
    void setListener(Listener* listener) { _listener = listener; }
    Listener* getListener() const { return _listener; }

private:
    Listener* _listener = nullptr;
};

class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    virtual void init() {}
    virtual void startSession() {}
    virtual void logScreen(const std::string& /*name*/) {}
    virtual void logEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                          int32_t /*value*/) {}
    virtual void dispatchHits() {}
};

class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void onVungleCacheAvailable() {}
    virtual void onVungleStarted() {}
    virtual void onVungleFinished() {}
    virtual void onVungleAdViewed(bool /*complete*/) {}
    /// The video was watched to its end.
    virtual void onVungleAdReward(const std::string& /*placement*/) {}
};

class VideoPlugin : public Plugin<VideoListener> {
public:
    virtual void setDebug(bool) {}
    virtual bool isCacheAvailable() { return false; }
    virtual void show(const std::string& /*placement*/) {}
};

class ReviewListener {
public:
    virtual ~ReviewListener() = default;

    virtual void onDisplayAlert() {}
    virtual void onDeclineToRate() {}
    virtual void onRate() {}
    virtual void onRemindLater() {}
};

/// Asks the player to rate the game. It answers on the main thread.
class ReviewPlugin : public Plugin<ReviewListener> {
public:
    virtual void show(bool /*forced*/) {}
};

}  // namespace game
