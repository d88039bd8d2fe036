/*
 * Fills an AudioBuffer either with the whole sound, decoded at once, or with the first chunks of a
 * stream.
 */
#include "sound/audio_buffer.h"

namespace game {

void SoundSystem::AudioBuffer::decodeWhole() {
    const std::vector<char> pcm = decoder->readAll();
    if (!pcm.empty()) {
        buffers.push_back(std::make_unique<PcmBuffer>());
        PcmBuffer::fill(buffers.front()->id(), pcm, decoder->format());
    }
    decoder.reset();
}

void SoundSystem::AudioBuffer::openStream() {
    streamer = std::make_unique<Streamer>(*decoder, loop);
    for (int i = 0; i < Streamer::kChunksAhead; ++i) {
        auto buffer = std::make_unique<PcmBuffer>();
        // A buffer that gets no chunk is dropped, so fewer than kChunksAhead may be kept.
        if (streamer->bindChunk(buffer->id())) {
            buffers.push_back(std::move(buffer));
        }
    }
    streamer->start();
}

void SoundSystem::AudioBuffer::restartStream() {
    // The streamer goes first, since it works on the decoder that is rewound below.
    streamer.reset();
    buffers.clear();
    playedOut = false;
    decoder->rewind();
    openStream();
}

}  // namespace game
