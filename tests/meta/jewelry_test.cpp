/*
 * Tests the GameHelpers lookups around jewelry: collections, slots, gems, rarities, modifiers and
 * recommendations. The helpers read the config records and the player's stocks, so a test adds
 * records, sets what is held and then asks. The fixture offers two blank pieces, and each test
 * fills in just the fields its lookup reads.
 */
#include "records/economy/jewelry.h"

#include <gmock/gmock.h>

#include "meta/game_helpers.h"
#include "records/economy/stock_kinds.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using Kind = EnumPropertyModifier;

ConfModifier modifier(Kind::Value type, ConfigId chip) {
    ConfModifier made;
    made.type = type;
    made.chip = chip;
    return made;
}

struct Jewelry : testing::Test, MetaGame {
    ProtoJewelry& ring = addConfig<ProtoJewelry>("@ring");
    ProtoJewelry& crown = addConfig<ProtoJewelry>("@crown");
};

TEST_F(Jewelry, ACollectionsRewardWaitsFromItsLastItemUntilItIsTaken) {
    auto& regalia = addConfig<ProtoCollection>("@regalia");
    regalia.items = {ring.id, crown.id};
    // The order of the pieces does not matter, but the set must be complete: a part of it finds
    // nothing, nor does a list of the right length with a foreign id.
    EXPECT_EQ(GameHelpers::collection_for_jewels({crown.id, ring.id}), &regalia);
    EXPECT_EQ(GameHelpers::collection_for_jewels({ring.id}), nullptr);
    EXPECT_EQ(GameHelpers::collection_for_jewels({ring.id, kGold}), nullptr);

    // Holdings add up from pass to pass. Taking the reward shows as holding the collection's own
    // id, which ends the waiting state.
    for (auto [gained, status] : {std::pair{ring.id, CollectionStatus::Incomplete},
                                  {crown.id, CollectionStatus::RewardWaiting},
                                  {regalia.id, CollectionStatus::Collected}}) {
        hold(gained, 1);
        EXPECT_EQ(GameHelpers::check_collection_status(regalia), status);
        EXPECT_EQ(GameHelpers::checkCollectionRewards(), status == CollectionStatus::RewardWaiting);
    }
}

TEST_F(Jewelry, EachPieceHeldFillsASlot) {
    // Two rings leave one of three slots, though the ring is listed once. Two crowns more make
    // four pieces, and the result stops at 0 where an unsigned subtraction would wrap around.
    hold(kJewelrySlot, 3);
    EXPECT_FALSE(GameHelpers::is_any_crafted());
    hold(ring.id, 2);
    std::vector<ConfigId> crafted;
    GameHelpers::find_all_crafted(crafted);
    EXPECT_THAT(crafted, ElementsAre(ring.id));
    EXPECT_EQ(GameHelpers::get_empty_collection_slots(), 1u);
    hold(crown.id, 2);
    EXPECT_EQ(GameHelpers::get_empty_collection_slots(), 0u);
}

TEST_F(Jewelry, AGemIsFoundByAnyOfItsJewels) {
    auto& gem = addConfig<ConfGem>("@gem");
    gem.main_gem = 1;
    gem.base_jewels = {2};
    gem.complex_jewels.emplace_back().ids = {3};
    // The finished piece is not one of the gem's jewels, so looking for 4 finds nothing.
    gem.main_jewelry = 4;
    for (ConfigId jewel : {1, 2, 3}) EXPECT_EQ(GameHelpers::find_gem(jewel), &gem);
    EXPECT_EQ(GameHelpers::find_gem(4), nullptr);
}

TEST_F(Jewelry, TheFirstRarityOfItsLevelCounts) {
    ring.level_rarity = EnumRarityLevel::Rare;
    EXPECT_EQ(GameHelpers::get_rarity(ring), nullptr);
    auto& table = addConfig<ConfJewelries>("@config/jewelries");
    // Two entries share the ring's level and the earlier one, at index 1, is returned. The crown's
    // level was never set and matches none of them.
    for (auto level : {EnumRarityLevel::Common, EnumRarityLevel::Rare, EnumRarityLevel::Rare})
        table.rarity.emplace_back().level = level;
    EXPECT_EQ(GameHelpers::get_rarity(ring), &table.rarity[1]);
    EXPECT_EQ(GameHelpers::get_rarity(crown), nullptr);
}

TEST_F(Jewelry, TheCatalogueIsSearchedByTypeAndAnyChipGiven) {
    // Null means that there is no catalogue at all. Once there is one, a failed search yields its
    // default modifier instead, as chip 9 shows below.
    EXPECT_EQ(GameHelpers::find_modifier(modifier(Kind::AddScore, 0)), nullptr);
    auto& catalogue = addConfig<ConfModifiers>("@config/modifiers");
    catalogue.items = {modifier(Kind::KillWeeds, 8), modifier(Kind::AddScore, 7), modifier(Kind::AddScore, 8)};
    // Chip 0 accepts any chip, so the first entry of the type is found.
    EXPECT_EQ(GameHelpers::find_modifier(modifier(Kind::AddScore, 0)), &catalogue.items[1]);
    EXPECT_EQ(GameHelpers::find_modifier(modifier(Kind::AddScore, 8)), &catalogue.items[2]);
    EXPECT_EQ(GameHelpers::find_modifier(modifier(Kind::AddScore, 9)), &catalogue.def_modifier);
}

TEST_F(Jewelry, TheSelectionIsThePlayersThenAFriends) {
    state().getYourSelectedModifiers()[1] = ring.id;
    EXPECT_THAT(GameHelpers::get_selected_modificators(1), ElementsAre(&ring, nullptr));
}

TEST_F(Jewelry, APieceIsRecommendedWhenItActsOnAGoal) {
    ConfLevel level;
    // The goals sit in different stages and in different kinds of condition, and both have to be
    // considered.
    level.stages.resize(2);
    level.stages[0].end_condition.destroy_all.emplace_back().objects = {7};
    level.stages[1].end_condition.destroy_objects.emplace_back().objects = {8};
    auto& bangle = addConfig<ProtoJewelry>("@bangle");
    // Neither modifier qualifies: the first names a goal object but has no effect, the second has
    // an effect on an object that is no goal.
    bangle.modifiers = {modifier(Kind::None, 7), modifier(Kind::AddScore, 9)};
    ring.modifiers = {modifier(Kind::KillWeeds, 7)};
    crown.modifiers = {modifier(Kind::RecolorChips, 8)};

    std::map<ConfigId, uint32_t> recommended;
    // The value stored is the piece's position in this list. Pieces passed over still count, so
    // the ring gets 2 and the crown 3.
    GameHelpers::fillRecommendedForLevel(level, {bangle.id, configId("@missing"), ring.id, crown.id}, recommended);
    EXPECT_EQ(recommended, (std::map<ConfigId, uint32_t>{{ring.id, 2}, {crown.id, 3}}));
}

}  // namespace
}  // namespace game
