/*
 * Tones are started through SoundSystem, and the tests judge by the rendered output how many are
 * sounding, since tones in step add up to a whole multiple of kTone. Rendering moves playback on,
 * and passing a frame lets the system sweep finished sources and accept the same effect again.
 * Most tests are therefore a timeline in which the lengths of the tones and of the listening
 * decide what is checked. The last tests need no mixer output: one seeks in memory, the other runs
 * without a device in a child process.
 */
#include "sound/sound_system.h"

#include <cstdio>

#include "runtime/files.h"
#include "sound/decoder.h"
#include "sound_fixture.h"
#include "support/sound/sound_log.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Sound = SoundFixture;

TEST_F(Sound, AnEffectPlaysForItsLengthInMonoOrStereo) {
    for (const int channels : {1, 2}) {
        const std::string path = std::to_string(channels) + ".ogg";
        writeTone(path, 0.5f, channels);
        sounds().sfx(path);
        listen(0.4f);
        // This stretch ends at 0.49 s, just inside the tone. loudness() then skips to 0.54 s and
        // must find silence.
        EXPECT_GT(peakOf(listen(0.09f)), kTone / 3) << path;
        EXPECT_THAT(loudness(), isTones(0)) << path;
    }
}

TEST_F(Sound, AFileStartsOnceAFrame) {
    writeTone("a.ogg", 1);
    writeTone("b.ogg", 1);
    sounds().sfx("a.ogg");
    sounds().sfx("a.ogg");
    // Only one of the two requests sounds. Measuring moves the output on by about 0.1 s, or 44
    // periods, so the tones started later are still in step and their peaks add.
    EXPECT_THAT(loudness(), isTones(1));
    sounds().sfx("b.ogg");
    EXPECT_THAT(loudness(), isTones(2));
    passFrame();
    sounds().sfx("a.ogg");
    EXPECT_THAT(loudness(), isTones(3));
}

TEST_F(Sound, APreloadedFileIsNotReadAgain) {
    writeTone("a.ogg", 1);
    sounds().preload("a.ogg");
    // With the file gone, the sound can only come from what preload() kept.
    ASSERT_TRUE(runtime::removeFile("assets/assets/a.ogg"));
    sounds().sfx("a.ogg");
    EXPECT_THAT(loudness(), isTones(1));
}

TEST_F(Sound, MutedSoundsPlayOnUnheardAndEachKindHasItsOwnSwitch) {
    writeTone("effect.ogg", 1);
    writeTone("track.ogg", 1);
    sounds().muteSfx(true);
    sounds().sfx("effect.ogg");
    // Checks from the first sample on, where loudness() would skip the beginning and miss a short
    // burst.
    EXPECT_LT(peakOf(listen(0.1f)), 0.001f);

    sounds().music("track.ogg", true);
    EXPECT_THAT(loudness(), isTones(1));
    // The effect was started while muted, and is heard now without a new request.
    sounds().muteSfx(false);
    EXPECT_THAT(loudness(), isTones(2));
    sounds().muteMusic(true);
    EXPECT_THAT(loudness(), isTones(1));
    EXPECT_TRUE(sounds().isMusicMuted());
    EXPECT_FALSE(sounds().isSfxMuted());
}

TEST_F(Sound, ResumingContinuesWhatWasPausedAndNothingElse) {
    writeTone("finished.ogg", 0.1f);
    writeTone("stopped.ogg", 1);
    writeTone("halfway.ogg", 0.4f);
    sounds().sfx("finished.ogg");
    sounds().music("stopped.ogg", true);
    sounds().sfx("halfway.ogg");
    // At 0.2 s the first effect is over and the last has 0.2 s left, so each sound is in a
    // different state when the pause comes.
    listen(0.2f);
    sounds().stopMusic();

    sounds().suspend();
    EXPECT_THAT(loudness(), isTones(0));
    // Far longer than the 0.2 s that remain, so an effect that ran on unheard would be over. The
    // frame checks that paused sources also survive an update.
    listen(1);
    passFrame(0.5f);
    sounds().resume();
    EXPECT_THAT(loudness(), isTones(1));
    // The measurement took the effect from 0.2 to 0.3 s, and this brings it to its end at 0.4 s.
    listen(0.1f);
    EXPECT_THAT(loudness(), isTones(0));
}

TEST_F(Sound, ALoopingTrackStartsOnceUntilItIsStopped) {
    writeTone("track.ogg", 0.3f);
    sounds().music("track.ogg", true);
    sounds().music("track.ogg", true);
    // Over three rounds of the 0.3 s track, so one that did not loop would be silent by now.
    listen(1);
    EXPECT_THAT(loudness(), isTones(1));
    sounds().stopMusic();
    EXPECT_THAT(loudness(), isTones(0));
    // No frame has passed since the last request, so it is the stop that makes the track due
    // again.
    sounds().music("track.ogg", true);
    EXPECT_THAT(loudness(), isTones(1));
}

TEST_F(Sound, OnlySwitchingTracksStopsTheEarlierOne) {
    for (const char* path : {"a.ogg", "b.ogg", "c.ogg"}) writeTone(path, 1);
    const support::SoundLog started;
    sounds().musicNoReset("a.ogg", true);
    sounds().musicNoReset("a.ogg", true);
    sounds().muteMusic(true);
    // Asked for while music is muted, this track is not started at all, and unmuting does not
    // bring it back.
    sounds().musicNoReset("c.ogg", true);
    sounds().muteMusic(false);
    sounds().musicNoReset("b.ogg", true);
    EXPECT_THAT(loudness(), isTones(1));
    // Unlike musicNoReset(), music() leaves the earlier track playing, so b and c sound together.
    sounds().music("c.ogg", false);
    EXPECT_THAT(loudness(), isTones(2));

    sounds().stopMusic();
    // Track c is still remembered as the last one after the stop, so this request starts nothing
    // and c appears once in the log.
    sounds().musicNoReset("c.ogg", true);
    EXPECT_THAT(started.paths(), ElementsAre("a.ogg", "b.ogg", "c.ogg"));
}

TEST_F(Sound, TheSweepFreesFinishedSourcesAndForgetsFinishedMusic) {
    writeTone("short.ogg", 0.1f);
    writeTone("long.ogg", 2);
    sounds().music("short.ogg", false);
    const auto source = sounds().playBuffer(SoundSystem::getHash("short.ogg"), false);
    listen(0.2f);
    // Reaching its end does not free a source. That waits for the sweep in the next update.
    EXPECT_TRUE(alIsSource(source));
    passFrame(1);
    EXPECT_FALSE(alIsSource(source));

    // The new effect gets the number of the source that the music had.
    sounds().sfx("long.ogg");
    // The finished music must be forgotten by now, or this would stop the effect that took over
    // its number.
    sounds().stopMusic();
    EXPECT_THAT(loudness(), isTones(1));
}

TEST_F(Sound, AMissingFileIsLoggedOnceAndStaysSilent) {
    for (int round = 0; round < 2; ++round) {
        for (const char* path : {"missing.ogg", ""}) {
            sounds().sfx(path);
            sounds().music(path, true);
            // Source number 0 means that nothing was started.
            EXPECT_EQ(sounds().playBuffer(sounds().loadFile(path), false), 0u);
            EXPECT_EQ(sounds().streamBuffer(sounds().streamFile(path, true)), 0u);
        }
        passFrame(1);
    }
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("missing.ogg")));
    EXPECT_THAT(loudness(), isTones(0));
}

TEST_F(Sound, AFileThatIsNoSoundStopsTheGameWithALineThatNamesIt) {
    writeFile("text.ogg", "This is no sound.");
    // A regular expression, whose wildcard covers the temporary folder. EXPECT_EXIT runs its
    // statement in a child process, so the exit does not end the test itself.
    const char* kReport = "The game's assets are damaged: /.*/assets/assets/text.ogg: it is no Ogg Vorbis sound";
    EXPECT_EXIT(sounds().preload("text.ogg"), testing::ExitedWithCode(1), kReport);
    EXPECT_EXIT(sounds().streamFile("text.ogg", true), testing::ExitedWithCode(1), kReport);
}

TEST_F(Sound, ADamagedFilePlaysOnlyWhatWasDecoded) {
    writeTone("whole.ogg", 4);
    std::string bytes = runtime::readFile("assets/assets/whole.ogg").value();
    // Cuts 100 bytes out at three quarters of the file, so decoding breaks off well before the 4 s
    // are over.
    bytes.erase(bytes.size() * 3 / 4, 100);
    writeFile("damaged.ogg", bytes);

    const auto source = sounds().playBuffer(sounds().loadFile("damaged.ogg"), false);
    EXPECT_THAT(loudness(), isTones(1));
    // Together with the measurement this makes 3.6 s. A source of the full 4 s would still be
    // playing and would survive the sweep.
    listen(3.5f);
    passFrame(1);
    EXPECT_FALSE(alIsSource(source));
}

TEST(SoundMemory, SeekingStaysWithinTheData) {
    const struct {
        int64_t offset;
        int origin;
        long position;
    } cases[] = {{3, SEEK_SET, 3},  {99, SEEK_SET, 6}, {-1, SEEK_SET, 0},        {1, SEEK_CUR, 3},
                 {-9, SEEK_CUR, 0}, {-2, SEEK_END, 6}, {INT64_MAX, SEEK_CUR, 6}, {1, 7, 2}};
    for (const auto& [offset, origin, position] : cases) {
        SoundSystem::Memory memory{2, "abcdef"};
        EXPECT_EQ(SoundSystem::oggSeek(&memory, offset, origin), 0);
        EXPECT_EQ(SoundSystem::oggTell(&memory), position) << offset << " from " << origin;

        // Four items of two bytes fill at most eight, so the ninth stays the terminating zero.
        // From position 3 only "def" is left, and its odd last byte must be copied too.
        char rest[9] = {};
        SoundSystem::oggRead(rest, 2, 4, &memory);
        EXPECT_EQ(rest, memory.data.substr(position));
    }
}

/// Ends the process with 0 if all went as it should.
void playWithoutADevice() {
    // Has to come before the first getInstance(), because the driver is chosen when OpenAL is
    // first used.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const support::LogCapture log;
    SoundSystem& sounds = SoundSystem::getInstance();
    bool wentWell = false;
    {
        const support::SoundLog started;
        sounds.sfx("a.ogg");
        sounds.music("a.ogg", true);
        sounds.music("a.ogg", true);  // A looping track is due once, heard or not.
        sounds.muteMusic(true);
        sounds.suspend();
        sounds.resume();
        sounds.updateSources(1);
        // The effect and the first music request count as started, the repeated one does not, and
        // all these calls leave a single line about the device.
        wentWell = sounds.isMusicMuted() && log.lines("No audio device").size() == 1 && started.paths().size() == 2;
    }
    SoundSystem::destroyInstance();
    // Leaves at once, so neither destructors nor the rest of the test program run in the child.
    std::_Exit(wentWell ? 0 : 1);
}

// In a process of its own, since OpenAL chooses its driver only once.
TEST(SoundWithoutADevice, SaysSoOnceAndKeepsTheMuteFlagsAndTheLoopingTrack) {
    EXPECT_EXIT(playWithoutADevice(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace game
