// Real Ogg files, played into memory through OpenAL's loopback device. Sound passes only while the test listens.
#pragma once

#include <AL/alc.h>
#include <gmock/gmock.h>

#include <span>
#include <string>
#include <vector>

#include "sound/sound_system.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace game {

class SoundFixture : public testing::Test {
protected:
    static constexpr int kRate = 22050;
    /// The peak of every tone that writeTone makes.
    static constexpr float kTone = 0.2f;

    SoundFixture();
    ~SoundFixture() override;

    /// A steady tone. Whole tenths of a second hold whole periods, so that it loops without a seam.
    void writeTone(const std::string& path, float seconds, int channels = 2) const;
    void writeFile(const std::string& path, std::string_view bytes) const;

    /// The left channel of the next stretch of output.
    std::vector<float> listen(float seconds);
    /// The peak of the next twentieth of a second, after the mixer's fades have settled, in multiples of kTone.
    float loudness();
    static float peakOf(std::span<const float> samples);
    /// Lets the scheduler run one frame of that length.
    static void passFrame(float seconds = 0);

    static SoundSystem& sounds() { return SoundSystem::getInstance(); }

    support::LogCapture log;

private:
    support::TempFolder _assets;
    ALCdevice* _device;
    ALCcontext* _context;
};

/// Matches the loudness of that many tones that sound in step.
inline testing::Matcher<float> isTones(int count) {
    return testing::FloatNear(static_cast<float>(count), count == 0 ? 0.001f : 0.2f);
}

}  // namespace game
