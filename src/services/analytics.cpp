/*
 * Hands analytics and attribution calls straight to the host's services and keeps no state of its
 * own.
 */
#include "services/analytics.h"

#include "host/host.h"
#include "host/java_methods.h"

namespace game {

// The plug-in also takes a number, for which 0 is sent. The hits are dispatched after each event
// instead of being left to gather.
void Analytics::logFlurryEvent(const std::string& event, const std::string& first, const std::string& second) {
    Host::callJava(java::kLogFlurryEvent, {event, first, second});
    Host::analytics().logEvent(event, first, second, 0);
    Host::analytics().dispatchHits();
}

void AdjustHandler::init() {
    Host::attribution().start(settings::kAdjustAppToken, AttributionSdk::Environment::Production);
}

void AdjustHandler::trackRevenue(float amount, const std::string& currency) {
    Host::attribution().trackRevenue(settings::kAdjustRevenueToken, amount, currency);
}

void AdjustHandler::onPause() {
    Host::attribution().onPause();
}

void AdjustHandler::onResume() {
    Host::attribution().onResume();
}

}  // namespace game
