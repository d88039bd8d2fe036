// Logging in to the social network and sharing a post. One operation waits at a time; a second replaces the first.
#pragma once

#include <cstdint>
#include <functional>

#include "host/facebook_plugin.h"

namespace game {

enum class FBError : int32_t { Ok = 0, Cancelled = 1, Failed = 2, NoConnection = 3 };

/// Main thread only, and so are the callbacks, each of which runs at most once.
class FacebookHelper {
public:
    using Callback = std::function<void(FBError)>;

    static void init();
    /// Whether a user is logged in.
    static bool isConnected();
    static void login(Callback callback);
    static void logout(Callback callback);
    /// With `loginFirst`, a player who is logged out is asked to log in; if that fails, `callback` is never called.
    static void share(const FBShareInfo& info, Callback callback, bool loginFirst);
};

}  // namespace game
