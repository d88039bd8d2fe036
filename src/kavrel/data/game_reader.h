// What a record reads its values from, whatever the form of the document.
#pragma once

#include <cstdint>
#include <string>

#include "kavrel/data/data_error.h"

namespace game {

/// A read that succeeds takes the current element of the current array and moves on; one that fails changes nothing.
class GameReader {
public:
    GameReader() = default;
    GameReader(const GameReader&) = delete;
    GameReader& operator=(const GameReader&) = delete;
    virtual ~GameReader() = default;

    virtual DataError readI32(int32_t& out) = 0;
    virtual DataError readU32(uint32_t& out) = 0;
    virtual DataError readFloat(float& out) = 0;
    virtual DataError readString(std::string& out) = 0;
    /// `buffer` holds `capacity` bytes and a terminator. `length` may be null.
    virtual DataError readString(char* buffer, uint32_t capacity, uint32_t* length) = 0;

    /// Enters the current element. `count` may be null.
    virtual DataError beginArray(uint32_t* count) = 0;
    /// Leaves the current array, skipping what was not read of it.
    virtual DataError endArray() = 0;
};

}  // namespace game
