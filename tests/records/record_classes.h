// Every record class with its number of fields, inherited ones included. These are the file formats.
#pragma once

#include <map>
#include <string>

namespace support {

using FieldCounts = std::map<std::string, size_t>;

// clang-format off
inline const std::map<std::string, FieldCounts> kReflectedClassesByParent = {
    {"MetaBaseStruct", {
        {"ConfAbcRequirement", 2}, {"ConfAction", 4}, {"ConfAssetLib", 5}, {"ConfAssetsPackerRule", 10},
        {"ConfAssetsPackerSettings", 1}, {"ConfBase", 2}, {"ConfBillingGroup", 5}, {"ConfBillingItem", 10},
        {"ConfCharsRange", 2}, {"ConfColor4F", 4}, {"ConfCombinationPatterns", 2}, {"ConfComplexJewelsGroup", 1},
        {"ConfConditionModifiers", 2}, {"ConfCustomGenerator", 2}, {"ConfDailyTask", 6}, {"ConfDestroyAll", 2},
        {"ConfDestroyObjects", 3}, {"ConfDlcGroup", 2}, {"ConfDlcInfo", 4}, {"ConfEmitChip", 1},
        {"ConfEndCondition", 6}, {"ConfFirebaseEvent", 5}, {"ConfGroupModifier", 2}, {"ConfLegend", 6},
        {"ConfLimit", 3}, {"ConfLine", 5}, {"ConfModifier", 5}, {"ConfMutation", 1}, {"ConfNotificationMessage", 2},
        {"ConfObjectTransform", 4}, {"ConfPattern", 2}, {"ConfPatternReaction", 3}, {"ConfPoint", 2},
        {"ConfPortalLink", 2}, {"ConfPrice", 2}, {"ConfProduct", 5}, {"ConfRarity", 7}, {"ConfRequirement", 7},
        {"ConfReward", 7}, {"ConfSFX", 2}, {"ConfSettings", 5}, {"ConfShopSection", 7}, {"ConfSpawn", 8},
        {"ConfSpecialSwap", 8}, {"ConfStackVariation", 2}, {"ConfStartCondition", 1}, {"ConfText", 2},
        {"ConfTransformCell", 10}, {"ConfTutorial", 1}, {"ConfTutorialStep", 10}, {"ConfUnicodeTableEntry", 2},
        {"DataAnimLabel", 2}, {"DataCollections", 7}, {"DataCustom", 3}, {"DataFilter", 7}, {"DataFont", 3},
        {"DataGame", 6}, {"DataLayout", 3}, {"DataLib", 10}, {"DataLimits", 1}, {"DataLogin", 5}, {"DataMovieClip", 4},
        {"DataSpriteAnimation", 3}, {"DataStatsClientConfig", 4}, {"DataSymbol", 3}, {"DataTextField", 8},
        {"DataTexture", 1}, {"DataWall", 3}, {"DataWorld", 4}, {"LvlWindow", 4}, {"MetaTestStruct", 8},
        {"MetaTestStructParent", 1}, {"MetaTestStructSub", 2}, {"MetaTestStructVirtual", 1}, {"ObjectWithPower", 2},
        {"StarsReward", 3}, {"TutorialChipCoord", 2},
    }},
    {"ConfBase", {
        {"ConfAssets", 5}, {"ConfBilling", 3}, {"ConfBoostersList", 3}, {"ConfChapter", 11}, {"ConfChapters", 3},
        {"ConfChipSpecial", 4}, {"ConfDailyBonus", 3}, {"ConfDailyQuests", 5}, {"ConfDebug", 15}, {"ConfDlcSummary", 3},
        {"ConfEnumSFX", 3}, {"ConfFakeFriends", 3}, {"ConfFirebase", 10}, {"ConfGem", 11}, {"ConfGems", 3},
        {"ConfGlobal", 2}, {"ConfGlobalCosts", 4}, {"ConfGrid", 23}, {"ConfInitial", 4}, {"ConfJewelries", 6},
        {"ConfLevel", 9}, {"ConfLimits", 3}, {"ConfModifiers", 9}, {"ConfNotification", 4},
        {"ConfNotificationMessages", 3}, {"ConfParticle", 39}, {"ConfPower", 19}, {"ConfRecipe", 7}, {"ConfRule", 45},
        {"ConfShop", 4}, {"ConfShopNovelties", 4}, {"ConfSkippableLevels", 3}, {"ConfSpecialSwaps", 3},
        {"ConfTexts", 3}, {"ConfUnicodeTable", 3}, {"ProtoBase", 6},
    }},
    {"ProtoBase", {
        {"ProtoShop", 10}, {"ProtoStock", 11}, {"ProtoWallPost", 11},
    }},
    {"ProtoStock", {
        {"ConfObject", 56}, {"ProtoBooster", 18}, {"ProtoCollection", 13}, {"ProtoCompositeStock", 13},
        {"ProtoConsumable", 13}, {"ProtoIndicator", 11}, {"ProtoJewelry", 30}, {"ProtoRealMoneyItem", 13},
    }},
    {"ConfObject", {
        {"ConfBottom", 56}, {"ConfChip", 56}, {"ConfCleaningCell", 56}, {"ConfComposition", 57}, {"ConfEmpty", 56},
        {"ConfGenerator", 57}, {"ConfGrow", 56}, {"ConfHole", 56}, {"ConfLifebuoy", 56}, {"ConfOilCell", 56},
        {"ConfPortal", 56}, {"ConfRandom", 57}, {"ConfSnow", 56}, {"ConfWti", 56},
    }},
    {"ConfChip", {
        {"ConfBoulder", 56}, {"ConfBox", 56}, {"ConfChain", 56}, {"ConfIce", 56}, {"ConfMonkey", 56}, {"ConfSafe", 56},
        {"ConfWeed", 56},
    }},
    {"ProtoBooster", {
        {"ProtoBoosterAdditionalMoves", 19}, {"ProtoBoosterArrow", 18}, {"ProtoBoosterHammer", 18},
        {"ProtoBoosterReplacementCells", 19}, {"ProtoBoosterSnake", 18}, {"ProtoBoosterSwap", 18},
        {"ProtoBoosterTime", 19},
    }},
    {"ProtoConsumable", {
        {"ProtoMysteryBox", 14}, {"ProtoStockPackage", 16},
    }},
    {"ConfRequirement", {
        {"ConfEventRequirement", 8},
    }},
    {"ConfEventRequirement", {
        {"ConfCondition", 14},
    }},
    {"MetaTestStructParent", {
        {"MetaTestStructChild", 2},
    }},
};

// Plain classes stand apart because the factory does not make them by name; their counts are
// compared with the size of the field list in their RTTI. That list is flat: MetaTestPODChild has
// 7 fields, the 6 of MetaTestPOD and one more. The test compares the whole map, so a plain class
// that is added, removed or given another field needs its entry changed here. The size of this
// map, 32, also enters the total of registered records, next to the 157 reflected ones. A count
// that changes means that the written array changes its length too.
inline const FieldCounts kPlainClasses = {
    {"ResourceRef", 3}, {"StockAmount", 2}, {"ConfCost", 1}, {"ConfGood", 2}, {"ConfPendingReward", 2},
    {"DataVector", 2}, {"DataObjectTransform", 4}, {"DataImage", 7}, {"DataMask", 7}, {"DataDisplayObject", 3},
    {"DataKeyframe", 8}, {"DataSpriteAnimKeyframe", 2}, {"DataPlayer", 11}, {"DataBasicPlayer", 5},
    {"DataStock", 4}, {"DataStockReward", 3}, {"DataLevel", 5}, {"DataRound", 8}, {"DataLimit", 6},
    {"DataCraft", 5}, {"DataMigrate", 3}, {"DataDailyQuests", 7}, {"DataFrndAction", 7}, {"DataIntParam", 2},
    {"DataStrParam", 2}, {"DataUserSetting", 2}, {"StatsEvent", 12}, {"StatsReport", 2}, {"StatsSession", 4},
    {"MetaTestPOD", 6}, {"MetaTestPODSub", 1}, {"MetaTestPODChild", 7},
};
// clang-format on

}  // namespace support
