// What a record writes its values to, whatever the form of the document.
#pragma once

#include <cstdint>
#include <string>

#include "kavrel/data/data_error.h"

namespace game {

/// Every value goes into an open array, and each array gets exactly as many elements as it announced.
class GameWriter {
public:
    GameWriter() = default;
    GameWriter(const GameWriter&) = delete;
    GameWriter& operator=(const GameWriter&) = delete;
    virtual ~GameWriter() = default;

    virtual DataError writeI32(int32_t value) = 0;
    virtual DataError writeU32(uint32_t value) = 0;
    virtual DataError writeFloat(float value) = 0;
    virtual DataError writeString(const char* text, uint32_t length) = 0;

    virtual DataError beginArray(uint32_t count) = 0;
    virtual DataError endArray() = 0;

    /// Appends everything written so far to `out`.
    virtual void dump(std::string& out) = 0;
};

}  // namespace game
