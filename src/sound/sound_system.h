// The one player of sound effects and music. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/singleton.h"

namespace game {

class AudioOutput;
class AudioSource;

/// Paths are relative to the assets' root, as in "sound/sfx/move.ogg". A file is decoded once and kept. One that
/// cannot be played is logged once and stays silent, as everything does when there is no audio device.
class SoundSystem {
public:
    using SoundId = uint32_t;
    using SourceId = uint32_t;  ///< An OpenAL source; 0 is none.

    struct Memory;
    struct AudioBuffer;
    class Decoder;
    class Streamer;

    static SoundSystem& getInstance();
    static void destroyInstance();

    static SoundId getHash(std::string_view path);

    /// Plays an effect, at most once a frame. While effects are muted it plays at gain 0.
    void sfx(std::string_view path);

    /// Starts a track, unless it is looping already, and makes it the current music. Earlier music goes on.
    void music(std::string_view path, bool loop);
    /// Switches to another track; does nothing while music is muted, or for the path of the last music() call.
    void musicNoReset(std::string_view path, bool loop);
    void stopMusic();

    void muteMusic(bool muted);
    void muteSfx(bool muted);
    bool isMusicMuted() const { return musicMuted; }
    bool isSfxMuted() const { return sfxMuted; }

    /// Pauses effects and music, and lets what was paused go on. Streams are not touched.
    void suspend();
    void resume();

    /// Decodes a file now, so that its first play need not.
    void preload(std::string_view path);
    SoundId loadFile(std::string_view path);
    /// Starts a source on a loaded sound at full gain, outside both categories.
    SourceId playBuffer(SoundId id, bool loop);

    /// Opens a file to be decoded piece by piece on a thread of its own.
    SoundId streamFile(std::string_view path, bool loop);
    /// Plays what streamFile() opened, outside both categories.
    SourceId streamBuffer(SoundId id);

    /// Tells `observer` the path of each effect and track that is due to start, whether or not it can be heard.
    void setObserver(std::function<void(std::string_view path)> observer) { _observer = std::move(observer); }

    /// Called by the scheduler: every frame, and once a second.
    void update(float seconds);
    void updateSources(float seconds);

    /// How vorbisfile reads a Memory.
    static size_t oggRead(void* dest, size_t size, size_t count, void* memory);
    static int oggSeek(void* memory, int64_t offset, int origin);
    static int oggClose(void* memory);
    static long oggTell(void* memory);

private:
    friend class runtime::Singleton<SoundSystem>;

    static constexpr float kFullGain = 1;

    struct StreamedSource {
        std::unique_ptr<AudioSource> source;
        SoundId sound;
    };

    SoundSystem();
    ~SoundSystem();

    AudioBuffer& initBuffer(std::string_view path);
    AudioBuffer* findBuffer(SoundId id) const;
    AudioSource* startSource(SoundId id, bool loop, float gain);
    void announce(std::string_view path) const;
    void sweepSources();
    void refillStreams();

    // In this order, so that sources go before their buffers, and both before the device.
    std::unique_ptr<AudioOutput> _output;
    std::unordered_map<SoundId, std::unique_ptr<AudioBuffer>> buffers;
    std::vector<std::unique_ptr<AudioSource>> sources;
    std::vector<StreamedSource> streamedSources;

    bool sfxMuted = false;
    bool musicMuted = false;
    float sfxGain = kFullGain;
    float musicGain = kFullGain;
    std::vector<AudioSource*> sfxSources;    ///< Those of `sources` that sfx() started.
    std::vector<AudioSource*> musicSources;  ///< Those that music() started.

    std::unordered_set<SoundId> playedThisFrame;
    std::unordered_set<SoundId> loopingMusic;  ///< Started looping, and not stopped by stopMusic().
    AudioSource* currentMusicSource = nullptr;
    SoundId currentMusicId = 0;
    std::string currentMusicPath;
    std::function<void(std::string_view)> _observer;
};

}  // namespace game
