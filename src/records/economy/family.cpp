#include "kavrel/record/family.h"

#include "records/families.h"

namespace game {

KAVREL_FAMILY(economyRecords)

}  // namespace game
