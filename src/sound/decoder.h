// Turns an Ogg Vorbis file held in memory into samples.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <span>
#include <string>
#include <vector>

#include "sound/audio_output.h"
#include "sound/sound_system.h"

namespace game {

/// An encoded file as vorbisfile reads it.
struct SoundSystem::Memory {
    int64_t position = 0;  ///< From 0 to the size of `data`.
    std::string data;
};

class SoundSystem::Decoder {
public:
    /// The most that is asked of vorbisfile at once, and the size of a stream's chunks.
    static constexpr size_t kChunkBytes = 262144;

    /// Null when `encoded` is not Ogg Vorbis.
    static std::unique_ptr<Decoder> open(std::string encoded);
    ~Decoder() { close(); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    PcmFormat format() const { return _format; }

    /// Returns the bytes written, fewer than `pcm` holds only where the stream ends or is damaged.
    size_t read(std::span<char> pcm);
    std::vector<char> readAll();

    /// Opens the stream again at its start.
    bool rewind();

private:
    explicit Decoder(std::string encoded) : _memory{0, std::move(encoded)} {}
    void close();

    Memory _memory;
    OggVorbis_File _file{};
    PcmFormat _format;
    bool _open = false;
};

}  // namespace game
