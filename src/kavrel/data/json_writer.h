// Writes records as JSON without white space.
#pragma once

#include <vector>

#include "kavrel/data/game_writer.h"
#include "kavrel/data/json.h"

namespace game {

class JSONWriter : public GameWriter {
public:
    DataError writeI32(int32_t value) override;
    DataError writeU32(uint32_t value) override;
    DataError writeFloat(float value) override;
    /// Takes `text` up to its first zero byte, whatever the length.
    DataError writeString(const char* text, uint32_t length) override;
    DataError beginArray(uint32_t count) override;
    DataError endArray() override;
    void dump(std::string& out) override;

private:
    struct Context {
        cJSON* array;      ///< Null at document level.
        int64_t expected;  ///< Elements still to come; negative for good once there was one too many.
    };

    DataError writeNumber(double value);
    DataError countValue();
    DataError countElement();
    DataError append(cJSON* node);

    cJSON_Guard _document;
    std::vector<Context> _stack{{nullptr, 1}};
};

}  // namespace game
