// The outside world as the game sees it. Whoever runs the game keeps a Host alive for as long as it runs.
#pragma once

#include <utility>
#include <variant>

#include "host/attribution_sdk.h"
#include "host/facebook_plugin.h"
#include "host/java_bridge.h"
#include "host/plugin_kit.h"
#include "host/purchase_plugin.h"

namespace game {

/// Main thread only. A service that the host leaves out, like every service without a host, is absent: it can be
/// called, and gives empty answers.
class Host {
public:
    /// Borrowed for the life of the Host.
    struct Services {
        JavaBridge* java = nullptr;
        PluginKit* kit = nullptr;
        PurchasePlugin* purchases = nullptr;
        FacebookPlugin* facebook = nullptr;
        AnalyticsPlugin* analytics = nullptr;
        VideoPlugin* video = nullptr;
        ReviewPlugin* review = nullptr;
        AttributionSdk* attribution = nullptr;
    };

    explicit Host(const Services& services);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static PluginKit& kit();
    static PurchasePlugin& purchases();
    static FacebookPlugin& facebook();
    static AnalyticsPlugin& analytics();
    static VideoPlugin& video();
    static ReviewPlugin& review();
    static AttributionSdk& attribution();

    static JavaValue callJava(const JavaMethod& method, const JavaArguments& arguments = {});

    /// The method's answer; false, 0 or the empty text when the method is missing.
    template <class Answer>
    static Answer askJava(const JavaMethod& method, const JavaArguments& arguments = {}) {
        JavaValue value = callJava(method, arguments);
        Answer* answer = std::get_if<Answer>(&value);
        return answer ? std::move(*answer) : Answer{};
    }

private:
    const Services _services;
};

}  // namespace game
