// The default-feedback dialog: which controls a sound's choices enable, "Default" and own
// files, one player for the three sounds, and document fields written only on OK.
#include "dialogs/recorder/DlgFeedBack.h"
#include "dialogs/recorder/RecorderIds.h"

#include "dialogs/DialogArtwork.h"
#include "document/KestrovaDoc.h"
#include "platform/media/RecordingTestSupport.h"
#include "platform/media/WavFixture.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"

namespace {
// Control ids of the three feedbacks: audio box, "Default", own file, file edit, "...", record, play.
struct Ids {
    // The rows of kIds fill these members by position, so the order here and the order inside each
    // row must stay the same.
    int audio, defaultRadio, ownRadio, file, browse, record, play;
};
// The row number is the feedback number: the tests index this table with the same CDlgFeedBack
// constants as m_sound, so the rows must keep that order. The ids follow no regular step from row
// to row, so they are listed rather than computed.
constexpr Ids kIds[3] = {
    {1611, 1808, 1935, 2047, 2035, 2049, 2024},
    {1678, 1741, 2050, 2051, 2052, 2053, 2054},
    {1679, 1742, 2059, 2055, 2056, 2057, 2058},
};

// Each test gets a new fixture, and so an empty folder and a new document. Within one test the
// document outlives the dialogs that a loop creates, so values written by one pass are still there
// in the next.
class FeedBackDlgTest : public kvtest::ArtworkGuiTest {
protected:
    kvtest::TempDir dir;
    CKestrovaDoc doc;

    // Call this before DoModal. The dialog gets a pointer to the fixture's document, so what OK
    // writes can be read from doc afterwards. The sink named fakesink discards the audio, so
    // playback needs no sound device.
    void Prepare(CDlgFeedBack& dlg) {
        dlg.m_pDoc = &doc;
        dlg.m_playbackSink = "fakesink";
        dlg.m_strRecordingFolder = CString(dir.path().string().c_str());
    }
};

// The message is sent, not posted, so the button's handler has run when this returns and the tests
// can check the result on the next line.
void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
}
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// Enabled: "Default", own file, file edit, "...", record, play.
std::string Enabling(CDialog& d, int i) {
    std::string out;
    // The order of this list fixes the meaning of each character. "110001" therefore means that
    // both radio buttons and play are enabled, while the file edit, "..." and record are not.
    for (int id : {kIds[i].defaultRadio, kIds[i].ownRadio, kIds[i].file, kIds[i].browse, kIds[i].record,
                   kIds[i].play}) {
        out += Enabled(d, id) ? '1' : '0';
    }
    return out;
}
} // namespace

TEST_F(FeedBackDlgTest, TheSoundsChoicesEnableTheirControlsAndNoFileReadsBrowseRecord) {
    // The first two rows expect the same disabled controls and differ only in the radio button,
    // which shows that a sound turned off still displays its stored choice.
    struct Case {
        int on, useDefault;
        const char* enabled;
        bool defaultChecked;
    } cases[] = {
        {0, 1, "000000", true},
        {0, 0, "000000", false},
        {1, 1, "110001", true},
        {1, 0, "111111", false},
    };
    for (const Case& c : cases) {
        CDlgFeedBack dlg;
        Prepare(dlg);
        // All three sounds get the same state, so one expected string serves for every row of
        // kIds.
        for (auto& sound : dlg.m_sound) {
            sound.on = c.on;
            sound.useDefault = c.useDefault;
        }
        dlg.m_strFeedback[1] = u"No, the correct\r\nanswer is shown.";
        // DoModal does not return until the dialog is closed, so the checks are queued first and
        // run while it is open. The handler has to end the dialog itself, here through OK.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Enabling(d, i), c.enabled) << c.on << c.useDefault << " feedback " << i;
                EXPECT_EQ(d.IsDlgButtonChecked(kIds[i].defaultRadio) != 0, c.defaultChecked);
                EXPECT_EQ(d.IsDlgButtonChecked(kIds[i].ownRadio) != 0, !c.defaultChecked);
                EXPECT_EQ(d.IsDlgButtonChecked(kIds[i].audio) != 0, c.on == 1);
                EXPECT_EQ(d.GetDlgItemText(kIds[i].file), CString(u"Browse/record..."));
            }
            // The feedback texts sit at consecutive ids from 1166. Only text 1 was set, so 1166
            // stays empty and 1167 shows it with its line break intact.
            EXPECT_EQ(d.GetDlgItemText(1166 + 0), CString());
            EXPECT_EQ(d.GetDlgItemText(1167), CString(u"No, the correct\r\nanswer is shown."));
            if (c.on && !c.useDefault) {
                EXPECT_FALSE(kvtest::Screenshot(&d, "default-feedback").empty());
            }
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // The prompt shown for a missing file is also what OK stores: a sound that began with an
        // empty file comes back holding the text "Browse/record...".
        for (const auto& sound : dlg.m_sound) {
            EXPECT_EQ(sound.file, CString(u"Browse/record..."));
        }
    }
}

TEST_F(FeedBackDlgTest, DefaultTakesTheCoursesSoundOfTheChosenSetAndTheOwnFileRadioKeepsIt) {
    doc.DefaultAudioWrong = u"/course/sounds/wrong.mp3";
    doc.DefaultAssessmentAudioWrong = u"/course/sounds/assessment-wrong.mp3";
    for (int assessment : {0, 1}) {
        CDlgFeedBack dlg;
        Prepare(dlg);
        dlg.m_bAssessmentSet = assessment;
        // The values are on, file and useDefault, in that order: the sound is on and plays its own
        // file.
        dlg.m_sound[CDlgFeedBack::Wrong] = {1, CString(u"/mine/own.mp3"), 0};
        const CString expected = assessment ? doc.DefaultAssessmentAudioWrong : doc.DefaultAudioWrong;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            const Ids& w = kIds[CDlgFeedBack::Wrong];
            EXPECT_EQ(d.GetDlgItemText(w.file), CString(u"/mine/own.mp3"));
            Click(d, w.defaultRadio);
            EXPECT_EQ(d.GetDlgItemText(w.file), expected);
            EXPECT_FALSE(Enabled(d, w.browse));
            // Going back to the own-file radio does not bring /mine/own.mp3 back. The course's
            // path stays in the edit, and the controls for changing it are enabled again.
            Click(d, w.ownRadio);
            EXPECT_EQ(d.GetDlgItemText(w.file), expected);
            EXPECT_TRUE(Enabled(d, w.browse));
            // Turning the sound off and on again keeps the own-file choice.
            Click(d, w.audio);
            EXPECT_EQ(Enabling(d, CDlgFeedBack::Wrong), "000000");
            Click(d, w.audio);
            EXPECT_EQ(Enabling(d, CDlgFeedBack::Wrong), "111111");
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // The result is the course's path stored as an own file: useDefault is 0 although the path
        // came from the "Default" button.
        EXPECT_EQ(dlg.m_sound[CDlgFeedBack::Wrong].file, expected);
        EXPECT_EQ(dlg.m_sound[CDlgFeedBack::Wrong].useDefault, 0);
        EXPECT_EQ(dlg.m_sound[CDlgFeedBack::Wrong].on, 1);
    }
}

TEST_F(FeedBackDlgTest, PlayStartsTheSoundAndPlayAgainOrAnotherPlayStopsIt) {
    const std::string wav = dir / "default.wav";
    const std::string own = dir / "own.wav";
    ASSERT_TRUE(kvtest::MakeWav(wav, 5.0));
    ASSERT_TRUE(kvtest::MakeWav(own, 5.0));
    // The Correct sound below has an empty file and useDefault 1, so the path it plays can only
    // come from this document field.
    doc.DefaultAudioCorrect = CString(wav.c_str());
    CDlgFeedBack dlg;
    Prepare(dlg);
    dlg.m_sound[CDlgFeedBack::Correct] = {1, CString(), 1};
    dlg.m_sound[CDlgFeedBack::TryAgain] = {1, CString(own.c_str()), 0};
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        // The handler receives the dialog that DoModal runs, so the cast gives access to the
        // player state of CDlgFeedBack.
        auto& self = static_cast<CDlgFeedBack&>(d);
        Click(d, kIds[CDlgFeedBack::Correct].play);
        EXPECT_TRUE(self.IsPlaying());
        EXPECT_EQ(self.PlayingFile(), CString(wav.c_str()));
        // The same button toggles: with its sound playing, the click stops it and starts nothing.
        Click(d, kIds[CDlgFeedBack::Correct].play);
        EXPECT_FALSE(self.IsPlaying());

        Click(d, kIds[CDlgFeedBack::TryAgain].play);
        EXPECT_TRUE(self.IsPlaying());
        EXPECT_EQ(self.PlayingFile(), CString(own.c_str()));
        Click(d, kIds[CDlgFeedBack::Correct].play); // only stops the one playing
        EXPECT_FALSE(self.IsPlaying());
        // The previous click only stopped the other sound, so a second click on the same button is
        // needed to start this one.
        Click(d, kIds[CDlgFeedBack::Correct].play);
        EXPECT_TRUE(self.IsPlaying());
        Click(d, IDCANCEL); // closing releases the player
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The dialog object still exists here, so the player was stopped by closing the window and not
    // by the destructor.
    EXPECT_FALSE(dlg.IsPlaying());
}

TEST_F(FeedBackDlgTest, ABrowsedFileReachesTheDocumentOnlyOnOk) {
    struct Case {
        int assessment;
        int button;
        int feedback;
    } cases[] = {{0, IDCANCEL, CDlgFeedBack::Correct},
                 {0, IDOK, CDlgFeedBack::Correct},
                 {1, IDOK, CDlgFeedBack::TryAgain},
                 {1, IDCANCEL, CDlgFeedBack::TryAgain}};
    for (const Case& c : cases) {
        // The document is shared by all passes, so both fields are reset each time. Without this
        // the last case would fail: the third stores /chosen/voice.mp3 in the assessment field,
        // and the cancelled fourth expects /before/again.mp3 there.
        doc.AudioCorrectFile = u"/before/correct.mp3";
        doc.AssessmentAudioTryAgainFile = u"/before/again.mp3";
        CDlgFeedBack dlg;
        Prepare(dlg);
        dlg.m_bAssessmentSet = c.assessment;
        // The sound must be on and set to its own file, because "..." is disabled in the other
        // states.
        dlg.m_sound[c.feedback] = {1, CString(), 0};
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            // The file dialog opens inside the browse click, so its answer has to be queued before
            // that click. The path put in the request is the one the edit shows afterwards.
            kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
                EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::FileOpen);
                EXPECT_EQ(r.filter, CString(u"MP3 Sound File (*.mp3)|*.mp3;||"));
                r.path = u"/chosen/voice.mp3";
                return true;
            });
            Click(d, kIds[c.feedback].browse);
            EXPECT_EQ(d.GetDlgItemText(kIds[c.feedback].file), CString(u"/chosen/voice.mp3"));
            Click(d, c.button);
        });
        ASSERT_EQ(dlg.DoModal(), c.button);
        // The set and the feedback together select the document field: set 0 is checked with
        // Correct, set 1 with TryAgain.
        const CString& field = c.assessment ? doc.AssessmentAudioTryAgainFile : doc.AudioCorrectFile;
        EXPECT_EQ(field, CString(c.button == IDOK ? u"/chosen/voice.mp3"
                                 : c.assessment   ? u"/before/again.mp3"
                                                  : u"/before/correct.mp3"))
            << c.assessment << " " << c.button;
        // No case touches the Wrong sound, so its field must stay empty even after OK.
        EXPECT_EQ(doc.AudioWrongFile, CString());
    }
}

TEST_F(FeedBackDlgTest, RecordOpensTheRecorderWithoutOptionsAndTakesItsFile) {
    kvtest::ScopedRecordingSource source(kvtest::TestTone());
    CDlgFeedBack dlg;
    Prepare(dlg);
    dlg.m_sound[CDlgFeedBack::Wrong] = {1, CString(), 0};
    CString recorded;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        // The record button runs the recorder as a second modal dialog inside this handler. Its
        // own handler is queued first, and the click returns only once the recorder has closed, so
        // the file edit can be read right after it.
        kv::ui::QueueDialogHandler([&](CDialog& r) {
            EXPECT_FALSE(r.GetDlgItem(IDC_REC_LOOP)->IsWindowVisible());
            Click(r, IDC_REC_RECORD);
            kvtest::SleepMs(400);
            Click(r, IDC_REC_RECORD_STOP);
            Click(r, IDC_REC_ADD);
        });
        Click(d, kIds[CDlgFeedBack::Wrong].record);
        recorded = d.GetDlgItemText(kIds[CDlgFeedBack::Wrong].file);
        Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Zero here proves that the nested handler was used, so the recorder really opened.
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
    // Find returns the position of the match, or -1 if there is none. Only 0 means that the path
    // starts with the recording folder.
    EXPECT_TRUE(recorded.Find(CString(dir.path().string().c_str())) == 0) << recorded.ToUtf8();
    EXPECT_EQ(dlg.m_sound[CDlgFeedBack::Wrong].file, recorded);
    EXPECT_EQ(doc.AudioWrongFile, recorded);
}
