/*
 * Plays the social and video networks by asking Replies for the outcome and sending the matching
 * listener call through it; without a listener a request does nothing.
 */
#include "desktop/stand_ins/local_plugins.h"

namespace game {

void LocalFacebook::login() {
    FacebookListener* listener = getListener();
    if (!listener) return;
    // The state changes at once, before the listener hears of it, and the reply carries its own
    // copy, so a logout in between does not alter the answer.
    _loggedIn = _replies.succeeds(Request::Login);
    _replies.send(Request::Login, [listener, ok = _loggedIn] { listener->onLogin(ok, ""); });
}

void LocalFacebook::requestPublishPermission(const std::string&) {
    FacebookListener* listener = getListener();
    // Permission is granted whatever the login's outcome, though the login's script still governs
    // the delivery.
    if (listener) _replies.send(Request::Login, [listener] { listener->onPermission(true, ""); });
}

void LocalFacebook::share(const FBShareInfo& info) {
    FacebookListener* listener = getListener();
    if (!listener) return;
    if (_replies.succeeds(Request::Share)) {
        // Logged when the share is requested, ahead of the reply.
        _log.append({"share", info.title, info.text, info.link});
        _replies.send(Request::Share, [listener] { listener->onSharedSuccess(""); });
    } else if (_replies.script(Request::Share).outcome == Outcome::Cancel) {
        _replies.send(Request::Share, [listener] { listener->onSharedCancel(); });
    } else {
        _replies.send(Request::Share, [listener] { listener->onSharedFailed("Declined"); });
    }
}

void LocalVideo::show(const std::string& placement) {
    VideoListener* listener = getListener();
    if (!listener) return;
    _replies.playVideo([listener] { listener->onVungleStarted(); },
                       [listener, placement] { listener->onVungleAdReward(placement); });
}

}  // namespace game
