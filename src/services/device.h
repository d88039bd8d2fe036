// What the Java side knows about the device. Without the Java method, the answer is false or empty.
#pragma once

#include <string>

namespace game {

bool os_is_connected();
std::string os_get_device_name();
std::string os_get_version();
/// The external storage directory.
std::string os_external_dir();
std::string os_cache_dir();

}  // namespace game
