// Records to and from their two forms in one call. JSON makes the more readable fixture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kavrel/data/json_reader.h"
#include "kavrel/data/json_writer.h"
#include "kavrel/data/msgp_reader.h"
#include "kavrel/data/msgp_writer.h"

namespace support {

// The writer is the first parameter, so that a caller names it and leaves the record's type to be
// deduced.
template <class Writer, class Record>
std::string writtenBy(const Record& record) {
    Writer writer;
    // A failed write marks the test as failed but does not stop it; whatever the writer holds is
    // still returned.
    EXPECT_EQ(record.write(writer), game::kDataOk);
    std::string out;
    writer.dump(out);
    return out;
}

template <class Record>
std::string toMsgpack(const Record& record) {
    return writtenBy<game::MSGPWriter>(record);
}

template <class Record>
std::string toJson(const Record& record) {
    return writtenBy<game::JSONWriter>(record);
}

// The reader takes in the bytes first; if that fails, its error is returned and the record is left
// untouched.
template <class Record>
game::DataError readMsgpack(Record& record, std::string_view bytes) {
    game::MSGPReader reader;
    const game::DataError error = reader.init(bytes);
    return error ? error : record.read(reader);
}

template <class Record>
game::DataError readJson(Record& record, const std::string& text) {
    game::JSONReader reader;
    // Handed over as a C string, so the text counts only up to its first null character.
    const game::DataError error = reader.init(text.c_str());
    return error ? error : record.read(reader);
}

}  // namespace support
