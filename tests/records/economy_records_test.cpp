/*
 * Pins down what the economy's records accept when they are read: the position of each field, the
 * values of enumerations, and the room for text and lists. Values reach a record as JSON, as
 * MessagePack written from another record, or directly through reflection. A refusal is checked by
 * its result, and in some tests also by the field name in the log.
 */
#include <gmock/gmock.h>

#include "kavrel/record/reflection.h"
#include "records/economy/billing.h"
#include "records/economy/jewelry.h"
#include "records/economy/remote_config.h"
#include "records/economy/shop.h"
#include "records/economy/stock_kinds.h"
#include "records/meta_factory.h"
#include "support/kavrel/log_messages.h"
#include "support/kavrel/record_forms.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using support::readJson;

// Operators write this document by hand, so its positions must never move.
TEST(EconomyRecords, TheRemoteDocumentIsReadByPosition) {
    ConfFirebase remote;
    // Neighbouring numbers differ, so a field that moved by one place would read a wrong value:
    // the source must be 2 and the timeout after it 3.
    ASSERT_EQ(readJson(remote, R"([0, "", 1, [11, 12], 2, 3, 4, 1800, [[5, 6, 1.5, "sale"]],
                                   [["u1", "ALL", 4, [[[21, 50]]], [1, 1, 22, 60, 0, [], []]]]])"),
              kDataOk);
    EXPECT_THAT(remote.skippable_levels, testing::ElementsAre(11, 12));
    EXPECT_EQ(remote.insentivized_ad_source, 2u);
    EXPECT_EQ(remote.insentivized_ad_timeout, 3u);
    EXPECT_EQ(remote.regeneration_life_timeout, 1800u);
    EXPECT_EQ(remote.action.at(0).action_text, "sale");

    const ConfFirebaseEvent& event = remote.events.at(0);
    EXPECT_EQ(event.pid, "ALL");
    // The 4 in third place of the event.
    EXPECT_EQ(event.type_ev, EnumTypeFirebaseEvent::TakeAway);
    EXPECT_EQ(event.cost.items[0], (StockAmount{21, 50}));
    EXPECT_EQ(event.reward.amount, 60u);
}

TEST(EconomyRecords, EnumerationsAcceptOnlyTheirValues) {
    const struct {
        const char* record;
        const char* field;
        std::vector<int32_t> accepted, refused;
    } cases[] = {
        {"ConfCondition", "resource", {0, 42, 65, 150}, {41, 160}},
        {"ConfCondition", "operation", {0, 1}, {-1, 2}},
        {"ConfCondition", "event", {0, 93, 157, 410, 1000}, {94, 420}},
        {"ProtoMysteryBox", "level_rarity", {1, 7}, {0, 8}},
        {"ProtoJewelry", "level_rarity", {1, 7}, {0, 8}},
        {"ConfRarity", "level", {1, 7}, {0, 8}},
        {"ConfGem", "type", {0, 18}, {-1, 19}},
        {"ProtoJewelry", "type", {0, 18}, {-1, 19}},
        {"ConfModifier", "type", {0, 1, 15, 55}, {-5, 2, 56}},
        {"ConfGroupModifier", "type", {0, 5, 50}, {3, 56}},
        {"ConfDailyTask", "type", {1, 3}, {0, 4}},
        {"ConfNotificationMessage", "type", {0, 1}, {2}},
        {"ConfFirebaseEvent", "type_ev", {0, 5}, {6}},
    };
    for (const auto& each : cases) {
        // Each value gets a new record, found by name together with its field, so no result
        // depends on the value tried before.
        const auto accepts = [&](int32_t value) {
            const auto record = MetaFactory::createByStr(each.record);
            return RecordRef(*record).find(each.field)->setEnumValue(value);
        };
        for (int32_t value : each.accepted)
            EXPECT_TRUE(accepts(value)) << each.record << "." << each.field << " " << value;
        for (int32_t value : each.refused)
            EXPECT_FALSE(accepts(value)) << each.record << "." << each.field << " " << value;
    }
}

/// Writes a Record whose `member` holds `good` and then each value, and reads it back; a refused value fails there.
template <class Record, class List>
void expectElements(List member, int32_t good, std::initializer_list<int32_t> accepted,
                    std::initializer_list<int32_t> refused, const std::string& name) {
    using Element = typename std::remove_reference_t<decltype(Record().*member)>::value_type;
    // The value under test stands second, after `good`, so a reader that checks only the first
    // element would fail the test. `good` must itself be accepted, or the first message would name
    // it instead.
    const auto reads = [&](int32_t value) {
        Record written;
        (written.*member) = {static_cast<Element>(good), static_cast<Element>(value)};
        const support::LogCapture log;
        Record read;
        const DataError error = support::readMsgpack(read, support::toMsgpack(written));
        if (error != kDataOk) {
            EXPECT_EQ(error, kDataInvalid);
            EXPECT_EQ(support::messages(log).at(0), "Bad enum value " + std::to_string(value) + " for '" + name + "'");
        }
        // Reading without an error is not enough; the list must also come back with the same
        // values.
        return error == kDataOk && read == written;
    };
    for (int32_t value : accepted) EXPECT_TRUE(reads(value)) << name << " " << value;
    for (int32_t value : refused) EXPECT_FALSE(reads(value)) << name << " " << value;
}

TEST(EconomyRecords, EveryElementOfAListOfEnumerationsIsChecked) {
    // Here the values go in steps of ten, so 15 is refused although it lies between accepted ones.
    expectElements<ProtoStockPackage>(&ProtoStockPackage::inventory_groups, 10, {10, 60}, {0, 15, 70},
                                      "inventory_groups_tmp__");
    expectElements<ProtoShop>(&ProtoShop::omit_goods_flags, 0, {0, 6}, {-1, 7}, "omit_goods_flags_tmp__");
    expectElements<ConfShopSection>(&ConfShopSection::goods_flags, 0, {0, 6}, {-1, 7}, "goods_flags_tmp__");
    // The good value is 6 here, so that 0 is tried as a second element after a different one.
    expectElements<ConfProduct>(&ConfProduct::flags, 6, {0, 6}, {7}, "flags_tmp__");
    expectElements<ConfCondition>(&ConfCondition::tags_or, 0, {10, 70}, {15, 80}, "tags_or_tmp__");
    expectElements<ConfCondition>(&ConfCondition::tags_and, 70, {0, 40}, {-10, 75}, "tags_and_tmp__");
    expectElements<ConfModifiers>(&ConfModifiers::ignore_condition, 10, {1, 55}, {3, 56}, "ignore_condition_tmp__");
    expectElements<ConfModifiers>(&ConfModifiers::special_case, 0, {5, 50}, {2, -5}, "special_case_tmp__");
}

TEST(EconomyRecords, ABillingItemHasRoomFor63BytesOfIdAndFiveRewards) {
    const auto reads = [](size_t idLength, int rewards) {
        // The list begins with one reward and the loop adds the others, so 5 gives one plus four.
        // A count below 1 would still give one.
        std::string list = "[1, 1]";
        while (--rewards > 0) list += ", [1, 1]";
        ConfBillingItem item;
        return readJson(item, "[\"" + std::string(idLength, 'x') + R"(", "", 0.5, 0.5, 0, 0, 0, [)" + list +
                                  R"(], [], ["", "", 0]])") == kDataOk;
    };
    const support::LogCapture quiet;
    // The largest item that fits. Each of the two below goes over one limit by one and keeps the
    // other at its maximum, so it is clear which limit refuses it.
    EXPECT_TRUE(reads(63, 5));
    EXPECT_FALSE(reads(64, 5));
    EXPECT_FALSE(reads(63, 6));
}

TEST(EconomyRecords, TheElementsOfAGemsListsHaveTheirOwnNamesInTheLog) {
    const support::LogCapture log;
    ConfGem gem;
    // The text "x" has the wrong type for an element of the list. The reader fails inside the
    // list, so the log names the element and not the field that holds it.
    EXPECT_EQ(readJson(gem, R"([0, "", "", 0, 0, 0, 0, ["x"]])"), kDataWrongType);
    EXPECT_THAT(log.errors().at(0), testing::EndsWith(") base_jews_tmp__"));
}

}  // namespace
}  // namespace game
