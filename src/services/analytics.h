// The game's events, for the analytics and attribution services. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class Analytics {
public:
    /// Sends the event to the Java side and to the kit's analytics plug-in.
    static void logFlurryEvent(const std::string& event, const std::string& first, const std::string& second);
    static void logRevenue(float) {}

    /// The name of a configuration without its "@"; empty for an id that analytics has no name for.
    static std::string id2str(uint32_t id);
};

/// Nothing in the game calls it.
class AdjustHandler {
public:
    static void init();
    static void trackRevenue(float amount, const std::string& currency);
    static void onPause();
    static void onResume();
};

}  // namespace game
