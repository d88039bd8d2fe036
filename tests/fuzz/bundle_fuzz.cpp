// Loads configuration bundles.
#include <cstring>

#include "record_fuzzing.h"
#include "resources/config_bundle.h"

namespace {

/// A bundle with two entries, so that a damaged first one has something to disturb.
std::string bundleOf(char id, const game::MetaBaseStruct& record) {
    const char* className = record.getRTTI()->name;
    game::MSGPWriter writer;
    writer.beginArray(2);
    // Both entries carry the same id.
    for (int entry = 0; entry < 2; ++entry) {
        writer.beginArray(3);
        // An entry is an array of three: the id, the name of the class and the record itself. The
        // id is the byte that also chose the class.
        writer.writeI32(id);
        writer.writeString(className, static_cast<uint32_t>(std::strlen(className)));
        record.write(writer);
        writer.endArray();
    }
    writer.endArray();

    std::string bytes;
    writer.dump(bytes);
    return bytes;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return support::mutateOrRestart(data, size, maxSize, seed, bundleOf);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& [id, config] : game::readConfigBundle({reinterpret_cast<const char*>(data), size})) {
        // Damaged bundles may yield fewer entries or none, but an entry that is returned must be
        // filed under the id that its record holds.
        if (config->id != id) std::abort();
    }
    return 0;
}
