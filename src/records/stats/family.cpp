/*
 * Puts the statistics records into the family statsRecords, with the log settings of StatsEvent
 * specialized ahead of the list.
 */
#include "kavrel/record/family.h"

#include "records/families.h"
#include "records/stats/stats.h"

namespace game {

template <>
void detail::adjustLogNames<StatsEvent>(std::vector<Field>& fields) {
    // Both lists get the same flag.
    for (const char* list : {"str_params", "int_params"}) fieldNamed(fields, list).overflowNamesList = true;
}

KAVREL_FAMILY(statsRecords, DataIntParam, DataStrParam, StatsEvent, StatsSession, StatsReport, DataStatsClientConfig,
              DataBasicPlayer)

}  // namespace game
