// Recording from a live test tone into MP3 files: the length and bit rate of what was kept,
// pauses, start-on-noise, the silence cut, failures to start; playback's pause, resume and end event.
#include "platform/media/SoundRecorder.h"
#include "platform/media/SoundPlayer.h"

#include "platform/media/Mp3Probe.h"
#include "platform/media/RecordingTestSupport.h"
#include "platform/media/WavFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {
using kv::media::RecordingSettings;
using kv::media::RecordingSource;
using kv::media::SoundRecorder;

using ScopedSource = kvtest::ScopedRecordingSource;
using kvtest::SleepMs;

RecordingSource Tone(const char* wave = "sine") {
    return kvtest::TestTone(wave);
}
} // namespace

// Each rate gets its own file and recorder, and the file is examined only after Stop has returned
// true.
TEST(SoundRecorder, StopLeavesAnMp3OfTheRecordedLengthAtTheQualitysBitRate) {
    ScopedSource source(Tone());
    struct Case {
        int bitRate;
        long reported; // 144 kbit/s is no MPEG-1 rate: the encoder takes the nearest
    } cases[] = {{96, 96000}, {144, 160000}, {224, 224000}};
    kvtest::TempDir dir;
    for (const Case& c : cases) {
        const std::string file = dir / ("take" + std::to_string(c.bitRate) + ".mp3");
        SoundRecorder recorder;
        RecordingSettings settings;
        settings.bitRate = c.bitRate;
        ASSERT_EQ(recorder.Start(CString(file.c_str()), settings), kv::media::kRecordStarted) << c.bitRate;
        EXPECT_TRUE(recorder.IsRecording());
        SleepMs(1200);
        ASSERT_TRUE(recorder.Stop());
        EXPECT_FALSE(recorder.IsRecording());
        kvtest::Mp3Report report = kvtest::DiscoverAudio(file);
        // Ends the whole test, not just this case; by then Start and Stop have been checked for
        // the first rate.
        KV_REQUIRE_DISCOVERER(report);
        EXPECT_EQ(report.codec, "MPEG-1 Layer 3 (MP3)") << c.bitRate;
        // The 1200 ms sleep sets the expected length. The margin accepts 0.85 to 1.55 seconds,
        // which leaves room for the time the calls take and for whole MP3 frames.
        EXPECT_NEAR(report.seconds, 1.2, 0.35) << c.bitRate;
        EXPECT_EQ(report.bitRate, c.reported) << c.bitRate;
    }
}

// Each row sets one combination of wave and options. Lengths that the options fix are compared
// with a constant, the others with bounds measured around the calls.
TEST(SoundRecorder, PausedTimeSilenceBeforeTheFirstNoiseAndLongSilenceAreLeftOut) {
    kvtest::TempDir dir;
    struct Case {
        const char* name;
        const char* wave;
        bool startOnNoise;
        bool cutSilence;
        bool pause;
        double seconds; // -1: nothing kept; 0: the time recorded outside pauses
    } cases[] = {
        {"paused", "sine", false, false, true, 0},
        {"tone on noise", "sine", true, false, false, 0},
        {"silence on noise", "silence", true, false, false, -1},
        {"silence kept", "silence", false, false, false, 0},
        {"silence cut after a second", "silence", false, true, false, 1.0},
        {"tone not cut", "sine", false, true, false, 0},
    };
    for (const Case& c : cases) {
        // Has to be in place before Start. It is declared ahead of the recorder, so the recorder
        // is destroyed first and the earlier source comes back before the next case.
        ScopedSource source(Tone(c.wave));
        const std::string file = dir / (std::string(c.name) + ".mp3");
        SoundRecorder recorder;
        RecordingSettings settings;
        settings.startOnNoise = c.startOnNoise;
        settings.cutSilence = c.cutSilence;
        // Applies to the two cutSilence rows: two seconds of silence shrink to about one, while
        // the sine wave, never silent for that long, keeps its full length.
        settings.cutSilenceSeconds = 1;
        // The live source follows the clock: what is kept lies between the time surely recorded
        // (from Start's return to the next call) and the time the calls span, pauses left out.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point beforeStart = Clock::now();
        ASSERT_EQ(recorder.Start(CString(file.c_str()), settings), 0) << c.name;
        const Clock::time_point afterStart = Clock::now();
        Clock::duration least{};
        Clock::duration most{};
        if (c.pause) {
            SleepMs(600);
            // The clock is read on both sides of each call because the moment inside the call at
            // which recording halts or resumes is unknown.
            const Clock::time_point beforePause = Clock::now();
            recorder.Pause();
            const Clock::time_point afterPause = Clock::now();
            EXPECT_TRUE(recorder.IsPaused());
            SleepMs(1000);
            const Clock::time_point beforeResume = Clock::now();
            recorder.Resume();
            const Clock::time_point afterResume = Clock::now();
            SleepMs(600);
            const Clock::time_point beforeStop = Clock::now();
            ASSERT_TRUE(recorder.Stop()) << c.name;
            // The sleeps alone give at least 600 + 600 ms = 1.2 seconds here. The upper bound adds
            // the time spent inside Start, Pause, Resume and Stop; the 1000 ms pause is in
            // neither, so recording through it would give about 2.2 seconds and overshoot.
            least = (beforePause - afterStart) + (beforeStop - afterResume);
            most = (afterPause - beforeStart) + (Clock::now() - beforeResume);
        } else {
            // The cut needs the longer run: 2.0 seconds recorded and 1.0 kept differ by far more
            // than the 0.35 margin.
            SleepMs(c.cutSilence ? 2000 : 1200);
            const Clock::time_point beforeStop = Clock::now();
            ASSERT_TRUE(recorder.Stop()) << c.name;
            least = beforeStop - afterStart;
            most = Clock::now() - beforeStart;
        }
        const double leastSeconds = std::chrono::duration<double>(least).count();
        const double mostSeconds = std::chrono::duration<double>(most).count();
        ASSERT_TRUE(std::filesystem::exists(file)) << c.name;
        // Start creates the file even if no noise ever comes, so it exists with 0 bytes. There is
        // no audio stream to report on, hence the step to the next case before the discoverer
        // runs.
        if (c.seconds < 0) {
            EXPECT_EQ(std::filesystem::file_size(file), 0u) << c.name;
            continue;
        }
        kvtest::Mp3Report report = kvtest::DiscoverAudio(file);
        KV_REQUIRE_DISCOVERER(report);
        if (c.seconds > 0) {
            EXPECT_NEAR(report.seconds, c.seconds, 0.35) << c.name;
        } else {
            // On a busy machine the sleeps run long and both bounds move with them, so the check
            // does not depend on exact timing. For calls that span 1.2 seconds it accepts about
            // 0.85 to 1.55.
            EXPECT_GE(report.seconds, leastSeconds - 0.35) << c.name;
            EXPECT_LE(report.seconds, mostSeconds + 0.35) << c.name;
        }
    }
}

// Each row breaks one thing: the first two have a writable folder and a bad source, the last a
// working tone and a folder that does not exist.
TEST(SoundRecorder, AStartThatFailsNamesTheCauseAndLeavesNothingRunning) {
    kvtest::TempDir dir;
    struct Case {
        const char* name;
        RecordingSource source;
        std::string file;
        int error;
    } cases[] = {
        {"no such input", {"nosuchaudiosrc", {}}, dir / "a.mp3", kv::media::kRecordNoInputDevice},
        {"sound server unreachable",
         {"pulsesrc", {{"server", "unix:/nonexistent/pulse"}}},
         dir / "b.mp3",
         kv::media::kRecordNoInputDevice},
        {"folder missing", Tone(), dir / "missing/c.mp3", kv::media::kRecordCannotWriteFile},
    };
    for (const Case& c : cases) {
        ScopedSource source(c.source);
        SoundRecorder recorder;
        EXPECT_EQ(recorder.Start(CString(c.file.c_str()), RecordingSettings()), c.error) << c.name;
        EXPECT_FALSE(recorder.IsRecording()) << c.name;
        // Stop reports false when there is no recording to finish, so a caller may call it after a
        // failed Start.
        EXPECT_FALSE(recorder.Stop()) << c.name;
        EXPECT_FALSE(kv::media::RecordErrorText(c.error).IsEmpty()) << c.name;
    }
    // 0 is what Start returns on success, so it has no message.
    EXPECT_TRUE(kv::media::RecordErrorText(0).IsEmpty());
}

TEST(SoundPlayer, PauseHoldsPlaybackAndTheEndEventComesOnceAtTheEnd) {
    kvtest::TempDir dir;
    const std::string wav = dir / "tone.wav";
    ASSERT_TRUE(kvtest::MakeWav(wav, 0.8));
    kv::media::SoundPlayer player("fakesink");
    int ends = 0;
    // The count can change only while this thread's main loop runs, which is why the waits below
    // use RunMainLoopUntil and not a plain sleep.
    player.SetEndHandler([&] { ++ends; });
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(player.Play(CString(wav.c_str())));
    SleepMs(200);
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    // About 0.6 seconds of the file are left after the first 200 ms, so a wait of 1200 ms would
    // see the end if the pause did not hold.
    EXPECT_FALSE(kvtest::RunMainLoopUntil([&] { return ends > 0; }, 1200)) << "no end while paused";
    // A paused player still counts as playing; only the end of the file or Stop changes that.
    EXPECT_TRUE(player.IsPlaying());
    player.Resume();
    EXPECT_FALSE(player.IsPaused());
    ASSERT_TRUE(kvtest::RunMainLoopUntil([&] { return ends > 0; }, 5000));
    // 200 ms played, 1200 ms paused and about 590 ms left make some 1990 ms, as MakeWav's 34 whole
    // buffers last 0.79 seconds. The limit of 1800 leaves some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1800));
    EXPECT_FALSE(player.IsPlaying());
    // The condition is never true, so the loop runs for the full 200 ms and would deliver a second
    // end event if there were one.
    kvtest::RunMainLoopUntil([] { return false; }, 200);
    EXPECT_EQ(ends, 1);

    // Stopping is no end of the file.
    ASSERT_TRUE(player.Play(CString(wav.c_str())));
    player.Stop();
    // Longer than the whole file, so an end event still on its way after Stop would arrive and
    // raise the count to 2.
    kvtest::RunMainLoopUntil([] { return false; }, 1200);
    EXPECT_EQ(ends, 1);
}
