#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "desktop/command_line.h"
#include "desktop/desktop_app.h"
#include "desktop/folder_claim.h"
#include "engine/app/main_loop.h"
#include "engine/director.h"
#include "host/settings.h"
#include "records/board/level.h"
#include "resources/config_manager.h"
#include "runtime/files.h"
#include "scenes/essential_assets.h"
#include "scenes/level/test_scene.h"

namespace {

using namespace game;

/// The assets lie beside the program in a build tree, and in the shared data folder once it is installed.
bool findAssets() {
    const std::string installed = runtime::programDirectory() + VOSKARIN_INSTALLED_ASSETS;
    std::error_code ignored;
    if (findMissingAsset() && std::filesystem::is_directory(installed, ignored)) runtime::setAssetRoot(installed);

    const auto missing = findMissingAsset();
    if (missing) std::fprintf(stderr, "voskarin: the game's assets are missing: there is no %s\n", missing->c_str());
    return !missing;
}

/// Level names are known only once the configuration is loaded; an unknown one then ends the game.
engine::Layer* makeDebugScene(const std::string& levelName, int& exitStatus) {
    if (const auto* level = ConfigManager::getInstance().find<ConfLevel>(levelName)) return TestScene::create(level);
    std::fprintf(stderr, "voskarin: --debug-level: there is no level %s\n", levelName.c_str());
    exitStatus = EXIT_FAILURE;
    engine::Director::getInstance().end();
    return engine::make<engine::Layer>();
}

/// Before the game's host starts and reports itself, so that without a display the error is all the program says.
bool openWindow(const Options& options) {
    const engine::WindowOptions window{settings::kGameTitle, options.windowSize, runtime::resolvePath("icon.png")};
    std::unique_ptr<engine::View> view = engine::createWindow(window, AppDelegate::kGlAttributes);
    if (!view) return false;
    engine::Director::getInstance().setView(std::move(view));
    return true;
}

int play(const Options& options) {
    int exitStatus = EXIT_SUCCESS;
    LoadScene::SceneMaker firstScene;
    if (!options.debugLevel.empty()) firstScene = [&] { return makeDebugScene(options.debugLevel, exitStatus); };
    if (options.language) engine::setDeviceLanguage(*options.language);

    const Folders folders = options.dataDirectory.empty() ? Folders::ofUser() : Folders::under(options.dataDirectory);
    // Held until the last save has been written, as the loop ends.
    const FolderClaim claim(folders);
    if (!claim.refusal().empty()) {
        std::fprintf(stderr, "voskarin: %s\n", claim.refusal().c_str());
        return EXIT_FAILURE;
    }

    if (!openWindow(options)) return EXIT_FAILURE;
    engine::MainLoop loop(std::make_unique<DesktopApp>(folders, firstScene));
    return loop.run() ? exitStatus : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    return findAssets() ? play(commandLine.options) : EXIT_FAILURE;
}
