// Sound playback into a fake sink that keeps time: playing while the file lasts, stopped after.
#include "platform/media/SoundPlayer.h"

#include "platform/media/WavFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {
// Polls every 20 ms and returns as soon as the condition holds, so a generous limit costs time
// only on failure. The loop itself dispatches no main loop events.
template <class P> bool WaitUntil(P predicate, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (predicate()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A last look, for a condition that came true during the final sleep.
    return predicate();
}
} // namespace

TEST(SoundPlayer, PlaysToTheEndAndStopsAtOnce) {
    kvtest::TempDir dir;
    const std::string wav = dir / "tone.wav";
    ASSERT_TRUE(kvtest::MakeWav(wav, 0.5));
    kv::media::SoundPlayer player("fakesink");
    ASSERT_TRUE(player.Play(CString(wav.c_str())));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !player.IsPlaying(); }, 5000));

    // The same player takes the longer file. With 5 seconds to play it cannot have ended after 200
    // ms, so the change to not playing comes from Stop.
    ASSERT_TRUE(kvtest::MakeWav(wav, 5.0));
    ASSERT_TRUE(player.Play(CString(wav.c_str())));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(SoundPlayer, MissingAndUnreadableFilesDoNotPlay) {
    kvtest::TempDir dir;
    kv::media::SoundPlayer player("fakesink");
    EXPECT_FALSE(player.Play(CString((dir / "none.wav").c_str())));
    EXPECT_FALSE(player.Play(CString()));
    EXPECT_FALSE(player.IsPlaying());
}
