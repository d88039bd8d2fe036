/*
 * Connects the activity's answers with callbacks of the game. The sign-in answer is posted to the
 * main thread, where a frame update matches it with the stored callback or gives up after the time
 * limit, so that state needs no lock. The two later steps store their callbacks under a mutex,
 * then call Java, and the answers run them on the reporting thread.
 */
#include "scenes/loading/sign_in.h"

#include <mutex>
#include <utility>

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/log.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"

namespace game {
namespace {

using Callback = std::function<void()>;

constexpr float kLongestWaitSeconds = 30;

/// Main thread only.
struct SignInWait {
    bool signedIn = false;
    bool waiting = false;
    float waited = 0;
    Callback cbGoogleSignIn;
};

/// A callback that one thread stores and another runs.
class SharedCallback {
public:
    void set(Callback callback) {
        const std::lock_guard lock(_mutex);
        _callback = std::move(callback);
    }

    void runIfSet() {
        std::unique_lock lock(_mutex);
        // Copied under the lock but run outside it, so that a callback may itself call set()
        // without a deadlock. It also stays stored, so a second report runs it again.
        const Callback callback = _callback;
        lock.unlock();
        if (callback) callback();
    }

private:
    std::mutex _mutex;
    Callback _callback;
};

struct LaterSteps {
    SharedCallback cbAmazonSync;
    SharedCallback cbTask;
    SharedCallback cbStep;
};

SignInWait& signInWait() {
    return runtime::Singleton<SignInWait>::get();
}

LaterSteps& laterSteps() {
    return runtime::Singleton<LaterSteps>::get();
}

}  // namespace

void google_signin(Callback callback) {
    signInWait().cbGoogleSignIn = std::move(callback);
}

void start_sign_in_wait() {
    signInWait().waiting = true;
}

void update_sign_in_wait(float seconds) {
    SignInWait& wait = signInWait();
    if (wait.waiting) wait.waited += seconds;
    // A sign-in without a callback keeps waiting for one, while running out of time ends the wait
    // in either case.
    if ((wait.signedIn && wait.cbGoogleSignIn) || wait.waited > kLongestWaitSeconds) {
        // The whole state is reset before the callback runs, so it runs once and may itself begin
        // a new wait.
        if (const Callback callback = std::exchange(wait, {}).cbGoogleSignIn) callback();
    }
}

void prepare_state(Callback task, Callback step) {
    // Both callbacks are stored before Java is called, since the answer may arrive on another
    // thread before the call returns.
    laterSteps().cbTask.set(std::move(task));
    laterSteps().cbStep.set(std::move(step));
    Host::callJava(java::kPrepareState);
}

void sync_amazon(Callback callback) {
    laterSteps().cbAmazonSync.set(std::move(callback));
    Host::callJava(java::kSyncAmazon);
}

void native::onGoogleLogin() {
    runtime::postToMainThread([] {
        signInWait().signedIn = true;
        KAVREL_TRACE("Glintrove: sign in ok");
    });
}

void native::onPrepareStateEnded() {
    laterSteps().cbTask.runIfSet();
    laterSteps().cbStep.runIfSet();
}

void native::onAmazonSyncEndedEnded() {
    laterSteps().cbAmazonSync.runIfSet();
}

}  // namespace game
