// The values that the operator sets remotely. Until a document has been read, the bundle's defaults answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/economy/limits.h"
#include "records/economy/remote_config.h"

namespace game {

/// Main thread only, except for the two setters.
class FirebaseHelper {
public:
    static void init() {}

    /// Asks the Java side for the document. `done` runs once, when a document arrives, readable or not.
    static void fetchRemoteConfigValues(std::function<void()> done);
    static void setJsonConfig(const std::string& json);
    static void setUserId(const std::string& id);

    /// The user id and a document have arrived, and the remote events are still to be handled.
    static bool isReady();
    static void setEventsProcessed();

    static std::string getUserId();
    /// Seconds for one life to come back.
    static uint32_t getLifeRestoreTime();
    /// Which video network plays when both could.
    static uint32_t getIVideoSource();
    /// The limit that rations the videos for extra moves. Its `arg` is left for the caller, who counts by level.
    static LimitId getVideoTimeoutLimit();
    static std::vector<uint32_t> getSkippableLevelIds();
    static std::vector<ConfFirebaseEvent> getEvents();
    static std::vector<ConfAction> getActionValues();
    static uint32_t getInitialStockMultiplier();
};

}  // namespace game
