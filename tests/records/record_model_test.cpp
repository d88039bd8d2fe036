/*
 * Pins down how records turn into JSON and MessagePack arrays and back, and what is logged when
 * that fails. Most tests read a short JSON text into a record and compare the result code, the
 * values and the log lines, for which expectRead, chain and writeFailure are the shared helpers.
 * Failures are logged while the calls return, so the innermost step comes first and the outermost
 * record last. The rest covers equality, casts, records made from a class name in the data, and
 * access to fields by name.
 */
#include <gmock/gmock.h>

#include "kavrel/net_packet.h"
#include "kavrel/record/family.h"
#include "kavrel/record/reflection.h"
#include "records/base/particle.h"
#include "records/base/proto_stock.h"
#include "records/base/reward.h"
#include "records/self_test/meta_test.h"
#include "support/kavrel/log_messages.h"
#include "support/kavrel/record_forms.h"

namespace game {

// Next follows Far and so is 41. There is no 0, which lets the tests tell a checked value from a
// zero that slipped through.
KAVREL_ENUM(EnumSparse, Low = -1, First = 1, Far = 0x28, Next, );

struct Versioned : MetaBaseStruct {
    std::vector<EnumSparse::Value> kinds;
    uint32_t day = 0;
    std::vector<StockAmount> stocks;
    StockAmount bonus;

    // The order of the names is the order in the written array. kOptional is a marker and not a
    // field: kinds before it must be present, while day, stocks and bonus after it may be absent.
    KAVREL_RECORD(Versioned, MetaBaseStruct, kinds, kOptional, day, stocks, bonus)
};

KAVREL_FAMILY(testRecords, Versioned)

namespace {

using namespace support;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

/// The log lines of a failure that passes these steps, innermost first.
Lines chain(const std::string& error, std::initializer_list<const char*> steps) {
    // Puts the same error text before each step: chain("E ", {"id", "Body struct"}) gives "E id"
    // and "E Body struct".
    Lines lines;
    for (const char* step : steps) lines.push_back(error + step);
    return lines;
}

// Reads into a fresh record and compares the complete log, so an additional line fails the test
// just as a missing one does. Passing an empty list demands silence.
template <class Record>
void expectRead(const std::string& json, DataError result, const Lines& logged) {
    SCOPED_TRACE(json);
    const LogCapture log;
    Record record;
    EXPECT_EQ(readJson(record, json), result);
    EXPECT_EQ(messages(log), logged);
}

TEST(Records, AreArraysOfTheirValuesInheritedOnesFirst) {
    ProtoStock stock;
    stock.id = 7;
    stock.strid = "gold";
    stock.name = "Gold";
    stock.description = "Shiny";
    // Two names are given, but three values are written: the number at the end comes from
    // ResourceRef::to.
    stock.image = ResourceRef::to("hud/hud_play", "GemParticle");
    stock.is_gift = 1;
    stock.max_amount = 99;
    stock.gift_text = "take";
    stock.ask_text = "give";
    // The price is written with three levels of brackets around its numbers: the ConfCost, its
    // list of items, and each StockAmount.
    stock.price.items = {{1234, 5}, {5678, 10}};
    stock.send_statistic = 2;
    EXPECT_EQ(toJson(stock), R"([7,"gold","Gold","Shiny",["hud/hud_play","GemParticle",236524697],1,99,"take","give",)"
                             R"([[[1234,5],[5678,10]]],2])");

    MetaTestStructChild child;
    child.int_parent = 1;
    child.int_child = 2;
    // 0x92 opens a MessagePack array of two elements, and the parent's value comes before the
    // child's.
    EXPECT_EQ(toMsgpack(child), "\x92\x01\x02");
    MSGPWriter writer;
    std::string generic;
    // The generic form puts the class name first, so the array grows to three elements (0x93).
    // 0xb3 announces a text of 0x13 = 19 bytes, the length of MetaTestStructChild.
    EXPECT_EQ(child.writeGeneric(writer), kDataOk);
    writer.dump(generic);
    EXPECT_EQ(generic, "\x93\xb3MetaTestStructChild\x01\x02");
    EXPECT_EQ(toJson(NetPacket(3, "ping")), "[]");
}

TEST(Records, OneThatOverridesItsBodyIsReadAndWrittenThroughIt) {
    // The array around the value is not written here: _write adds just the 7, and the brackets
    // come from the caller, which takes the element count from getFieldsCount(). The count must
    // therefore match what the two overrides handle.
    struct ByHand : MetaBaseStruct {
        uint32_t getFieldsCount() const override { return 1; }
        DataError _read(GameReader& reader) override { return reader.readI32(value); }
        DataError _write(GameWriter& writer) const override { return writer.writeI32(value); }

        int32_t value = 0;
    } record;
    EXPECT_EQ(readJson(record, "[7]"), kDataOk);
    EXPECT_EQ(toJson(record), "[7]");
}

TEST(Records, ReflectedOnesRefuseExtraElementsAndPlainOnesIgnoreThem) {
    expectRead<MetaTestStructChild>("[1,2,3]", kDataNotExpected, {"3 vs 2"});
    // There is one surplus element at each of the three levels: 4 in the StockAmount, 5 in the
    // ConfCost and 6 in the ConfGood.
    expectRead<ConfGood>("[1,[[[2,3,4]],5],6]", kDataOk, {});
}

TEST(Records, AFailureLogsOneLineForEachLevelInnermostFirst) {
    // The 1 goes to the inherited int_parent, which leaves nothing for int_child.
    expectRead<MetaTestStructChild>("[1]", kDataMissing,
                                    {"Error(-1, data missing) int_child", "Error(-1, data missing) Body struct"});
    const auto wrongType = [](std::initializer_list<const char*> steps) {
        return chain("Error(-2, not valid type) ", steps);
    };
    // A reflected record reads its parent as a step of its own, which adds the Parent line, and
    // its last line says Body struct without a class name.
    expectRead<ProtoBase>("[[]]", kDataWrongType, wrongType({"id", "Parent 'ConfBase' read error", "Body struct"}));
    expectRead<ConfGood>(
        R"([1,[[[2,"x"]]]])", kDataWrongType,
        wrongType({"amount", "Body StockAmount", "items_tmp__", "Body ConfCost", "cost", "Body ConfGood"}));
    expectRead<ConfReward>("[0,0,0,0,0,[5]]", kDataWrongType, wrongType({"Begin struct", "all_tmp__", "Body struct"}));
    // Here the list itself has the wrong type, so the line names items; a bad element inside it is
    // logged as items_tmp__.
    expectRead<ConfCost>("[5]", kDataWrongType, wrongType({"items", "Body ConfCost"}));
    // int_field is inherited too, but a plain record has no Parent line, because its inherited
    // fields are read as its own.
    expectRead<MetaTestPODChild>("[[]]", kDataWrongType, wrongType({"int_field", "Body MetaTestPODChild"}));
}

/// A MessagePack writer whose buffer holds so many array headers and values, and cannot grow.
class FullWriter : public MSGPWriter {
public:
    explicit FullWriter(int room) : _room(room) {}

    DataError writeI32(int32_t value) override { return fits() ? MSGPWriter::writeI32(value) : kDataBadAlloc; }
    DataError writeU32(uint32_t value) override { return fits() ? MSGPWriter::writeU32(value) : kDataBadAlloc; }
    DataError writeFloat(float value) override { return fits() ? MSGPWriter::writeFloat(value) : kDataBadAlloc; }
    DataError writeString(const char* text, uint32_t length) override {
        return fits() ? MSGPWriter::writeString(text, length) : kDataBadAlloc;
    }
    DataError beginArray(uint32_t count) override { return fits() ? MSGPWriter::beginArray(count) : kDataBadAlloc; }

private:
    // Counts calls and not bytes, so a long text costs as much as a small number. With a room of 2
    // the first two calls pass and the third fails, as do those after it.
    bool fits() { return _room-- > 0; }

    int _room;
};

// A room of n lets n writes through and makes the next one fail, so the number picks the step
// whose lines are returned.
template <class Record>
Lines writeFailure(const Record& record, int room) {
    const LogCapture log;
    FullWriter writer(room);
    EXPECT_EQ(record.write(writer), kDataBadAlloc);
    return messages(log);
}

TEST(Records, AWriteFailureNamesItsStepsToo) {
    ConfGood good;
    good.cost.items = {{2, 3}};
    const ConfCost& cost = good.cost;
    const ProtoBase item;
    const auto bad = [](std::initializer_list<const char*> steps) {
        return chain("Error(-4, bad memory alloc) ", steps);
    };
    // The cost is written as its own header, the header of items, the header of the StockAmount,
    // then proto_id and amount. Rooms 0 to 3 stop at the first four of these in turn.
    EXPECT_EQ(writeFailure(cost, 0), bad({"Begin ConfCost"}));
    EXPECT_EQ(writeFailure(cost, 1), bad({"items", "Body ConfCost"}));
    EXPECT_EQ(writeFailure(cost, 2), bad({"Begin StockAmount", "(*items_it__)", "Body ConfCost"}));
    EXPECT_EQ(writeFailure(cost, 3), bad({"proto_id", "Body StockAmount", "(*items_it__)", "Body ConfCost"}));
    // The ConfGood puts two more writes in front, its header and its first field, which makes
    // amount the seventh write.
    EXPECT_EQ(writeFailure(good, 6),
              bad({"amount", "Body StockAmount", "(*items_it__)", "Body ConfCost", "cost", "Body ConfGood"}));
    EXPECT_EQ(writeFailure(MetaTestPODChild{}, 1), bad({"int_field", "Body MetaTestPODChild"}));
    EXPECT_EQ(writeFailure(item, 2), bad({"strid", "Parent 'ConfBase' write error", "Body struct"}));
    // The header, id, strid, name, description and the header of image use up the six, so the
    // first value inside the image fails.
    EXPECT_EQ(writeFailure(item, 6), bad({"lib", "Body ResourceRef", "image", "Body struct"}));

    const LogCapture log;
    MetaTestStructVirtual withEmptySlot;
    // Resizing adds a null pointer. There is no class name to write for it, so the write fails
    // with kDataInvalid even though the writer has room.
    withEmptySlot.all.resize(1);
    JSONWriter writer;
    EXPECT_EQ(withEmptySlot.write(writer), kDataInvalid);
    EXPECT_EQ(messages(log), chain("Error(-8, invalid data) ", {"(*all_it__)", "Body struct"}));
    EXPECT_THAT(log.lines(), Each(HasSubstr("(writing.cpp:"))) << "A line gives the place of its own step";
}

TEST(Records, FixedCapacitiesAreFilledButNotExceeded) {
    const std::string sixteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
    MetaTestPOD pod;
    // Sixteen numbers and eight characters are exactly what the two fields can hold.
    ASSERT_EQ(readJson(pod, "[0,[" + sixteen + R"(],"12345678",[],[0],[]])"), kDataOk);
    EXPECT_EQ(pod.str_field, "12345678");

    const LogCapture log;
    // The 0 in front makes seventeen numbers, one too many.
    EXPECT_EQ(readJson(pod, "[5,[0," + sixteen + "]]"), kDataNoRoom);
    EXPECT_EQ(messages(log).front(), "Error(-3, not enough memory) int_arr_tmp__");
    // A failed read does not undo what came before it: int_field already has its new value. The
    // refused list has left the old one in place, since its first number would have been 0.
    EXPECT_EQ(pod.int_field, 5);
    EXPECT_EQ(pod.int_arr[0], 1);

    // The empty list is accepted and clears the old numbers, while the text of nine characters is
    // refused and the previous eight remain.
    EXPECT_EQ(readJson(pod, R"([0,[],"123456789"])"), kDataNoRoom);
    EXPECT_TRUE(pod.int_arr.empty());
    EXPECT_EQ(pod.str_field, "12345678");
}

TEST(Records, AValueOutsideItsEnumerationFailsTheRead) {
    // 40 and 41 are Far and Next. The first field is a list, so the check is made for each of its
    // elements.
    expectRead<Versioned>("[[-1,1,40,41],0,[],[0,0]]", kDataOk, {});
    expectRead<Versioned>("[[1,0]]", kDataInvalid,
                          {"Bad enum value 0 for 'kinds_tmp__'", "Error(-8, invalid data) Body struct"});
    expectRead<ConfParticle>(R"([0,"",2])", kDataInvalid,
                             {"Bad enum value 2 for 'mode'", "Error(-8, invalid data) Body struct"});
}

TEST(Records, OptionalFieldsMayBeMissingButNotDamaged) {
    // Reading stops at the first optional field that is absent, so just day is logged, although
    // stocks and bonus are missing as well.
    expectRead<Versioned>("[[]]", kDataOk, {"'day' data missing, optional field"});
    expectRead<Versioned>("[[],1]", kDataOk, {"'stocks' data missing, optional field"});
    expectRead<Versioned>("[[],1,[]]", kDataOk, {"'bonus' data missing, optional field"});

    const LogCapture log;
    Versioned record;
    EXPECT_EQ(readJson(record, "[]"), kDataMissing);
    EXPECT_EQ(readJson(record, R"([[],"x"])"), kDataWrongType);
    // bonus is present but has one of its two values. Being optional covers the absence of the
    // whole field, not a gap inside it.
    EXPECT_EQ(readJson(record, "[[],1,[],[5]]"), kDataMissing);
    EXPECT_EQ(readJson(record, "[[],1,[[5]]]"), kDataMissing);

    // The record still carries a day of 1 and one stock from the reads above. day, where the data
    // ends, goes back to 0, but stocks behind it keeps its element, so a reused record is not
    // fully reset by a short text.
    EXPECT_EQ(readJson(record, "[[]]"), kDataOk);
    EXPECT_EQ(record.day, 0u);
    EXPECT_EQ(record.stocks.size(), 1u);
}

TEST(Records, AreEqualOnlyIfEveryFieldIs) {
    const auto read = [](const std::string& json) {
        MetaTestStruct record;
        EXPECT_EQ(readJson(record, json), kDataOk);
        return record;
    };
    const std::string json = R"([1,1,"1",[1,"1"],[1],[1],["1"],[[1,"1"]]])";
    EXPECT_TRUE(read(json) == read(json));
    // Changes one digit at a time, so each of the ten values in the text must take part in the
    // comparison on its own. Replacing one character by one keeps the later positions valid, and
    // the change is made in a copy.
    for (size_t at = json.find('1'); at != std::string::npos; at = json.find('1', at + 1)) {
        EXPECT_FALSE(read(json) == read(std::string(json).replace(at, 1, "2"))) << at;
    }

    ConfColor4F a, b;
    a.a = 1;
    // Still a different float from 1, so the comparison has to be exact, without a tolerance.
    b.a = 0.9999999f;
    EXPECT_FALSE(a == b);
}

TEST(Records, KnowTheirAncestors) {
    ProtoBase item;
    // The pointer has the base type, so the answers below must come from the record itself.
    const MetaBaseStruct* record = &item;
    // recordCast accepts the actual class and its ancestors and gives null for a derived class,
    // while isExactly accepts the actual class alone.
    EXPECT_EQ(recordCast<ConfBase>(record), &item);
    EXPECT_EQ(recordCast<ProtoStock>(record), nullptr);
    EXPECT_TRUE(record->isExactly<ProtoBase>());
    EXPECT_FALSE(record->isExactly<ConfBase>());
}

TEST(PolymorphicValues, AreMadeFromTheClassNameInTheData) {
    MetaTestStructVirtual record;
    // The first element of each inner array names the class to create, and the remaining ones are
    // its fields, inherited ones first.
    ASSERT_EQ(readJson(record, R"([[["MetaTestStructChild",1,2],["MetaTestStructParent",3]]])"), kDataOk);
    ASSERT_EQ(record.all.size(), 2u);
    EXPECT_EQ(recordCast<MetaTestStructChild>(record.all[0].get())->int_child, 2);
    EXPECT_TRUE(record.all[1]->isExactly<MetaTestStructParent>());
}

TEST(PolymorphicValues, AFailedReadLeavesTheSlotEmpty) {
    // Whatever went wrong inside, the caller gets kDataWrongType: even a missing int_parent,
    // logged as -1, comes out as -2. The case without lines of its own is a record that reads well
    // but has an unsuitable class, as MetaTestStructSub does not derive from MetaTestStructParent.
    const std::string generic = "Error(-2, not valid type) Read generic";
    const std::pair<std::string, Lines> cases[] = {
        {R"([""])", {"Class name is empty", generic}},
        {R"(["Nothing"])", {"Could not create 'Nothing'", generic}},
        {R"(["MetaTestStructParent"])",
         {"Error(-1, data missing) int_parent", "Read error 'MetaTestStructParent'", generic}},
        {R"(["MetaTestStructSub",1,"x"])", {}},
        {"[1]", {"Error(-2, not valid type) Class name", generic}},
    };
    // The pair is copied, because the lines common to the cases are appended to logged below.
    for (auto [element, logged] : cases) {
        const LogCapture log;
        MetaTestStructVirtual record;
        EXPECT_EQ(readJson(record, "[[" + element + "]]"), kDataWrongType);
        // The slot is added before its element is read, so the list has one null entry after the
        // failure. Code that walks such a list has to expect nulls.
        EXPECT_THAT(record.all, ElementsAre(testing::IsNull()));
        logged.insert(logged.end(), {"Error(-2, not valid type) all_tmp__", "Error(-2, not valid type) Body struct"});
        EXPECT_EQ(messages(log), logged);
    }
}

TEST(Reflection, ReachesFieldsByNameAndRespectsTheirLimits) {
    ProtoStock stock;
    const RecordRef ref(stock);
    EXPECT_FALSE(ref.find("nothing"));
    EXPECT_EQ(ref.find("image")->record().as<ResourceRef>(), &stock.image);
    // as() compares the class: price is a ConfCost, so asking for a ResourceRef gives null instead
    // of a wrong pointer.
    EXPECT_EQ(ref.find("price")->record().as<ResourceRef>(), nullptr);
    EXPECT_TRUE(ref.find("name")->setText("Gold"));
    // 129 characters are more than name can hold. The call reports that and keeps the old text
    // instead of cutting the new one.
    EXPECT_FALSE(ref.find("name")->setText(std::string(129, 'x')));
    EXPECT_EQ(stock.name, "Gold");

    // The reference points into stock, so appended items appear there directly. append() returns
    // nothing once the list is full, which ends the loop after ten items.
    const ValueRef items = *ref.find("price")->record().find("items");
    while (const auto item = items.append()) item->record().find("amount")->u32() = 4;
    EXPECT_EQ(stock.price.items.size(), 10u);
    EXPECT_EQ(stock.price.items[9].amount, 4u);

    const EnumInfo& kinds = Versioned::_rtti().fields[0].type->element->enumeration();
    // The comma after Next in the declaration adds no further enumerator.
    EXPECT_EQ(kinds.enumerators().back().name, "Next");
    EXPECT_EQ(kinds.enumerators().back().value, EnumSparse::Next);
}

}  // namespace
}  // namespace game
