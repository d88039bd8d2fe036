#include "kavrel/data/msgp_reader.h"

#include <msgpack.h>

#include "kavrel/data/msgp_extent.h"
#include "kavrel/log.h"
#include "kavrel/number.h"

namespace game {

struct MSGPReader::Document {
    explicit Document(std::string_view input) : bytes(input) { msgpack_unpacked_init(&decoded); }
    ~Document() { msgpack_unpacked_destroy(&decoded); }

    bool decode() {
        wrapper.type = MSGPACK_OBJECT_ARRAY;
        wrapper.via.array = {1, &decoded.data};
        return msgpack_unpack_next(&decoded, bytes.data(), bytes.size(), nullptr) == MSGPACK_UNPACK_SUCCESS;
    }

    std::string bytes;  ///< The decoded strings point into these.
    msgpack_unpacked decoded;
    msgpack_object wrapper{};  ///< An array of the root alone, so that the root is entered like any other array.
};

MSGPReader::MSGPReader() = default;
MSGPReader::~MSGPReader() = default;

DataError MSGPReader::init(const char* bytes, size_t length) {
    _stack.clear();
    const std::string_view input(bytes, length);
    if (!startsWithMsgpArray(input)) {
        KAVREL_ERROR("Root container is not an array");
        return kDataWrongType;
    }

    const std::optional<size_t> extent = msgpExtent(input);
    if (!extent) return kDataInvalid;
    _document = std::make_unique<Document>(input.substr(0, *extent));
    if (!_document->decode()) return kDataInvalid;

    _push(&_document->wrapper);
    return kDataOk;
}

template <class Number>
DataError MSGPReader::readNumber(Number& out) {
    const msgpack_object* value = _current();
    if (!value) return kDataMissing;
    switch (value->type) {
        case MSGPACK_OBJECT_POSITIVE_INTEGER: out = static_cast<Number>(value->via.u64); break;
        case MSGPACK_OBJECT_NEGATIVE_INTEGER: out = static_cast<Number>(value->via.i64); break;
        case MSGPACK_OBJECT_FLOAT32:
        case MSGPACK_OBJECT_FLOAT64: out = narrowed<Number>(value->via.f64); break;
        default: return kDataWrongType;
    }
    _next();
    return kDataOk;
}

DataError MSGPReader::readI32(int32_t& out) {
    return readNumber(out);
}

DataError MSGPReader::readU32(uint32_t& out) {
    return readNumber(out);
}

DataError MSGPReader::readFloat(float& out) {
    return readNumber(out);
}

DataError MSGPReader::peekString(std::string_view& out) const {
    const msgpack_object* value = _current();
    if (!value) return kDataMissing;
    if (value->type != MSGPACK_OBJECT_STR) return kDataWrongType;
    out = {value->via.str.ptr, value->via.str.size};
    return kDataOk;
}

DataError MSGPReader::readString(std::string& out) {
    std::string_view text;
    if (DataError error = peekString(text)) return error;
    out = text;
    _next();
    return kDataOk;
}

DataError MSGPReader::readString(char* buffer, uint32_t capacity, uint32_t* length) {
    std::string_view text;
    if (DataError error = peekString(text)) return error;
    if (text.size() > capacity) return kDataNoRoom;
    buffer[text.copy(buffer, capacity)] = '\0';
    if (length) *length = static_cast<uint32_t>(text.size());
    _next();
    return kDataOk;
}

DataError MSGPReader::beginArray(uint32_t* count) {
    const msgpack_object* value = _current();
    if (!value) return kDataMissing;
    if (value->type != MSGPACK_OBJECT_ARRAY) return kDataWrongType;
    if (count) *count = value->via.array.size;
    _push(value);
    return kDataOk;
}

DataError MSGPReader::endArray() {
    if (!_pop()) return kDataInvalidStructure;
    _next();
    return kDataOk;
}

void MSGPReader::unwindTo(size_t depth) {
    while (_stack.size() > depth) endArray();
}

const msgpack_object* MSGPReader::_current() const {
    if (_stack.empty()) return nullptr;
    const auto [array, index] = _stack.back();
    return index < array->via.array.size ? &array->via.array.ptr[index] : nullptr;
}

void MSGPReader::_push(const msgpack_object* cursor) {
    KAVREL_ASSERT(cursor->type == MSGPACK_OBJECT_ARRAY);
    _stack.push_back({cursor, 0});
}

bool MSGPReader::_pop() {
    if (_stack.empty()) return false;
    _stack.pop_back();
    return true;
}

void MSGPReader::_next() {
    if (!_stack.empty()) ++_stack.back().index;
}

}  // namespace game
