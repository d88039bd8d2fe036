/*
 * Groups the board's records, from object kinds and rules up to stages and levels, under the name
 * boardRecords; ProtoStock, the base of ConfObject, and ConfReward are listed in baseRecords
 * instead.
 */
#include "kavrel/record/family.h"

#include "records/board/grid.h"
#include "records/board/level.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "records/board/rule.h"
#include "records/board/special_swaps.h"
#include "records/families.h"

namespace game {

// A type may stand before those it builds on: ConfGenerator precedes its base ConfObject, and
// ConfGrid the ConfLegend entries it holds.
KAVREL_FAMILY(boardRecords, ConfSpawn, ConfGenerator, ConfRandom, ConfCustomGenerator, ConfDestroyAll,
              ConfDestroyObjects, ConfEndCondition, ConfSettings, ConfStartCondition, ConfGrid, ConfStackVariation,
              ConfPortalLink, ConfLegend, ConfObject, ConfChip, ConfBox, ConfBoulder, ConfWeed, ConfChain, ConfIce,
              ConfEmpty, ConfHole, ConfGrow, ConfPortal, ConfComposition, ConfMonkey, ConfSafe, ConfLifebuoy,
              ConfCleaningCell, ConfOilCell, ConfBottom, ConfSnow, ConfWti, ConfPattern, ConfCombinationPatterns,
              ConfPatternReaction, ConfLine, ConfPower, ConfRule, ObjectWithPower, ConfChipSpecial, ConfSpecialSwap,
              ConfSpecialSwaps, ConfObjectTransform, ConfTransformCell, ConfEmitChip, ConfMutation, TutorialChipCoord,
              ConfTutorialStep, ConfTutorial, LvlWindow, ConfLevel)

}  // namespace game
