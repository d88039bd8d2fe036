/*
 * Checks the registered record classes against the tables of record_classes.h and against each
 * other's two written forms. The factory tests compare names, parents and field counts, while the
 * later tests walk allRecords() and wrap a class in AnyRecord, so that reflected and plain records
 * pass through the same read, write and compare calls. A newly registered class is therefore
 * picked up by the walks without any change here, but fails the counts until it is entered in a
 * table.
 */
#include <gmock/gmock.h>

#include <set>

#include "record_classes.h"
#include "records/families.h"
#include "records/meta_factory.h"
#include "support/kavrel/record_forms.h"
#include "support/records/record_filler.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using namespace support;

TEST(Factory, MakesEveryReflectedClassWithItsParentAndFieldCount) {
    size_t made = 0;
    for (const auto& [parent, classes] : kReflectedClassesByParent) {
        for (const auto& [name, fieldCount] : classes) {
            SCOPED_TRACE(name);
            const auto record = MetaFactory::createByStr(name);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->getRTTI()->name, name);
            EXPECT_EQ(record->getRTTI()->parent->name, parent);
            EXPECT_EQ(record->getFieldsCount(), fieldCount);
            ++made;
        }
    }
    // The fixed number catches a class that vanishes from the table and the registry together,
    // which the sum on the next line cannot see. With 157 reflected and 32 plain classes the
    // registry has to hold 189 records.
    EXPECT_EQ(made, 157u);
    EXPECT_EQ(allRecords().size(), made + kPlainClasses.size());
}

TEST(Factory, KnowsEveryPlainClass) {
    FieldCounts found;
    for (const RTTI* rtti : allRecords()) {
        if (rtti->isPlain()) found[rtti->name] = rtti->fields.size();
    }
    // Comparing whole maps reports a plain class that is missing from the table as well as one
    // that is listed but not registered.
    EXPECT_EQ(found, kPlainClasses);
}

TEST(Factory, GoesByTheExactNameOrItsId) {
    EXPECT_STREQ(MetaFactory::createById(1902133)->getRTTI()->name, "ConfChip");
    // The lookup respects case, and StockAmount shows that a plain class is registered but not
    // made by the factory.
    for (const char* name : {"confchip", "", "NetPacket", "MetaBaseStruct", "StockAmount"}) {
        EXPECT_FALSE(MetaFactory::createByStr(name)) << name;
    }
}

/// A default record of any class. A plain one is nothing but zero bytes.
class AnyRecord {
public:
    // A plain class has no object to create, so _reflected stays null, and that null is what ref()
    // later uses to choose the byte buffer.
    explicit AnyRecord(const RTTI& rtti) : _rtti(rtti), _reflected(rtti.isPlain() ? nullptr : rtti.create()) {}

    RecordRef ref() const { return _reflected ? RecordRef(*_reflected) : RecordRef(_rtti, _plain.get()); }
    // Reads straight into the address given by ref(), so a failed read may leave the record partly
    // changed.
    DataError read(GameReader& reader) { return detail::readRecord(_rtti, ref().address(), reader); }
    DataError write(GameWriter& writer) const { return detail::writeRecord(_rtti, ref().address(), writer); }
    bool equals(const AnyRecord& other) const {
        return detail::recordsEqual(_rtti, ref().address(), other.ref().address());
    }

private:
    // Has to be at least the size of the largest plain record, because ref() hands out the
    // buffer's address without comparing sizes. The value is 262144 bytes.
    static constexpr size_t kRoomForAnyPlainRecord = 1 << 18;

    const RTTI& _rtti;
    std::unique_ptr<MetaBaseStruct> _reflected;
    // make_unique clears the array, and those zeros are the default value that the tests write and
    // compare.
    std::unique_ptr<char[]> _plain = std::make_unique<char[]>(kRoomForAnyPlainRecord);
};

TEST(EveryRecord, SurvivesBothFormsWithAllItsFieldsFilled) {
    for (const RTTI* rtti : allRecords()) {
        SCOPED_TRACE(rtti->name);
        AnyRecord filled(*rtti), viaMsgpack(*rtti), viaJson(*rtti);
        RecordFiller().fill(filled.ref());
        // viaJson is still a default record here. If the filler had changed nothing, the round
        // trips below would pass without proving anything.
        EXPECT_FALSE(filled.equals(viaJson));

        ASSERT_EQ(readMsgpack(viaMsgpack, toMsgpack(filled)), kDataOk);
        ASSERT_EQ(readJson(viaJson, toJson(filled)), kDataOk);
        // Each copy is compared in the form it was not read from, so a value lost by one form
        // shows up in the other.
        EXPECT_EQ(toJson(viaMsgpack), toJson(filled));
        EXPECT_EQ(toMsgpack(viaJson), toMsgpack(filled));

        // This record holds pointers to other records, and two separately read copies never share
        // them, so equals() must be false even though the written forms agree. The std::string
        // makes this a comparison of text instead of addresses.
        const bool comparedByIdentity = rtti->name == std::string("MetaTestStructVirtual");
        EXPECT_EQ(viaMsgpack.equals(filled), !comparedByIdentity);
    }
}

// These hold an enumeration without a 0, so their defaults are written but refused when read: data always sets it.
TEST(EveryRecord, ReadsBackItsDefaultUnlessAnEnumerationOfItLacksZero) {
    const std::set<std::string> refusedByDefault = {"ConfDailyTask", "ConfRarity", "ProtoJewelry", "ProtoMysteryBox"};
    const LogCapture quiet;
    for (const RTTI* rtti : allRecords()) {
        SCOPED_TRACE(rtti->name);
        const AnyRecord fresh(*rtti);
        // Both records start out as defaults, so a successful read has to accept the bytes and
        // leave each value as it was.
        AnyRecord read(*rtti);
        const std::string bytes = toMsgpack(fresh);
        if (refusedByDefault.contains(rtti->name)) {
            EXPECT_EQ(readMsgpack(read, bytes), kDataInvalid);
        } else {
            EXPECT_EQ(readMsgpack(read, bytes), kDataOk);
            EXPECT_TRUE(read.equals(fresh));
        }
    }
}

TEST(EveryRecord, ListsEachMemberOnceInTheOrderOfItsDeclaration) {
    for (const RTTI* rtti : allRecords()) {
        for (size_t i = 1; i < rtti->fields.size(); ++i) {
            // The strict comparison rejects a swapped pair and also a member listed twice, since
            // offsets such as 0, 4, 4 do not rise. Starting at 1 lets records with no field or a
            // single one pass.
            EXPECT_LT(rtti->fields[i - 1].offset, rtti->fields[i].offset) << rtti->name << '.' << rtti->fields[i].name;
        }
    }
}

}  // namespace
}  // namespace game
