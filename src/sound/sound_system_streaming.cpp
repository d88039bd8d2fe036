#include "sound/audio_buffer.h"
#include "sound/sound_system.h"

namespace game {
namespace {

/// Returns false once the source has played all that the stream had.
bool refill(AudioSource& source, SoundSystem::Streamer& streamer) {
    const bool ranDry = source.isStopped();
    if (ranDry && streamer.isExhausted()) {
        return false;
    }

    int stale = source.processedBuffers();
    while (stale > 0 && streamer.updateChunk(source)) {
        --stale;
    }
    if (!ranDry) {
        return true;
    }

    // After a long stall. Playing starts at the head of the queue, so it waits until no old chunk would be heard again.
    if (streamer.isExhausted()) {
        for (; stale > 0; --stale) {
            source.unqueue();
        }
    }
    if (stale == 0) {
        source.play();
    }
    return true;
}

}  // namespace

SoundSystem::SoundId SoundSystem::streamFile(std::string_view path, bool loop) {
    const SoundId id = getHash(path);
    if (!findBuffer(id)) {
        if (AudioBuffer& sound = initBuffer(path); sound.decoder) {
            sound.loop = loop;
            sound.openStream();
        }
    }
    return id;
}

SoundSystem::SourceId SoundSystem::streamBuffer(SoundId id) {
    AudioBuffer* sound = findBuffer(id);
    if (!sound || !sound->streamer) {
        return 0;
    }
    if (sound->playedOut) {
        sound->restartStream();
    }
    auto source = sound->buffers.empty() ? nullptr : AudioSource::create(kFullGain);
    if (!source) {
        return 0;
    }
    for (const auto& buffer : sound->buffers) {
        source->queue(buffer->id());
    }
    source->play();
    streamedSources.push_back({std::move(source), id});
    return streamedSources.back().source->id();
}

void SoundSystem::refillStreams() {
    std::erase_if(streamedSources, [this](const StreamedSource& streamed) {
        AudioBuffer& sound = *findBuffer(streamed.sound);
        sound.playedOut = !refill(*streamed.source, *sound.streamer);
        return sound.playedOut;
    });
}

}  // namespace game
