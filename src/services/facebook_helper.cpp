/*
 * Runs login, logout and sharing through the host's Facebook plugin, with one shared slot for the
 * waiting callback. A login takes two answers: a successful onLogin asks for the publish
 * permission, and onPermission then completes it. The listener's answers move to the main thread
 * before the slot is read.
 */
#include "services/facebook_helper.h"

#include "host/host.h"
#include "host/settings.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "services/device.h"
#include "services/run_once.h"

namespace game {
namespace {

struct PendingOperation {
    FacebookHelper::Callback last_callback;
    bool isShare = false;
};

PendingOperation& pending() {
    return runtime::Singleton<PendingOperation>::get();
}

// A login's answer that is repeated while the share waits must not pass for the share's own, which is paid for.
bool awaitsLogin() {
    return pending().last_callback && !pending().isShare;
}

// The slot is read when the task runs, not when the answer arrives; if it is empty by then, the
// result is dropped.
void finish(FBError result) {
    runtime::runOnMainThread([result] { runOnce(pending().last_callback, result); });
}

// False when there is no network, which the callback has then been told.
bool checkConnection(FacebookHelper::Callback& callback) {
    // Callers check before they fill the slot, so an operation that cannot start does not push out
    // one that waits.
    if (os_is_connected()) return true;
    runOnce(callback, FBError::NoConnection);
    return false;
}

class mFBListener : public FacebookListener {
    void onLogin(bool ok, const std::string&) override {
        runtime::runOnMainThread([ok] {
            if (!awaitsLogin()) return;
            if (ok) {
                Host::facebook().requestPublishPermission(settings::kPublishPermission);
            } else {
                finish(FBError::Failed);
            }
        });
    }

    // The flag is not looked at: a login that has come this far ends with Ok either way.
    void onPermission(bool, const std::string&) override {
        runtime::runOnMainThread([] {
            if (awaitsLogin()) finish(FBError::Ok);
        });
    }

    void onSharedSuccess(const std::string&) override { finish(FBError::Ok); }
    void onSharedFailed(const std::string&) override { finish(FBError::Failed); }
    void onSharedCancel() override { finish(FBError::Cancelled); }
};

}  // namespace

void FacebookHelper::init() {
    static mFBListener listener;
    Host::facebook().init();
    Host::facebook().setListener(&listener);
}

bool FacebookHelper::isConnected() {
    return Host::facebook().isLoggedIn();
}

void FacebookHelper::login(Callback callback) {
    if (!checkConnection(callback)) return;
    pending() = {std::move(callback)};
    Host::facebook().login();
}

void FacebookHelper::logout(Callback callback) {
    if (!checkConnection(callback)) return;
    pending() = {std::move(callback)};
    Host::facebook().logout();
}

void FacebookHelper::share(const FBShareInfo& info, Callback callback, bool loginFirst) {
    if (!checkConnection(callback)) return;
    if (isConnected()) {
        pending() = {.last_callback = std::move(callback), .isShare = true};
        Host::facebook().share(info);
    } else if (loginFirst) {
        // Copies the post and the callback, since the login may end long after this call has
        // returned. The false keeps the second attempt from asking for a login again: if the
        // player is still logged out, it ends with Failed.
        login([info, callback](FBError result) {
            if (result == FBError::Ok) share(info, callback, false);
        });
    } else {
        runOnce(callback, FBError::Failed);
    }
}

}  // namespace game
