// Owners of the OpenAL objects: the device with its context, buffers and sources. Main thread only.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <span>

namespace game {

/// The layout of signed 16-bit little-endian samples.
struct PcmFormat {
    static constexpr int kBytesPerSample = 2;

    int channels = 0;
    int rate = 0;
};

/// The default device. A context that is current already, such as a recorder's, is used instead and left open.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Buffers and sources can be made only while this holds.
    bool isOpen() const { return _open; }

private:
    bool openDefaultDevice();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    bool _open = false;
};

class PcmBuffer {
public:
    PcmBuffer() { alGenBuffers(1, &_id); }
    ~PcmBuffer() { alDeleteBuffers(1, &_id); }
    PcmBuffer(const PcmBuffer&) = delete;
    PcmBuffer& operator=(const PcmBuffer&) = delete;

    ALuint id() const { return _id; }
    static void fill(ALuint buffer, std::span<const char> pcm, PcmFormat format);

private:
    ALuint _id = 0;
};

/// A voice that sits at the listener.
class AudioSource {
public:
    /// Null when every voice is taken.
    static std::unique_ptr<AudioSource> create(float gain);
    ~AudioSource() { alDeleteSources(1, &_id); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    ALuint id() const { return _id; }

    void attach(const PcmBuffer& buffer, bool loop);
    void queue(ALuint buffer) { alSourceQueueBuffers(_id, 1, &buffer); }
    /// Takes the oldest processed buffer off the queue.
    ALuint unqueue();
    int processedBuffers() const { return query(AL_BUFFERS_PROCESSED); }

    void setGain(float gain) { alSourcef(_id, AL_GAIN, gain); }
    void play() { alSourcePlay(_id); }
    void pause() { alSourcePause(_id); }
    void stop() { alSourceStop(_id); }
    bool isPaused() const { return query(AL_SOURCE_STATE) == AL_PAUSED; }
    bool isStopped() const { return query(AL_SOURCE_STATE) == AL_STOPPED; }

private:
    explicit AudioSource(ALuint id) : _id(id) {}
    ALint query(ALenum property) const;

    ALuint _id;
};

}  // namespace game
