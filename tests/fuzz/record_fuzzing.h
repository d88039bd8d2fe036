// What the fuzz targets for records share. Random bytes seldom make a whole record, so the targets now and then start
// afresh from a filled one, and that is how they reach every field of every class.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/families.h"
#include "support/kavrel/record_forms.h"
#include "support/records/record_filler.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace support {

/// A default record of the class that `choice` picks among all that the factory makes.
inline std::unique_ptr<game::MetaBaseStruct> chosenRecord(uint8_t choice) {
    static const auto classes = [] {
        std::vector<const game::RTTI*> all = game::allRecords();
        std::erase_if(all, [](const game::RTTI* rtti) { return rtti->isPlain(); });
        if (all.size() > UINT8_MAX) std::abort();
        return all;
    }();
    return std::unique_ptr<game::MetaBaseStruct>(classes[choice % classes.size()]->create());
}

/// Either mutates the input, or replaces it by what `encode` makes of a choice and that class's filled record.
template <class Encode>
size_t mutateOrRestart(uint8_t* data, size_t size, size_t maxSize, unsigned seed, Encode encode) {
    constexpr unsigned kMutationsPerRestart = 32;
    if (seed % kMutationsPerRestart != 0) return LLVMFuzzerMutate(data, size, maxSize);

    const auto choice = static_cast<uint8_t>(seed / kMutationsPerRestart);
    const auto record = chosenRecord(choice);
    RecordFiller().fill(game::RecordRef(*record));
    const std::string input = encode(static_cast<char>(choice), *record);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}

/// The first byte picks the class and `read` takes the rest. What reads must then write without failing.
template <class Read>
void readChosenRecord(const uint8_t* data, size_t size, Read read) {
    if (size == 0) return;
    const auto record = chosenRecord(data[0]);
    if (read(*record, std::string(data + 1, data + size)) != game::kDataOk) return;
    game::MSGPWriter writer;
    if (record->write(writer) != game::kDataOk) std::abort();
}

}  // namespace support
