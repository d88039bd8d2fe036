#include "kavrel/record/family.h"

#include "records/families.h"
#include "records/stats/stats.h"

namespace game {

KAVREL_FAMILY(statsRecords, DataIntParam, DataStrParam, StatsEvent, StatsSession, StatsReport, DataStatsClientConfig,
              DataBasicPlayer)

}  // namespace game
