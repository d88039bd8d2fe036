/*
 * Routes the static accessors to the services of the connected Host. The newest Host becomes the
 * connected one, and its own copy of the pointers is what the accessors read. A service left null,
 * or asked for without a Host, is answered by a shared instance of its base class.
 */
#include "host/host.h"

#include "runtime/singleton.h"

namespace game {
namespace {

const Host::Services* connected = nullptr;

template <class Service>
Service& service(Service* Host::Services::*member) {
    Service* given = connected ? connected->*member : nullptr;
    return given ? *given : runtime::Singleton<Service>::get();
}

}  // namespace

Host::Host(const Services& services) : _services(services) {
    connected = &_services;
}

Host::~Host() {
    // A Host created later may have taken over, and must stay connected when this one goes.
    if (connected == &_services) connected = nullptr;
}

PluginKit& Host::kit() {
    return service(&Services::kit);
}

PurchasePlugin& Host::purchases() {
    return service(&Services::purchases);
}

FacebookPlugin& Host::facebook() {
    return service(&Services::facebook);
}

AnalyticsPlugin& Host::analytics() {
    return service(&Services::analytics);
}

VideoPlugin& Host::video() {
    return service(&Services::video);
}

ReviewPlugin& Host::review() {
    return service(&Services::review);
}

AttributionSdk& Host::attribution() {
    return service(&Services::attribution);
}

JavaValue Host::callJava(const JavaMethod& method, const JavaArguments& arguments) {
    return service(&Services::java).call(method, arguments);
}

}  // namespace game
