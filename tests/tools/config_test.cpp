/*
 * Packs small YAML sources into a config bundle and checks what the game's records hold after
 * loading it. A test calls pack first and then entry, which reads the bundle of one language back
 * through the shared ConfigManager. The expected values show what an author's short forms turn
 * into: expressions, templates, legends and maps of stocks.
 */
#include "packed_content.h"
#include "records/assets/conf_assets.h"
#include "records/board/level.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "records/economy/stock_kinds.h"
#include "resources/config_bundle.h"
#include "resources/config_manager.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::Field;

class PackingConfig : public PackedContent {
protected:
    // Each call loads the file anew into the one ConfigManager, so the tests finish with one
    // reference before they ask for the next.
    template <class T>
    const T& entry(const char* name, const std::string& language = "en") {
        const auto bundle = runtime::readFile("assets/configs/packed_bundle." + language + ".js.lib");
        ConfigManager::getInstance().endLoadFile(readConfigBundle(bundle.value()));
        return ConfigManager::getInstance().require<T>(name);
    }
};

TEST_F(PackingConfig, FieldsAreWrittenByNameInBothLanguages) {
    pack(
        {{"libraries/board/chips/red.svg", filled(4, 4, "red")}, {"sound/sfx/pop.ogg", "ogg"}, {"config/chips.yaml", R"(
power/line: {class: ConfPower, line: [[1, 0, -1], {y: 1}]}
"@chip/red":
  class: ConfChip
  name: {en: Ruby, ru: Рубин}
  view: board/chips/red
  gravity: true
  score: 2 * (7 + 3)
  part_side: right
  color: "#ff000033"
  powers: power/line
  die_sfx: sound/sfx/pop.ogg
)"}});

    const auto& chip = entry<ConfChip>("@chip/red");
    EXPECT_EQ(chip.name.view(), "Ruby");
    EXPECT_EQ(chip.view, ResourceRef::to("board/chips", "red"));
    EXPECT_EQ(chip.gravity, 1u);
    EXPECT_EQ(chip.score, 20u);
    EXPECT_EQ(chip.part_side, 2);
    // The last byte is alpha: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_FLOAT_EQ(chip.color.a, 0.2f);
    // A lone value stands for a list of one, and an entry may be named without its @.
    EXPECT_THAT(chip.powers, ElementsAre(configId("@power/line")));
    // The first line is given by position, with the length third, and the second by field name.
    EXPECT_THAT(entry<ConfPower>("@power/line").line,
                ElementsAre(Field(&ConfLine::length, -1), Field(&ConfLine::y, 1)));
    EXPECT_EQ(entry<ConfChip>("@chip/red", "ru").name.view(), "Рубин");
}

TEST_F(PackingConfig, EntriesExtendTemplatesOfOtherFiles) {
    // The templates sit in the file that sorts last, so extending them must not depend on the
    // order of the files.
    pack({{"config/z_shared.yaml", R"(
.chip: {class: ConfChip, with: {points: 10}, name: $name chip, score: $points * 2, hp: 1, consists_of: chip/red}
.tough: {hp: 3}
.both: [chip/red, chip/blue]
)"},
          {"config/chips.yaml", R"(
chip/red: {extends: .chip}
chip/blue: {extends: [chip/red, .tough], with: {points: 3 + 4}, consists_of+: [.both, chip/blue]}
)"}});

    const auto& blue = entry<ConfChip>("@chip/blue");
    EXPECT_EQ(blue.name.view(), "blue chip");
    // The inherited formula is worked out with blue's own points: (3 + 4) * 2 = 14.
    EXPECT_EQ(blue.score, 14u);
    // The later template wins: the 3 of .tough replaces the 1 that comes through chip/red.
    EXPECT_EQ(blue.hp, 3u);
    // The + appends to the inherited chip/red, and .both is spread out in place: red, then red and
    // blue, then blue.
    EXPECT_THAT(blue.consists_of, ElementsAre(configId("@chip/red"), configId("@chip/red"), configId("@chip/blue"),
                                              configId("@chip/blue")));
    // Blue's parameter does not reach back to red, which keeps its 10 points.
    EXPECT_EQ(entry<ConfChip>("@chip/red").score, 20u);
}

TEST_F(PackingConfig, AStageIsDrawnAsTextOverASharedLegend) {
    pack({{"config/level.yaml", R"(
chip/red: {class: ConfChip}
chip/weed: {class: ConfWeed}
chip/random: {class: ConfRandom}
generator/default: {class: ConfGenerator, spawns: {probability: 40}}
.level:
  class: ConfLevel
  stages:
    default_generator: generator/default
    legend: {".": {random: chip/random}, r: chip/red, u: chip/red}
levels/one:
  extends: .level
  stages:
    legend: {w: {stack: chip/weed, parent: "."}}
    map: |
      r w r
      w w w
)"}});

    const ConfGrid& stage = entry<ConfLevel>("@levels/one").stages.at(0);
    EXPECT_EQ(stage.width, 3u);
    EXPECT_THAT(stage.map, ElementsAre("rwr", "www"));
    EXPECT_THAT(stage.default_generator_places, ElementsAre(1, 1, 1));
    EXPECT_EQ(stage.default_generator.spawns.at(0).probability_in_absence_on_stage, 40u);
    // Symbols without a use are dropped, such as u. The map has no dot either, but w names it as
    // its parent, so it stays.
    ASSERT_THAT(stage.legend, ElementsAre(Field(&ConfLegend::symbol, "."), Field(&ConfLegend::symbol, "r"),
                                          Field(&ConfLegend::parent, ".")));
    EXPECT_EQ(stage.legend[0].stacks.at(0).random.at(0).id, configId("@chip/random"));
    EXPECT_THAT(stage.legend[2].stacks.at(0).stack, ElementsAre(configId("@chip/weed")));
}

TEST_F(PackingConfig, PricesAndRewardsAreMapsOfStocks) {
    pack({{"config/shop.yaml", R"(
resource/gold: {class: ProtoStock}
resource/life: {class: ProtoStock}
shop/pack:
  class: ProtoStockPackage
  price: {resource/gold: 100, resource/life: 1}
  reward: {all: {resource/life: 5, resource/gold: 7}, one_of: [{resource/gold: 9, p: 3}]}
)"}});

    const auto& package = entry<ProtoStockPackage>("@shop/pack");
    const uint32_t gold = configId("@resource/gold");
    EXPECT_THAT(package.price.items, ElementsAre(StockAmount{gold, 100}, StockAmount{configId("@resource/life"), 1}));
    const auto fieldsOf = [](const ConfReward& reward) {
        return std::vector{reward.p, reward.p_max, reward.proto_id, reward.amount};
    };
    // The outer reward names no stock itself, so its id and amount are 0, while p and p_max
    // default to 1.
    EXPECT_THAT(fieldsOf(package.reward), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(fieldsOf(package.reward.all.at(1)), ElementsAre(1, 1, gold, 7));
    EXPECT_THAT(fieldsOf(package.reward.one_of.at(0)), ElementsAre(3, 1, gold, 9));
}

TEST_F(PackingConfig, TheLaunchListHoldsEveryLibraryButAStandaloneOne) {
    pack({{"kit/dot.svg", filled(2, 2, "red")},
          {"libraries/hud/hud/_shop/dot.svg", filled(2, 2, "red")},
          {"libraries/hud/splash/splash.yaml", "standalone: true"},
          {"sound/sfx/pop.ogg", "ogg"},
          {"sound/music/menu.ogg", "ogg"},
          {"config/assets.yaml", "config/assets: {by_default: {music: sound/music/menu.ogg}}"}});

    const ConfAssetLib& launch = entry<ConfAssets>("@config/assets").by_default;
    // The splash library is left out for being standalone. The _shop folder makes no library of
    // its own: its picture belongs to hud/hud.
    EXPECT_THAT(launch.fla_libs, ElementsAre("hud/hud", "kit"));
    EXPECT_THAT(launch.sfx, ElementsAre("sound/sfx/pop.ogg"));
    EXPECT_THAT(launch.music, ElementsAre("sound/music/menu.ogg"));
}

TEST_F(PackingConfig, WhatIsNestedTooDeepForTheGameIsRefused) {
    // The bundle, the entry, its record and the reward's own lists take five arrays, and each level of rewards two.
    const auto nested = [](int levels) {
        std::string reward = "{}";
        for (int level = 0; level < levels; ++level) {
            reward = "{all: " + reward + "}";
        }
        return Files{{"config/a.yaml", "a/box: {class: ProtoConsumable, reward: " + reward + "}"}};
    };
    // 5 + 2 * 13 = 31 arrays still fit. One level more makes 33, so no reward of this shape lands
    // on 32 exactly.
    pack(nested(13));
    EXPECT_EQ(entry<ProtoConsumable>("@a/box").reward.all.size(), 1u);
    EXPECT_THAT(mistakesIn(nested(14)),
                ElementsAre("config/a.yaml:1: '@a/box' nests 33 arrays, and the game reads 32"));
}

}  // namespace
