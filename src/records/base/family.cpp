/*
 * Groups the record types for stock, prices, rewards, symbol references and particles under the
 * one name baseRecords.
 */
#include "kavrel/record/family.h"

#include "records/base/particle.h"
#include "records/base/proto_stock.h"
#include "records/base/reward.h"
#include "records/families.h"

namespace game {

// Only records are listed; the enums that ConfParticle holds are not.
KAVREL_FAMILY(baseRecords, ConfBase, ProtoBase, ProtoStock, StockAmount, ConfCost, ConfGood, ConfPrice, ConfReward,
              ConfPendingReward, ResourceRef, ConfColor4F, ConfPoint, ConfParticle)

}  // namespace game
