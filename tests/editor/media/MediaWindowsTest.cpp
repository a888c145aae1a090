// The media edit windows on the canvas: which dialog Edit opens, the audio pair made and removed,
// the name line and a cancelled slideshow edit.
#include "editor/windows/WindowFixture.h"

#include "dialogs/media/DlgUpdateMedia.h"
#include "dialogs/media/MediaDialogIds.h"
#include "document/MetaMPage.h"
#include "editor/windows/MediaWindows.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "platform/ui/dialogs/ModalDriver.h"

namespace kvtest {
namespace {
// Drives the edit windows of media objects on a shown screen with real WM_COMMAND messages. The
// Edit dialogs are modal and SendMessage returns only when they are closed, so a test queues the
// handler that answers the dialog before it sends the command, and checks the object right after.
// EditCaption does this with a cancelling handler and returns the title it saw. Audio lists the
// screen's audio objects afresh on each call, which is how a test sees the ones an edit added or
// removed.
class MediaWindowsTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to look for
        // itself before it uses the screen.
        if (IsSkipped()) {
            return;
        }
        ShowScreen(screen);
    }
    // The caption of the dialog the object's Edit command opens (the dialog is cancelled).
    CString EditCaption(CComponentBase* object, UINT command) {
        CString caption;
        // The handler writes to a local by reference. That holds because it runs inside the
        // SendMessage below, before this function returns. If no dialog opened, the caption would
        // come back empty.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            d.GetWindowText(caption);
            d.EndDialog(IDCANCEL);
        });
        object->GetWnd()->SendMessage(WM_COMMAND, command, 0);
        return caption;
    }
    // Keeps the order of ComponentsOfType, on which the audio pair test relies when it takes index
    // 1 as the added object.
    std::vector<CComponentAudio*> Audio() {
        std::vector<CComponentAudio*> found;
        for (CComponentBase* c : screen->ComponentsOfType(kv::kAudio)) {
            found.push_back(dynamic_cast<CComponentAudio*>(c));
        }
        return found;
    }
};

// Extension and object type both count: intro.mov opens "Edit Flash Video" on a
// CComponentFlashVideo but "Edit media" on a plain video, while intro.flv opens the Flash Video
// dialog even on a plain one.
TEST_F(MediaWindowsTest, EditOpensTheDialogOfTheFileAndTheKind) {
    struct Case {
        bool flashVideo;
        const char16_t* file;
        const char16_t* caption;
    };
    const Case cases[] = {
        {false, u"/clips/intro.MP4", u"Edit media"},      {false, u"/clips/intro.flv", u"Edit Flash Video"},
        {true, u"/clips/intro.mov", u"Edit Flash Video"}, {false, u"/clips/intro.mov", u"Edit media"},
        {false, u"/clips/movie.swf", u"Edit Flash"},      {false, u"/docs/guide.pdf", u"Edit PDF"},
        {false, u"/pics/run.gif", u"Edit Animated GIF"},
    };
    for (const Case& c : cases) {
        CComponentVideo* video = c.flashVideo ? AddOnScreen<CComponentFlashVideo>(CRect(10, 100, 400, 490))
                                              : AddOnScreen<CComponentVideo>(CRect(10, 100, 400, 490));
        video->UpdatePreview(c.file, FALSE);
        // EditCaption sends to this window without a null check, so a missing one must end the
        // test here.
        ASSERT_NE(video->GetWnd(), nullptr);
        EXPECT_EQ(EditCaption(video, kv::editor::ID_MEDIA_EDIT), CString(c.caption))
            << CString(c.file).ToUtf8();
    }
}

// The extension is matched whatever its case, and it can outweigh the kind: a.swf of kind
// kFlashVideo still gets the Flash picture.
TEST_F(MediaWindowsTest, TheVideoWindowFallsBackToThePictureOfItsKind) {
    EXPECT_EQ(CWndVideo::FallbackPicture(u"a.GIF", kv::kVideo), kv::editor::kGifPicture);
    EXPECT_EQ(CWndVideo::FallbackPicture(u"a.pdf", kv::kVideo), kv::editor::kPdfPicture);
    EXPECT_EQ(CWndVideo::FallbackPicture(u"a.swf", kv::kFlashVideo), kv::editor::kFlashPicture);
    EXPECT_EQ(CWndVideo::FallbackPicture(u"a.flv", kv::kFlashVideo), kv::editor::kFlashVideoPicture);
    EXPECT_EQ(CWndVideo::FallbackPicture(u"a.mp4", kv::kVideo), kv::editor::kMediaPicture);
}

TEST_F(MediaWindowsTest, ButtonControlsOnAddTheStopButtonAndOffRemoveIt) {
    auto* audio = AddOnScreen<CComponentAudio>(CRect(36, 92, 110, 163));
    audio->SetSoundFile(u"/sounds/voice.mp3");
    audio->SetController(FALSE);
    audio->SetPlayButton(1);
    // Takes buttons by value, since the handler runs only after answer has returned.
    auto answer = [](int buttons) {
        kv::ui::QueueDialogHandler([buttons](CDialog& d) {
            d.CheckDlgButton(IDC_UPDATE_CONTROLS, buttons ? BST_CHECKED : BST_UNCHECKED);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    };
    auto* window = static_cast<CWndAudio*>(audio->GetWnd());
    ASSERT_NE(window, nullptr);
    // The play button flag is already 1 here, yet the window shows the plain icon; the play
    // picture comes only with the stop button beside it.
    EXPECT_EQ(window->PictureId(), kv::editor::kAudioIconPicture);

    answer(1);
    window->SendMessage(WM_COMMAND, kv::editor::ID_AUDIO_EDIT, 0);
    auto audio2 = Audio();
    ASSERT_EQ(audio2.size(), 2u);
    EXPECT_EQ(audio2[1]->GetAudioFile(), CString(u"/sounds/voice.mp3"));
    EXPECT_EQ(audio2[1]->IsPlayButton(), 0);
    EXPECT_EQ(audio2[1]->GetRect().left, audio->GetRect().right) << "right beside the play button";
    EXPECT_EQ(window->PictureId(), kv::editor::kAudioPlayPicture);
    EXPECT_EQ(static_cast<CWndAudio*>(audio2[1]->GetWnd())->PictureId(), kv::editor::kAudioStopPicture);

    answer(0);
    // This edit takes the stop button off the screen, so the pointers in audio2 are not used again
    // and the list is read anew.
    window->SendMessage(WM_COMMAND, kv::editor::ID_AUDIO_EDIT, 0);
    ASSERT_EQ(Audio().size(), 1u);
    EXPECT_EQ(window->PictureId(), kv::editor::kAudioIconPicture);
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}

// Forward slashes and backslashes both end a folder name, and the extension stays.
TEST_F(MediaWindowsTest, TheNameLineIsTheStrippedFileName) {
    EXPECT_EQ(kv::editor::MediaNameLine(u"/courses/sounds/voice.mp3"), CString(u"voice.mp3"));
    EXPECT_EQ(kv::editor::MediaNameLine(u"C:\\media\\intro.mp4"), CString(u"intro.mp4"));
}

TEST_F(MediaWindowsTest, CancellingTheSlideshowDialogKeepsAllSlides) {
    auto* slideshow = AddOnScreen<CComponentSlideshow>(CRect(36, 92, 636, 500));
    slideshow->SetSlides({SlideRecord{u"/a.jpg", u"A", u"", 0}, SlideRecord{u"/b.jpg", u"B", u"", 0}});
    ASSERT_NE(slideshow->GetWnd(), nullptr);
    // Matching the caption proves that the slideshow dialog did open, so the slide count below is
    // not kept merely because nothing happened.
    EXPECT_EQ(EditCaption(slideshow, kv::editor::ID_MEDIA_EDIT), CString(u"Edit SlideShow"));
    EXPECT_EQ(slideshow->GetSlides().size(), 2u);
}
} // namespace
} // namespace kvtest
