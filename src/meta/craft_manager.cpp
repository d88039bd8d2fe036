#include "meta/craft_manager.h"

#include "meta/clock.h"
#include "meta/game.h"
#include "records/economy/recipes.h"

namespace game {

void CraftManager::setAll(const std::vector<DataCraft>& crafts) {
    _crafts.insert(_crafts.end(), crafts.begin(), crafts.end());
}

bool CraftManager::craft(const ConfRecipe& recipe) {
    Stocks& stocks = Game::getInstance().getStocks();
    if (!stocks.economicsCheckSpend(recipe.cost)) return false;

    stocks.economicsSpend(recipe.cost);
    _crafts.push_back({.proto_id = recipe.id, .start_time_stamp_sec = get_time(), .ttl_sec = recipe.time_craft_in_sec});
    return true;
}

void CraftManager::update() {
    // The finished crafts leave the list before any is paid, since the listener may start another.
    std::vector<const ConfRecipe*> finished;
    std::vector<DataCraft> remaining;
    for (const DataCraft& running : _crafts) {
        const bool due = get_time_till_end(&running) == 0;
        if (const auto* recipe = due ? ConfigManager::getInstance().expect<ConfRecipe>(running.proto_id) : nullptr) {
            finished.push_back(recipe);
        } else {
            remaining.push_back(running);
        }
    }
    _crafts = std::move(remaining);

    for (const ConfRecipe* recipe : finished) {
        Game::getInstance().getStocks().economicsReward(recipe->reward);
        if (_listener) _listener->onCraftComplete(*recipe);
    }
}

uint32_t get_progress(const DataCraft* craft) {
    if (!craft) return 0;
    // A clock set back since the start would otherwise wrap round and finish the craft at once.
    const uint32_t now = get_time();
    return now > craft->start_time_stamp_sec ? now - craft->start_time_stamp_sec : 0;
}

uint32_t get_time_till_end(const DataCraft* craft) {
    const uint32_t progress = get_progress(craft);
    return craft && progress < craft->ttl_sec ? craft->ttl_sec - progress : 0;
}

}  // namespace game
