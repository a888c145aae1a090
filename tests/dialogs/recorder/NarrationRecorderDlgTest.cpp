// The narration recorder dialog driven through its buttons: the layout at opening, Add and
// Cancel, two recordings, playback to its end, a start that fails and the settings program.
#include "dialogs/recorder/DlgNarrationRecorder.h"
#include "dialogs/recorder/RecorderIds.h"

#include "dialogs/DialogArtwork.h"
#include "platform/base/system/MessageBox.h"
#include "platform/media/Mp3Probe.h"
#include "platform/media/RecordingTestSupport.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {
// Replaces PATH for the whole process while the object lives, so a test decides which programs can
// be found. The old value returns when the scope ends, even if an assertion leaves the test early.
class ScopedPath {
public:
    // getenv returns null for an unset variable, and a std::string must not be built from null,
    // hence the test. The value is copied before setenv runs, because setenv may invalidate the
    // pointer that getenv returned.
    explicit ScopedPath(const std::string& path) : m_saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", m_saved.c_str(), 1); }

private:
    std::string m_saved;
};

class NarrationRecorderDlgTest : public kvtest::ArtworkGuiTest {
protected:
    kvtest::TempDir dir;
    // Lives as long as the fixture, so every test starts with the test tone as its input. The test
    // of a failing start puts another source over it for its own scope.
    kvtest::ScopedRecordingSource source{kvtest::TestTone()};

    // Must run before DoModal. Recordings go to the temporary folder, and fakesink lets playback
    // run without a sound device.
    void Prepare(CDlgNarrationRecorder& dlg) {
        dlg.m_strRecordingFolder = CString(dir.path().string().c_str());
        dlg.m_playbackSink = "fakesink";
    }
};

void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
}
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
bool Visible(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowVisible() != FALSE;
}

// Enabled state of record, record-pause, record-stop, play, play-pause, play-stop, Add.
std::string Layout(CDialog& d) {
    std::string out;
    // Reading the strings: "1000001" is idle with nothing recorded, "1110000" is recording,
    // "1001001" is idle with a recording to play, and "1000111" is playing.
    for (int id : {IDC_REC_RECORD, IDC_REC_RECORD_PAUSE, IDC_REC_RECORD_STOP, IDC_REC_PLAY,
                   IDC_REC_PLAY_PAUSE, IDC_REC_PLAY_STOP, IDC_REC_ADD}) {
        out += Enabled(d, id) ? '1' : '0';
    }
    return out;
}
} // namespace

TEST_F(NarrationRecorderDlgTest, OpeningShowsMediumAndTheOptionsAsAskedAndAddAtOnceGivesNoFile) {
    for (int showOptions : {1, 0}) {
        CDlgNarrationRecorder dlg;
        Prepare(dlg);
        dlg.m_bShowOptions = showOptions;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, CString(u"Narration recorder"));
            auto* quality = static_cast<CComboBox*>(d.GetDlgItem(IDC_REC_QUALITY));
            ASSERT_EQ(quality->GetCount(), 3);
            CString shown;
            quality->GetLBText(quality->GetCurSel(), shown);
            EXPECT_EQ(shown, CString(u"Medium"));
            // MP3 is the chosen format even though its button is hidden, as the visibility checks
            // below show.
            EXPECT_TRUE(d.IsDlgButtonChecked(IDC_REC_MP3));
            EXPECT_FALSE(d.IsDlgButtonChecked(IDC_REC_OGG));
            EXPECT_FALSE(Visible(d, IDC_REC_MP3));
            EXPECT_FALSE(Visible(d, IDC_REC_REMOVE_SILENCE));
            // This option stays visible in both passes, unlike the four in the loop below, which
            // follow m_bShowOptions.
            EXPECT_TRUE(Visible(d, IDC_REC_START_ON_NOISE));
            for (int id :
                 {IDC_REC_AUTO_START, IDC_REC_LOOP, IDC_REC_DISPLAY_CONTROLS, IDC_REC_OPTIONS_LABEL}) {
                EXPECT_EQ(Visible(d, id), showOptions == 1) << id;
            }
            EXPECT_EQ(Layout(d), "1000001");
            // Each of the six buttons needs a picture for both states, since the layouts enable
            // and disable them as recording and playback change.
            for (int id : {IDC_REC_RECORD, IDC_REC_RECORD_PAUSE, IDC_REC_RECORD_STOP, IDC_REC_PLAY,
                           IDC_REC_PLAY_PAUSE, IDC_REC_PLAY_STOP}) {
                auto* button = static_cast<CBitmapButton*>(d.GetDlgItem(id));
                EXPECT_NE(button->m_bitmap.GetSafeHandle(), nullptr) << id;
                EXPECT_NE(button->m_bitmapDisabled.GetSafeHandle(), nullptr) << id;
            }
            if (showOptions) {
                EXPECT_FALSE(kvtest::Screenshot(&d, "narration-recorder").empty());
                // Loop is clicked only when it is shown, so m_bLoop must come back as 1 in the
                // first pass and 0 in the second, the same value as showOptions.
                Click(d, IDC_REC_LOOP);
            }
            Click(d, IDC_REC_ADD);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Add without a recording still closes with IDOK, so an empty file name is how a caller
        // sees that nothing was recorded. m_bMayAdd is 0 by then.
        EXPECT_TRUE(dlg.m_strRecordingFile.IsEmpty());
        EXPECT_EQ(dlg.m_bLoop, showOptions);
        EXPECT_EQ(dlg.m_bMayAdd, 0);
    }
}

TEST_F(NarrationRecorderDlgTest, CancelAsksToSaveAndAddWheneverAddIsStillPossible) {
    struct Case {
        const char* name;
        int mayAdd;
        int answer;
        INT_PTR result;
        // The last case prepares the answer Yes on purpose: if the question did appear, the dialog
        // would return IDOK instead of the expected IDCANCEL.
        bool asked;
    } cases[] = {
        {"no", 1, IDNO, IDCANCEL, true},
        {"yes", 1, IDYES, IDOK, true},
        {"flag cleared", 0, IDYES, IDCANCEL, false},
    };
    for (const Case& c : cases) {
        kv::MessageBoxRecorder boxes;
        boxes.Answer(c.answer);
        CDlgNarrationRecorder dlg;
        Prepare(dlg);
        // This flag alone decides whether Cancel asks. No recording is made in any of the cases.
        dlg.m_bMayAdd = c.mayAdd;
        kv::ui::QueueDialogHandler([&](CDialog& d) { Click(d, IDCANCEL); });
        // Yes turns the cancel into IDOK, as if Add had been pressed; No keeps IDCANCEL.
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        ASSERT_EQ(boxes.Texts().size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(boxes.Texts()[0], CString(u"Save and add recording?"));
            // The mask keeps only the button set, so icon or default-button flags in the type do
            // not affect the comparison.
            EXPECT_EQ(boxes.Requests()[0].type & MB_TYPEMASK, MB_YESNO);
        }
    }
}

TEST_F(NarrationRecorderDlgTest, TwoRecordingsGiveTwoFilesAndAddNamesTheLatest) {
    CDlgNarrationRecorder dlg;
    Prepare(dlg);
    CString first;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto* self = static_cast<CDlgNarrationRecorder*>(&d);
        Click(d, IDC_REC_RECORD);
        // Record stays enabled because it also stops the recording. Play and Add are off until the
        // file is finished, and the next line shows that Cancel is off too.
        EXPECT_EQ(Layout(d), "1110000");
        EXPECT_FALSE(Enabled(d, IDCANCEL));
        EXPECT_FALSE(Enabled(d, IDC_REC_QUALITY));
        // The name is taken while the first recording runs, because the second recording gets a
        // new one. It is compared after the dialog has closed.
        first = self->Recorder()->RecordingFile();
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Narration recorder - ") + self->Recorder()->RecordingName());
        kvtest::SleepMs(700);
        Click(d, IDC_REC_RECORD_STOP);
        EXPECT_EQ(Layout(d), "1001001");

        // Played to its end, the recording comes back to the idle layout through the loop.
        Click(d, IDC_REC_PLAY);
        // During playback the play button is disabled and its pause and stop buttons are enabled;
        // record and Add remain available.
        EXPECT_EQ(Layout(d), "1000111");
        EXPECT_TRUE(kvtest::WaitFor([&] { return Enabled(d, IDC_REC_PLAY); }, 5000));
        EXPECT_EQ(Layout(d), "1001001");

        Click(d, IDC_REC_RECORD);
        kvtest::SleepMs(700);
        Click(d, IDC_REC_RECORD); // the record button stops too
        EXPECT_EQ(Layout(d), "1001001");
        Click(d, IDC_REC_ADD);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // A new recording does not overwrite the earlier one: the names differ, and the loop below
    // finds both files on disk.
    EXPECT_NE(dlg.m_strRecordingFile, first);
    for (const CString& file : {first, dlg.m_strRecordingFile}) {
        ASSERT_TRUE(std::filesystem::exists(file.ToUtf8())) << file.ToUtf8();
        EXPECT_EQ(std::filesystem::path(file.ToUtf8()).parent_path(), dir.path());
        kvtest::Mp3Report report = kvtest::DiscoverAudio(file.ToUtf8());
        KV_REQUIRE_DISCOVERER(report);
        EXPECT_EQ(report.codec, "MPEG-1 Layer 3 (MP3)");
        // Each recording ran for about 700 ms, so any length from 0.4 to 1.0 seconds passes. The
        // margin covers starting, stopping and encoding.
        EXPECT_NEAR(report.seconds, 0.7, 0.3);
    }
}

TEST_F(NarrationRecorderDlgTest, ARecordingThatCannotStartShowsTheErrorAndLeavesTheIdleLayout) {
    // Takes the place of the fixture's test tone until the test ends. No audio element has this
    // name, so the recording cannot start.
    kvtest::ScopedRecordingSource none({"nosuchaudiosrc", {}});
    kv::MessageBoxRecorder boxes;
    CDlgNarrationRecorder dlg;
    Prepare(dlg);
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Click(d, IDC_REC_RECORD);
        // The click returns after the error box has been answered, so its text can be checked at
        // once. The assertion guards the index on the next line.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0],
                  CString(u"Error:") + kv::media::RecordErrorText(kv::media::kRecordNoInputDevice));
        EXPECT_EQ(boxes.Requests()[0].type & MB_TYPEMASK, MB_OK);
        // Play stays disabled, unlike the "1001001" that follows a finished recording, because
        // there is no file to play.
        EXPECT_EQ(Layout(d), "1000001");
        EXPECT_TRUE(Enabled(d, IDCANCEL));
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Narration recorder"));
        Click(d, IDC_REC_ADD);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_strRecordingFile.IsEmpty());
}

TEST_F(NarrationRecorderDlgTest, SettingsStartsTheSoundSettingsProgramWithoutWaiting) {
    const std::string marker = dir / "started";
    // The script stands in for the real program. It writes its number of arguments to the marker
    // and then stays alive for three seconds. sleep needs its full path because PATH will hold
    // only this folder.
    const std::string program =
        dir.Write("bin/pavucontrol", "#!/bin/sh\necho \"$#\" > '" + marker + "'\n/bin/sleep 3\n");
    // A script file needs the execute permission before it can be started as a program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    {
        // Has to be set before the dialog opens, since whether the settings button is enabled
        // depends on the program being found through PATH.
        ScopedPath path(dir / "bin");
        CDlgNarrationRecorder dlg;
        Prepare(dlg);
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            ASSERT_TRUE(Enabled(d, IDC_REC_SETTINGS));
            const auto start = std::chrono::steady_clock::now();
            Click(d, IDC_REC_SETTINGS);
            // The script runs for at least three seconds, so a click that waited for it to finish
            // could not return in less than two.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "does not wait";
            EXPECT_TRUE(kvtest::WaitFor([&] { return std::filesystem::exists(marker); }, 3000));
            // Ends the dialog directly instead of clicking Cancel, whose handler can ask whether
            // to save.
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
        // The count "0" shows that the program was started without arguments.
        EXPECT_EQ(kvtest::ReadBytes(marker), "0\n");
    }
    // This folder was never created, so the program cannot be found and the button must be
    // disabled.
    ScopedPath empty(dir / "none");
    CDlgNarrationRecorder dlg;
    Prepare(dlg);
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDC_REC_SETTINGS));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}
