// The outside world on a desktop: small local stand-ins for the Java side and the kit, which send nothing anywhere.
#pragma once

#include "desktop/folders.h"
#include "desktop/stand_ins/event_log.h"
#include "desktop/stand_ins/local_activity.h"
#include "desktop/stand_ins/local_plugins.h"
#include "desktop/stand_ins/local_store.h"
#include "desktop/stand_ins/replies.h"
#include "host/host.h"

namespace game {

/// Serves one run of the game: it is made before the launch, and destroyed after the last save.
class LocalHost {
public:
    /// Sets the writable directory, and reports the storage directory, the user id and the sign-in.
    explicit LocalHost(const Folders& folders, SignInEntryPoints signIn = {}, Scripts scripts = {});

    // For tests.
    Script& script(Request request) { return _replies.script(request); }
    void setOnline(bool online) { _activity.online = online; }
    void setVideosReady(bool ready) { _activity.videoReady = _video.ready = ready; }

private:
    Replies _replies;
    EventLog _log;
    LocalActivity _activity;
    LocalStore _store;
    LocalFacebook _facebook;
    LocalVideo _video;
    LocalAnalytics _analytics;
    Host _host;
};

}  // namespace game
