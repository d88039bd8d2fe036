#include "kavrel/record/family.h"

#include "records/families.h"

namespace game {

KAVREL_FAMILY(saveRecords)

}  // namespace game
