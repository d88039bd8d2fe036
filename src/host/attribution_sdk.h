// The service that attributes installs and revenue to campaigns. By itself it does nothing.
#pragma once

#include <string>

namespace game {

class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };

    virtual ~AttributionSdk() = default;

    virtual void start(const std::string& /*appToken*/, Environment) {}
    virtual void trackRevenue(const std::string& /*eventToken*/, float /*amount*/, const std::string& /*currency*/) {}
    virtual void onPause() {}
    virtual void onResume() {}
};

}  // namespace game
