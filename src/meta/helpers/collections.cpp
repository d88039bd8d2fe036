/*
 * Works out the state of jewels, jewelry and collections from the amounts in the player's stocks.
 * Each of them is a stock under its record's id, so holding, counting and having collected all
 * come down to count_jewels(). Most searches walk the whole configuration store by class at each
 * call, which costs more than a lookup by id.
 */
#include <algorithm>
#include <optional>

#include "meta/game_helpers.h"
#include "meta/helpers/class_scan.h"
#include "meta/helpers/id_lists.h"
#include "meta/presentation.h"
#include "records/economy/jewelry.h"
#include "records/economy/stock_kinds.h"

namespace game {

uint32_t GameHelpers::count_jewels(ConfigId stock) {
    return Game::getInstance().getStocks().amountOf(stock);
}

CollectionStatus GameHelpers::check_collection_status(const ProtoCollection& collection) {
    const auto isHeld = [](ConfigId stock) { return count_jewels(stock) > 0; };
    // A collection's own id is also a stock, and holding it means that the reward has been taken.
    // With no items this test passes, so such a collection is never incomplete.
    if (!std::ranges::all_of(collection.items, isHeld)) return CollectionStatus::Incomplete;
    return isHeld(collection.id) ? CollectionStatus::Collected : CollectionStatus::RewardWaiting;
}

bool GameHelpers::checkCollectionRewards() {
    return findConfigOfClass<ProtoCollection>([](const ProtoCollection& collection) {
        return check_collection_status(collection) == CollectionStatus::RewardWaiting;
    });
}

const ProtoCollection* GameHelpers::collection_for_jewels(const std::vector<ConfigId>& jewels) {
    return findConfigOfClass<ProtoCollection>([&](const ProtoCollection& collection) {
        const auto isItem = [&](ConfigId jewel) { return containsId(collection.items, jewel); };
        // Equal sizes and full membership mean the same set, in whatever order, as long as jewels
        // repeats no id.
        return collection.items.size() == jewels.size() && std::ranges::all_of(jewels, isItem);
    });
}

uint32_t GameHelpers::get_jewelry_numbers() {
    uint32_t pieces = 0;
    for (const ProtoJewelry* jewelry : configsOfClass<ProtoJewelry>()) pieces += count_jewels(jewelry->id);
    return pieces;
}

uint32_t GameHelpers::get_empty_collection_slots() {
    const uint32_t slots = count_jewels(kJewelrySlot);
    // Capped so that the unsigned result cannot wrap: 4 pieces with 3 slots leave 0.
    return slots - std::min(get_jewelry_numbers(), slots);
}

void GameHelpers::find_all_crafted(std::vector<ConfigId>& crafted) {
    for (const ProtoJewelry* jewelry : configsOfClass<ProtoJewelry>()) {
        if (count_jewels(jewelry->id) > 0) crafted.push_back(jewelry->id);
    }
}

bool GameHelpers::is_any_crafted() {
    std::vector<ConfigId> crafted;
    find_all_crafted(crafted);
    return !crafted.empty();
}

const ConfGem* GameHelpers::find_gem(ConfigId jewel) {
    const auto listsJewel = [jewel](const ConfComplexJewelsGroup& group) { return containsId(group.ids, jewel); };
    // If several gems name the jewel, the first in the store's order wins, whether it has it as
    // main, complex or base jewel.
    return findConfigOfClass<ConfGem>([&](const ConfGem& gem) {
        return gem.main_gem == jewel || std::ranges::any_of(gem.complex_jewels, listsJewel) ||
               containsId(gem.base_jewels, jewel);
    });
}

const ConfRarity* GameHelpers::get_rarity(const ProtoJewelry& jewelry) {
    const auto* table = ConfigManager::getInstance().find<ConfJewelries>("@config/jewelries");
    if (!table) return nullptr;
    auto rarity = std::ranges::find(table->rarity, jewelry.level_rarity, &ConfRarity::level);
    return rarity == table->rarity.end() ? nullptr : &*rarity;
}

float GameHelpers::min_scale_for_jewels(engine::Node& node, const std::vector<ConfigId>& jewels, bool scheme) {
    const Presentation& pictures = Presentation::getInstance();
    const runtime::Size frame = pictures.measureFrame(node);
    std::optional<float> smallest;
    for (const ProtoJewelry* jewelry : resolveIds<ProtoJewelry>(jewels)) {
        const runtime::Size picture = pictures.measurePicture(scheme ? jewelry->scheme_icon : jewelry->crafted_icon);
        // An empty picture would mean dividing by 0, so it has no say in the scale.
        if (picture.width <= 0 || picture.height <= 0) continue;
        // The tighter side decides: a picture of 200 by 50 in a frame of 100 by 50 gives the
        // smaller of 1 and 0.5. A picture smaller than the frame on both sides gives more than 1.
        const float scale = std::min(frame.height / picture.height, frame.width / picture.width);
        smallest = std::min(scale, smallest.value_or(scale));
    }
    return smallest.value_or(1);
}

}  // namespace game
