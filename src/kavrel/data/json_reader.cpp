#include "kavrel/data/json_reader.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <string_view>

#include "kavrel/number.h"

namespace game {
namespace {

DataError check(const cJSON* node, cJSON_bool (*isExpectedKind)(const cJSON*)) {
    if (!node) return kDataMissing;
    return isExpectedKind(node) ? kDataOk : kDataWrongType;
}

}  // namespace

DataError JSONReader::init(const char* text) {
    const cJSON* tree = json_parse(text);
    init(tree, true);
    return tree ? kDataOk : kDataInvalid;
}

DataError JSONReader::init(const cJSON* tree, bool owns) {
    _stack.clear();
    _owned.reset(owns ? tree : nullptr);
    _current = tree;
    return kDataOk;
}

template <class Number>
DataError JSONReader::readNumber(Number& out) {
    if (DataError error = check(_current, cJSON_IsNumber)) return error;
    out = narrowed<Number>(_current->valuedouble);
    _current = _current->next;
    return kDataOk;
}

DataError JSONReader::readI32(int32_t& out) {
    return readNumber(out);
}

DataError JSONReader::readU32(uint32_t& out) {
    return readNumber(out);
}

DataError JSONReader::readFloat(float& out) {
    return readNumber(out);
}

DataError JSONReader::readString(std::string& out) {
    if (DataError error = check(_current, cJSON_IsString)) return error;
    out = _current->valuestring;
    _current = _current->next;
    return kDataOk;
}

DataError JSONReader::readString(char* buffer, uint32_t capacity, uint32_t* length) {
    if (DataError error = check(_current, cJSON_IsString)) return error;
    const std::string_view text = _current->valuestring;
    if (text.size() > capacity) return kDataNoRoom;
    std::fill(buffer + text.copy(buffer, capacity), buffer + capacity + 1, '\0');
    if (length) *length = static_cast<uint32_t>(text.size());
    _current = _current->next;
    return kDataOk;
}

DataError JSONReader::beginArray(uint32_t* count) {
    if (DataError error = check(_current, cJSON_IsArray)) return error;
    if (count) *count = static_cast<uint32_t>(cJSON_GetArraySize(_current));
    _stack.push_back(_current);
    _current = _current->child;
    return kDataOk;
}

DataError JSONReader::endArray() {
    if (_stack.empty()) return kDataInvalidStructure;
    _current = _stack.back()->next;
    _stack.pop_back();
    return kDataOk;
}

}  // namespace game
