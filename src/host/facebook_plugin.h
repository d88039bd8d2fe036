// The kit's plug-in for logging in and sharing.
#pragma once

#include <string>
#include <vector>

#include "host/plugin_kit.h"

namespace game {

enum class FBShareType { None = 0, Link = 1, Photo = 2 };

struct FBShareInfo {
    FBShareType type = FBShareType::None;
    std::string link;
    std::string title;
    std::string text;
    std::string image;
};

struct FBUser {
    std::string id;
    std::string name;
};

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
    virtual void onPermission(bool /*granted*/, const std::string& /*message*/) {}
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onRequestInvitableFriends(const std::vector<FBUser>&) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onGetUserInfo(const FBUser&) {}
};

/// By itself, a network that nobody can log in to.
class FacebookPlugin : public Plugin<FacebookListener> {
public:
    virtual bool isLoggedIn() { return false; }
    virtual void login() {
        if (getListener()) getListener()->onLogin(false, "There is no social network");
    }
    virtual void logout() {}
    virtual void requestPublishPermission(const std::string& /*permission*/) {}
    /// Ends in success, failure or cancel.
    virtual void share(const FBShareInfo&) {}
};

}  // namespace game
