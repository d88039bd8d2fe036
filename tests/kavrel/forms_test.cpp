/*
 * Checks the MessagePack and JSON forms of the same writer and reader interfaces, down to the
 * bytes. The writer tests compare dumped documents, and the reader tests feed in handmade bytes
 * and check values, error codes and whether the position moved. Both readers run through one
 * shared contract, so they have to agree on it. The extent function is measured against known
 * layouts and then against the msgpack library on random documents. Values stand inside an array
 * throughout, because the writers refuse a value outside one and the MessagePack reader refuses a
 * root of another type.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <random>

#include <msgpack.h>

#include "kavrel/data/msgp_extent.h"
#include "support/kavrel/log_messages.h"
#include "support/kavrel/record_forms.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string dumped(GameWriter& writer) {
    std::string out;
    writer.dump(out);
    return out;
}

/// The bytes of one value.
template <class... Parameters, class... Arguments>
std::string packed(DataError (MSGPWriter::*write)(Parameters...), Arguments... arguments) {
    // A value needs an open array around it, so one of a single element is begun. Its header is
    // the one byte 0x91, which substr(1) cuts off again. The array is left open, since only the
    // bytes written so far matter.
    MSGPWriter writer;
    writer.beginArray(1);
    EXPECT_EQ((writer.*write)(arguments...), kDataOk);
    return dumped(writer).substr(1);
}

/// A reader whose current element has these bytes.
struct At : MSGPReader {
    // 0x91 announces an array of one element, and beginArray steps inside, so that the next read
    // meets the value itself.
    explicit At(const std::string& value) {
        EXPECT_EQ(init("\x91" + value), kDataOk);
        beginArray(nullptr);
    }
};

TEST(MsgpWriter, WritesTheSmallestFormAndFloatsAsDoubles) {
    EXPECT_EQ(packed(&MSGPWriter::writeU32, 127), "\x7f");
    EXPECT_EQ(packed(&MSGPWriter::writeU32, 65535), "\xcd\xff\xff");
    EXPECT_EQ(packed(&MSGPWriter::writeU32, 65536), "\xce\x00\x01\x00\x00"s);
    // A signed value that is not negative takes the unsigned form: 200 fits one byte as 0xcc 0xc8,
    // while a signed byte ends at 127.
    EXPECT_EQ(packed(&MSGPWriter::writeI32, 200), "\xcc\xc8");
    EXPECT_EQ(packed(&MSGPWriter::writeI32, -32), "\xe0");
    EXPECT_EQ(packed(&MSGPWriter::writeI32, -33), "\xd0\xdf");
    // -32768 is the last value that fits 16 bits, so -32769 needs the 32-bit form 0xd2.
    EXPECT_EQ(packed(&MSGPWriter::writeI32, -32769), "\xd2\xff\xff\x7f\xff");
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them when
    // turned into a string.
    EXPECT_EQ(packed(&MSGPWriter::writeFloat, 0.5f), "\xcb\x3f\xe0\0\0\0\0\0\0"s);
    EXPECT_EQ(packed(&MSGPWriter::writeFloat, 0.0f), "\xcb\0\0\0\0\0\0\0\0"s);
    EXPECT_EQ(packed(&MSGPWriter::beginArray, 15), "\x9f");
    EXPECT_EQ(packed(&MSGPWriter::beginArray, 16), "\xdc\x00\x10"s);
    const std::string text(32, 'x');
    // The short form holds the length in its low five bits, 0xa0 + 31 = 0xbf. From 32 on a length
    // byte of its own follows 0xd9.
    EXPECT_EQ(packed(&MSGPWriter::writeString, text.c_str(), 31), "\xbf" + text.substr(1));
    EXPECT_EQ(packed(&MSGPWriter::writeString, text.c_str(), 32), "\xd9\x20" + text);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZED_BUILD
#endif
#endif

/// How much address space the process takes up.
rlim_t addressSpaceInUse() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(MsgpWriterDeathTest, SaysSoWhenItsBufferCannotGrow) {
#ifdef SANITIZED_BUILD
    GTEST_SKIP() << "The sanitizers reserve more address space than a limit would leave";
#endif
    // Text and writer are made before the limit is set, so that the 64 MiB copy inside writeString
    // is the allocation that fails against 16 MiB of room.
    const std::string text(64 << 20, 'x');
    MSGPWriter writer;
    writer.beginArray(1);
    const auto writeWithLittleRoom = [&] {
        constexpr rlim_t kRoom = 16 << 20;
        const rlimit limit{addressSpaceInUse() + kRoom, addressSpaceInUse() + kRoom};
        setrlimit(RLIMIT_AS, &limit);
        // The result leaves as the exit code. EXPECT_EXIT runs this in a child process, so the
        // limit does not reach the other tests, and _Exit skips the usual cleanup, which might
        // need memory.
        std::_Exit(writer.writeString(text.data(), static_cast<uint32_t>(text.size())) == kDataBadAlloc ? 0 : 1);
    };
    EXPECT_EXIT(writeWithLittleRoom(), testing::ExitedWithCode(0), "");
}

template <class Writer>
class Writers : public testing::Test {};
using WriterTypes = testing::Types<MSGPWriter, JSONWriter>;
TYPED_TEST_SUITE(Writers, WriterTypes);

TYPED_TEST(Writers, HoldEachArrayToTheCountItAnnounced) {
    TypeParam writer;
    EXPECT_EQ(writer.endArray(), kDataInvalidStructure);
    EXPECT_EQ(writer.writeI32(1), kDataInvalidStructure);
    EXPECT_EQ(dumped(writer), "");

    writer.beginArray(2);
    writer.writeI32(1);
    // One of two announced elements is written, so the array cannot end yet. The refusal leaves it
    // open, and the empty array that follows becomes its second element.
    EXPECT_EQ(writer.endArray(), kDataNotExpected);
    writer.beginArray(0);
    EXPECT_EQ(writer.endArray(), kDataOk);
    EXPECT_EQ(writer.writeI32(3), kDataNotExpected);
    // The outer array holds its two elements, yet after the refused third one its end is refused
    // as well.
    EXPECT_EQ(writer.endArray(), kDataNotExpected);
}

TEST(JsonWriter, PrintsOneRootWithoutWhiteSpace) {
    JSONWriter writer;
    writer.beginArray(2);
    writer.writeU32(UINT32_MAX);
    // The length of 1 does not shorten the text in JSON, where "ab" comes out whole.
    writer.writeString("ab", 1);
    EXPECT_EQ(writer.endArray(), kDataOk);
    EXPECT_EQ(writer.endArray(), kDataInvalidStructure);
    // The root is closed, and a document has just one, so a second is refused.
    EXPECT_EQ(writer.beginArray(0), kDataNotExpected);
    EXPECT_EQ(dumped(writer), R"([4294967295,"ab"])");
}

// An integer that is too wide keeps its low 32 bits: 0x100000005 reads as 5, and -1 read as
// unsigned is UINT32_MAX. A float loses its fraction and is then held to the range of the target,
// so -2.75 gives -2 signed and 0 unsigned, and NaN gives 0.
TEST(MsgpReader, WrapsIntegersAndClampsFloats) {
    const struct {
        std::string bytes;
        int32_t asI32;
        uint32_t asU32;
    } cases[] = {
        {"\xff", -1, UINT32_MAX},
        {"\xcf\0\0\0\x01\0\0\0\x05"s, 5, 5},
        {"\xca\x40\x30\0\0"s, 2, 2},
        {packed(&MSGPWriter::writeFloat, -2.75f), -2, 0},
        {packed(&MSGPWriter::writeFloat, 1e20f), INT32_MAX, UINT32_MAX},
        {packed(&MSGPWriter::writeFloat, NAN), 0, 0},
    };
    for (const auto& [bytes, asI32, asU32] : cases) {
        // 99 is none of the expected results, so a read that stores nothing shows up.
        int32_t i32 = 99;
        uint32_t u32 = 99;
        At(bytes).readI32(i32);
        At(bytes).readU32(u32);
        EXPECT_EQ(std::pair(i32, u32), std::pair(asI32, asU32));
    }
    float number = 0;
    At("\xfd").readFloat(number);
    EXPECT_EQ(number, -3);
}

TEST(MsgpReader, NoReadTakesNilBooleansBinariesExtensionsOrMaps) {
    // In order: nil, true, a binary of one byte, an extension of one byte, and a map of one pair.
    // A refused read does not move on, so all three reads meet the same element.
    for (const char* bytes : {"\xc0", "\xc3", "\xc4\x01x", "\xd4\x01x", "\x81\x01\x02"}) {
        At reader(bytes);
        uint32_t number = 0;
        std::string text;
        EXPECT_EQ(reader.readU32(number), kDataWrongType);
        EXPECT_EQ(reader.readString(text), kDataWrongType);
        EXPECT_EQ(reader.beginArray(nullptr), kDataWrongType);
    }
}

TEST(MsgpReader, ADamagedDocumentCannotBeReadAtAll) {
    const support::LogCapture log;
    // The first two have no array as root, which is the case that gets logged. The others are
    // broken inside: an element missing, the unused byte 0xc1, a string cut short, an array and a
    // map announcing far more than follows, and 5000 nested arrays.
    const std::pair<std::string, DataError> cases[] = {
        {"", kDataWrongType},
        {"\x01", kDataWrongType},
        {"\x92\x01", kDataInvalid},
        {"\x91\xc1", kDataInvalid},
        {"\x91\xa3xy", kDataInvalid},
        {"\xdd\x7f\xff\xff\xff\x01", kDataInvalid},
        {"\x91\xdf\xff\xff\xff\xff", kDataInvalid},
        {std::string(5000, '\x91') + '\x01', kDataInvalid},
    };
    for (const auto& [bytes, error] : cases) {
        MSGPReader reader;
        // A good document goes in first, with a stray byte behind it that does no harm. After the
        // failed init nothing of it may be readable any more.
        EXPECT_EQ(reader.init("\x91\x01\xff"), kDataOk);
        EXPECT_EQ(reader.init(bytes), error);
        EXPECT_EQ(reader.beginArray(nullptr), kDataMissing);
    }
    EXPECT_THAT(support::messages(log),
                ElementsAre("Root container is not an array", "Root container is not an array"));
}

TEST(MsgpExtent, MeasuresEachLayoutAndNoticesEveryCut) {
    // One value for each kind of header, some nested. The literal after 0xcb is split because a
    // hex escape would swallow the digits that follow it.
    const std::string values[] = {"\xc5\0\x01x"s,
                                  "\xc7\x01tx",
                                  "\xcb"
                                  "12345678",
                                  "\xd1xx",
                                  "\xd8t0123456789abcdef",
                                  "\xdb\0\0\0\x02xy"s,
                                  "\xdc\0\x02\x90\xa1x"s,
                                  "\xde\0\x01\x01\xe0"s};
    for (const std::string& value : values) {
        EXPECT_EQ(msgpExtent(value + "more"), value.size());
        // Cuts run from the empty text to one byte short, and each must be reported as incomplete,
        // not measured as something shorter.
        for (size_t cut = 0; cut < value.size(); ++cut) EXPECT_EQ(msgpExtent(value.substr(0, cut)), std::nullopt);
    }
}

TEST(MsgpExtent, RefusesJustWhatTheDecoderCannotFinish) {
    // Mostly small bytes, so that counts and lengths stay within the document and the values nest. Without the long
    // arrays and maps, for whose announced elements the decoder would allocate before it finds them missing.
    constexpr uint8_t kFirstLongCollection = 0xdc, kLastLongCollection = 0xdf;
    // A fixed seed draws the same documents in each run, so a failure can be repeated.
    std::mt19937 draw(7);
    const auto byte = [&draw] {
        for (;;) {
            // Half of the draws give 0 to 3, the rest any byte value.
            const auto value = static_cast<uint8_t>(draw() % 2 ? draw() % 4 : draw() % 256);
            if (value < kFirstLongCollection || value > kLastLongCollection) return static_cast<char>(value);
        }
    };
    for (int document = 0; document < 20000; ++document) {
        std::string bytes = "\x92";
        // The header byte is already there, so documents are 1 to 16 bytes long. Many end before
        // their two elements are complete, which is the case to be refused.
        for (size_t length = draw() % 16; bytes.size() <= length;) bytes += byte();

        msgpack_unpacked decoded;
        msgpack_unpacked_init(&decoded);
        size_t end = 0;
        const bool complete = msgpack_unpack_next(&decoded, bytes.data(), bytes.size(), &end) == MSGPACK_UNPACK_SUCCESS;
        msgpack_unpacked_destroy(&decoded);
        // On success end is where the decoder stopped, so bytes left over behind the root must not
        // count.
        EXPECT_EQ(msgpExtent(bytes), complete ? std::optional(end) : std::nullopt) << testing::PrintToString(bytes);
    }
}

/// The document is [[1, 2], "abcde", 2.5].
void expectTheReadersContract(GameReader& reader) {
    uint32_t count = 0;
    int32_t integer = 0;
    EXPECT_EQ(reader.beginArray(&count), kDataOk);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(reader.readI32(integer), kDataWrongType);
    EXPECT_EQ(reader.beginArray(nullptr), kDataOk);
    EXPECT_EQ(reader.readI32(integer), kDataOk);
    // The inner array may be left with its 2 unread; the next read then meets the text behind it.
    EXPECT_EQ(reader.endArray(), kDataOk);

    char buffer[] = "......";
    // Five characters do not fit a size of 4, and the buffer stays as it was, without a cut-off
    // copy.
    EXPECT_EQ(reader.readString(buffer, 4, &count), kDataNoRoom);
    EXPECT_STREQ(buffer, "......");
    // The size leaves out the terminator, which here lands in buffer[5]. A caller's buffer has to
    // be one byte larger than the size it passes.
    EXPECT_EQ(reader.readString(buffer, 5, &count), kDataOk);
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_EQ(count, 5u);

    float number = 0;
    EXPECT_EQ(reader.readFloat(number), kDataOk);
    EXPECT_EQ(number, 2.5f);
    EXPECT_EQ(reader.readFloat(number), kDataMissing);
    EXPECT_EQ(reader.endArray(), kDataOk);
    EXPECT_EQ(reader.beginArray(nullptr), kDataMissing);
}

TEST(Readers, MoveOnOnlyWhenAReadSucceeds) {
    MSGPReader msgpack;
    EXPECT_EQ(msgpack.endArray(), kDataInvalidStructure);
    ASSERT_EQ(msgpack.init("\x93\x92\x01\x02\xa5"
                           "abcde\xca\x40\x20\0\0"s),
              kDataOk);
    expectTheReadersContract(msgpack);

    // Declared before the reader, so the tree is destroyed after it.
    const cJSON_Guard tree(json_parse(R"([[1, 2], "abcde", 2.5])"));
    JSONReader json;
    EXPECT_EQ(json.endArray(), kDataInvalidStructure);
    json.init(tree.get(), false);
    expectTheReadersContract(json);
}

TEST(JsonReader, ClampsNumbersAndRefusesWhatIsNoNumber) {
    const support::LogCapture log;
    JSONReader reader;
    EXPECT_EQ(reader.init("[1,"), kDataInvalid);
    EXPECT_THAT(support::messages(log), ElementsAre("Bad json: [1,"));

    // The same reader takes a new document after a failed one. Unlike a MessagePack integer, -1
    // read as unsigned does not wrap here but stops at 0.
    reader.init("[-2.9, -1, true]");
    reader.beginArray(nullptr);
    int32_t i32 = 0;
    uint32_t u32 = 9;
    reader.readI32(i32);
    reader.readU32(u32);
    EXPECT_EQ(std::pair(i32, u32), std::pair(-2, 0u));
    EXPECT_EQ(reader.readI32(i32), kDataWrongType);
}

}  // namespace
}  // namespace game
