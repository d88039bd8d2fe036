/*
 * Keeps a short queue of decoded chunks ahead of playback. The constructor fills it on the calling
 * thread; start() then launches a thread that tops it up until the stream ends or stop() is
 * called. The mutex covers the decoder and the chunks, while the atomics can be read without it.
 */
#include "sound/streamer.h"

#include <chrono>

namespace game {
namespace {

constexpr std::chrono::milliseconds kLongestSleep(500);

}  // namespace

SoundSystem::Streamer::Streamer(Decoder& decoder, bool loop) : _decoder(decoder), _loop(loop) {
    while (wantsChunk()) {
        _decompressChunk();
    }
}

void SoundSystem::Streamer::start() {
    if (!running.exchange(true)) {
        thread = std::thread(&Streamer::_threadFunction, this);
    }
}

void SoundSystem::Streamer::stop() {
    {
        // Were the flag changed without this lock, the thread could test it, miss the notification
        // and sleep out its 500 ms while join() waits.
        std::lock_guard lock(_sleepMutex);
        running = false;
    }
    _wakeUp.notify_one();
    if (thread.joinable()) {
        thread.join();
    }
}

void SoundSystem::Streamer::_threadFunction() {
    while (running && !_ended) {
        if (wantsChunk()) {
            _decompressChunk();
        } else {
            std::unique_lock lock(_sleepMutex);
            _wakeUp.wait_for(lock, kLongestSleep, [this] { return !running; });
        }
    }
}

void SoundSystem::Streamer::_decompressChunk() {
    std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) {
        return;
    }

    Chunk chunk(Decoder::kChunkBytes);
    size_t filled = _decoder.read(chunk);
    // A loop is joined inside the chunk: if 100000 bytes are left before the end, the other 162144
    // come from the start.
    while (_loop && filled < chunk.size() && _decoder.rewind()) {
        const size_t got = _decoder.read(std::span(chunk).subspan(filled));
        if (got == 0) {
            break;  // A stream that gives nothing from its very start never will.
        }
        filled += got;
    }

    chunk.resize(filled);
    if (filled > 0) {
        chunks.push_back(std::move(chunk));
        ++queued;
    }
    // Set after the count is raised, so that isExhausted() cannot miss the last chunk.
    _ended = filled < Decoder::kChunkBytes;
}

bool SoundSystem::Streamer::bindChunk(ALuint buffer) {
    if (queued == 0) {
        return false;
    }
    std::lock_guard lock(mutex);
    moveOldestChunkTo(buffer);
    return true;
}

bool SoundSystem::Streamer::updateChunk(AudioSource& source) {
    // Only the main thread lowers the count, so a chunk seen here is still there under the lock.
    if (queued == 0) {
        return false;
    }
    std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) {
        return false;
    }
    const ALuint buffer = source.unqueue();
    moveOldestChunkTo(buffer);
    source.queue(buffer);
    return true;
}

void SoundSystem::Streamer::moveOldestChunkTo(ALuint buffer) {
    PcmBuffer::fill(buffer, chunks.front(), _decoder.format());
    chunks.pop_front();
    --queued;
}

}  // namespace game
