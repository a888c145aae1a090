// The media insertions of the Edit view: where each kind lands, what the dialogs hand over, the
// audio pair and its refusals, the slideshow and the magnifier's lens; with the placement rules
// they use.
#include "editor/windows/WindowFixture.h"

#include "dialogs/media/DlgImportMedia.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "dialogs/recorder/RecorderIds.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/simple/ComponentYouTube.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"

namespace kvtest {
namespace {
using namespace kv::media_dialogs;

// At scale 1 the box is 390 by 390 and its top is 92 below the given offset: 10 gives 102, and 15
// gives 107. On the doubled page each edge doubles, so 10, 102, 400, 492 become 20, 204, 800, 984.
// The pair offset at this scale is 160 or 80, depending on the flag.
TEST(MediaRulesTest, BoxesScaleWithThePageYIncluded) {
    kv::editor::MediaPageScale base;
    EXPECT_EQ(kv::editor::MediaBoxRect(base, 10), CRect(10, 102, 400, 492));
    EXPECT_EQ(kv::editor::MediaBoxRect(base, 15), CRect(15, 107, 405, 497));
    const kv::editor::MediaPageScale twice{2016, 1360, 2.0f, 72, 184};
    EXPECT_EQ(kv::editor::MediaBoxRect(twice, 10), CRect(20, 204, 800, 984));
    EXPECT_EQ(kv::editor::MediaBoxRect(twice, 15), CRect(30, 214, 810, 994));
    EXPECT_EQ(kv::editor::AudioPairOffset(twice, false), 160);
    EXPECT_EQ(kv::editor::AudioPairOffset(twice, true), 80);
}

// A code without a usable frame size, whether missing or 0, gets the default box, whose 640 and
// 385 are right and bottom edges and not a width and height. A given size is added to the corner:
// 36 + 560 = 596 and 92 + 315 = 407. A frame of the page's own size would reach 1044 by 772, so it
// is cut at 1008 by 680.
TEST(MediaRulesTest, EmbedCodesKeepTheirSizeOnThePage) {
    const kv::editor::MediaPageScale base;
    struct Case {
        const char16_t* code;
        CRect want;
    };
    const Case cases[] = {
        {u"<object>no frame</object>", CRect(36, 92, 640, 385)},
        {u"<iframe width=\"0\" height=\"0\"></iframe>", CRect(36, 92, 640, 385)},
        {u"<iframe width=\"560\" height=\"315\"></iframe>", CRect(36, 92, 596, 407)},
        {u"<iframe width=\"1008\" height=\"680\"></iframe>", CRect(36, 92, 1008, 680)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::editor::EmbedCodeRect(base, c.code), c.want) << CString(c.code).ToUtf8();
    }
}

TEST(MediaRulesTest, TheLensGoesToTheOtherHalfAndStaysSmall) {
    // The lens is 70 % of the 300 by 200 picture, so 210 by 140. The picture's centre 250 moves by
    // half the page, 504, to 754, which puts the left edge at 754 - 105 = 649. Vertically both
    // share the middle at 200.
    EXPECT_EQ(kv::editor::MagnifierLensRect(CRect(100, 100, 400, 300), 1008, 36), CRect(649, 130, 859, 270));
    const CRect wide = kv::editor::MagnifierLensRect(CRect(50, 100, 950, 400), 1008, 36);
    // A third of the page width, 1008 / 3 = 336, is the upper bound checked here.
    EXPECT_LE(wide.Width(), 336);
    EXPECT_GT(wide.Width(), 300) << "5 % steps stop as soon as the width fits";
    // The mirror case: the centre 750 moves back by 504 to 246, and 246 - 105 gives the left edge
    // 141.
    const CRect right = kv::editor::MagnifierLensRect(CRect(600, 100, 900, 300), 1008, 36);
    EXPECT_EQ(right, CRect(141, 130, 351, 270));
    // A lens that would leave the page on the right ends X short of its edge.
    EXPECT_EQ(kv::editor::MagnifierLensRect(CRect(300, 100, 800, 300), 1008, 36), CRect(656, 137, 972, 263));
}

TEST(MediaRulesTest, TheEditCommandFollowsTheExtensionAndTheKind) {
    struct Case {
        const char16_t* file;
        int type;
        int command;
    };
    // Extensions match in either case. The kind decides where one extension serves two commands:
    // .mov and .swf each appear with two kinds and two results. The last entry shows -1 for a file
    // that has no edit command.
    const Case cases[] = {
        {u"/v/clip.MP4", kv::kVideo, kVideoCommand},
        {u"/v/clip.flv", kv::kVideo, kFlashVideoCommand},
        {u"/v/clip.mov", kv::kFlashVideo, kFlashVideoCommand},
        {u"/v/clip.mov", kv::kVideo, kVideoCommand},
        {u"/v/quiz.swf", kv::kFlashQuestion, kFlashQuestionCommand},
        {u"/v/m.swf", kv::kVideo, kFlashCommand},
        {u"/v/doc.Pdf", kv::kVideo, kPdfCommand},
        {u"/v/a.gif", kv::kVideo, kGifCommand},
        {u"/v/notes.txt", kv::kVideo, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::editor::MediaEditCommand(c.file, c.type), c.command) << CString(c.file).ToUtf8();
    }
    // With both flags off an .mp4 starts by itself and a .SWF does not; setting the first flag
    // stops the .mp4 as well.
    EXPECT_TRUE(kv::editor::VideoStartsByItself(u"a.mp4", false, false));
    EXPECT_FALSE(kv::editor::VideoStartsByItself(u"a.SWF", false, false));
    EXPECT_FALSE(kv::editor::VideoStartsByItself(u"a.mp4", true, false));
}

// Page size and page scale live outside the fixture and affect where media land, so each test
// starts at scale 1 and both values are reset at the end.
class MediaInsertionTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it is checked here before
        // the screen is used.
        if (IsSkipped()) {
            return;
        }
        ShowScreen(screen);
        kv::GetAppState().m_fPageScale = 1.0f;
    }
    // The reset is here and not at the end of the test that changes the values, so it also happens
    // when an assertion ends that test early.
    void TearDown() override {
        kv::GetAppState().m_fPageScale = 1.0f;
        kv::SetCoursePageSize(1008, 680);
        EditWindowTest::TearDown();
    }
    // Collects the screen's components of one type as T. An object of another class stays in the
    // result as a null pointer, so the size is still the number of components of that type.
    template <class T> std::vector<T*> OnScreen(int type) {
        std::vector<T*> found;
        for (CComponentBase* c : screen->ComponentsOfType(type)) {
            found.push_back(dynamic_cast<T*>(c));
        }
        return found;
    }
    // Answers the import dialog with a file and its flags.
    static void AnswerImport(const CString& file, int autoStart, int controller) {
        kv::ui::QueueDialogHandler([=](CDialog& d) {
            auto& dialog = static_cast<CDlgImportMedia&>(d);
            d.SetDlgItemText(IDC_MEDIA_FILE, file);
            d.CheckDlgButton(IDC_IMPORT_AUTOSTART, autoStart ? BST_CHECKED : BST_UNCHECKED);
            d.CheckDlgButton(IDC_IMPORT_CONTROLLER, controller ? BST_CHECKED : BST_UNCHECKED);
            (void)dialog;
            // A click on OK takes the path through the dialog's own handling, which reads the
            // controls set above. EndDialog would close the dialog without it.
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    }
    // Lives as long as the test, so messages from several commands add up until Clear is called.
    kv::MessageBoxRecorder boxes;
};

TEST_F(MediaInsertionTest, AVideoLandsInItsBoxAndStartsWithoutAController) {
    // Auto-start is passed as off, yet the .mp4 ends up with it on, because it has no controller
    // to start it with. The .swf below gets the same flags and keeps auto-start off.
    AnswerImport(u"/clips/intro.mp4", 0, 0);
    view->Inserts().AddMedia(kVideoCommand);
    AnswerImport(u"/clips/movie.swf", 0, 0);
    view->Inserts().AddMedia(kVideoCommand);
    const auto videos = OnScreen<CComponentVideo>(kv::kVideo);
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]->GetRect(), CRect(10, 102, 400, 492));
    EXPECT_TRUE(videos[0]->GetAutostart()) << "no controller: starts by itself";
    EXPECT_FALSE(videos[1]->GetAutostart()) << "a Flash movie keeps auto-start as chosen";
    EXPECT_EQ(Canvas()->GetSelectedComponent(), nullptr) << "only a PDF is selected";
}

TEST_F(MediaInsertionTest, APdfIsPlacedAtFifteenAndSelected) {
    // The PDF dialog has its own path field, so the import dialog's answer cannot be used here.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.SetDlgItemText(IDC_MEDIA_PATH, u"/docs/guide.pdf");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Inserts().AddMedia(kPdfCommand);
    // A PDF is kept as a video component, so it is looked for under that type.
    const auto videos = OnScreen<CComponentVideo>(kv::kVideo);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]->GetRect(), CRect(15, 107, 405, 497));
    EXPECT_EQ(videos[0]->GetFileName(), CString(u"/docs/guide.pdf"));
    EXPECT_EQ(Canvas()->GetSelectedComponent(), videos[0]);
}

TEST_F(MediaInsertionTest, OnAPageTwiceAsLargeEveryNumberDoubles) {
    // Size and scale are separate settings, and the test sets both so that they agree on a page
    // twice as large.
    kv::SetCoursePageSize(2016, 1360);
    kv::GetAppState().m_fPageScale = 2.0f;
    AnswerImport(u"/clips/intro.mp4", 1, 1);
    view->Inserts().AddMedia(kVideoCommand);
    // OK is pressed without a path; the object is placed all the same, and only its box matters
    // here.
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
    view->Inserts().AddMedia(kPdfCommand);
    const auto videos = OnScreen<CComponentVideo>(kv::kVideo);
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]->GetRect(), CRect(20, 204, 800, 984));
    EXPECT_EQ(videos[1]->GetRect(), CRect(30, 214, 810, 994));
}

TEST_F(MediaInsertionTest, AnEmbedCodeWithoutASizeEndsAtTheDefaults) {
    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto& dialog = static_cast<DlgAddYouTube&>(d);
        dialog.m_strEmbedCode = u"<object data=\"v\"></object>";
        dialog.UpdateData(FALSE);
        // The code is put in through the member and not typed, so OK is enabled by hand to be sure
        // that the click counts.
        d.GetDlgItem(IDOK)->EnableWindow(TRUE);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Inserts().AddMedia(kYouTubeCommand);
    const auto videos = OnScreen<CComponentYouTube>(kv::kYouTube);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]->GetRect(), CRect(36, 92, 640, 385));
    EXPECT_EQ(videos[0]->m_strEmbedCode, CString(u"<object data=\"v\"></object>"));
}

TEST_F(MediaInsertionTest, ButtonControlsMakeAPairAndTheSameFileAgainIsRefused) {
    // With the controller on, one command places two buttons, the first for play. At scale 1 they
    // stand 80 apart on the same line.
    AnswerImport(u"/sounds/voice.mp3", 0, 1);
    view->Inserts().AddMedia(kAudioCommand);
    auto audio = OnScreen<CComponentAudio>(kv::kAudio);
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0]->IsPlayButton(), 1);
    EXPECT_EQ(audio[1]->IsPlayButton(), 0);
    EXPECT_EQ(audio[1]->GetRect().left - audio[0]->GetRect().left, 80);
    EXPECT_EQ(audio[1]->GetRect().top, audio[0]->GetRect().top);
    EXPECT_TRUE(boxes.Texts().empty());

    // The path differs from the first only in case and still counts as the same file. Both buttons
    // of the pair are refused, hence two equal messages, which quote the path already on the
    // screen.
    AnswerImport(u"/SOUNDS/voice.mp3", 0, 1);
    view->Inserts().AddMedia(kAudioCommand);
    EXPECT_EQ(OnScreen<CComponentAudio>(kv::kAudio).size(), 2u);
    const CString refused(u"There is already audio file\n/sounds/voice.mp3\non this screen");
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{refused, refused}));

    // Cleared so that the single message expected for the single button is not counted with the
    // two before.
    boxes.Clear();
    AnswerImport(u"/sounds/voice.mp3", 0, 0);
    view->Inserts().AddMedia(kAudioCommand);
    EXPECT_EQ(OnScreen<CComponentAudio>(kv::kAudio).size(), 2u) << "the single play button is refused too";
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// Without a controller only the play button is made, and it starts by itself although auto-start
// was passed as off.
TEST_F(MediaInsertionTest, ASingleSoundStartsByItself) {
    AnswerImport(u"/sounds/bell.wav", 0, 0);
    view->Inserts().AddMedia(kAudioCommand);
    const auto audio = OnScreen<CComponentAudio>(kv::kAudio);
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]->IsPlayButton(), 1);
    EXPECT_TRUE(audio[0]->GetAutostart());
}

TEST_F(MediaInsertionTest, RecordNarrationShowsOnlyTheRecorderAndNeedsARecording) {
    const int before = ScreenObjectCount();
    // Captions from earlier dialogs would add to the count checked below.
    kv::ui::ClearShownDialogCaptions();
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDC_REC_ADD)->SendMessage(BM_CLICK); });
    view->Inserts().AddMedia(kNarrationCommand);
    // Exactly one caption shows that the recorder opens directly, with no import dialog before it.
    ASSERT_EQ(kv::ui::ShownDialogCaptions().size(), 1u);
    EXPECT_EQ(kv::ui::ShownDialogCaptions()[0].Find(u"Narration recorder"), 0);
    EXPECT_EQ(ScreenObjectCount(), before) << "Add without a recording places nothing";
}

TEST_F(MediaInsertionTest, CancelAddsNothing) {
    const int before = ScreenObjectCount();
    for (UINT command :
         {kAudioCommand, kVideoCommand, kFlashCommand, kFlashVideoCommand, kGifCommand, kPdfCommand,
          kYouTubeCommand, kFacebookCommand, kSilverlightCommand, kHTML5Command}) {
        // One answer is queued for each command just before it runs, so every dialog in the list
        // meets its own Cancel.
        kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
        view->Inserts().AddMedia(command);
    }
    kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
    view->Activities().AddSlideshow();
    EXPECT_EQ(ScreenObjectCount(), before);
    // Zero means that no command opened a further dialog after its Cancel.
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}

TEST_F(MediaInsertionTest, AnEmptySlideshowIsStillASlideshow) {
    // Cleared first, so the check at the end shows that adding the slideshow marks the thumbnail
    // for redrawing.
    screen->SetThumbDirty(FALSE);
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.SetDlgItemText(IDC_MEDIA_VERSION, u"75");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Activities().AddSlideshow();
    const auto shows = OnScreen<CComponentSlideshow>(kv::kSlideshow);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_TRUE(shows[0]->GetSlides().empty());
    EXPECT_TRUE(screen->ThumbDirty);
}

class MagnifierTest : public MediaInsertionTest {
protected:
    CComponentImage* AddPicture(const CRect& rect, const CString& file) {
        auto* picture = new CComponentImage(Canvas());
        picture->SetImageFile(file);
        picture->SetPosition(rect, FALSE);
        screen->AddComponent(picture);
        return picture;
    }
    // Runs the magnifier command on one picture with a chosen border colour. The dialog is closed
    // by EndDialog, so the colour goes straight into the member and no control is read.
    void Magnify(CComponentImage* picture, COLORREF colour) {
        // The command works on the selected object, and after an earlier run that is the lens, so
        // the picture is selected again each time.
        Canvas()->SetSelectedDirectly(picture);
        kv::ui::QueueDialogHandler([colour](CDialog& d) {
            static_cast<CDlgAddMagnifier&>(d).m_crBorder = colour;
            d.EndDialog(IDOK);
        });
        view->Activities().OnMagnifier();
    }
};

TEST_F(MagnifierTest, TheLensGoesOppositeAndASecondCommandOnlyRecolours) {
    CComponentImage* picture = AddPicture(CRect(100, 100, 400, 300), u"/pics/heart.png");
    Magnify(picture, RGB(221, 0, 0));
    auto lenses = OnScreen<CComponentMagnifier>(kv::kMagnifier);
    ASSERT_EQ(lenses.size(), 1u);
    // The same numbers as in the rule test: a lens of 210 by 140 centred at 754 by 200.
    EXPECT_EQ(lenses[0]->GetRect(), CRect(649, 130, 859, 270));
    EXPECT_TRUE(picture->GetMagnifier());
    // Picture and lens carry the same key, which ties the two together. It begins with the file
    // name without its folder.
    EXPECT_EQ(picture->GetMagnifierKey(), lenses[0]->GetMagnifierKey());
    EXPECT_EQ(lenses[0]->GetMagnifierKey().Find(u"heart.png_"), 0);
    EXPECT_EQ(Canvas()->GetSelectedComponent(), lenses[0]);

    Magnify(picture, RGB(0, 0, 200));
    lenses = OnScreen<CComponentMagnifier>(kv::kMagnifier);
    // The picture already has a lens, so the second run changes the colour of that one; its place
    // stays as it was.
    ASSERT_EQ(lenses.size(), 1u);
    EXPECT_EQ(lenses[0]->GetBorderColour(), RGB(0, 0, 200));
    EXPECT_EQ(lenses[0]->GetRect(), CRect(649, 130, 859, 270));
}

TEST_F(MagnifierTest, TwoMagnifiersGetDifferentNamesAndOnlyPicturesGetOne) {
    Magnify(AddPicture(CRect(100, 100, 400, 300), u"/pics/a.png"), RGB(221, 0, 0));
    // Same file name in another folder. As keys begin with the bare name, the part after it must
    // make the two differ.
    Magnify(AddPicture(CRect(100, 350, 400, 550), u"/other/a.png"), RGB(221, 0, 0));
    const auto lenses = OnScreen<CComponentMagnifier>(kv::kMagnifier);
    ASSERT_EQ(lenses.size(), 2u);
    EXPECT_NE(lenses[0]->GetMagnifierKey(), lenses[1]->GetMagnifierKey());

    Canvas()->SetSelectedDirectly(rectangle);
    // No answer is queued for this call: with a shape selected the command is expected to end
    // before any dialog, leaving the selection as it was.
    view->Activities().OnMagnifier();
    EXPECT_EQ(OnScreen<CComponentMagnifier>(kv::kMagnifier).size(), 2u);
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0) << "no dialog for a shape";
    EXPECT_EQ(Canvas()->GetSelectedComponent(), rectangle);
}
} // namespace
} // namespace kvtest
