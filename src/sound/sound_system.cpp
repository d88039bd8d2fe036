/*
 * Loads each sound under the hash of its path and plays it on OpenAL sources owned here. sfx() and
 * music() load the file, check that it may start now, announce it and start a source. The source
 * is owned by `sources`, while a bare pointer goes into the list of its category, which muting and
 * pausing work on. Two scheduled callbacks do the upkeep: one lets effects play again in the next
 * frame, the other removes stopped sources and feeds the streams.
 */
#include "sound/sound_system.h"

#include <utility>

#include "kavrel/log.h"
#include "resources/file.h"
#include "runtime/damaged_asset.h"
#include "runtime/scheduler.h"
#include "sound/audio_buffer.h"

namespace game {
namespace {

constexpr float kSweepSeconds = 1.0f;

File soundFile(std::string_view path) {
    return File(std::string("assets/assets/").append(path));
}

/// A file that is missing is logged, and then silent; one that is there but is not a sound stops the game.
std::unique_ptr<SoundSystem::Decoder> openSoundFile(std::string_view path) {
    const File file = soundFile(path);
    std::string encoded;
    if (file.read(encoded) == kFileMissing) {
        KAVREL_ERROR("Can't read sound '%s'", std::string(path).c_str());
        return nullptr;
    }
    auto decoder = SoundSystem::Decoder::open(std::move(encoded));
    if (!decoder) {
        runtime::stopOnDamagedAsset(file.getPath(), "it is no Ogg Vorbis sound");
    }
    return decoder;
}

void setGainOfAll(const std::vector<AudioSource*>& sources, float gain) {
    for (AudioSource* source : sources) {
        source->setGain(gain);
    }
}

}  // namespace

SoundSystem& SoundSystem::getInstance() {
    return runtime::Singleton<SoundSystem>::get();
}

void SoundSystem::destroyInstance() {
    runtime::Singleton<SoundSystem>::destroy();
}

SoundSystem::SoundSystem() : _output(std::make_unique<AudioOutput>()) {
    auto& scheduler = runtime::Scheduler::getInstance();
    scheduler.scheduleRepeating(this, "updateSources", kSweepSeconds,
                                [this](float seconds) { updateSources(seconds); });
    scheduler.scheduleUpdate(this, [this](float seconds) { update(seconds); });
}

SoundSystem::~SoundSystem() {
    // The callbacks capture `this`, so they must be gone before the object is; the test covers a
    // scheduler that no longer exists.
    if (auto* scheduler = runtime::Singleton<runtime::Scheduler>::peek()) {
        scheduler->unscheduleAll(this);
    }
}

// Loading

SoundSystem::SoundId SoundSystem::getHash(std::string_view path) {
    return soundFile(path).getHash();
}

void SoundSystem::preload(std::string_view path) {
    loadFile(path);
}

SoundSystem::SoundId SoundSystem::loadFile(std::string_view path) {
    const SoundId id = getHash(path);
    // An entry without buffers counts as found too, so a file that could not be played is not
    // opened again.
    if (!findBuffer(id)) {
        if (AudioBuffer& sound = initBuffer(path); sound.decoder) {
            sound.decodeWhole();
        }
    }
    return id;
}

SoundSystem::AudioBuffer& SoundSystem::initBuffer(std::string_view path) {
    // The entry is stored before the file is opened, so a missing file still leaves one behind.
    // Callers look for the id first, because this line replaces an existing sound, whose buffers a
    // source may be using.
    auto& sound = buffers[getHash(path)] = std::make_unique<AudioBuffer>();
    // The file is opened even without a device, so that a broken one shows in the log on every machine.
    auto decoder = path.empty() ? nullptr : openSoundFile(path);
    if (_output->isOpen()) {
        sound->decoder = std::move(decoder);
    }
    return *sound;
}

SoundSystem::AudioBuffer* SoundSystem::findBuffer(SoundId id) const {
    const auto found = buffers.find(id);
    return found == buffers.end() ? nullptr : found->second.get();
}

// Playing

SoundSystem::SourceId SoundSystem::playBuffer(SoundId id, bool loop) {
    const AudioSource* source = startSource(id, loop, kFullGain);
    return source ? source->id() : 0;
}

AudioSource* SoundSystem::startSource(SoundId id, bool loop, float gain) {
    const AudioBuffer* sound = findBuffer(id);
    // A sound that failed to load has no buffers. A streamed one is refused because its buffers
    // are a queue of chunks, which streamBuffer() plays.
    if (!sound || sound->buffers.empty() || sound->streamer) {
        return nullptr;
    }
    // The gain is set before the start: the mixer runs beside us, and would let a muted sound click.
    auto source = AudioSource::create(gain);
    if (!source) {
        return nullptr;
    }
    source->attach(*sound->buffers.front(), loop);
    source->play();
    // The vector may move its unique_ptrs as it grows, but the source itself stays where it is, so
    // the pointer returned remains good until sweepSources() deletes the source.
    return sources.emplace_back(std::move(source)).get();
}

void SoundSystem::announce(std::string_view path) const {
    if (_observer) {
        _observer(path);
    }
}

void SoundSystem::sfx(std::string_view path) {
    if (path.empty()) {
        return;
    }
    const SoundId id = loadFile(path);
    // The insertion fails if the id is there already: three calls with one path in a frame
    // announce and start it once. update() empties the set.
    if (!playedThisFrame.insert(id).second) {
        return;
    }
    announce(path);
    if (AudioSource* source = startSource(id, false, sfxGain)) {
        sfxSources.push_back(source);
    }
}

void SoundSystem::music(std::string_view path, bool loop) {
    if (path.empty()) {
        return;
    }
    currentMusicPath = path;
    const SoundId id = loadFile(path);
    if (loopingMusic.contains(id)) {
        return;
    }
    announce(path);
    if (AudioSource* source = startSource(id, loop, musicGain)) {
        musicSources.push_back(source);
        currentMusicSource = source;
        currentMusicId = id;
    }
    // Also for a track that could not start, so that it is not tried, nor announced, again on every call.
    if (loop) {
        loopingMusic.insert(id);
    }
}

void SoundSystem::musicNoReset(std::string_view path, bool loop) {
    if (musicMuted || path.empty() || path == currentMusicPath) {
        return;
    }
    stopMusic();
    music(path, loop);
}

void SoundSystem::stopMusic() {
    if (!currentMusicSource) {
        return;
    }
    // Without this, music() would take the track for one that is still looping and refuse to start
    // it again.
    loopingMusic.erase(currentMusicId);
    // The source is only stopped here. It stays in `sources` and `musicSources` until the next
    // sweep finds it stopped and deletes it.
    currentMusicSource->stop();
    currentMusicSource = nullptr;
}

void SoundSystem::muteMusic(bool muted) {
    // The exchange gives the former state, so repeating a call changes nothing. Muted tracks run
    // on at gain 0, and tracks started meanwhile take the same gain, so unmuting makes them heard
    // from where they have got to.
    if (std::exchange(musicMuted, muted) != muted) {
        musicGain = muted ? 0 : kFullGain;
        setGainOfAll(musicSources, musicGain);
    }
}

void SoundSystem::muteSfx(bool muted) {
    if (std::exchange(sfxMuted, muted) != muted) {
        sfxGain = muted ? 0 : kFullGain;
        setGainOfAll(sfxSources, sfxGain);
    }
}

void SoundSystem::suspend() {
    for (const auto* category : {&sfxSources, &musicSources}) {
        for (AudioSource* source : *category) {
            source->pause();
        }
    }
}

void SoundSystem::resume() {
    for (const auto* category : {&sfxSources, &musicSources}) {
        for (AudioSource* source : *category) {
            // alSourcePlay() starts a playing or stopped source from its beginning, so only paused
            // ones are told to go on.
            if (source->isPaused()) {
                source->play();
            }
        }
    }
}

// Housekeeping

void SoundSystem::update(float) {
    playedThisFrame.clear();
}

void SoundSystem::updateSources(float) {
    sweepSources();
    refillStreams();
}

void SoundSystem::sweepSources() {
    for (auto& source : sources) {
        // A paused source does not count as stopped, so it survives the sweep and resume() can
        // still find it.
        if (!source->isStopped()) {
            continue;
        }
        // The bare pointers have to go before the source is deleted below, or muting, pausing and
        // stopMusic() would use a dead object.
        std::erase(sfxSources, source.get());
        std::erase(musicSources, source.get());
        if (currentMusicSource == source.get()) {
            currentMusicSource = nullptr;
        }
        // Leaves a null in place so that the loop's iterators stay valid: with B stopped, A B C
        // becomes A null C, and the erasure after the loop makes it A C.
        source.reset();
    }
    std::erase(sources, nullptr);
}

}  // namespace game
