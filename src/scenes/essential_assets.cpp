/*
 * Checks a fixed list of files in order and returns the resolved path of the first one absent, so
 * further missing files go unreported until that one is in place.
 */
#include "scenes/essential_assets.h"

#include "runtime/files.h"

namespace game {
namespace {

/// One file of each kind.
constexpr const char* kEssentialAssets[] = {
    "assets/configs/packed_bundle.en.js.lib", "assets/configs/packed_bundle.ru.js.lib",
    "assets/assets/hud/screensaver.lib/data.js.lib", "assets/assets/system/fonts/Main.ttf", "i18n/en.mo"};

}  // namespace

std::optional<std::string> findMissingAsset() {
    for (const char* asset : kEssentialAssets) {
        if (!runtime::fileExists(asset)) return runtime::resolvePath(asset);
    }
    return std::nullopt;
}

}  // namespace game
