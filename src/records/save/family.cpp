#include "kavrel/record/family.h"

#include "records/families.h"
#include "records/save/data_game.h"

namespace game {

KAVREL_FAMILY(saveRecords, DataStock, DataStockReward, DataMigrate, DataCraft, DataLevel, DataRound, DataDailyQuests,
              DataCollections, DataLimit, DataLimits, DataLogin, DataPlayer, DataUserSetting, DataWorld, DataFrndAction,
              DataWall, DataCustom, DataGame)

}  // namespace game
