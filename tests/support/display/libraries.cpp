#include "support/display/libraries.h"

#include <gtest/gtest.h>

#include <memory>

#include "display/assets/asset_manager.h"
#include "runtime/main_thread.h"

namespace support {

void loadLibraries(const std::vector<std::string>& names) {
    const auto done = std::make_shared<bool>(false);
    game::AssetManager::getInstance().asyncLoadAssetLibs(names, [done] { *done = true; });
    while (!*done) {
        ASSERT_TRUE(runtime::waitForMainThreadTask(std::chrono::seconds(30))) << "The libraries never arrived";
        runtime::runMainThreadTasks();
    }
}

}  // namespace support
