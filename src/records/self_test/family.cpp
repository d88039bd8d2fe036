/*
 * Gathers the self-test records, plain, derived and polymorphic, into the one family
 * selfTestRecords.
 */
#include "kavrel/record/family.h"

#include "records/families.h"
#include "records/self_test/meta_test.h"

namespace game {

KAVREL_FAMILY(selfTestRecords, MetaTestStructSub, MetaTestStruct, MetaTestStructParent, MetaTestStructChild,
              MetaTestStructVirtual, MetaTestPODSub, MetaTestPOD, MetaTestPODChild)

}  // namespace game
