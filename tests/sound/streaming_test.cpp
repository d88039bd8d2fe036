/*
 * Long tones are streamed in chunks, and the tests count how many seconds of the output hold the
 * tone. Listening uses up queued buffers without refilling them. Only an update recycles those, so
 * each test alternates listening with refill() or passFrame(), and leaves the refill out where the
 * queue should run dry.
 */
#include <AL/al.h>

#include <chrono>
#include <thread>

#include "sound_fixture.h"

namespace game {
namespace {

/// Of stereo at the fixture's rate, a chunk holds about 3 seconds and a full queue about 12.
class Streaming : public SoundFixture {
protected:
    /// Refills until the source has nothing left to recycle. The decoder works in real time, so this waits for it.
    static void refill(ALuint source) {
        // Gives up after about 20 s of waiting.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            passFrame(1);
            // A freed source must be recognised first: querying it would raise an OpenAL error,
            // which the fixture's destructor reports as a failure.
            if (!alIsSource(source) || processedBuffers(source) == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "The decoder never caught up";
    }

    static ALint processedBuffers(ALuint source) {
        ALint count = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &count);
        return count;
    }

    /// How much of that stretch has the tone in it, in seconds.
    float audibleSecondsIn(float seconds) {
        constexpr size_t kWindow = kRate / 400;  // Just over one period.
        const std::vector<float> samples = listen(seconds);
        size_t audible = 0;
        for (size_t start = 0; start < samples.size(); start += kWindow) {
            const auto window = std::span(samples).subspan(start, std::min(kWindow, samples.size() - start));
            // A short window at the end may hold less than a period and miss the peak, so it
            // counts as audible. This lets a stretch without gaps add up to exactly its length.
            if (window.size() < kWindow || peakOf(window) > kTone / 2) audible += window.size();
        }
        return static_cast<float>(audible) / kRate;
    }
};

TEST_F(Streaming, ALoopRunsThroughManyRefillsWithoutAGap) {
    writeTone("loop.ogg", 1.3f);
    const auto id = sounds().streamFile("loop.ogg", true);
    EXPECT_EQ(sounds().streamFile("loop.ogg", true), id);
    const auto source = sounds().streamBuffer(id);
    // Skips the onset, where a fade could make the first window too quiet.
    listen(0.01f);
    // Five seconds use up at least one chunk of about 3 s but stay well within the queue of about
    // 12 s.
    for (int second = 0; second < 40; second += 5) {
        ASSERT_EQ(audibleSecondsIn(5), 5) << "after " << second << " s";
        refill(source);
    }
}

TEST_F(Streaming, AStreamThatRanDryGoesOnWhereItWasAndIsFreedAtItsEnd) {
    writeTone("long.ogg", 16);
    const auto source = sounds().streamBuffer(sounds().streamFile("long.ogg", false));
    float heard = audibleSecondsIn(13);
    // Without an update the queue runs out before the 13 s are over. The refill then has to
    // continue with the remaining part, so that both stretches together give the 16 s.
    EXPECT_LT(heard, 12);
    refill(source);
    heard += audibleSecondsIn(13);
    EXPECT_NEAR(heard, 16, 0.05);
    refill(source);
    EXPECT_FALSE(alIsSource(source));
}

TEST_F(Streaming, AShortStreamCanBePlayedAgainAfterItsEnd) {
    writeTone("short.ogg", 0.5f);
    const auto id = sounds().streamFile("short.ogg", false);
    // The id outlives the source: each round gets a new source that plays from the beginning.
    for (int round = 0; round < 2; ++round) {
        const auto source = sounds().streamBuffer(id);
        EXPECT_NEAR(audibleSecondsIn(1), 0.5, 0.02);
        passFrame(1);
        EXPECT_FALSE(alIsSource(source));
    }
}

TEST_F(Streaming, NothingStartsWithoutAStreamThatHasSamples) {
    writeTone("empty.ogg", 0);
    writeTone("whole.ogg", 0.1f);
    // Three ways to have nothing to stream: a file without samples, a file loaded whole, and a
    // hash that was never loaded. None of them counts as an error.
    EXPECT_EQ(sounds().streamBuffer(sounds().streamFile("empty.ogg", true)), 0u);
    EXPECT_EQ(sounds().streamBuffer(sounds().loadFile("whole.ogg")), 0u);
    EXPECT_EQ(sounds().streamBuffer(SoundSystem::getHash("unknown.ogg")), 0u);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
