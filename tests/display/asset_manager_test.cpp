/*
 * Writes small libraries into a temporary folder and follows them through the asset manager:
 * requested, read by background jobs, looked up, unloaded. A request only starts the work, so the
 * tests call finishBackgroundJobs() before they expect symbols or callbacks; loadLibraries() and
 * build() serve where the waiting is not the point. The later tests damage the data and expect the
 * process to stop with a message that names the file and the fault.
 */
#include "display/assets/asset_manager.h"

#include "display_fixture.h"
#include "engine/render/texture_cache.h"
#include "kavrel/crc.h"
#include "records/base/resource_ref.h"
#include "runtime/main_thread.h"
#include "support/display/libraries.h"
#include "support/runtime/threads.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Libraries : testing::Test, TestLibrary {
    /// What the callbacks heard, in order.
    static std::vector<std::string> reportsOfLoading(const std::vector<std::string>& names) {
        // The callbacks hold this list by reference, so the background jobs must be finished
        // before the function returns. They are also checked to arrive on the main thread,
        // whichever thread did the reading.
        std::vector<std::string> reports;
        const auto report = [&](std::string text) {
            EXPECT_TRUE(runtime::isMainThread());
            reports.push_back(std::move(text));
        };
        AssetManager::getInstance().asyncLoadAssetLibs(
            names, [&] { report("done"); }, [&](unsigned left) { report(std::to_string(left)); });
        support::finishBackgroundJobs();
        return reports;
    }
};

TEST_F(Libraries, ASymbolIsFoundByNameIdOrReferenceOnceItsLibraryHasArrived) {
    lib.addImage("Red", kRed, {10, 10});
    lib.addLayout("", {});
    lib.write();
    AssetManager& manager = AssetManager::getInstance();
    manager.asyncLoadAssetLibs({"test"}, nullptr);
    // The request has been made but its jobs have not been completed, so the name is still
    // unknown.
    EXPECT_EQ(symbol("Red"), nullptr);
    support::finishBackgroundJobs();

    const AssetSymbol* red = symbol("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getType(), AssetType::Image);
    // A symbol's id is the checksum of library name, percent sign and linkid, so the three ways of
    // asking must lead to the same object.
    EXPECT_EQ(manager.getAssetSymbol(crc28("test%Red")), red);
    EXPECT_EQ(manager.getAssetSymbol(ResourceRef::to("test", "Red")), red);
    EXPECT_EQ(symbol(""), nullptr);
    EXPECT_EQ(manager.getAssetSymbol(ResourceRef{}), nullptr);
}

TEST_F(Libraries, EachLoadsOnceHoweverOftenItIsAskedFor) {
    lib.addLayout("Panel", {});
    lib.write();
    support::LibraryBuilder(assets, "hud/a").write();
    support::LibraryBuilder(assets, "hud/b").write();
    support::LibraryBuilder thrice(assets, "hud/c");
    thrice.addLayout("Panel", {});  // A second read of it would file this name twice.
    thrice.write();

    // Before each library, the names after it, less one for each library that was loaded already.
    EXPECT_THAT(reportsOfLoading({"test", "hud/a", "test"}), ElementsAre("2", "0", "done"));
    // "test" was there before this call, so it reports nothing and takes nothing off the 1 for
    // hud/b. In the list above it was loaded in the same call, which brings hud/a from 1 down to
    // 0.
    EXPECT_THAT(reportsOfLoading({"test", "hud/b", "test"}), ElementsAre("1", "done"));
    EXPECT_THAT(reportsOfLoading({"test", "test"}), ElementsAre("done"));
    // The repeats come while the library is still not loaded when the call is made; even so just
    // the first of the three reports and reads.
    EXPECT_THAT(reportsOfLoading({"hud/c", "hud/c", "hud/c"}), ElementsAre("2", "done"));
}

TEST_F(Libraries, UnloadingForgetsSymbolsAndTexturesUntilTheNextLoad) {
    support::LibraryBuilder other(assets, "other");
    other.addLayout("Stays", {});
    other.load();
    lib.addImage("Red", kRed, {10, 10});
    lib.load();
    // A weak pointer watches the texture without keeping it alive, so its expiry below shows that
    // unloading let go of the last owner.
    const std::weak_ptr texture = static_cast<const AssetImage*>(symbol("Red"))->getTexture();
    ASSERT_FALSE(texture.expired());

    // A name that was never loaded is passed along to show that it is ignored, and that the
    // library named beside it still goes.
    AssetManager::getInstance().unloadAssetLibs({"test", "unknown"});
    EXPECT_EQ(symbol("Red"), nullptr);
    EXPECT_TRUE(texture.expired());
    EXPECT_NE(AssetManager::getInstance().getAssetSymbol("other", "Stays"), nullptr);

    lib.load();
    EXPECT_NE(symbol("Red"), nullptr);
}

TEST_F(Libraries, APrefetchedPictureIsTheOneThatTheLoadUses) {
    lib.addImage("Red", kRed, {10, 10});
    lib.write();
    AssetManager::prefetchTextures({"test"});
    support::finishBackgroundJobs();
    // The cache key is the path of the texture file inside the library's folder.
    const auto early =
        engine::TextureCache::getInstance().getTextureForKey("assets/assets/test.lib/" + lib.data.textures[0].file);
    ASSERT_NE(early, nullptr);
    // Prefetching brings in the picture alone; symbols appear with the real load, which must then
    // find this same texture and not read a second one.
    EXPECT_EQ(symbol("Red"), nullptr);

    support::loadLibraries({"test"});
    EXPECT_EQ(static_cast<const AssetImage*>(symbol("Red"))->getTexture(), early);
}

TEST_F(Libraries, AMissingTextureKeepsItsPlace) {
    const support::LogCapture log;
    lib.addImage("Lost", kRed, {10, 10});
    lib.addImage("Found", kRed, {20, 20});
    // The first texture fails but its slot stays, filled with null. Were it dropped, the index
    // that Found holds would no longer lead to its own picture. The size comes from the library's
    // data, so the node for Lost keeps its 10 by 10.
    lib.data.textures[0].file = "missing.png";
    EXPECT_EQ(build("Lost")->getContentSize(), (Size{10, 10}));
    EXPECT_EQ(static_cast<const AssetImage*>(symbol("Lost"))->getTexture(), nullptr);
    EXPECT_NE(static_cast<const AssetImage*>(symbol("Found"))->getTexture(), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(testing::HasSubstr("missing.png")));
}

TEST_F(Libraries, ASymbolOfUnknownTypeIsLeftOutAndThoseAfterItMoveUp) {
    lib.addSymbol("sound", 0, "Odd");
    lib.addImage("", kRed, {10, 10});
    // Index 0 was the sound when the library was filled. Since that symbol is left out, the
    // picture moves from 1 to 0 and is what the child gets.
    lib.addLayout("Panel", {child("first", 0)});
    EXPECT_EQ(build("Panel")->getChildByName("first")->getContentSize(), (Size{10, 10}));
    EXPECT_EQ(symbol("Odd"), nullptr);
}

TEST_F(Libraries, ALoadEndsQuietlyWithItsManager) {
    lib.addImage("Red", kRed, {10, 10});
    lib.write();
    AssetManager::getInstance().asyncLoadAssetLibs({"test"}, [] { ADD_FAILURE() << "Nobody waits any more"; });
    // The manager goes while the load is pending. Finishing the jobs afterwards must neither call
    // back nor bring the symbol in.
    AssetManager::destroyInstance();
    support::finishBackgroundJobs();
    EXPECT_EQ(symbol("Red"), nullptr);
}

TEST_F(Libraries, DamagedDataStopsTheGameNamingItsFile) {
    lib.addLayout("Panel", {child("red", lib.addImage("Red", kRed, {10, 10})), child("text", 1)});
    lib.addTextField("Text", {50, 20});
    // The picture is symbol 0, Panel 1 and Text 2. Text did not exist when Panel was filled, so
    // its child gets the right index only here.
    lib.data.layouts[0].objects[1].symbol_id = 2;
    const DataLib sound = lib.data;

    // Each entry makes one change to the sound data, often an index just past the end: with three
    // symbols, 3 is the first bad symbol_id, while 1 is Panel itself. The reports are regular
    // expressions, in which a dot matches any character.
    const std::pair<const char*, void (*)(DataLib&)> faults[] = {
        {"Bad resource_id 1 .linkid: Red.", [](DataLib& data) { data.library[0].resource_id = 1; }},
        {"Bad texture_id 1 .linkid: Red.", [](DataLib& data) { data.images[0].texture_id = 1; }},
        {"Bad font_id 1 .linkid: Text.", [](DataLib& data) { data.text_fields[0].font_id = 1; }},
        {"Bad filter 0 .linkid: Text.", [](DataLib& data) { data.text_fields[0].filters = {0}; }},
        {"Bad symbol_id 3 .linkid: Panel.", [](DataLib& data) { data.layouts[0].objects[0].symbol_id = 3; }},
        {"Symbol contains itself .linkid: Panel.", [](DataLib& data) { data.layouts[0].objects[0].symbol_id = 1; }},
        {"Bad layers_count 4000000000 .linkid: Clip.",
         [](DataLib& data) {
             DataMovieClip& clip = data.movie_clips.emplace_back();
             clip.keyframes.resize(1);
             clip.layers_count = 4000000000;
             DataSymbol& symbol = data.library.emplace_back();
             symbol.type = "movie_clip";
             symbol.linkid = "Clip";
         }},
        {"Duplicate symbol .linkid: Red.", [](DataLib& data) { data.library[2].linkid = "Red"; }},
        {"Unknown align: middle", [](DataLib& data) { data.text_fields[0].align = "middle"; }},
        {"Bad color: #fff", [](DataLib& data) { data.text_fields[0].color = "#fff"; }},
        {"Bad color: #12345g", [](DataLib& data) { data.filters.emplace_back().color = "#12345g"; }},
    };
    for (const auto& [report, spoil] : faults) {
        // Starting from the sound copy keeps one fault from hiding behind the previous one. The
        // build runs in the child process of the death test, so its exit does not end this loop.
        lib.data = sound;
        spoil(lib.data);
        EXPECT_EXIT(build("Panel"), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/test.lib/data.js.lib: ") + report);
    }

    const std::pair<const char*, const char*> files[] = {
        {"\x9a\x90", "it is cut off or damaged"},  // Ten lists announced, one there.
        {"\x91\x90", "its records cannot be read: data missing"},
        {"", "it yields no bytes"},
    };
    for (const auto& [bytes, problem] : files) {
        // The same path is overwritten each time. The load takes place in a child process, so this
        // one never counts "cut" as loaded and the new bytes are read.
        assets.write("assets/assets/cut.lib/data.js.lib", bytes);
        EXPECT_EXIT(support::loadLibraries({"cut"}), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/assets/assets/cut.lib/data.js.lib: ") + problem);
    }
}

TEST_F(Libraries, AMissingLibraryOrAFontPlacedAsANodeFailsTheAssertion) {
    EXPECT_DEATH(support::loadLibraries({"absent"}), "library 'absent'.*Return error:-1");

    // Panel is symbol 0 and the font added below becomes 1. The index is valid and the font has a
    // record, so it is building a node from it that fails.
    lib.addLayout("Panel", {child("font", 1)});
    DataSymbol& font = lib.data.library.emplace_back();
    font.type = "font";
    font.linkid = "Font";
    lib.data.fonts.emplace_back();
    EXPECT_DEATH(build("Panel"), "Symbol has no node.lib:test, linkid:Font. in /.*/test.lib/data.js.lib");
}

TEST(HexColor, HasThreeOrFourPairsOfDigits) {
    // The digits are hexadecimal in either case: 0a is 10 and 10 is 16. Without a fourth pair the
    // alpha is 255.
    EXPECT_EQ(parse_hex_color("#0aFf10"), (runtime::Rgba{10, 255, 16, 255}));
    EXPECT_EQ(parse_hex_color("#01020380"), (runtime::Rgba{1, 2, 3, 128}));
    // "#-12345" has the right length, but a number parser that accepts a sign would take its first
    // pair; the digits themselves have to be checked.
    for (const char* bad : {"", "0102030", "#fff", "#12345g", "#-12345"}) EXPECT_DEATH(parse_hex_color(bad), "ASSERT");
}

}  // namespace
}  // namespace game
