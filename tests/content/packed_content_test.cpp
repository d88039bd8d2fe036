// The content that the game ships, read by the game's own loaders.
#include <gmock/gmock.h>

#include <filesystem>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_library.h"
#include "display/node_utils.h"
#include "engine/particles/particle_config.h"
#include "engine/render/material.h"
#include "records/assets/conf_assets.h"
#include "records/assets/texts.h"
#include "records/board/rule.h"
#include "resources/config_bundle.h"
#include "resources/config_manager.h"
#include "runtime/files.h"
#include "support/display/libraries.h"
#include "support/engine/offscreen.h"
#include "support/runtime/log_capture.h"

namespace {

using testing::IsEmpty;

/// Paths from the asset root. There must be some, or the test would prove nothing.
std::vector<std::string> packedFiles(std::string_view suffix) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime::assetRoot())) {
        if (entry.path().string().ends_with(suffix)) {
            paths.push_back(entry.path().lexically_relative(runtime::assetRoot()));
        }
    }
    EXPECT_THAT(paths, testing::Not(IsEmpty())) << "No file ends in " << suffix;
    return paths;
}

std::vector<std::string> packedLibraries() {
    constexpr std::string_view kPrefix = "assets/assets/";
    constexpr std::string_view kSuffix = ".lib/data.js.lib";
    std::vector<std::string> names = packedFiles(kSuffix);
    for (std::string& name : names) {
        name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    }
    return names;
}

class PackedContent : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    support::LogCapture log;
};

TEST_F(PackedContent, BothBundlesLoadAndListEveryLibraryButTheSplash) {
    std::vector<std::string> libraries = packedLibraries();
    std::erase(libraries, "hud/screensaver");
    for (const std::string language : {"en", "ru"}) {
        game::ConfigManager::destroyInstance();
        game::ConfigManager& store = game::ConfigManager::getInstance();
        const auto bundle = runtime::readFile("assets/configs/packed_bundle." + language + ".js.lib");
        store.endLoadFile(game::readConfigBundle(bundle.value()));
        EXPECT_THAT(store.require<game::ConfAssets>("@config/assets").by_default.fla_libs,
                    testing::UnorderedElementsAreArray(libraries));
        EXPECT_NE(store.find<game::ConfTexts>("@config/text"), nullptr);
        EXPECT_THAT(store.require<game::ConfUnicodeTable>("@config/unicode_table").entries, testing::SizeIs(2));
    }
}

TEST_F(PackedContent, EverySymbolBuildsANodeThatDraws) {
    support::Offscreen screen({64, 64});
    support::loadLibraries(packedLibraries());
    for (const std::string& name : packedLibraries()) {
        game::AssetFlaLib library(name);
        library.readData();
        for (const game::DataSymbol& symbol : library.data.library) {
            if (!symbol.linkid.empty()) {
                game::EntityNode* node = game::AssetFactory::create(name, symbol.linkid);
                ASSERT_TRUE(node) << name << "/" << symbol.linkid;
                node->update(0);
                screen.draw(*node);
            }
        }
    }
}

TEST_F(PackedContent, TheCellFixesTheBoardAndTheComboBannerHasEveryNumber) {
    support::Offscreen screen({64, 64});
    support::loadLibraries(packedLibraries());
    const game::EntityNode* cell = game::AssetFactory::create("hud/hud_play", "Cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(game::NodeUtils::getBoundingBoxWithChilds(cell).size, (engine::Size{82, 82}));

    game::ConfigManager::getInstance().endLoadFile(
        game::readConfigBundle(runtime::readFile("assets/configs/packed_bundle.en.js.lib").value()));
    const uint32_t maxCombo = game::ConfigManager::getInstance().require<game::ConfRule>("@config/rule").max_combo;
    for (const std::string language : {"en", "ru"}) {
        game::MovieClipNode* banner = game::AssetFactory::createMovieClip("hud/effects", "ComboPopup_" + language);
        ASSERT_TRUE(banner) << language;
        for (uint32_t number = 2; number <= maxCombo + 1; ++number) {
            const bool shown = banner->findChildByName("number" + std::to_string(number)) != nullptr;
            EXPECT_EQ(shown, number <= maxCombo) << language << " " << number;
        }
    }
}

TEST_F(PackedContent, EveryMaterialAndParticleFileLoads) {
    support::Offscreen screen({64, 64});
    for (const std::string& path : packedFiles(".material")) {
        EXPECT_TRUE(engine::Material::createWithFilename(path)) << path;
    }
    for (const std::string& path : packedFiles(".plist")) {
        EXPECT_TRUE(engine::ParticleConfig::load(path)) << path;
    }
}

}  // namespace
