// The values that the enumerations of the board's records accept.
#include <gtest/gtest.h>

#include "records/board/object.h"
#include "records/board/patterns.h"
#include "records/board/power.h"
#include "support/kavrel/log_messages.h"
#include "support/kavrel/record_forms.h"

namespace game {
namespace {

using namespace support;

/// Writes `record` with each value around the range in `field`, and reads it back.
template <class Record, class Enum>
void expectRange(const Record& record, Enum& field, int least, int most, const std::string& name) {
    // One value beyond each end is tried too: for 0 to 7 the loop runs from -1 to 8.
    for (int value = least - 1; value <= most + 1; ++value) {
        SCOPED_TRACE(name + " " + std::to_string(value));
        // `field` must refer into `record`, since only then does the value reach the bytes written
        // below.
        field = static_cast<Enum>(value);
        // A new log for each value, so that its first message belongs to this value.
        const LogCapture log;
        Record read;
        const bool inRange = value >= least && value <= most;
        ASSERT_EQ(readMsgpack(read, toMsgpack(record)), inRange ? kDataOk : kDataInvalid);
        if (!inRange) {
            EXPECT_EQ(messages(log).at(0), "Bad enum value " + std::to_string(value) + " for '" + name + "'");
        }
    }
    // Leaves an accepted value behind. Otherwise the next field of the same record would be tested
    // with this one still out of range.
    field = static_cast<Enum>(least);
}

TEST(BoardRecords, EnumerationsAcceptExactlyTheirRange) {
    ConfObject object;
    expectRange(object, object.layer, 0, 7, "layer");
    expectRange(object, object.animation_type, 0, 2, "animation_type");
    // The new element is the field under test, and the log names it apart from its list.
    expectRange(object, object.reactions.emplace_back(), 0, 2, "reactions_tmp__");
    expectRange(object, object.part_side, 0, 2, "part_side");

    ConfPower power;
    expectRange(power, power.action, 0, 5, "action");
    expectRange(power, power.special_effect, 0, 1, "special_effect");

    ConfPattern pattern;
    // This range starts at 1, so 0 must be refused here.
    expectRange(pattern, pattern.type.emplace_back(), 1, 2, "type_tmp__");
}

}  // namespace
}  // namespace game
