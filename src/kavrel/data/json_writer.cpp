#include "kavrel/data/json_writer.h"

#include <cjson/cJSON.h>

namespace game {

DataError JSONWriter::writeI32(int32_t value) {
    return writeNumber(value);
}

DataError JSONWriter::writeU32(uint32_t value) {
    return writeNumber(value);
}

DataError JSONWriter::writeFloat(float value) {
    return writeNumber(value);
}

DataError JSONWriter::writeNumber(double value) {
    if (DataError error = countValue()) return error;
    return append(cJSON_CreateNumber(value));
}

DataError JSONWriter::writeString(const char* text, uint32_t /*length*/) {
    if (DataError error = countValue()) return error;
    return append(cJSON_CreateString(text));
}

DataError JSONWriter::beginArray(uint32_t count) {
    if (DataError error = countElement()) return error;
    cJSON* array = cJSON_CreateArray();
    if (DataError error = append(array)) return error;
    _stack.push_back({array, count});
    return kDataOk;
}

DataError JSONWriter::endArray() {
    if (_stack.size() == 1) return kDataInvalidStructure;
    if (_stack.back().expected != 0) return kDataNotExpected;
    _stack.pop_back();
    return kDataOk;
}

void JSONWriter::dump(std::string& out) {
    if (!_document) return;
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(_document.get()), cJSON_free);
    if (text) out += text.get();
}

DataError JSONWriter::countValue() {
    return _document ? countElement() : kDataInvalidStructure;  // Only an array can be the root.
}

DataError JSONWriter::countElement() {
    return --_stack.back().expected < 0 ? kDataNotExpected : kDataOk;
}

DataError JSONWriter::append(cJSON* node) {
    if (!node) return kDataBadAlloc;
    if (cJSON* array = _stack.back().array) {
        cJSON_AddItemToArray(array, node);
    } else {
        _document.reset(node);
    }
    return kDataOk;
}

}  // namespace game
