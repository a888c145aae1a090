// The media dialogs driven as the author uses them: what each shows, what OK accepts or refuses
// and the values each corrects on the way out.
#include "dialogs/DialogArtwork.h"
#include "dialogs/media/DlgFlashVideo.h"
#include "dialogs/media/DlgImportMedia.h"
#include "dialogs/media/DlgSlideshow.h"
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "shell/CoursePage.h"

#include <functional>

namespace {
using kvtest::ArtworkGuiTest;

// Drives each media dialog through its real controls: Run queues the steps, opens the dialog
// modally and returns its result, and the tests then check the dialog's public members. Message
// boxes go to a recorder shared by the whole fixture, so one test can check the texts raised by
// several dialogs in turn. A dialog that refuses OK would stay open, so Run cancels it and sets
// stayedOpen, which tells a refusal from a real cancel. Answers for file pickers, colour pickers
// and menus have to be queued before the click that opens them.
class MediaDialogsTest : public ArtworkGuiTest {
protected:
    // Runs the dialog with the steps inside it; a dialog still open afterwards is cancelled.
    template <class Dialog> INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& steps) {
        // Queued before DoModal, which does not return until the dialog has ended. The cast is
        // unchecked, so the next modal dialog to open must be the one passed in. The captured
        // references stay valid because DoModal returns before Run does.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            steps(static_cast<Dialog&>(d));
            // A negative result means that no step has ended the dialog. Without the cancel, a
            // refused OK would leave DoModal waiting.
            if (d.m_hWnd && d.IsModal() && d.GetModalResult() < 0) {
                stayedOpen = true;
                d.EndDialog(IDCANCEL);
            }
        });
        // Cleared for each run, so a second dialog in the same test does not inherit the answer of
        // the first.
        stayedOpen = false;
        return dialog.DoModal();
    }
    static void Click(CDialog& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static bool Visible(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Types into an edit as the author does: the text, then the change notification.
    static void Type(CDialog& d, int id, const CString& text) {
        d.SetDlgItemText(id, text);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
    }
    // Picks a colour on a colour button through its "More" entry.
    static void PickColour(CDialog& d, int id, COLORREF colour) {
        // Both answers must be in place before the click, which first opens the popup menu and
        // then the colour dialog. The menu driver gives the same entry to whatever popup asks.
        kv::ui::SetPopupMenuDriver([](CMenu&, void*) -> UINT { return 0xE001; }, nullptr);
        kv::ui::QueueCommonDialogHandler([colour](kv::ui::CommonDialogRequest& request) {
            request.color = colour;
            return true;
        });
        Click(d, id);
        // The driver stays installed until it is replaced, so it is taken out here to keep it from
        // answering later menus.
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    }

    // Collects texts over the whole test. An exact comparison of the list therefore also shows
    // that earlier dialogs in that test raised nothing.
    kv::MessageBoxRecorder boxes;
    bool stayedOpen = false;
};

TEST_F(MediaDialogsTest, ImportMediaAcceptsATypedPathAndRefusesNone) {
    CDlgImportMedia typed(kv::media_dialogs::kVideoCommand);
    EXPECT_EQ(Run<CDlgImportMedia>(typed,
                                   [](CDlgImportMedia& d) {
                                       // The test creates no file at this path, and OK still
                                       // accepts it.
                                       d.SetDlgItemText(IDC_MEDIA_FILE, u"/courses/clips/intro.mp4");
                                       Click(d, IDOK);
                                   }),
              IDOK);
    EXPECT_EQ(typed.m_strFile, CString(u"/courses/clips/intro.mp4"));
    EXPECT_TRUE(boxes.Texts().empty());

    CDlgImportMedia empty(kv::media_dialogs::kVideoCommand);
    // OK with no file is refused, so the IDCANCEL comes from Run closing the dialog and not from
    // the click. The stayedOpen check below confirms that.
    EXPECT_EQ(Run<CDlgImportMedia>(empty, [](CDlgImportMedia& d) { Click(d, IDOK); }), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(u"You need to select a media file.")});
}

TEST_F(MediaDialogsTest, ImportMediaShowsTheControlsOfItsCommand) {
    struct Case {
        UINT command;
        const char16_t* prompt;
        bool options;
        bool controller;
        bool windowMode;
    };
    // Each row gives the command, its prompt, and whether the playback options, the controller box
    // and the window mode are shown. One flag, options, stands for both autostart and loop. Flash
    // is the row with a window mode but no controller.
    const Case cases[] = {
        {kv::media_dialogs::kAudioCommand, u"Select the audio file", true, true, false},
        {kv::media_dialogs::kVideoCommand, u"Select the video file", true, true, false},
        {kv::media_dialogs::kFlashCommand, u"Select the Flash file", true, false, true},
        {kv::media_dialogs::kGifCommand, u"Select the Animated GIF file", false, false, false},
        {kv::media_dialogs::kPdfCommand, u"Select the PDF file", false, false, false},
    };
    for (const Case& c : cases) {
        CDlgImportMedia dialog(c.command);
        // The steps only look at the controls and never close the dialog, so Run cancels it and
        // the result is ignored.
        Run<CDlgImportMedia>(dialog, [&](CDlgImportMedia& d) {
            EXPECT_EQ(d.GetDlgItemText(IDC_IMPORT_PROMPT), CString(c.prompt));
            EXPECT_TRUE(Visible(d, IDC_MEDIA_FILE) && Visible(d, IDC_MEDIA_BROWSE));
            EXPECT_EQ(Visible(d, IDC_IMPORT_AUTOSTART), c.options) << c.command;
            EXPECT_EQ(Visible(d, IDC_IMPORT_LOOP), c.options) << c.command;
            EXPECT_EQ(Visible(d, IDC_IMPORT_CONTROLLER), c.controller) << c.command;
            EXPECT_EQ(Visible(d, IDC_IMPORT_MODE), c.windowMode) << c.command;
            // The recorder button stays hidden for all five commands in the table.
            EXPECT_FALSE(Visible(d, IDC_IMPORT_RECORDER));
            if (c.command == kv::media_dialogs::kAudioCommand) {
                EXPECT_EQ(d.GetDlgItemText(IDC_IMPORT_CONTROLLER), CString(u"Display button controls"));
            }
        });
    }
}

TEST_F(MediaDialogsTest, AnUnknownCommandOffersAllMediaWithoutAnError) {
    // This command has no prompt of its own: the constructor falls back to the filter for all
    // media and leaves the prompt empty, without raising a message box.
    CDlgImportMedia dialog(kv::media_dialogs::kFlashQuestionCommand);
    EXPECT_EQ(dialog.m_strFilter, CString(kv::media_dialogs::kAllMediaFilter));
    EXPECT_TRUE(dialog.m_strPrompt.IsEmpty());
    EXPECT_TRUE(boxes.Texts().empty());
    CString offered;
    // Answers the file picker that Browse opens. The filter is noted before the path is set, to
    // show that the fallback filter really reaches the picker.
    kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& request) {
        offered = request.filter;
        request.path = u"/movies/quiz.swf";
        return true;
    });
    EXPECT_EQ(Run<CDlgImportMedia>(dialog,
                                   [](CDlgImportMedia& d) {
                                       Click(d, IDC_MEDIA_BROWSE);
                                       Click(d, IDOK);
                                   }),
              IDOK);
    EXPECT_EQ(offered, CString(kv::media_dialogs::kAllMediaFilter));
    // The picked path went into the edit through Browse and came back through OK, though the steps
    // typed nothing.
    EXPECT_EQ(dialog.m_strFile, CString(u"/movies/quiz.swf"));
}

TEST_F(MediaDialogsTest, ACancelledRecordingChangesNothingAndShowsOnlyTheRecorder) {
    CDlgImportMedia dialog(kv::media_dialogs::kNarrationCommand);
    // Values set beforehand let the checks below tell "left alone" from "reset to empty".
    dialog.m_strFile = u"kept.mp3";
    dialog.m_bLoop = 1;
    // Captions from dialogs shown earlier would otherwise add to the count checked below.
    kv::ui::ClearShownDialogCaptions();
    // Cancels the recorder itself. The import dialog is never opened here, because RecordNarration
    // is called directly on the object.
    kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
    EXPECT_EQ(dialog.RecordNarration(), 0);
    EXPECT_EQ(dialog.m_strFile, CString(u"kept.mp3"));
    EXPECT_EQ(dialog.m_bLoop, 1);
    ASSERT_EQ(kv::ui::ShownDialogCaptions().size(), 1u);
    // Position 0 means that the caption begins with these words; more text may follow them.
    EXPECT_EQ(kv::ui::ShownDialogCaptions()[0].Find(u"Narration recorder"), 0);
}

TEST_F(MediaDialogsTest, FlashVideoReplacesValuesOutOfRange) {
    struct Case {
        const char16_t* version;
        const char16_t* volume;
        int wantVersion;
        int wantVolume;
    };
    // The rows sit on and just outside the limits: versions 8 and 15 and volumes 0 and 100 are
    // kept. A value outside goes to the default and not to the nearest limit, so version 16
    // becomes 9, not 15, and volume 101 becomes 60, not 100.
    for (const Case& c : {Case{u"16", u"101", 9, 60}, Case{u"7", u"-1", 9, 60}, Case{u"8", u"0", 8, 0},
                          Case{u"15", u"100", 15, 100}}) {
        CDlgFlashVideo dialog;
        // A value out of range does not refuse OK: the dialog closes with IDOK and the corrected
        // numbers are in its members.
        EXPECT_EQ(Run<CDlgFlashVideo>(dialog,
                                      [&](CDlgFlashVideo& d) {
                                          d.SetDlgItemText(IDC_MEDIA_VERSION, c.version);
                                          d.SetDlgItemText(IDC_FLV_VOLUME, c.volume);
                                          Click(d, IDOK);
                                      }),
                  IDOK);
        EXPECT_EQ(dialog.m_nFlashVersion, c.wantVersion) << CString(c.version).ToUtf8();
        EXPECT_EQ(dialog.m_nVolume, c.wantVolume) << CString(c.volume).ToUtf8();
    }
}

TEST_F(MediaDialogsTest, APickedColourClearsTheDefaultColours) {
    CDlgFlashVideo dialog;
    Run<CDlgFlashVideo>(dialog, [](CDlgFlashVideo& d) {
        // Picking a colour unticks the default-colours box by itself; no step here touches the
        // box.
        PickColour(d, IDC_FLV_BAR, RGB(10, 20, 30));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_FLV_DEFAULT_COLOURS), static_cast<UINT>(BST_UNCHECKED));
        Click(d, IDOK);
    });
    EXPECT_EQ(dialog.m_bUseDefaultColours, 0);
    EXPECT_EQ(dialog.m_crBar, RGB(10, 20, 30));

    // With the box ticked again before OK the picked colour is dropped.
    CDlgFlashVideo again;
    Run<CDlgFlashVideo>(again, [](CDlgFlashVideo& d) {
        PickColour(d, IDC_FLV_BAR, RGB(10, 20, 30));
        // The box has to be ticked after the pick, since the pick unticks it. What counts is its
        // state when OK is pressed.
        d.CheckDlgButton(IDC_FLV_DEFAULT_COLOURS, BST_CHECKED);
        Click(d, IDOK);
    });
    EXPECT_EQ(again.m_crBar, CDlgFlashVideo::kDefaultBar);
}

TEST_F(MediaDialogsTest, AnEmbedCodeComesBackWithPlainQuotesAndNoTrailingBlanks) {
    DlgAddYouTube dialog;
    EXPECT_EQ(
        Run<DlgAddYouTube>(dialog,
                           [](DlgAddYouTube& d) {
                               // OK is disabled while the edit is empty. Type also sends the
                               // change notification, after which the button is enabled.
                               EXPECT_FALSE(Enabled(d, IDOK));
                               Type(d, IDC_MEDIA_PATH,
                                    u"  <iframe width=\u201C560\u201D src=\u201Cv\u201D></iframe> \r\n ");
                               EXPECT_TRUE(Enabled(d, IDOK));
                               Click(d, IDOK);
                           }),
        IDOK);
    // The two leading blanks stay, while the blank, line break and blank at the end are cut off.
    // Both pairs of curly quotes become plain ones.
    EXPECT_EQ(dialog.m_strEmbedCode, CString(u"  <iframe width=\"560\" src=\"v\"></iframe>"));

    DlgAddYouTube blanks;
    Run<DlgAddYouTube>(blanks, [](DlgAddYouTube& d) {
        // The edit holds characters here, but nothing is left once the blanks are removed, so OK
        // shows the message and the dialog stays open.
        Type(d, IDC_MEDIA_PATH, u"   \r\n  ");
        Click(d, IDOK);
    });
    EXPECT_TRUE(stayedOpen);
    // The list covers both dialogs of this test, so the single entry also shows that the first one
    // was accepted without a message.
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(u"The embedded URL text cannot be empty")});
}

TEST_F(MediaDialogsTest, TheHtml5SpinsStopAtThePageAndAtFifty) {
    // The page size has to be set before the dialog opens, as the spins take their upper limits
    // from it: 1024 for the width and 768 for the height.
    kv::SetCoursePageSize(1024, 768);
    CDlgAddHTML5Activity dialog;
    Run<CDlgAddHTML5Activity>(dialog, [](CDlgAddHTML5Activity& d) {
        int lower = 0, upper = 0;
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_HTML5_WIDTH_SPIN))->GetRange(lower, upper);
        EXPECT_EQ(lower, 50);
        EXPECT_EQ(upper, 1024);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_HTML5_HEIGHT_SPIN))->GetRange(lower, upper);
        EXPECT_EQ(lower, 50);
        EXPECT_EQ(upper, 768);
        EXPECT_FALSE(Enabled(d, IDOK)) << "no activity file yet";
    });
    // The page size is shared beyond this dialog, so it is set again for the tests that run later.
    kv::SetCoursePageSize(1008, 680);
}

TEST_F(MediaDialogsTest, ImportAllAnsweredNoStaysOff) {
    CDlgAddHTML5Activity dialog;
    // The answer is prepared before the click, because ticking the box asks the question at once.
    boxes.Answer(IDNO);
    Run<CDlgAddHTML5Activity>(dialog, [](CDlgAddHTML5Activity& d) {
        Click(d, IDC_MEDIA_OPTION);
        // The click would tick the box, and the No takes the tick away again.
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_MEDIA_OPTION), static_cast<UINT>(BST_UNCHECKED));
    });
    EXPECT_EQ(dialog.m_bImportAll, 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Only part of the text is looked for, so the rest of the question can change without breaking
    // this check.
    EXPECT_NE(boxes.Texts()[0].Find(u"Are you sure that you want all files imported?"), -1);
}

TEST_F(MediaDialogsTest, APresetSilverlightFileStillNeedsBrowse) {
    CDlgAddSilverlight dialog;
    // Set before the dialog opens, yet OK is still disabled at the start: only a file chosen
    // through Browse enables it.
    dialog.m_strFile = u"/apps/viewer.xap";
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& request) {
        request.path = u"/apps/other.xap";
        return true;
    });
    EXPECT_EQ(Run<CDlgAddSilverlight>(dialog,
                                      [](CDlgAddSilverlight& d) {
                                          EXPECT_FALSE(Enabled(d, IDOK));
                                          Click(d, IDC_MEDIA_BROWSE);
                                          EXPECT_TRUE(Enabled(d, IDOK));
                                          Click(d, IDOK);
                                      }),
              IDOK);
    // The picked file replaces the preset one.
    EXPECT_EQ(dialog.m_strFile, CString(u"/apps/other.xap"));
}

TEST_F(MediaDialogsTest, FlashVersionsOutsideSixToTenBecomeEight) {
    // Both ends of the range, 6 and 10, are kept, while 5 and 12 become 8. As in the Flash video
    // dialog, a wrong value goes to a default and not to the nearest limit, but the range and the
    // default differ.
    for (const auto& [typedVersion, want] :
         {std::pair{u"12", 8}, std::pair{u"6", 6}, std::pair{u"10", 10}, std::pair{u"5", 8}}) {
        // Copied into a plain variable because a lambda can capture a structured binding only from
        // C++20 on.
        const char16_t* typed = typedVersion;
        DlgAddFlash dialog;
        Run<DlgAddFlash>(dialog, [&](DlgAddFlash& d) {
            int lower = 0, upper = 0;
            static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_MEDIA_SPIN))->GetRange(lower, upper);
            EXPECT_EQ(lower, 6);
            EXPECT_EQ(upper, 10);
            // Text set directly in the edit does not pass through the spin, so its range alone
            // would not stop 12 or 5. The correction shows after OK.
            d.SetDlgItemText(IDC_MEDIA_VERSION, typed);
            Click(d, IDOK);
        });
        EXPECT_EQ(dialog.m_nVersion, want) << CString(typed).ToUtf8();
        EXPECT_EQ(dialog.m_strWindowMode, CString(u"window")) << "an empty mode selects the first";
    }
}

TEST_F(MediaDialogsTest, TheCommentsHelpExplainsThePlugin) {
    CDlgAddFacebookComments dialog;
    // A background of 0 would be black as a colour, but the button shows white, so the dialog
    // treats 0 as no colour chosen.
    dialog.m_crBackground = 0;
    Run<CDlgAddFacebookComments>(dialog, [](CDlgAddFacebookComments& d) {
        EXPECT_EQ(static_cast<CMFCColorButton*>(d.GetDlgItem(IDC_FB_COLOUR))->GetColor(), RGB(255, 255, 255));
        Click(d, IDC_FB_HELP);
        Click(d, IDOK);
    });
    // One box in all: it comes from Help, and OK with an empty address adds none.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, CString(CDlgAddFacebookComments::kHelpText));
    EXPECT_EQ(boxes.Requests()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_TRUE(dialog.m_strURL.IsEmpty()) << "an empty address is accepted";
}

// Adds helpers for the picture list, where column 0 holds the row number, column 1 the image path
// and column 2 the title.
class SlideshowDialogTest : public MediaDialogsTest {
protected:
    static void SetRow(CDlgSlideshow& d, int row, const char16_t* image, const char16_t* title = u"") {
        d.PictureList().SetItemText(row, 1, image);
        d.PictureList().SetItemText(row, 2, title);
    }
    // Tells the dialog that the list was edited. Rows are set directly in the tests, so the dialog
    // checks them when this message arrives.
    static void Changed(CDlgSlideshow& d) { d.SendMessage(UWM_LIST_CHANGED, 0, 0); }
};

TEST_F(SlideshowDialogTest, APngRowIsRefusedRemovedAndLeavesAGap) {
    CDlgSlideshow dialog;
    Run<CDlgSlideshow>(dialog, [](CDlgSlideshow& d) {
        // A failed ASSERT leaves only this lambda. Run then cancels the open dialog, and the
        // checks after it still run.
        ASSERT_EQ(d.PictureList().GetItemCount(), CDlgSlideshow::kRows);
        EXPECT_EQ(d.PictureList().GetItemText(99, 0), CString(u"100"));
        // The endings .JPG and .Jpeg are both accepted, so the check ignores case. Only the .png
        // row is refused.
        SetRow(d, 0, u"/pics/one.JPG", u"One");
        SetRow(d, 1, u"/pics/two.png", u"Two");
        SetRow(d, 2, u"/pics/three.Jpeg", u"Three");
        SetRow(d, 3, u"", u"title without a picture");
        Changed(d);
        EXPECT_EQ(d.PictureList().GetItemCount(), CDlgSlideshow::kRows - 1);
        // Row 1 was removed, so the row that was third moves up to index 1 and still shows the
        // number 3.
        EXPECT_EQ(d.PictureList().GetItemText(1, 0), CString(u"3")) << "the numbering keeps its gap";
        // The slides are rows one and three. The row that has a title but no picture is not
        // counted.
        EXPECT_EQ(d.m_nSlideCount, 2);
        Click(d, IDOK);
    });
    // One message in all: the refused row is already gone when OK is pressed, so it is not
    // reported again.
    EXPECT_EQ(boxes.Texts(),
              std::vector<CString>{CString(u"Only .jpg/.jpeg images are allowed in the slideshow")});
    ASSERT_EQ(dialog.m_slides.size(), 2u);
    EXPECT_EQ(dialog.m_slides[0].image, CString(u"/pics/one.JPG"));
    EXPECT_EQ(dialog.m_slides[1].title, CString(u"Three"));
}

TEST_F(SlideshowDialogTest, ARowDeletedJustBeforeOkIsNoSlide) {
    CDlgSlideshow dialog;
    // Slides set before the dialog opens fill the list rows in order, as the check of row 1 shows.
    dialog.m_slides = {SlideRecord{u"/a.jpg", u"A", u"", 0}, SlideRecord{u"/b.jpg", u"B", u"", 0}};
    Run<CDlgSlideshow>(dialog, [](CDlgSlideshow& d) {
        EXPECT_EQ(d.PictureList().GetItemText(1, 1), CString(u"/b.jpg"));
        d.PictureList().DeleteItem(0); // the Delete key reports no change
        d.CheckDlgButton(IDC_MEDIA_OPTION, BST_UNCHECKED);
        Click(d, IDOK);
    });
    // OK reads the rows again as they stand, so the deleted slide is missing from both the records
    // and the count, although no change was reported.
    ASSERT_EQ(dialog.m_slides.size(), 1u);
    EXPECT_EQ(dialog.m_slides[0].image, CString(u"/b.jpg"));
    EXPECT_EQ(dialog.m_nSlideCount, 1);
    EXPECT_EQ(dialog.m_bShowTopBar, 0);
    EXPECT_EQ(dialog.m_bAutostart, 1);
}
} // namespace
