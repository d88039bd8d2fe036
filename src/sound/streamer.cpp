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
    if (!_running.exchange(true)) {
        _thread = std::thread(&Streamer::_threadFunction, this);
    }
}

void SoundSystem::Streamer::stop() {
    {
        std::lock_guard lock(_sleepMutex);
        _running = false;
    }
    _wakeUp.notify_one();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void SoundSystem::Streamer::_threadFunction() {
    while (_running && !_ended) {
        if (wantsChunk()) {
            _decompressChunk();
        } else {
            std::unique_lock lock(_sleepMutex);
            _wakeUp.wait_for(lock, kLongestSleep, [this] { return !_running; });
        }
    }
}

void SoundSystem::Streamer::_decompressChunk() {
    std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) {
        return;
    }

    Chunk chunk(Decoder::kChunkBytes);
    size_t filled = _decoder.read(chunk);
    while (_loop && filled < chunk.size() && _decoder.rewind()) {
        const size_t got = _decoder.read(std::span(chunk).subspan(filled));
        if (got == 0) {
            break;  // A stream that gives nothing from its very start never will.
        }
        filled += got;
    }

    chunk.resize(filled);
    if (filled > 0) {
        _chunks.push_back(std::move(chunk));
        ++_queued;
    }
    _ended = filled < Decoder::kChunkBytes;
}

bool SoundSystem::Streamer::bindChunk(ALuint buffer) {
    if (_queued == 0) {
        return false;
    }
    std::lock_guard lock(_mutex);
    moveOldestChunkTo(buffer);
    return true;
}

bool SoundSystem::Streamer::updateChunk(AudioSource& source) {
    if (_queued == 0) {
        return false;
    }
    std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) {
        return false;
    }
    const ALuint buffer = source.unqueue();
    moveOldestChunkTo(buffer);
    source.queue(buffer);
    return true;
}

void SoundSystem::Streamer::moveOldestChunkTo(ALuint buffer) {
    PcmBuffer::fill(buffer, _chunks.front(), _decoder.format());
    _chunks.pop_front();
    --_queued;
}

}  // namespace game
