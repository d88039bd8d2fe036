#include "meta/save/migrations.h"

#include <algorithm>

#include "kavrel/crc.h"
#include "meta/game.h"

namespace game {
namespace {

// The only migration so far changes nothing but leaves its mark.
constexpr uint32_t kExampleMigration = crc28("example");

}  // namespace

void migrate_apply() {
    DataWorld& world = Game::getInstance().getWorld();
    std::vector<DataMigrate>& applied = world.collections.migrations;
    const auto isExample = [](const DataMigrate& mark) { return mark.uid == kExampleMigration; };
    if (std::any_of(applied.begin(), applied.end(), isExample)) return;
    applied.push_back(
        {.id = static_cast<uint32_t>(applied.size()) + 1, .player_id = world.player.id, .uid = kExampleMigration});
}

}  // namespace game
