/*
 * Turns the asset manager's asynchronous loading into a call that waits.
 */
#include "support/display/libraries.h"

#include <memory>

#include "display/assets/asset_manager.h"
#include "support/runtime/threads.h"

namespace support {

void loadLibraries(const std::vector<std::string>& names) {
    // Shared with the callback, so the flag lives as long as either needs it.
    const auto done = std::make_shared<bool>(false);
    game::AssetManager::getInstance().asyncLoadAssetLibs(names, [done] { *done = true; });
    runMainThreadUntil([done] { return *done; });
}

}  // namespace support
