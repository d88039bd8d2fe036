// Stands in for the app's Java side: sign-in, a cloud that is one file, remote values from "remote.json", a video
// network, and analytics and notifications that go to the event log. It has no billing class.
#pragma once

#include <functional>
#include <string>

#include "desktop/folders.h"
#include "desktop/stand_ins/event_log.h"
#include "desktop/stand_ins/replies.h"
#include "host/java_bridge.h"

namespace game {

/// The native entry points of the sign-in wait. One that is left empty is not called.
struct SignInEntryPoints {
    std::function<void()> onGoogleLogin;
    std::function<void()> onPrepareStateEnded;
    std::function<void()> onAmazonSyncEndedEnded;
};

class LocalActivity : public JavaBridge {
public:
    LocalActivity(Folders folders, SignInEntryPoints signIn, Replies& replies, const EventLog& log);

    /// Tells the game what an activity tells it unasked.
    void start();

    JavaValue call(const JavaMethod& method, const JavaArguments& arguments) override;

    bool online = true;
    bool videoReady = true;

private:
    JavaValue query(const JavaMethod& method) const;
    void perform(const JavaMethod& method, const JavaArguments& arguments);

    void reportSignInStep(const std::function<void()>& entryPoint);
    /// Answers with the file's bytes, or with none if it is missing or the request fails.
    void answerWithFile(Request request, const std::string& path, std::function<void(const std::string&)> entryPoint);
    void saveToCloud() const;
    std::string cloudPath() const { return _folders.data + "cloud.mp"; }
    std::string keptUserId() const;

    Folders _folders;
    SignInEntryPoints _signIn;
    Replies& _replies;
    const EventLog& _log;
};

}  // namespace game
