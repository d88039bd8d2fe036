/*
 * Packs small samples into a temporary folder and checks what the data folder holds afterwards:
 * the names, the bytes, the times of writing, and the translations as the game reads them. Content
 * stays in place between the packs of a test, so a later call adds or replaces only the files it
 * names, and pack({}) packs again what is already there.
 */
#include <filesystem>

#include "packed_content.h"
#include "resources/localization.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class PackingOutput : public PackedContent {
protected:
    // Takes a snapshot of names and bytes, so comparing two of them finds missing and extra files
    // as well as changed ones.
    Files packedFiles() const {
        Files files;
        for (const std::string& name : pack::listFiles(folder.path("data"))) {
            files[name] = runtime::readFile(folder.path("data/" + name)).value();
        }
        return files;
    }

    // The sizes matter: the small dot goes into a PNG atlas of 'kit', while the sky of 600 by 600
    // becomes a JPG backdrop of 'ui'. The layout in 'ui' borrows the dot from 'kit', and 'ui' gets
    // no atlas of its own.
    const Files sample = {{"kit/dot.svg", filled(8, 8, "red")},
                          {"libraries/ui/sky.svg", filled(600, 600, "blue")},
                          {"libraries/ui/ui.yaml", "layouts: {Main: [dot, sky]}"},
                          {"config/a.yaml", "chip/red: {class: ConfChip, name: {en: a, ru: b}}"},
                          {"emitters/spark.svg", filled(4, 4, "white")},
                          {"materials/gray.material", "text"},
                          {"sound/sfx/pop.ogg", "ogg"},
                          {"sound/sfx/pop.recipe", "text"},
                          {"icon.svg", filled(4, 4, "red")}};
};

TEST_F(PackingOutput, FilesLandWhereTheGameLooksAndStaleOnesGo) {
    pack(sample);
    // The old library has to be packed once before its source is deleted; otherwise there would be
    // no stale output for the last pack to remove.
    pack({{"libraries/old/dot.svg", filled(2, 2, "red")}});
    fs::remove_all(folder.path("content/libraries/old"));
    pack({});

    // The list is complete, so it also shows that neither 'old.lib' nor 'pop.recipe' is in the
    // output.
    EXPECT_THAT(pack::listFiles(folder.path("data")),
                ElementsAre("Materials/gray.material", "assets/assets/kit.lib/atlas0@2x.png",
                            "assets/assets/kit.lib/data.js.lib", "assets/assets/sound/sfx/pop.ogg",
                            "assets/assets/system/fonts/Main.ttf", "assets/assets/ui.lib/backdrop0.jpg",
                            "assets/assets/ui.lib/data.js.lib", "assets/configs/packed_bundle.en.js.lib",
                            "assets/configs/packed_bundle.ru.js.lib", "emitters/spark.png", "icon.png"));
}

TEST_F(PackingOutput, ARepackTouchesOnlyWhatChangedAndEqualsAFreshPack) {
    pack(sample);
    // With all outputs dated two hours back, a rewritten file stands out by its recent time. The
    // limit of one hour lies well between the two, whatever the resolution of the file system's
    // clock.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& [name, bytes] : packedFiles()) {
        fs::last_write_time(folder.path("data/" + name), longAgo);
    }
    // The dot changes its colour but not its size, and only the Russian name changes. Hence just
    // the atlas and the Russian bundle may be written, not the data of 'kit' or the English
    // bundle.
    pack({{"kit/dot.svg", filled(8, 8, "green")},
          {"config/a.yaml", "chip/red: {class: ConfChip, name: {en: a, ru: c}}"}});

    const Files repacked = packedFiles();
    std::vector<std::string> touched;
    for (const auto& [name, bytes] : repacked) {
        if (fs::last_write_time(folder.path("data/" + name)) > longAgo + std::chrono::hours(1)) {
            touched.push_back(name);
        }
    }
    EXPECT_THAT(touched, ElementsAre("assets/assets/kit.lib/atlas0@2x.png", "assets/configs/packed_bundle.ru.js.lib"));

    // The cache goes too, so that the last pack has to build everything from the content and
    // cannot repeat an earlier result.
    fs::remove_all(folder.path("data"));
    fs::remove_all(folder.path("cache"));
    pack({});
    EXPECT_TRUE(packedFiles() == repacked);
}

TEST_F(PackingOutput, AFolderWithOtherFilesIsLeftAlone) {
    // One foreign file in the data folder is enough for the packer to refuse, and the file must
    // survive the attempt.
    const std::string letter = folder.write("data/letter.txt", "precious");
    EXPECT_THAT(mistakesIn(sample), ElementsAre(testing::HasSubstr("holds files that the packer did not write")));
    EXPECT_TRUE(fs::exists(letter));
}

TEST_F(PackingOutput, TheCataloguesOfALanguageAreMerged) {
    // 'Да' stands in both catalogues, which is accepted because the translations agree. The quoted
    // lines after the empty msgstr are joined to it, and the empty msgid in b.po is the header of
    // the catalogue.
    pack({{"i18n/en/a.po",
           "# Shop\nmsgid \"Да\"\nmsgstr \"Yes\"\n\nmsgid \"Счёт: \"\nmsgstr \"\"\n\"Your\\n\"\n\"\\\"score\\\" \"\n"},
          {"i18n/en/b.po",
           "msgid \"\"\nmsgstr \"Language: en\\n\"\nmsgid \"Да\"\nmsgstr \"Yes\"\nmsgid \"Нет\"\nmsgstr \"No\"\n"}});
    game::LocalizationManager::getInstance().loadAndParseMo();

    EXPECT_STREQ(game::_("Да"), "Yes");
    EXPECT_STREQ(game::_("Нет"), "No");
    EXPECT_STREQ(game::_("Счёт: "), "Your\n\"score\" ");
}

}  // namespace
