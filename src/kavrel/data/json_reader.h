// Reads records from JSON made of arrays, numbers and strings, the form of the remote configuration.
#pragma once

#include <vector>

#include "kavrel/data/game_reader.h"
#include "kavrel/data/json.h"

namespace game {

class JSONReader : public GameReader {
public:
    DataError init(const char* text);
    /// A tree that the reader does not own must outlive it.
    DataError init(const cJSON* tree, bool owns);

    DataError readI32(int32_t& out) override;
    DataError readU32(uint32_t& out) override;
    DataError readFloat(float& out) override;
    DataError readString(std::string& out) override;
    DataError readString(char* buffer, uint32_t capacity, uint32_t* length) override;
    DataError beginArray(uint32_t* count) override;
    DataError endArray() override;

private:
    template <class Number>
    DataError readNumber(Number& out);

    const cJSON* _current = nullptr;  ///< Null when the current array is exhausted.
    cJSON_Guard _owned;
    std::vector<const cJSON*> _stack;
};

}  // namespace game
