/*
 * Decodes Ogg Vorbis from memory, with callbacks that let vorbisfile read, seek and tell inside a
 * Memory as if it were a file. open() makes a decoder and calls rewind(), which is also what opens
 * the stream the first time. read() then fills a caller's span from wherever the stream stands,
 * and readAll() collects the whole sound through read().
 */
#include "sound/decoder.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

constexpr int kLittleEndian = 0;
constexpr int kSigned = 1;
constexpr int kWholeStream = -1;

/// A damaged file can claim any length, so no more than this is set aside before the samples have come.
constexpr size_t kMostBytesReserved = 64 << 20;

constexpr ov_callbacks kCallbacks = {SoundSystem::oggRead, SoundSystem::oggSeek, SoundSystem::oggClose,
                                     SoundSystem::oggTell};

}  // namespace

size_t SoundSystem::oggRead(void* dest, size_t size, size_t count, void* memory) {
    auto& source = *static_cast<Memory*>(memory);
    // copy() throws when the position lies beyond the data, so oggSeek() must keep it in range. At
    // the very end it copies 0 bytes, which vorbisfile takes for the end of the file.
    const size_t copied =
        source.data.copy(static_cast<char*>(dest), size * count, static_cast<size_t>(source.position));
    source.position += static_cast<int64_t>(copied);
    return copied;
}

int SoundSystem::oggSeek(void* memory, int64_t offset, int origin) {
    auto& source = *static_cast<Memory*>(memory);
    const auto size = static_cast<int64_t>(source.data.size());
    if (origin == SEEK_SET) {
        source.position = std::clamp<int64_t>(offset, 0, size);
    } else if (origin == SEEK_CUR) {
        // At position 30 of 100 bytes, an offset of -50 is clamped to -30 and one of 90 to 70, so
        // the position stays between 0 and 100.
        source.position += std::clamp(offset, -source.position, size - source.position);
    } else if (origin == SEEK_END) {
        source.position = size;
    }
    return 0;
}

// The Memory is a member of the Decoder and goes with it, so there is nothing to release when
// ov_clear() calls this.
int SoundSystem::oggClose(void*) {
    return 0;
}

long SoundSystem::oggTell(void* memory) {
    return static_cast<long>(static_cast<Memory*>(memory)->position);
}

std::unique_ptr<SoundSystem::Decoder> SoundSystem::Decoder::open(std::string encoded) {
    std::unique_ptr<Decoder> decoder(new Decoder(std::move(encoded)));
    return decoder->rewind() ? std::move(decoder) : nullptr;
}

bool SoundSystem::Decoder::rewind() {
    close();
    oggSeek(&_memory, 0, SEEK_SET);
    _open = ov_open_callbacks(&_memory, &_file, nullptr, 0, kCallbacks) == 0;
    if (_open) {
        const vorbis_info& info = *ov_info(&_file, kWholeStream);
        _format = {info.channels, static_cast<int>(info.rate)};
    }
    return _open;
}

void SoundSystem::Decoder::close() {
    if (_open) {
        ov_clear(&_file);
        _open = false;
    }
}

size_t SoundSystem::Decoder::read(std::span<char> pcm) {
    size_t filled = 0;
    while (_open && filled < pcm.size()) {
        // ov_read() often gives less than it is asked for, so the loop goes on until the span is
        // full.
        const auto wanted = static_cast<int>(std::min(pcm.size() - filled, kChunkBytes));
        const long got =
            ov_read(&_file, pcm.data() + filled, wanted, kLittleEndian, PcmFormat::kBytesPerSample, kSigned, nullptr);
        // 0 is the end of the stream and a negative value an error; what was decoded before either
        // is kept.
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    return filled;
}

std::vector<char> SoundSystem::Decoder::readAll() {
    // ov_pcm_total() is negative on failure; taken as 0 frames, that gives an empty result.
    const auto frames = static_cast<size_t>(std::max<int64_t>(ov_pcm_total(&_file, kWholeStream), 0));
    const size_t announced = frames * static_cast<size_t>(_format.channels) * PcmFormat::kBytesPerSample;

    std::vector<char> pcm;
    pcm.reserve(std::min(announced, kMostBytesReserved));
    while (pcm.size() < announced) {
        const size_t filled = pcm.size();
        const size_t wanted = std::min(announced - filled, kChunkBytes);
        pcm.resize(filled + wanted);
        const size_t got = read(std::span(pcm).subspan(filled));
        if (got < wanted) {
            pcm.resize(filled + got);
            break;
        }
    }
    return pcm;
}

}  // namespace game
