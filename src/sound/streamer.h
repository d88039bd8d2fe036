// Decodes one sound chunk by chunk on a thread of its own, a little ahead of what is being played.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/decoder.h"

namespace game {

/// Every public member is for the main thread, which alone talks to OpenAL.
class SoundSystem::Streamer {
public:
    /// As many chunks wait here as are queued on the source.
    static constexpr int kChunksAhead = 4;

    /// Decodes the first chunks at once. `decoder` is the streamer's alone until it dies.
    Streamer(Decoder& decoder, bool loop);
    ~Streamer() { stop(); }

    void start();
    void stop();

    /// Fills a buffer that is in no queue with the oldest chunk; false when none waits.
    bool bindChunk(ALuint buffer);
    /// Refills and queues again one processed buffer of the source. Never waits: false when the decoder is at work.
    bool updateChunk(AudioSource& source);

    /// The stream has ended and its last chunk has been handed out.
    bool isExhausted() const { return _ended && queued == 0; }

private:
    using Chunk = std::vector<char>;

    bool wantsChunk() const { return !_ended && queued < kChunksAhead; }
    void _threadFunction();
    void _decompressChunk();
    void moveOldestChunkTo(ALuint buffer);

    std::mutex mutex;  ///< Guards the decoder and the chunks.
    Decoder& _decoder;
    std::deque<Chunk> chunks;
    const bool _loop;

    std::atomic<bool> running = false;
    std::atomic<bool> _ended = false;
    std::atomic<int> queued = 0;  ///< The number of chunks, readable without the mutex.

    std::mutex _sleepMutex;
    std::condition_variable _wakeUp;
    std::thread thread;
};

}  // namespace game
