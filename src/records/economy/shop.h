// The shops inside the game. A product's name, picture and price are those of the stock it sells.
#pragma once

#include "records/base/proto_stock.h"
#include "records/economy/conditions.h"

namespace game {

/// The game gives its values no meaning.
KAVREL_ENUM(EnumGoodFlag, Flag0, Flag1, Flag2, Flag3, Flag4, Flag5, Flag6);

/// One row of a shop.
struct ConfProduct : MetaBaseStruct {
    ConfigId proto_id = 0;                   ///< The stock sold.
    ConfCondition buy_condition;             ///< Not read.
    ConfCondition display_condition;         ///< Not read.
    std::vector<EnumGoodFlag::Value> flags;  ///< Not read.
    uint32_t instant_use = 0;                ///< Not read.

    KAVREL_RECORD(ConfProduct, MetaBaseStruct, proto_id, buy_condition, display_condition, flags, instant_use)
};

/// A list of products under a key.
struct ConfShopSection : MetaBaseStruct {
    std::string id;                                ///< Only the section "all" is shown.
    std::string title;                             ///< Not read.
    ResourceRef icon;                              ///< Not read.
    ConfCondition visibility_condition;            ///< Not read.
    ConfCondition goods_buy_condition;             ///< Not read.
    std::vector<EnumGoodFlag::Value> goods_flags;  ///< Not read.
    std::vector<ConfProduct> goods;                ///< In the order shown.

    KAVREL_RECORD(ConfShopSection, MetaBaseStruct, id, title, icon, visibility_condition, goods_buy_condition,
                  goods_flags, goods)
};

/// "@shop/main" and "@shop/lives".
struct ProtoShop : ProtoBase {
    std::string identifier;                             ///< Not read.
    ResourceRef icon;                                   ///< Not read.
    std::vector<ConfShopSection> sections;              ///< In the order shown.
    std::vector<EnumGoodFlag::Value> omit_goods_flags;  ///< Not read.

    KAVREL_RECORD(ProtoShop, ProtoBase, identifier, icon, sections, omit_goods_flags)
};

/// A list of shops; not looked up.
struct ConfShop : ConfBase {
    std::vector<uint32_t> shops;  ///< Not read.
    std::string test;             ///< Not read.

    KAVREL_RECORD(ConfShop, ConfBase, shops, test)
};

/// New and best-selling goods; not looked up.
struct ConfShopNovelties : ConfBase {
    std::vector<uint32_t> novelties;    ///< Not read.
    std::vector<uint32_t> bestsellers;  ///< Not read.

    KAVREL_RECORD(ConfShopNovelties, ConfBase, novelties, bestsellers)
};

}  // namespace game
