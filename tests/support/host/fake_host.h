// A host that writes down what the game asks of it and never answers by itself: the test plays the outside world,
// through the plug-ins' listeners (`host.store.getListener()->onSuccess(...)`) and the native entry points.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "support/runtime/threads.h"

namespace support {

// Every fake below keeps a reference to this object, and the game's host is given the fakes'
// addresses, so a FakeHost has to stay where it was built. Commands are recorded, while plain
// questions are answered from public fields that the test sets and leave no line.
class FakeHost {
    using Text = const std::string&;

public:
    /// The calls so far that start with `prefix`, oldest first. Java methods read "logFlurryEvent(get gold, 5, me)",
    /// plug-ins "store.purchase(gold_1)".
    std::vector<std::string> calls(std::string_view prefix = {}) const;
    /// The analytics events so far that start with `prefix`, as "event, first, second".
    std::vector<std::string> events(std::string_view prefix = {}) const;
    // Only the lines go: the answers and the fields of the plug-ins stay as the test has set them.
    void forgetCalls() { _calls.clear(); }

    /// What the Java methods return, by name; any other method is missing.
    std::map<std::string, game::JavaValue> answers{{"isConnected", true}};

    // Adds the way back to the owner to a plug-in interface. The fakes inherit its constructor,
    // which is why each can be made from `*this`, and as nested types they may call the private
    // record.
    template <class Service>
    struct Recorded : Service {
        explicit Recorded(FakeHost& owner) : host(owner) {}
        FakeHost& host;
    };

    struct Java : Recorded<game::JavaBridge> {
        using Recorded::Recorded;
        // Records before it looks for an answer, so a call to a missing method is listed too.
        game::JavaValue call(const game::JavaMethod& method, const game::JavaArguments& arguments) override;
    } java{*this};

    struct Kit : Recorded<game::PluginKit> {
        using Recorded::Recorded;
        // Flags are written as words, as in "kit.init(k, s, shop, true)".
        void init(Text key, Text secret, Text shop, bool debug) override {
            host.record("kit.init", {key, secret, shop, debug});
        }
    } kit{*this};

    struct Store : Recorded<game::PurchasePlugin> {
        using Recorded::Recorded;
        void setDebug(bool on) override { host.record("store.setDebug", {on}); }
        void init() override { host.record("store.init"); }
        void refresh() override { host.record("store.refresh"); }
        void restore() override { host.record("store.restore"); }
        void purchase(Text name) override { host.record("store.purchase", {name}); }
        void consume(Text product) override { host.record("store.consume", {product}); }
        // Leaves no line, so a test that compares the whole list of calls need not count how often
        // the game asks.
        std::vector<game::Product> getProducts() override { return products; }

        // Empty until the test fills it; refresh is recorded but does not touch it.
        std::vector<game::Product> products;
    } store{*this};

    struct Facebook : Recorded<game::FacebookPlugin> {
        using Recorded::Recorded;
        void init() override { host.record("facebook.init"); }
        void login() override { host.record("facebook.login"); }
        void logout() override { host.record("facebook.logout"); }
        void requestPublishPermission(Text name) override { host.record("facebook.requestPermission", {name}); }
        // Only the title and the text get into the line; a test cannot see the other parts of the
        // share here.
        void share(const game::FBShareInfo& info) override { host.record("facebook.share", {info.title, info.text}); }
        bool isLoggedIn() override { return loggedIn; }

        // Neither login nor logout changes this. The test sets it when it plays the outcome of a
        // login.
        bool loggedIn = false;
    } facebook{*this};

    struct Analytics : Recorded<game::AnalyticsPlugin> {
        using Recorded::Recorded;
        void init() override { host.record("analytics.init"); }
        void startSession() override { host.record("analytics.startSession"); }
        void logScreen(Text name) override { host.record("analytics.logScreen", {name}); }
        // All four arguments are kept in order, the number in decimal: "analytics.logEvent(a, b,
        // c, 5)".
        void logEvent(Text category, Text action, Text label, int32_t value) override {
            host.record("analytics.logEvent", {category, action, label, value});
        }
        void dispatchHits() override { host.record("analytics.dispatchHits"); }
    } analytics{*this};

    struct Video : Recorded<game::VideoPlugin> {
        using Recorded::Recorded;
        void init() override { host.record("video.init"); }
        void show(Text placement) override { host.record("video.show", {placement}); }
        bool isCacheAvailable() override { return cached; }

        // Set by the test; show is recorded whether or not a video is cached.
        bool cached = false;
    } video{*this};

    struct Review : Recorded<game::ReviewPlugin> {
        using Recorded::Recorded;
        void init() override { host.record("review.init"); }
        void show(bool forced) override { host.record("review.show", {forced}); }
    } review{*this};

    struct Attribution : Recorded<game::AttributionSdk> {
        using Recorded::Recorded;
        // The environment is reduced to a flag: "true" for production and "false" for anything
        // else.
        void start(Text token, Environment environment) override {
            host.record("attribution.start", {token, environment == Environment::Production});
        }
        // The recorded values have no form for a float, so the amount goes in as text with six
        // decimals: 0.99 reads "0.990000".
        void trackRevenue(Text token, float amount, Text currency) override {
            host.record("attribution.trackRevenue", {token, std::to_string(amount), currency});
        }
        void onPause() override { host.record("attribution.onPause"); }
        void onResume() override { host.record("attribution.onResume"); }
    } attribution{*this};

private:
    // Without arguments the line still has its parentheses, as in "store.init()".
    void record(const std::string& name, const game::JavaArguments& arguments = {});

    std::vector<std::string> _calls;
    // Declared after the fakes, so that they are built before the host receives their addresses
    // and are destroyed only after it.
    game::Host _host{{&java, &kit, &store, &facebook, &analytics, &video, &review, &attribution}};
};

}  // namespace support
