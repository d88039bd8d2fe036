/*
 * Brings up OpenAL on the default device and wraps its buffers and sources. The output has to be
 * made first, because the others need a current context. A source gets its sound either whole
 * through attach(), or chunk by chunk through queue() and unqueue().
 */
#include "sound/audio_output.h"

#include "kavrel/log.h"

namespace game {

AudioOutput::AudioOutput() {
    // A context that is current already cuts the test short, so _device and _context stay null and
    // the destructor leaves that context alone.
    _open = alcGetCurrentContext() != nullptr || openDefaultDevice();
    if (_open) {
        alDistanceModel(AL_EXPONENT_DISTANCE_CLAMPED);
    } else {
        KAVREL_WARNING("No audio device: the game runs without sound");
    }
}

AudioOutput::~AudioOutput() {
    if (_context) {
        // The context is released before it is destroyed, and the device is closed only once its
        // context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) {
        alcCloseDevice(_device);
    }
}

bool AudioOutput::openDefaultDevice() {
    _device = alcOpenDevice(nullptr);
    _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
    return _context && alcMakeContextCurrent(_context);
}

void PcmBuffer::fill(ALuint buffer, std::span<const char> pcm, PcmFormat format) {
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size()), format.rate);
}

std::unique_ptr<AudioSource> AudioSource::create(float gain) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) {
        return nullptr;
    }
    for (ALenum vector : {AL_POSITION, AL_VELOCITY, AL_DIRECTION}) {
        alSource3f(id, vector, 0, 0, 0);
    }
    alSourcef(id, AL_ROLLOFF_FACTOR, 1);
    // Relative to the listener and at position zero, the source has no distance to be attenuated
    // over.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_GAIN, gain);
    alSourcef(id, AL_PITCH, 1);
    return std::unique_ptr<AudioSource>(new AudioSource(id));
}

void AudioSource::attach(const PcmBuffer& buffer, bool loop) {
    alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer.id()));
}

ALuint AudioSource::unqueue() {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_id, 1, &buffer);
    return buffer;
}

ALint AudioSource::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_id, property, &value);
    return value;
}

}  // namespace game
