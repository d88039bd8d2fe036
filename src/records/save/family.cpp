/*
 * Puts the save game's records into the family saveRecords, after changing how one DataWorld field
 * is logged.
 */
#include "kavrel/record/family.h"

#include "records/families.h"
#include "records/save/data_game.h"

namespace game {

// C++ wants this specialization declared before any use that would instantiate the template.
template <>
void detail::adjustLogNames<DataWorld>(std::vector<Field>& fields) {
    fieldNamed(fields, "settings").overflowNamesList = true;
}

KAVREL_FAMILY(saveRecords, DataStock, DataStockReward, DataMigrate, DataCraft, DataLevel, DataRound, DataDailyQuests,
              DataCollections, DataLimit, DataLimits, DataLogin, DataPlayer, DataUserSetting, DataWorld, DataFrndAction,
              DataWall, DataCustom, DataGame)

}  // namespace game
