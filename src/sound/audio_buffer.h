// What the sound system keeps of one sound file.
#pragma once

#include <memory>
#include <vector>

#include "sound/streamer.h"

namespace game {

/// Without buffers when the file cannot be played.
struct SoundSystem::AudioBuffer {
    std::unique_ptr<Decoder> decoder;    ///< Dropped, with the encoded file, once the sound is decoded whole.
    std::unique_ptr<Streamer> streamer;  ///< Only for a streamed sound.
    std::vector<std::unique_ptr<PcmBuffer>> buffers;  ///< The whole sound in one, or a stream's queue.
    bool loop = false;                                ///< A stream starts again when it ends.
    bool playedOut = false;                           ///< A stream's source has played its last chunk.

    void decodeWhole();
    /// Fills the queue from where the decoder stands and sets its thread to work.
    void openStream();
    void restartStream();
};

}  // namespace game
