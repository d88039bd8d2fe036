/*
 * Builds the configuration bundle paths for the current language through one shared helper, and
 * scrambles byte buffers by XOR.
 */
#include "resources/system.h"

#include <unistd.h>

#include "kavrel/text/fmt.h"
#include "resources/localization.h"
#include "runtime/files.h"

namespace game {
namespace {

File bundleOfCurrentLanguage(const std::string& base) {
    return File(fmt("%s.%s.js.lib", base.c_str(), LocalizationManager::getInstance().getLocaleShortString()));
}

}  // namespace

std::string System::getWritablePath(std::string_view /*name*/) {
    return runtime::writableDirectory();
}

File System::getDefaultConfigsPath() {
    return bundleOfCurrentLanguage("assets/configs/packed_bundle");
}

File System::getLevelPlayerConfigsPath() {
    char buffer[2048];
    // getcwd fails if the path does not fit the buffer; "." then takes its place.
    const std::string folder = getcwd(buffer, sizeof buffer) ? buffer : ".";
    return bundleOfCurrentLanguage(folder + "/../../../configs/packed_bundle");
}

void System::dataXor(unsigned char* data, size_t count) {
    static constexpr unsigned char kPattern[] = {0x5B, 0xC2, 0x17, 0x8E, 0x69, 0xF4, 0x3D, 0xA0};
    // The pattern starts afresh with each call, so data handled in pieces must be split at
    // multiples of eight bytes.
    for (size_t i = 0; i < count; ++i) data[i] ^= kPattern[i % sizeof kPattern];
}

}  // namespace game
