/*
 * Answers questions about the device by putting them to the Java side afresh on each call; the
 * reply is passed on as it comes, with nothing cached here.
 */
#include "services/device.h"

#include "host/host.h"
#include "host/java_methods.h"

namespace game {

bool os_is_connected() {
    return Host::askJava<bool>(java::kIsConnected);
}

std::string os_get_device_name() {
    return Host::askJava<std::string>(java::kGetDeviceName);
}

std::string os_get_version() {
    return Host::askJava<std::string>(java::kGetOsVersion);
}

std::string os_external_dir() {
    return Host::askJava<std::string>(java::kGetExternalDir);
}

std::string os_cache_dir() {
    return Host::askJava<std::string>(java::kGetCacheDir);
}

}  // namespace game
