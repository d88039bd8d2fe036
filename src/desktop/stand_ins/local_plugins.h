// Stand-ins for the kit's social network, video network and analytics.
#pragma once

#include <string>

#include "desktop/stand_ins/event_log.h"
#include "desktop/stand_ins/replies.h"
#include "host/facebook_plugin.h"
#include "host/plugin_kit.h"

namespace game {

/// A login lasts until the game ends, and a share is a line in the event log.
class LocalFacebook : public FacebookPlugin {
public:
    LocalFacebook(Replies& replies, const EventLog& log) : _replies(replies), _log(log) {}

    bool isLoggedIn() override { return _loggedIn; }
    void login() override;
    void logout() override { _loggedIn = false; }
    void requestPublishPermission(const std::string& permission) override;
    void share(const FBShareInfo& info) override;

private:
    Replies& _replies;
    const EventLog& _log;
    bool _loggedIn = false;
};

class LocalVideo : public VideoPlugin {
public:
    explicit LocalVideo(Replies& replies) : _replies(replies) {}

    bool isCacheAvailable() override { return ready; }
    void show(const std::string& placement) override;

    bool ready = true;

private:
    Replies& _replies;
};

/// Logs the screens only: each event also goes to the Java side, whose stand-in logs it.
class LocalAnalytics : public AnalyticsPlugin {
public:
    explicit LocalAnalytics(const EventLog& log) : _log(log) {}

    void logScreen(const std::string& name) override { _log.append({"screen", name}); }

private:
    const EventLog& _log;
};

}  // namespace game
