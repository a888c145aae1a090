// The feedback sound blocks on a panel: what sound off and "Default" show, the play button as a
// toggle over one player, and a recording filling the block's path.
#include "qeditors/PanelFixture.h"

#include "dialogs/recorder/RecorderIds.h"
#include "platform/media/RecordingTestSupport.h"
#include "platform/media/WavFixture.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/TempDir.h"

#include <filesystem>

namespace mc = kv::qeditors::mc;
using kvtest::PanelTest;

namespace {
// The set for correct answers is built from the panel's own id for its audio box, while the set
// for wrong answers is a ready constant.
const kv::qeditors::SoundBlockIds kCorrect = kv::qeditors::kCorrectSoundIds(mc::IDC_CORRECT_AUDIO);
const kv::qeditors::SoundBlockIds kWrong = kv::qeditors::kWrongSoundIds;
} // namespace

TEST_F(PanelTest, SoundOffLeavesOnlyAudioAndDefaultShowsTheCoursesSound) {
    // The two blocks take different routes to the course's sound: correct answers use the course's
    // default file, wrong answers a file chosen for the course. These settings are made before the
    // panel is shown.
    course.AudioCorrectUseDefault = TRUE;
    course.DefaultAudioCorrect = u"/sounds/applause.mp3";
    course.AudioWrongUseDefault = FALSE;
    course.AudioWrongFile = u"/sounds/buzz.mp3";
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    for (const auto& ids : {kCorrect, kWrong}) {
        EXPECT_TRUE(Enabled(*panel, ids.audio));
        for (int id : {ids.play, ids.defaultRadio, ids.ownRadio, ids.path, ids.browse, ids.record}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        EXPECT_EQ(panel->GetDlgItemText(ids.path), CString(u"Browse/record..."));
    }

    struct Case {
        kv::qeditors::SoundBlockIds ids;
        const char16_t* coursePath;
    } cases[] = {{kCorrect, u"/sounds/applause.mp3"}, {kWrong, u"/sounds/buzz.mp3"}};
    for (const Case& c : cases) {
        Click(*panel, c.ids.audio);
        EXPECT_TRUE(Enabled(*panel, c.ids.play));
        EXPECT_TRUE(Enabled(*panel, c.ids.ownRadio));
        // The question has no sound of its own yet, so switching the block on starts with the
        // default selected.
        EXPECT_EQ(panel->IsDlgButtonChecked(c.ids.defaultRadio), static_cast<UINT>(BST_CHECKED));
        // Going to the own sound and back shows that browsing follows the radio buttons, and that
        // returning to the default puts the course's path into the field.
        Click(*panel, c.ids.ownRadio);
        EXPECT_TRUE(Enabled(*panel, c.ids.browse));
        EXPECT_TRUE(Enabled(*panel, c.ids.path));
        Click(*panel, c.ids.defaultRadio);
        EXPECT_EQ(panel->GetDlgItemText(c.ids.path), CString(c.coursePath));
        EXPECT_FALSE(Enabled(*panel, c.ids.browse));
        // Off again: the settings stay, the controls go grey.
        Click(*panel, c.ids.audio);
        EXPECT_FALSE(Enabled(*panel, c.ids.defaultRadio));
        EXPECT_EQ(panel->GetDlgItemText(c.ids.path), CString(c.coursePath));
    }
    q->Hide();
    // Sound off is stored as a separate flag. The choice of the default and the path are still
    // written to the question, so switching the sound on later can start from them.
    EXPECT_FALSE(q->m_bCorrectSoundOn);
    EXPECT_TRUE(q->m_bCorrectUseDefault);
    EXPECT_EQ(q->m_strCorrectSound, CString(u"/sounds/applause.mp3"));
}

TEST_F(PanelTest, PlayTwiceStopsTheSoundAndReleasesThePlayer) {
    kvtest::TempDir dir;
    const std::string wav = (dir.path() / "right.wav").string();
    // The sound has to outlast the clicks below. If it ended by itself, the second click would no
    // longer be stopping a sound.
    ASSERT_TRUE(kvtest::MakeWav(wav, 3.0));
    CComponentMultipleChoice* q = AddMultipleChoice();
    q->m_bCorrectSoundOn = TRUE;
    q->m_bCorrectUseDefault = FALSE;
    q->m_strCorrectSound = CString(wav.c_str());
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    // The fakesink element of GStreamer discards its input, so the test needs no audio device. It
    // is named before the first click, which is when the player is made.
    panel->Player().m_sink = "fakesink";
    ASSERT_TRUE(Enabled(*panel, kCorrect.play));
    Click(*panel, kCorrect.play);
    ASSERT_TRUE(panel->Player().HasPlayer());
    // The player exists as soon as the click returns, but playback starts asynchronously, so this
    // waits up to 5000 ms for it.
    EXPECT_TRUE(kvtest::WaitFor([&] { return panel->Player().IsPlaying(); }, 5000));
    EXPECT_EQ(panel->Player().PlayingFile(), CString(wav.c_str()));
    Click(*panel, kCorrect.play);
    EXPECT_FALSE(panel->Player().HasPlayer());
    EXPECT_FALSE(panel->Player().IsPlaying());
    // And a third click plays again.
    Click(*panel, kCorrect.play);
    EXPECT_TRUE(panel->Player().HasPlayer());
    q->Hide();
}

TEST_F(PanelTest, ARecordingFillsTheBlocksPath) {
    // The test tone stands in for a microphone as long as this object lives, which covers the
    // whole recording.
    kvtest::ScopedRecordingSource source(kvtest::TestTone());
    kvtest::TempDir dir;
    CComponentMultipleChoice* q = AddMultipleChoice();
    q->m_bWrongSoundOn = TRUE;
    q->m_bWrongUseDefault = FALSE;
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    // The temporary folder is set before recording, so the new file lands there and goes away with
    // it.
    panel->m_strRecordingFolder = CString(dir.path().string().c_str());
    panel->Player().m_sink = "fakesink";
    ASSERT_TRUE(Enabled(*panel, kWrong.record));
    // The handler is queued first because the click on the record button opens a modal dialog and
    // does not return until that closes. Inside it, the pause of 700 ms gives the recording some
    // content before it is stopped and added.
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        d.GetDlgItem(IDC_REC_RECORD)->SendMessage(BM_CLICK);
        kvtest::SleepMs(700);
        d.GetDlgItem(IDC_REC_RECORD_STOP)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDC_REC_ADD)->SendMessage(BM_CLICK);
    });
    Click(*panel, kWrong.record);
    const CString path = panel->GetDlgItemText(kWrong.path);
    ASSERT_NE(path, CString(u"Browse/record..."));
    EXPECT_TRUE(std::filesystem::exists(path.ToUtf8()));
    EXPECT_EQ(std::filesystem::path(path.ToUtf8()).parent_path(), dir.path());
    q->Hide();
    // The field on the panel was filled by the dialog. Hiding the panel carries the same path over
    // to the question.
    EXPECT_EQ(q->m_strWrongSound, path);
}
