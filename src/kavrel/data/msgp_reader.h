// Reads records from MessagePack, the form of every data file.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "kavrel/data/game_reader.h"

struct msgpack_object;

namespace game {

/// Decodes a document once and walks its values in place.
class MSGPReader : public GameReader {
public:
    MSGPReader();
    ~MSGPReader() override;

    /// Decodes the array at the start of the bytes, which need not outlive the call. After a failure every read gives
    /// kDataMissing.
    DataError init(const char* bytes, size_t length);
    DataError init(std::string_view bytes) { return init(bytes.data(), bytes.size()); }

    DataError readI32(int32_t& out) override;
    DataError readU32(uint32_t& out) override;
    DataError readFloat(float& out) override;
    DataError readString(std::string& out) override;
    DataError readString(char* buffer, uint32_t capacity, uint32_t* length) override;
    DataError beginArray(uint32_t* count) override;
    DataError endArray() override;

    /// Grows by one with each array entered. A failed record read leaves arrays open, which unwindTo() leaves.
    size_t depth() const { return _stack.size(); }
    void unwindTo(size_t depth);
    /// Passes over the current element, whatever it is.
    void skip() { _next(); }

private:
    struct Document;
    struct Position {
        const msgpack_object* array;
        uint32_t index;
    };

    template <class Number>
    DataError readNumber(Number& out);
    DataError peekString(std::string_view& out) const;

    const msgpack_object* _current() const;
    void _push(const msgpack_object* cursor);
    bool _pop();
    void _next();

    std::unique_ptr<Document> _document;
    std::vector<Position> _stack;
};

}  // namespace game
