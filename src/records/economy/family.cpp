/*
 * Gathers the record classes of the economy headers into the list that economyRecords() returns,
 * and adjusts how one of them is named in the log. allRecords() joins that list to those of the
 * other families, and MetaFactory builds its table of ids from the result. A reflected class that
 * no family lists therefore can't be made from its name, and readGeneric() refuses data that names
 * it.
 */
#include "kavrel/record/family.h"

#include "records/economy/billing.h"
#include "records/economy/boosters.h"
#include "records/economy/chapters.h"
#include "records/economy/conditions.h"
#include "records/economy/daily.h"
#include "records/economy/jewelry.h"
#include "records/economy/levels.h"
#include "records/economy/limits.h"
#include "records/economy/modifiers.h"
#include "records/economy/notifications.h"
#include "records/economy/rarity.h"
#include "records/economy/recipes.h"
#include "records/economy/remote_config.h"
#include "records/economy/settings.h"
#include "records/economy/shop.h"
#include "records/economy/social.h"
#include "records/economy/stock_kinds.h"
#include "records/families.h"

namespace game {

// The log shortens "jewels".
template <>
void detail::adjustLogNames<ConfGem>(std::vector<Field>& fields) {
    // The lookup goes by the field's name, so the string must match the member that ConfGem lists
    // in KAVREL_RECORD; renaming the member means changing it here too.
    fieldNamed(fields, "base_jewels").elementStem = "base_jews";
    fieldNamed(fields, "complex_jewels").elementStem = "complex_jews";
}

// A new economy record must be added here as well as declared in its header. Enums and helpers
// such as LimitId stay out, as they are not records.
KAVREL_FAMILY(economyRecords, ConfBillingItem, ConfBillingGroup, ConfBilling, ConfGlobalCosts, ProtoBooster,
              ProtoBoosterHammer, ProtoBoosterArrow, ProtoBoosterSnake, ProtoBoosterSwap, ProtoBoosterAdditionalMoves,
              ProtoBoosterTime, ProtoBoosterReplacementCells, ConfBoostersList, StarsReward, ConfChapter, ConfChapters,
              ConfAbcRequirement, ConfRequirement, ConfEventRequirement, ConfCondition, ConfDailyTask, ConfDailyQuests,
              ConfDailyBonus, ProtoJewelry, ConfComplexJewelsGroup, ConfGem, ConfGems, ConfSkippableLevels, ConfLimit,
              ConfLimits, ConfConditionModifiers, ConfModifier, ConfGroupModifier, ConfModifiers, ConfNotification,
              ConfNotificationMessage, ConfNotificationMessages, ConfRarity, ConfJewelries, ConfRecipe,
              ConfFirebaseEvent, ConfAction, ConfFirebase, ConfDebug, ConfInitial, ConfGlobal, ConfProduct,
              ConfShopSection, ProtoShop, ConfShop, ConfShopNovelties, ProtoWallPost, ConfFakeFriends, ProtoConsumable,
              ProtoMysteryBox, ProtoStockPackage, ProtoCompositeStock, ProtoIndicator, ProtoCollection,
              ProtoRealMoneyItem)

}  // namespace game
