// Any bytes as a picture of the game's: they decode to the size that their header declares, which has pixels, or are
// refused with a reason, and either way the decoder ends.
#include <cstdlib>
#include <string>

#include "engine/render/image.h"
#include "kavrel/crc.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// Small enough that a header which claims the most is decoded quickly.
constexpr int kLargestSide = 1024;

uint32_t numberAt(const uint8_t* data, size_t at) {
    return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 | data[at + 3];
}

/// The decoder drops a PNG whose checksums are wrong long before its pixels, so most mutants have them put right.
void repairChecksums(uint8_t* data, size_t size) {
    constexpr size_t kFrameSize = 12;
    for (size_t at = 8; at + kFrameSize <= size;) {
        const size_t length = numberAt(data, at);
        if (length > size - at - kFrameSize) return;
        const uint32_t crc = game::crc32({reinterpret_cast<const char*>(data + at + 4), length + 4});
        for (size_t i = 0; i < 4; ++i) data[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += kFrameSize + length;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr unsigned kMutantsPerUnrepaired = 8;
    size = LLVMFuzzerMutate(data, size, maxSize);
    const bool isPng = size > 8 && std::string_view(reinterpret_cast<const char*>(data), 8) == "\x89PNG\r\n\x1a\n";
    if (isPng && seed % kMutantsPerUnrepaired != 0) repairChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto image = engine::Image::decode(bytes, kLargestSide, problem);
    if (!image) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const engine::PixelSize declared = image->size();
    if (!problem.empty() || engine::Image::peekSize(bytes) != declared) std::abort();
    if (declared.width > kLargestSide || declared.height > kLargestSide) std::abort();
    if (declared.width <= 0 || declared.height <= 0) std::abort();
    return 0;
}
