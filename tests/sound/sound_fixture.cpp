/*
 * Tones are computed as samples, encoded to Ogg Vorbis in memory and written under a temporary
 * asset root, where SoundSystem finds them. The constructor opens a loopback device and makes its
 * context current before a test can reach SoundSystem, and the destructor takes these down in the
 * opposite order. Output time moves only when samples are rendered, while the scheduler's time
 * moves only with passFrame(), so a test advances the two separately.
 */
#include "sound_fixture.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/files.h"
#include "runtime/scheduler.h"

namespace game {
namespace {

constexpr double kPitch = 440;

/// Encodes the same samples into every channel.
class OggEncoder {
public:
    OggEncoder(int channels, int rate) {
        vorbis_info_init(&_info);
        EXPECT_EQ(vorbis_encode_init_vbr(&_info, channels, rate, 0.6f), 0);
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);

        // A Vorbis stream opens with these three packets, in this order. Flushing them at once
        // lets the audio begin on a page of its own.
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        flushPages();
    }
    ~OggEncoder() {
        // The block and the analysis state refer to what was set up before them, so the info goes
        // last.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    // Serves for one call, since it ends the stream. Half a second is 11025 samples, fed as 4096,
    // 4096 and 2833. With no samples the result is still a valid file that holds only headers and
    // an end.
    std::string encode(const std::vector<float>& samples) {
        constexpr size_t kPiece = 4096;
        for (size_t start = 0; start < samples.size(); start += kPiece) {
            feed(std::span(samples).subspan(start, std::min(kPiece, samples.size() - start)));
        }
        feed({});
        return _file;
    }

private:
    /// No samples end the stream.
    void feed(std::span<const float> samples) {
        float** channels = vorbis_analysis_buffer(&_state, static_cast<int>(samples.size()));
        for (int i = 0; i < _info.channels; ++i) std::copy(samples.begin(), samples.end(), channels[i]);
        vorbis_analysis_wrote(&_state, static_cast<int>(samples.size()));
        for (ogg_packet packet; vorbis_analysis_blockout(&_state, &_block) == 1;) {
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
        flushPages();
    }

    void flushPages() {
        // Flushing forces out pages that are not yet full, so nothing stays behind in the stream
        // after a piece.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_comment _comment;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _file;
};

}  // namespace

SoundFixture::SoundFixture() : _device(alcLoopbackOpenDeviceSOFT(nullptr)) {
    // listen() depends on this format: interleaved stereo floats at kRate.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    _context = alcCreateContext(_device, format);
    EXPECT_TRUE(alcMakeContextCurrent(_context));
    runtime::setAssetRoot(_assets.path());
}

SoundFixture::~SoundFixture() {
    // The sound system goes while the context is still current, and alGetError() needs that
    // context too. A context must be released before it is destroyed, and the device closes only
    // once it has none.
    SoundSystem::destroyInstance();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void SoundFixture::writeTone(const std::string& path, float seconds, int channels) const {
    // Rounded, because 1.3f lies just under 1.3 and its product with 22050 just under 28665.
    // Cutting it off would lose a sample from a tone that is meant to loop.
    std::vector<float> samples(std::lround(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            kTone * static_cast<float>(std::sin(2 * std::numbers::pi * kPitch * static_cast<double>(i) / kRate));
    }
    writeFile(path, OggEncoder(channels, kRate).encode(samples));
}

void SoundFixture::writeFile(const std::string& path, std::string_view bytes) const {
    _assets.write("assets/assets/" + path, bytes);
}

std::vector<float> SoundFixture::listen(float seconds) {
    std::vector<float> left(std::lround(seconds * kRate));
    std::vector<float> both(2 * left.size());
    // The count is in frames, each of which fills two floats of the buffer.
    alcRenderSamplesSOFT(_device, both.data(), static_cast<ALCsizei>(left.size()));
    for (size_t i = 0; i < left.size(); ++i) left[i] = both[2 * i];
    return left;
}

// Moves the output on by a tenth of a second in all, which tests must count against the length of
// their tones.
float SoundFixture::loudness() {
    listen(0.05f);
    return peakOf(listen(0.05f)) / kTone;
}

float SoundFixture::peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void SoundFixture::passFrame(float seconds) {
    runtime::Scheduler::getInstance().update(seconds);
}

}  // namespace game
