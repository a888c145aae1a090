// The recorder's buttons as a state machine over real recording (a live test tone) and
// playback (into a fake sink): states, enabled buttons, files and failures.
#include "dialogs/narration/NarrationRecorder.h"

#include "platform/base/files/Path.h"
#include "platform/media/Mp3Probe.h"
#include "platform/media/RecordingTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {
using kv::NarrationRecorder;
using kv::RecorderButtons;

using kvtest::ScopedRecordingSource;
using kvtest::SleepMs;
using kvtest::TestTone;

// record, pause, stop | play, pause, stop | the others.
RecorderButtons B(const char* record, const char* play, bool others) {
    // Both strings need at least three characters, since positions 0 to 2 are read. Only '1'
    // switches a button on. For example, B("100", "011", true) enables record, play-pause,
    // play-stop and the others.
    RecorderButtons b;
    b.record = record[0] == '1';
    b.recordPause = record[1] == '1';
    b.recordStop = record[2] == '1';
    b.play = play[0] == '1';
    b.playPause = play[1] == '1';
    b.playStop = play[2] == '1';
    b.others = others;
    return b;
}

// Writes the seven flags in the order B takes them, so that a failed comparison prints two short
// strings to compare by eye. The example above gives "100 011 1".
std::string Describe(const RecorderButtons& b) {
    auto f = [](bool v) { return v ? '1' : '0'; };
    return std::string{f(b.record), f(b.recordPause), f(b.recordStop), ' ',
                       f(b.play),   f(b.playPause),   f(b.playStop),   ' ',
                       f(b.others)};
}
} // namespace

TEST(NarrationRecorder, ButtonsFollowTheStateTable) {
    // Has to exist before the first PressRecord, and stays in place for all recordings in this
    // test.
    ScopedRecordingSource source(TestTone());
    kvtest::TempDir dir;
    NarrationRecorder recorder(CString(dir.path().string().c_str()), "fakesink");
    int changes = 0;
    // Counts the calls of the callback, to tell changes made by a button press from those the
    // recorder makes on its own.
    recorder.m_onStateChanged = [&] { ++changes; };
    EXPECT_EQ(recorder.GetState(), NarrationRecorder::Idle);
    EXPECT_EQ(Describe(recorder.Buttons()), Describe(B("100", "000", true)));

    // Names the buttons, so that the whole sequence can be written as a table and run by one loop.
    enum Press { Record, RecordPause, RecordStop, Play, PlayPause, PlayStop };
    struct Step {
        const char* what;
        Press press;
        // Waited after the checks of a step, so that recording or playback has run for a while
        // before the next button is pressed.
        int waitMs;
        NarrationRecorder::State state;
        RecorderButtons buttons;
    } steps[] = {
        {"play with nothing recorded", Play, 0, NarrationRecorder::Idle, B("100", "000", true)},
        {"record-pause while idle", RecordPause, 0, NarrationRecorder::Idle, B("100", "000", true)},
        {"play-pause while idle", PlayPause, 0, NarrationRecorder::Idle, B("100", "000", true)},
        {"record", Record, 300, NarrationRecorder::Recording, B("111", "000", false)},
        {"play while recording", Play, 0, NarrationRecorder::Recording, B("111", "000", false)},
        {"record-pause", RecordPause, 300, NarrationRecorder::Paused, B("100", "000", false)},
        {"record resumes", Record, 300, NarrationRecorder::Recording, B("111", "000", false)},
        {"record-stop", RecordStop, 0, NarrationRecorder::Idle, B("100", "100", true)},
        {"play", Play, 100, NarrationRecorder::Playing, B("100", "011", true)},
        {"play-pause", PlayPause, 100, NarrationRecorder::Paused, B("100", "100", true)},
        {"play resumes", Play, 100, NarrationRecorder::Playing, B("100", "011", true)},
        {"play-stop", PlayStop, 0, NarrationRecorder::Idle, B("100", "100", true)},
        {"record again", Record, 300, NarrationRecorder::Recording, B("111", "000", false)},
        {"record stops it", Record, 0, NarrationRecorder::Idle, B("100", "100", true)},
    };
    // All steps use the same recorder, and each starts in the state the one before it left, so
    // their order matters. The first three presses are ignored because nothing has been recorded
    // yet. Paused covers both recording and playback, and the buttons tell the two apart: "100 000
    // 0" against "100 100 1".
    for (const Step& s : steps) {
        switch (s.press) {
        case Record:
            // Zero is expected in all three uses of this button: starting, resuming after a pause,
            // and stopping a running recording.
            EXPECT_EQ(recorder.PressRecord(), 0) << s.what;
            break;
        case RecordPause:
            recorder.PressRecordPause();
            break;
        case RecordStop:
            recorder.PressRecordStop();
            break;
        case Play:
            recorder.PressPlay();
            break;
        case PlayPause:
            recorder.PressPlayPause();
            break;
        case PlayStop:
            recorder.PressPlayStop();
            break;
        }
        EXPECT_EQ(recorder.GetState(), s.state) << s.what;
        EXPECT_EQ(Describe(recorder.Buttons()), Describe(s.buttons)) << s.what;
        SleepMs(s.waitMs);
    }
    EXPECT_FALSE(recorder.NothingRecorded());
    EXPECT_TRUE(std::filesystem::exists(recorder.RecordingFile().ToUtf8()));

    // Played to its end, the recording brings the machine back to idle by the end event.
    recorder.PressPlay();
    // Needed before the wait: if the state were still Idle, the wait below would succeed at once
    // and prove nothing.
    ASSERT_EQ(recorder.GetState(), NarrationRecorder::Playing);
    // The presses above changed the state many times without calling the callback.
    EXPECT_EQ(changes, 0);
    // The end of playback arrives as an event, so the main loop has to run here; a plain sleep
    // would not deliver it.
    ASSERT_TRUE(
        kvtest::RunMainLoopUntil([&] { return recorder.GetState() == NarrationRecorder::Idle; }, 5000));
    EXPECT_EQ(Describe(recorder.Buttons()), Describe(B("100", "100", true)));
    // The end event is reported exactly once.
    EXPECT_EQ(changes, 1);
}

TEST(NarrationRecorder, EachRecordingHasItsOwnFileAndTheQualityAppliesFromTheNext) {
    ScopedRecordingSource source(TestTone());
    kvtest::TempDir dir;
    NarrationRecorder recorder(CString(dir.path().string().c_str()), "fakesink");
    EXPECT_EQ(recorder.BitRate(), 144);
    ASSERT_EQ(recorder.PressRecord(), 0);
    // The file name is already known while the recording runs.
    const CString first = recorder.RecordingFile();
    // Changed in the middle of a recording on purpose: the first file must keep the old rate, and
    // only the second takes the new one.
    recorder.SetQuality(0); // "Fast", while the first recording runs
    SleepMs(600);
    recorder.PressRecordStop();
    ASSERT_EQ(recorder.PressRecord(), 0);
    SleepMs(600);
    recorder.PressRecordStop();
    const CString second = recorder.RecordingFile();

    EXPECT_NE(first, second);
    const std::regex name(R"(Record-?\d+\.mp3)");
    // The pattern allows an optional minus sign before the digits. Both files have to lie directly
    // in the folder given to the recorder.
    for (const CString& file : {first, second}) {
        EXPECT_TRUE(std::regex_match(kv::PathFileName(file).ToUtf8(), name)) << file.ToUtf8();
        EXPECT_EQ(std::filesystem::path(file.ToUtf8()).parent_path(), dir.path());
        EXPECT_TRUE(std::filesystem::exists(file.ToUtf8()));
    }
    EXPECT_EQ(recorder.RecordingName(), kv::PathFileName(second));
    kvtest::Mp3Report one = kvtest::DiscoverAudio(first.ToUtf8());
    KV_REQUIRE_DISCOVERER(one);
    // 144 is not one of the MPEG-1 Layer III rates. Its neighbours are 128 and 160, both 16 away,
    // and the file gets the higher one.
    EXPECT_EQ(one.bitRate, 160000) << "Medium: 144 kbit/s, the nearest MPEG-1 rate";
    EXPECT_EQ(kvtest::DiscoverAudio(second.ToUtf8()).bitRate, 96000);
}

TEST(NarrationRecorder, AStartThatFailsKeepsTheLastRecordingAndAnIdleLayout) {
    kvtest::TempDir dir;
    NarrationRecorder recorder(CString(dir.path().string().c_str()), "fakesink");
    CString kept;
    {
        // The tone source lasts only for this block, so it is gone before the failing source takes
        // its place.
        ScopedRecordingSource source(TestTone());
        ASSERT_EQ(recorder.PressRecord(), 0);
        SleepMs(300);
        recorder.PressRecordStop();
        kept = recorder.RecordingFile();
    }
    // Names a source element that does not exist, so the next recording cannot start.
    ScopedRecordingSource none({"nosuchaudiosrc", {}});
    EXPECT_EQ(recorder.PressRecord(), kv::media::kRecordNoInputDevice);
    EXPECT_EQ(recorder.GetState(), NarrationRecorder::Idle);
    EXPECT_EQ(Describe(recorder.Buttons()), Describe(B("100", "100", true)));
    // A failed start leaves the file name of the earlier recording in place, which is why play is
    // still enabled in the layout above.
    EXPECT_EQ(recorder.RecordingFile(), kept);
    EXPECT_FALSE(recorder.NothingRecorded());
}

TEST(NarrationRecorder, TheSoundSettingsProgramIsLookedUpOnTheSearchPath) {
    kvtest::TempDir dir;
    const std::string program = dir.Write("bin/pavucontrol", "#!/bin/sh\nexit 0\n");
    // The written file needs the execute permission to count as a program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* saved = std::getenv("PATH");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string savedPath = saved ? saved : "";
    setenv("PATH", (dir / "bin").c_str(), 1);
    EXPECT_EQ(kv::FindSoundSettingsProgram(), CString(program.c_str()));
    // This folder is never created, so the search path leads nowhere and the result is empty.
    setenv("PATH", (dir / "empty").c_str(), 1);
    EXPECT_TRUE(kv::FindSoundSettingsProgram().IsEmpty());
    // The search path belongs to the whole process and would otherwise affect later tests. The
    // checks above are EXPECTs, which do not return early, so this line is reached even when one
    // fails.
    setenv("PATH", savedPath.c_str(), 1);
}
