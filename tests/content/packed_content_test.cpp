// The content that the game ships, read by the game's own loaders.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_library.h"
#include "display/assets/asset_manager.h"
#include "display/effects/material_system.h"
#include "display/node_utils.h"
#include "engine/particles/particle_config.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/text/font.h"
#include "records/assets/conf_assets.h"
#include "records/assets/texts.h"
#include "records/board/object.h"
#include "records/board/rule.h"
#include "resources/config_bundle.h"
#include "resources/config_manager.h"
#include "runtime/files.h"
#include "sound/decoder.h"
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
            // Made relative because the loaders below are given paths from the asset root, not
            // absolute ones.
            paths.push_back(entry.path().lexically_relative(runtime::assetRoot()));
        }
    }
    EXPECT_THAT(paths, testing::Not(IsEmpty())) << "No file ends in " << suffix;
    return paths;
}

// Turns the path of a library's data file into the name that the asset classes take:
// "assets/assets/hud/effects.lib/data.js.lib" has 41 characters, and without the prefix of 14 and
// the suffix of 16 the 11 of "hud/effects" remain. This relies on every file with the suffix lying
// under the prefix.
std::vector<std::string> packedLibraries() {
    constexpr std::string_view kPrefix = "assets/assets/";
    constexpr std::string_view kSuffix = ".lib/data.js.lib";
    std::vector<std::string> names = packedFiles(kSuffix);
    for (std::string& name : names) {
        name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    }
    return names;
}

/// All the game's source files, one after another.
std::string allSources() {
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VOSKARIN_SOURCES)) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            // A file that cannot be read adds nothing and raises no error, which is one reason why
            // the test that uses this text also asks for a minimum number of finds.
            sources += runtime::readFile(entry.path().string()).value_or("");
        }
    }
    return sources;
}

/// The whole matches of `pattern` with their groups.
std::vector<std::smatch> matchesOf(const std::string& text, const std::regex& pattern) {
    // Each match keeps iterators into `text`, so the string must outlive the returned list and
    // must not be a temporary. The pattern is needed only while the list is built.
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

// Requires an error-free log after each test, so content that loads but makes the game's code log
// an error fails even when every expectation in the body holds.
class PackedContent : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    support::LogCapture log;
};

TEST_F(PackedContent, BothBundlesLoadAndListEveryLibraryButTheSplash) {
    std::vector<std::string> libraries = packedLibraries();
    // The splash library is packed like the others but is not in the config's list, so it is taken
    // out before the two are compared.
    std::erase(libraries, "hud/screensaver");
    for (const std::string language : {"en", "ru"}) {
        // The store is a singleton. Without a fresh one for each language, the second bundle could
        // pass on entries left by the first. The reference must be taken after the old instance is
        // gone.
        game::ConfigManager::destroyInstance();
        game::ConfigManager& store = game::ConfigManager::getInstance();
        const auto bundle = runtime::readFile("assets/configs/packed_bundle." + language + ".js.lib");
        store.endLoadFile(game::readConfigBundle(bundle.value()));
        // Fails both ways: for a library on disk that the config leaves out, and for a listed one
        // that is not packed.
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
        // Read separately from the libraries loaded above, only to get at the list of symbols.
        // Those with no linkid cannot be asked for by name and are skipped.
        game::AssetFlaLib library(name);
        library.readData();
        for (const game::DataSymbol& symbol : library.data.library) {
            if (!symbol.linkid.empty()) {
                game::EntityNode* node = game::AssetFactory::create(name, symbol.linkid);
                ASSERT_TRUE(node) << name << "/" << symbol.linkid;
                node->update(0);
                // The picture is not compared with anything. Drawing is there to run the node's
                // render code, whose errors reach the test through the log.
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
    // The size is exact, so a redrawn cell with another outline fails here although it still
    // loads.
    EXPECT_EQ(game::NodeUtils::getBoundingBoxWithChilds(cell).size, (engine::Size{82, 82}));

    game::ConfigManager::getInstance().endLoadFile(
        game::readConfigBundle(runtime::readFile("assets/configs/packed_bundle.en.js.lib").value()));
    const uint32_t maxCombo = game::ConfigManager::getInstance().require<game::ConfRule>("@config/rule").max_combo;
    for (const std::string language : {"en", "ru"}) {
        game::MovieClipNode* banner = game::AssetFactory::createMovieClip("hud/effects", "ComboPopup_" + language);
        ASSERT_TRUE(banner) << language;
        // Goes one past the highest combo. With a max_combo of 5, number2 to number5 must be there
        // and number6 must not, so the test fails both when the rule is raised without new art and
        // when the banner has a number too many.
        for (uint32_t number = 2; number <= maxCombo + 1; ++number) {
            const bool shown = banner->findChildByName("number" + std::to_string(number)) != nullptr;
            EXPECT_EQ(shown, number <= maxCombo) << language << " " << number;
        }
    }
}

/// What is missing would go unheard or unseen, with no more than a line in the log.
TEST_F(PackedContent, EverySoundAndSymbolThatTheCodeNamesIsShipped) {
    // The sources are searched as plain text, so only names written out as literals are found, not
    // those put together at run time.
    const std::string sources = allSources();
    std::set<std::string> sounds;
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string, hence the `re` delimiter. The group leaves the quotes out of the path.
    for (const std::smatch& found : matchesOf(sources, std::regex(R"re("(sound/[\w/]+\.ogg)")re"))) {
        sounds.insert(found[1]);
    }
    // If the pattern stopped matching the way the code is written, the loop below would have
    // nothing to check and would pass. This minimum catches that.
    EXPECT_GT(sounds.size(), 10u);
    for (const std::string& sound : sounds) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runtime::assetRoot()) / "assets/assets" / sound))
            << sound;
    }

    // A library named by a constant of its own; a class's `kLib` differs from class to class, and is left out.
    std::map<std::string, std::string> libraryOf;
    for (const std::smatch& found : matchesOf(sources, std::regex(R"re((k\w+Library) = "([\w/]+)")re"))) {
        libraryOf[found[1]] = found[2];
    }
    support::loadLibraries(packedLibraries());
    // The first group is a library constant, the second a literal library and the third the
    // symbol, so one of the first two is always unmatched. The call has to stand on one line and
    // close right after the symbol: `createMovieClip("hud/effects", "ComboPopup_" + language)`
    // does not match.
    const std::regex call(
        R"re((?:create\w*|getAssetSymbol|ResourceRef::to)\((?:(k\w+Library)|"([\w/]+)"), "(\w+)"\))re");
    // Counts calls and not different symbols, so a symbol that is named twice counts twice.
    size_t symbols = 0;
    for (const std::smatch& found : matchesOf(sources, call)) {
        const std::string library = found[1].matched ? libraryOf[found[1]] : found[2].str();
        EXPECT_TRUE(game::AssetManager::getInstance().getAssetSymbol(library, found[3].str())) << found.str();
        ++symbols;
    }
    EXPECT_GT(symbols, 10u);
}

/// The board view asks these of an object's pictures and passes over what is missing without a word.
TEST_F(PackedContent, EachObjectsPicturesHoldWhatTheBoardAsksOf) {
    support::Offscreen screen({64, 64});
    support::loadLibraries(packedLibraries());
    game::ConfigManager::getInstance().endLoadFile(
        game::readConfigBundle(runtime::readFile("assets/configs/packed_bundle.en.js.lib").value()));
    size_t objects = 0;
    for (const game::ConfBase* entry : game::ConfigManager::getInstance().getConfigs()) {
        const auto* object = dynamic_cast<const game::ConfObject*>(entry);
        if (!object) continue;
        ++objects;
        // All three pictures are optional. One without a library is taken as not set and is passed
        // over.
        for (const game::ResourceRef* picture : {&object->view, &object->select, &object->appear_view}) {
            if (!picture->lib.empty()) {
                EXPECT_TRUE(game::AssetFactory::create(*picture)) << object->strid;
            }
        }
        if (!object->glow_material.empty()) {
            EXPECT_TRUE(game::MaterialSystem::getInstance().getTechnique("Materials/effect_glow.material",
                                                                         object->glow_material))
                << object->strid;
        }
        // Without an animation, damage is shown by the frames of the view: an object with 3 hit
        // points needs a movie clip of at least 3 frames. More frames are allowed.
        if (object->hp > 1 && !object->animation) {
            const game::MovieClipNode* clip = game::AssetFactory::createMovieClip(object->view);
            ASSERT_TRUE(clip) << object->strid << " has no frame for each of its hit points";
            EXPECT_GE(clip->getNumOfFrames(), object->hp) << object->strid;
        }
        // The clip must have the label "die", and if the object's own view is to be put inside it,
        // a child of the given name to hold that view.
        if (!object->destroy_view.lib.empty()) {
            game::MovieClipNode* clip = game::AssetFactory::createMovieClip(object->destroy_view);
            ASSERT_TRUE(clip) << object->strid;
            EXPECT_TRUE(clip->haveLabel("die")) << object->strid;
            if (!object->put_view_in_destroy_view.empty()) {
                EXPECT_TRUE(clip->findChildByName(object->put_view_in_destroy_view)) << object->strid;
            }
        }
    }
    // Guards against a bundle whose objects are no longer recognised by the cast, which would
    // leave the loop with nothing to check.
    EXPECT_GT(objects, 40u);
}

TEST_F(PackedContent, EveryPictureMaterialParticleFileSoundAndFontLoads) {
    support::Offscreen screen({64, 64});
    // Files are found by their suffix, so a new one is covered without a change here. In return,
    // each kind must have at least one file, or packedFiles fails the test.
    for (const std::string& path : packedFiles(".png")) {
        EXPECT_TRUE(engine::Image::load(path)) << path;
    }
    for (const std::string& path : packedFiles(".jpg")) {
        EXPECT_TRUE(engine::Image::load(path)) << path;
    }
    for (const std::string& path : packedFiles(".material")) {
        EXPECT_TRUE(engine::Material::createWithFilename(path)) << path;
    }
    for (const std::string& path : packedFiles(".plist")) {
        EXPECT_TRUE(engine::ParticleConfig::load(path)) << path;
    }
    for (const std::string& path : packedFiles(".ogg")) {
        const auto decoder = game::SoundSystem::Decoder::open(runtime::readFile(path).value());
        ASSERT_TRUE(decoder) << path;
        // A file can have a good header and still hold no sound, so it is decoded to the end and
        // must yield samples.
        EXPECT_THAT(decoder->readAll(), testing::Not(IsEmpty())) << path;
    }
    for (const std::string& path : packedFiles(".ttf")) {
        EXPECT_TRUE(engine::Font::get(path)) << path;
    }
}

}  // namespace
