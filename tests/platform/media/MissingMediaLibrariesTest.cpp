// GStreamer and poppler are opened on first use. Where they cannot be (here: looked for under
// names that do not exist), every feature on them fails as for a bad file, never crashes, and the
// message names the library that is missing.
#include "platform/media/GstLibrary.h"
#include "platform/media/MediaFrames.h"
#include "platform/media/PopplerLibrary.h"
#include "platform/media/SoundPlayer.h"
#include "platform/media/SoundRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Before any test, and so before the first use of either library.
const bool g_librariesHidden = [] {
    kv::media::GStreamerLibrary().UseLibrariesForTesting({"libkv-missing-gstreamer.so.0"});
    kv::media::PopplerLibrary().UseLibrariesForTesting({"libkv-missing-poppler.so.8"});
    return true;
}();

void ExpectNamesMissing(const CString& message, const std::string& library) {
    const std::string text = message.ToUtf8();
    EXPECT_NE(text.find(library + " could not be loaded"), std::string::npos) << text;
}

TEST(MissingMediaLibraries, SoundAndVideoFailWithGStreamerNamed) {
    ASSERT_TRUE(g_librariesHidden);
    kvtest::TempDir dir;
    const CString sound(dir.Write("tone.wav", "RIFF....WAVE").c_str());
    const CString clip(dir.Write("clip.webm", "not decoded").c_str());

    kv::media::SoundPlayer player("fakesink");
    EXPECT_FALSE(player.Play(sound));
    EXPECT_FALSE(player.IsPlaying());
    player.Pause();
    player.Resume();
    player.Stop();

    kv::media::VideoProbe probe;
    CxImage frame;
    EXPECT_FALSE(kv::media::ProbeVideo(clip, probe));
    EXPECT_FALSE(kv::media::ReadFirstVideoFrame(clip, frame));
    EXPECT_FALSE(frame.IsValid());

    kv::media::SoundRecorder recorder;
    const int error = recorder.Start(CString((dir / "take.mp3").c_str()), kv::media::RecordingSettings());
    EXPECT_EQ(error, kv::media::kRecordNoMediaLibrary);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(recorder.Stop());
    ExpectNamesMissing(kv::media::RecordErrorText(error), "libkv-missing-gstreamer.so.0");
    EXPECT_EQ(kv::media::GStreamerLibrary().Get(), nullptr);
    ExpectNamesMissing(kv::media::GStreamerLibrary().Error(), "libkv-missing-gstreamer.so.0");
}

TEST(MissingMediaLibraries, PdfPagesFailWithPopplerNamed) {
    ASSERT_TRUE(g_librariesHidden);
    kvtest::TempDir dir;
    const CString pdf(dir.Write("page.pdf", "%PDF-1.4\n").c_str());
    CxImage page;
    EXPECT_FALSE(kv::media::RenderFirstPdfPage(pdf, 100, 100, page));
    EXPECT_FALSE(page.IsValid());
    EXPECT_EQ(kv::media::PopplerLibrary().Get(), nullptr);
    ExpectNamesMissing(kv::media::PopplerLibrary().Error(), "libkv-missing-poppler.so.8");
}
} // namespace
