#include "kavrel/data/msgp_writer.h"

#include <msgpack.h>

namespace game {
namespace {

/// The packer fails only when its buffer cannot grow.
DataError packed(int result) {
    return result == 0 ? kDataOk : kDataBadAlloc;
}

}  // namespace

struct MSGPWriter::Output {
    Output() {
        msgpack_sbuffer_init(&buffer);
        msgpack_packer_init(&packer, &buffer, msgpack_sbuffer_write);
    }
    ~Output() { msgpack_sbuffer_destroy(&buffer); }

    msgpack_sbuffer buffer;
    msgpack_packer packer;
};

MSGPWriter::MSGPWriter() : _output(std::make_unique<Output>()) {}
MSGPWriter::~MSGPWriter() = default;

DataError MSGPWriter::writeI32(int32_t value) {
    if (DataError error = countElement()) return error;
    return packed(msgpack_pack_int32(&_output->packer, value));
}

DataError MSGPWriter::writeU32(uint32_t value) {
    if (DataError error = countElement()) return error;
    return packed(msgpack_pack_uint32(&_output->packer, value));
}

DataError MSGPWriter::writeFloat(float value) {
    if (DataError error = countElement()) return error;
    return packed(msgpack_pack_double(&_output->packer, value));
}

DataError MSGPWriter::writeString(const char* text, uint32_t length) {
    if (DataError error = countElement()) return error;
    return packed(msgpack_pack_str_with_body(&_output->packer, text, length));
}

DataError MSGPWriter::beginArray(uint32_t count) {
    if (DataError error = packed(msgpack_pack_array(&_output->packer, count))) return error;
    _stack.push_back({count});
    return kDataOk;
}

DataError MSGPWriter::endArray() {
    if (_stack.empty()) return kDataInvalidStructure;
    if (_stack.back().expected != 0) return kDataNotExpected;
    _stack.pop_back();
    return _stack.empty() ? kDataOk : countElement();
}

void MSGPWriter::dump(std::string& out) {
    out += std::string_view(_output->buffer.data, _output->buffer.size);
}

DataError MSGPWriter::countElement() {
    if (_stack.empty()) return kDataInvalidStructure;
    return --_stack.back().expected < 0 ? kDataNotExpected : kDataOk;
}

}  // namespace game
