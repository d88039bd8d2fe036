/*
 * Keeps the remote configuration and the user id that the Java side delivers, and serves the
 * getters from them. A fetch goes out through callJava; the document comes back through
 * native::setJsonConfig, is stored on the main thread, and then the waiting callback runs. The
 * configuration getters read through inForce, which takes the remote document first, then the
 * bundle's defaults, then zeros.
 */
#include "services/firebase_helper.h"

#include <optional>

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/log.h"
#include "resources/config_manager.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "services/native_entry_points.h"
#include "services/remote_document.h"
#include "services/run_once.h"

namespace game {
namespace {

constexpr char kDefaultsName[] = "@config/firebase_default";

struct RemoteValues {
    // Since the events were last handled. Each counts once: a user id reported twice is no document.
    bool userIdArrived = false;
    // Set by an unreadable document too, so isReady does not wait for a good one.
    bool documentArrived = false;
    std::string userId;
    std::optional<ConfFirebase> remote;
    std::function<void()> rc_callback;
    bool missingDefaultsLogged = false;
};

RemoteValues& values() {
    return runtime::Singleton<RemoteValues>::get();
}

// The reference may point into the shared record, which the next readable document overwrites, so
// it must not be kept. The getters copy out of it.
const ConfFirebase& inForce() {
    if (values().remote) return *values().remote;
    if (const auto* defaults = ConfigManager::getInstance().find<ConfFirebase>(kDefaultsName)) return *defaults;

    // The currency bar asks every frame.
    if (!std::exchange(values().missingDefaultsLogged, true)) KAVREL_ERROR("No configuration '%s'", kDefaultsName);
    static const ConfFirebase kZeros;
    return kZeros;
}

}  // namespace

void FirebaseHelper::fetchRemoteConfigValues(std::function<void()> done) {
    values().rc_callback = std::move(done);
    Host::callJava(java::kFetchRemoteConfig);
    KAVREL_TRACE("fetching values");
}

void FirebaseHelper::setJsonConfig(const std::string& json) {
    // The text is parsed in the capture, on the caller's thread, and only the result crosses over.
    // An unreadable document leaves the earlier values in force. The callback comes last, so it
    // already sees the new values.
    runtime::postToMainThread([record = readRemoteDocument(json)] {
        if (record) values().remote = record;
        values().documentArrived = true;
        runOnce(values().rc_callback);
    });
    KAVREL_TRACE("remote JSON loaded");
}

void FirebaseHelper::setUserId(const std::string& id) {
    runtime::runOnMainThread([id] {
        values().userId = id;
        values().userIdArrived = true;
    });
}

bool FirebaseHelper::isReady() {
    return values().userIdArrived && values().documentArrived;
}

// Lowers only the two flags; the id and the values stay in use. isReady turns true again after
// both have arrived anew.
void FirebaseHelper::setEventsProcessed() {
    values().userIdArrived = false;
    values().documentArrived = false;
}

std::string FirebaseHelper::getUserId() {
    return values().userId;
}

uint32_t FirebaseHelper::getLifeRestoreTime() {
    return inForce().regeneration_life_timeout;
}

uint32_t FirebaseHelper::getIVideoSource() {
    return inForce().insentivized_ad_source;
}

LimitId FirebaseHelper::getVideoTimeoutLimit() {
    constexpr LimitKind kKinds[] = {LimitKind::MovesVideo0, LimitKind::MovesVideo1, LimitKind::MovesVideo2,
                                    LimitKind::MovesVideo3, LimitKind::MovesVideo4};
    const uint32_t choice = inForce().insentivized_ad_timeout;
    // Choices 0 to 4 pick their own entry, so 3 gives MovesVideo3; a larger number from the
    // document, such as 5, falls back to MovesVideo2 instead of reading past the table.
    return {choice < std::size(kKinds) ? kKinds[choice] : LimitKind::MovesVideo2};
}

std::vector<uint32_t> FirebaseHelper::getSkippableLevelIds() {
    return inForce().skippable_levels;
}

std::vector<ConfFirebaseEvent> FirebaseHelper::getEvents() {
    return inForce().events;
}

std::vector<ConfAction> FirebaseHelper::getActionValues() {
    return inForce().action;
}

uint32_t FirebaseHelper::getInitialStockMultiplier() {
    return inForce().boosters_at_start;
}

void native::setJsonConfig(const std::string& json) {
    KAVREL_TRACE("json config: %s", json.c_str());
    FirebaseHelper::setJsonConfig(json);
}

void native::setUserId(const std::string& id) {
    KAVREL_TRACE("user id: %s", id.c_str());
    FirebaseHelper::setUserId(id);
}

}  // namespace game
