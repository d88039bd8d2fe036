// Writes records as MessagePack: integers, texts and arrays in their smallest form, floats as float 64.
#pragma once

#include <memory>
#include <vector>

#include "kavrel/data/game_writer.h"

namespace game {

class MSGPWriter : public GameWriter {
public:
    MSGPWriter();
    ~MSGPWriter() override;

    DataError writeI32(int32_t value) override;
    DataError writeU32(uint32_t value) override;
    DataError writeFloat(float value) override;
    DataError writeString(const char* text, uint32_t length) override;
    DataError beginArray(uint32_t count) override;
    DataError endArray() override;
    void dump(std::string& out) override;

private:
    struct Output;
    struct Context {
        int64_t expected;  ///< Elements still to come; negative for good once there was one too many.
    };

    DataError countElement();

    std::unique_ptr<Output> _output;
    std::vector<Context> _stack;
};

}  // namespace game
