// The graphic dialogs behind the Edit view's picture commands and the picture window's menu:
// adding a picture from a file or the library, replacing it, and its alternative, title and
// keyword texts; what each dialog is given and what the screen keeps after OK and Cancel.
#include "editor/windows/WindowFixture.h"

#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Messages.h"
#include "shell/AppState.h"
#include "shell/Scaling.h"
#include "support/TempDir.h"

#include <cairo.h>

#include <filesystem>

namespace kvtest {
namespace {
// The driver gets the popup menu instead of a user, and the id it returns is taken as the chosen
// command. The context points to that id.
UINT AnswerMenuWith(CMenu& /*menu*/, void* context) {
    return *static_cast<UINT*>(context);
}

// Tests queue their answers to the dialogs with Next, run a command of the view or of the
// picture's menu, and then read the screen's objects and the recorded message boxes. The library
// folder and the application's library root are set up afresh for each test.
class GraphicDialogsTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // A reference, so the assignment at the end of this method changes the application's state
        // itself; the old value is copied first for TearDown.
        CString& root = kv::GetAppState().m_strLibraryRoot;
        previousRoot = root;
        std::filesystem::create_directories(library.path() / "Stock Photo - color");
        // The picture lies in a subfolder, while the tests name only "harbour.png", so the command
        // has to find the folder by itself.
        libraryPicture = Png(library / "Stock Photo - color/harbour.png", 100, 50);
        root = CString::FromUtf8(library.path().string() + "/");
    }
    void TearDown() override {
        kv::GetAppState().m_strLibraryRoot = previousRoot;
        EditWindowTest::TearDown();
    }
    // Writes an unpainted picture, because the tests compare only paths and sizes. The path comes
    // back in the form in which GetImageFile is compared with it.
    static CString Png(const std::string& path, int w, int h) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        return CString::FromUtf8(path);
    }
    CComponentImage* AddPicture(const CRect& rect) {
        auto* picture = AddOnScreen<CComponentImage>(rect);
        picture->SetImageFile(Png(files / "old.png", rect.Width(), rect.Height()));
        picture->SetAltText(u"old alt");
        picture->SetTitleText(u"old title");
        picture->SetBorder(TRUE);
        picture->SetBorderStyle(1);
        screen->ShowComponents();
        view->SelectComponent(picture);
        Pump();
        // Cleared last, since adding and showing the picture may mark the thumbnail; a mark found
        // later then comes from the command under test.
        screen->SetThumbDirty(FALSE);
        return picture;
    }
    template <class Dialog> void Next(std::function<void(Dialog&)> steps) {
        // The steps are copied into the handler, which runs after this method has returned. The
        // cast is not checked, so Dialog has to be the class the command opens.
        kv::ui::QueueDialogHandler([steps](CDialog& d) { steps(static_cast<Dialog&>(d)); });
    }
    // The picture window's popup answered with the command.
    void RunMenuCommand(CComponentImage& picture, UINT command) {
        // The driver holds the address of this method's own parameter, so it is taken out again
        // before the method returns.
        kv::ui::SetPopupMenuDriver(&AnswerMenuWith, &command);
        const CRect r = picture.GetRect();
        // Five pixels inside the corner hits the picture itself; the rectangle must be larger than
        // that and uncovered there.
        RightClick(CPoint(r.left + 5, r.top + 5));
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    }
    // Picture objects on the screen in list order; objects of other types fail the cast and are
    // passed over.
    std::vector<CComponentImage*> Pictures() const {
        std::vector<CComponentImage*> found;
        for (POSITION p = screen->Components.GetHeadPosition(); p != nullptr;) {
            if (auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetNext(p))) {
                found.push_back(picture);
            }
        }
        return found;
    }

    TempDir files;
    TempDir library;
    CString libraryPicture;
    CString previousRoot;
    kv::MessageBoxRecorder boxes;
};

TEST_F(GraphicDialogsTest, AddingFromAFileNeedsAScreenAndAPictureThatLoads) {
    view->SetCurrentPage(nullptr);
    // No handler is queued here, so a dialog that opened would go unanswered and raise this count.
    const int before = kv::ui::UnansweredDialogCount();
    view->Graphics().OnAddGraphicFromFile();
    view->Graphics().OnAddGraphicFromLibrary();
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), before) << "no dialog without a screen";
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{u"You must select a screen before inserting a new graphic.",
                                    u"You must select a screen before inserting a new graphic."}));
    boxes.Clear();
    ShowScreen(screen);

    // A file that is not a picture is reported and nothing is added.
    const std::string text = files / "notes.png";
    FILE* f = std::fopen(text.c_str(), "w");
    // The name ends in .png but the content is text, so the failure has to come from loading the
    // file.
    std::fputs("not a picture", f);
    std::fclose(f);
    Next<CDlgInsertImage>([&text](CDlgInsertImage& d) {
        d.SetDlgItemText(IDC_GRAPHIC_PATH, CString::FromUtf8(text));
        // Clicking OK lets the dialog read its controls, so the texts are typed into controls here
        // rather than stored in its members.
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnAddGraphicFromFile();
    EXPECT_TRUE(Pictures().empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              CString::Formatted(u"Unable to read picture file:\n%s", CString::FromUtf8(text)));

    // OK with a picture: the dialog's texts, size class and border on a new picture.
    const CString png = Png(files / "new.png", 800, 400);
    Next<CDlgInsertImage>([&png](CDlgInsertImage& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Add graphic from file"));
        d.SetDlgItemText(IDC_GRAPHIC_PATH, png);
        d.SetDlgItemText(IDC_GRAPHIC_ALT_TEXT, u"A harbour");
        d.SetDlgItemText(IDC_GRAPHIC_TITLE_TEXT, u"Harbour");
        d.CheckRadioButton(IDC_GRAPHIC_SIZE_SMALL, IDC_GRAPHIC_SIZE_LARGE, IDC_GRAPHIC_SIZE_SMALL);
        d.CheckDlgButton(IDC_GRAPHIC_BORDER, BST_CHECKED);
        d.CheckRadioButton(IDC_GRAPHIC_BORDER_BLACK, IDC_GRAPHIC_BORDER_BEVELLED,
                           IDC_GRAPHIC_BORDER_BEVELLED);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnAddGraphicFromFile();
    ASSERT_EQ(Pictures().size(), 1u);
    CComponentImage* added = Pictures()[0];
    EXPECT_EQ(added->GetImageFile(), png);
    EXPECT_EQ(added->GetAltText(), CString(u"A harbour"));
    EXPECT_EQ(added->GetTitleText(), CString(u"Harbour"));
    EXPECT_TRUE(added->GetBorder());
    EXPECT_EQ(added->GetBorderStyle(), 1);
    // An 800 x 400 file is twice as wide as high, and fitting it to the size class has to keep
    // that.
    EXPECT_EQ(added->GetRect().Width(), 2 * added->GetRect().Height()) << "fitted with its proportions";
    EXPECT_LE(added->GetRect().Width(), kv::GetScaledDefaultWidth(0)) << "the small size class";

    // Cancel adds nothing.
    Next<CDlgInsertImage>([](CDlgInsertImage& d) { d.EndDialog(IDCANCEL); });
    view->Graphics().OnAddGraphicFromFile();
    EXPECT_EQ(Pictures().size(), 1u);
}

TEST_F(GraphicDialogsTest, AddingFromTheLibraryTakesTheKeywordsAsBothTextsWhenTheLibraryHoldsThePicture) {
    Next<CDlgInsertGraphicFromLib>([](CDlgInsertGraphicFromLib& d) {
        d.m_strFile = u"missing.png";
        // EndDialog closes without reading the controls back, so the values put straight into the
        // members are what the command finds.
        d.EndDialog(IDOK);
    });
    view->Graphics().OnAddGraphicFromLibrary();
    EXPECT_TRUE(Pictures().empty()) << "a name the library lacks adds nothing";

    Next<CDlgInsertGraphicFromLib>([](CDlgInsertGraphicFromLib& d) {
        d.m_strFile = u"harbour.png";
        // The comma-separated words are stored as one string, unchanged, in both texts.
        d.m_strKeywords = u"sea,boats";
        d.m_nSize = 2;
        d.m_bBorder = TRUE;
        d.m_nBorderStyle = 0;
        d.EndDialog(IDOK);
    });
    view->Graphics().OnAddGraphicFromLibrary();
    ASSERT_EQ(Pictures().size(), 1u);
    CComponentImage* added = Pictures()[0];
    EXPECT_EQ(added->GetImageFile(), libraryPicture);
    EXPECT_EQ(added->GetAltText(), CString(u"sea,boats"));
    EXPECT_EQ(added->GetTitleText(), CString(u"sea,boats"));
    EXPECT_TRUE(added->GetBorder());
    // Size class 2 does not enlarge the 100 x 50 file.
    EXPECT_EQ(added->GetRect().Size(), CSize(100, 50)) << "a picture that fits keeps its size";
}

TEST_F(GraphicDialogsTest, TheReplaceCommandsWantASelectedPicture) {
    // A rectangle is selected rather than nothing, so the commands have to check the type of the
    // selected object and not just that there is one.
    view->SelectComponent(rectangle);
    const int before = kv::ui::UnansweredDialogCount();
    view->Graphics().OnReplaceGraphicFromFile();
    view->Graphics().OnReplaceGraphicFromLibrary();
    view->Graphics().OnReplaceAltTitleText();
    view->Graphics().OnKeywords();
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), before);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(4, CString(u"Please select an image.")));
}

TEST_F(GraphicDialogsTest, ReplaceFromFileOpensOnThePictureAndTakesEverythingOnOk) {
    CComponentImage* picture = AddPicture(CRect(900, 300, 1000, 400));
    const CString old = picture->GetImageFile();

    // Cancel, and OK with the path cleared, keep the picture.
    Next<CDlgInsertImage>([&old](CDlgInsertImage& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Replace graphic from file"));
        EXPECT_EQ(d.m_strPath, old);
        EXPECT_EQ(d.m_strAltText, CString(u"old alt"));
        EXPECT_EQ(d.m_strTitleText, CString(u"old title"));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_GRAPHIC_BORDER));
        // Border style 1, set by AddPicture, appears as the bevelled button.
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_GRAPHIC_BORDER_BEVELLED));
        d.EndDialog(IDCANCEL);
    });
    view->Graphics().OnReplaceGraphicFromFile();
    Next<CDlgInsertImage>([](CDlgInsertImage& d) {
        d.SetDlgItemText(IDC_GRAPHIC_PATH, u"");
        // Typed to show that an empty path drops the other entries as well, not only the file.
        d.SetDlgItemText(IDC_GRAPHIC_ALT_TEXT, u"dropped");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnReplaceGraphicFromFile();
    EXPECT_EQ(picture->GetImageFile(), old);
    EXPECT_EQ(picture->GetAltText(), CString(u"old alt"));
    EXPECT_FALSE(screen->IsThumbDirty());

    // OK near the right edge: the new file, texts and border; 5 pixels inside the page.
    const CString wide = Png(files / "wide.png", 400, 200);
    Next<CDlgInsertImage>([&wide](CDlgInsertImage& d) {
        d.SetDlgItemText(IDC_GRAPHIC_PATH, wide);
        d.SetDlgItemText(IDC_GRAPHIC_ALT_TEXT, u"new alt");
        d.SetDlgItemText(IDC_GRAPHIC_TITLE_TEXT, u"new title");
        d.CheckDlgButton(IDC_GRAPHIC_BORDER, BST_UNCHECKED);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnReplaceGraphicFromFile();
    EXPECT_EQ(picture->GetImageFile(), wide);
    EXPECT_EQ(picture->GetAltText(), CString(u"new alt"));
    EXPECT_EQ(picture->GetTitleText(), CString(u"new title"));
    EXPECT_FALSE(picture->GetBorder());
    // The old middle is (950, 350), so 400 x 200 around it would span 750 to 1150 across. To end
    // at 1003 it moves left by 147, to 603; the height fits, so 250 to 450 stays centred.
    EXPECT_EQ(picture->GetRect(), CRect(603, 250, 1003, 450));
    EXPECT_TRUE(screen->IsThumbDirty());
    auto* window = picture->GetWnd();
    ASSERT_NE(window, nullptr);
    CRect placed;
    window->GetWindowRect(&placed);
    EXPECT_EQ(placed.Size(), CSize(400, 200));
}

// A layout's placeholder is no file of the author's: the dialog starts with no file, and its file
// dialog in the course's folder, later in the folder a picture was last chosen from; a picture
// of the author's opens the file dialog on itself.
TEST_F(GraphicDialogsTest, ReplacingAPlaceholderStartsInTheCoursesFolder) {
    CComponentImage* picture = AddPicture(CRect(100, 100, 300, 250));
    TempDir program;
    TempDir courseFolder;
    TempDir elsewhere;
    // Both files are 200 x 150, like the picture's rectangle, so size does not tell the
    // placeholder from the author's picture.
    const CString placeholder = Png(program / "tmp_medium.png", 200, 150);
    const CString chosen = Png(elsewhere / "quay.png", 200, 150);
    view->GetCourse()->SetPathName(CString::FromUtf8(courseFolder / "course.ksv"));
    struct Case {
        const char* what;
        CString file; // the picture's file before
        CString path; // the dialog's path at the start
        CString initialPath;
        CString folder; // where the file dialog opens
    };
    const CString course = CString::FromUtf8(courseFolder.path().string());
    const CString last = CString::FromUtf8(elsewhere.path().string());
    // The rows depend on their order. Nothing has been chosen when the first runs, so it expects
    // the course's folder; its own answer then makes "elsewhere" the last folder, which the third
    // row expects for the same placeholder.
    const Case cases[] = {
        {"a placeholder", placeholder, CString(), CString(), course},
        {"the author's picture", chosen, chosen, chosen, last},
        {"a placeholder after a choice", placeholder, CString(), CString(), last},
    };
    for (const Case& c : cases) {
        // Each round ends with the chosen picture, so the row's file is put back first.
        picture->SetImageFile(c.file);
        CString path;
        kv::ui::CommonDialogRequest asked;
        Next<CDlgInsertImage>([&](CDlgInsertImage& d) {
            path = d.m_strPath;
            // Queued from inside the outer handler because the file dialog opens only when Browse
            // is clicked, below.
            kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& r) {
                // The request is copied before the answer is written into it, so the copy shows
                // what the dialog asked with.
                asked = r;
                r.path = chosen;
                return true;
            });
            d.GetDlgItem(IDC_GRAPHIC_BROWSE)->SendMessage(BM_CLICK);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        view->Graphics().OnReplaceGraphicFromFile();
        EXPECT_EQ(path, c.path) << c.what;
        EXPECT_EQ(asked.initialPath, c.initialPath) << c.what;
        // Either kind of separator may come back, so both sides are brought to slashes before
        // comparing.
        EXPECT_EQ(kv::PathToSlashes(asked.initialFolder), kv::PathToSlashes(c.folder)) << c.what;
        EXPECT_EQ(picture->GetImageFile(), chosen) << c.what;
    }
    // Nothing is written beside the placeholder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.path()), {}), 1);
}

TEST_F(GraphicDialogsTest, ThePictureWindowsMenuRunsTheReplaceAndTextCommands) {
    CComponentImage* picture = AddPicture(CRect(300, 200, 500, 300));

    // Replace graphic from library: title and border stay, the keywords become the alt text.
    Next<CDlgUpdateGraphicFromLib>([](CDlgUpdateGraphicFromLib& d) {
        d.m_strFile = u"harbour.png";
        d.m_strKeywords = u"sea";
        d.EndDialog(IDOK);
    });
    RunMenuCommand(*picture, kv::editor::kReplaceFromLibraryCommand);
    EXPECT_EQ(picture->GetImageFile(), libraryPicture);
    EXPECT_EQ(picture->GetAltText(), CString(u"sea"));
    EXPECT_EQ(picture->GetTitleText(), CString(u"old title"));
    EXPECT_TRUE(picture->GetBorder());
    EXPECT_EQ(picture->GetBorderStyle(), 1);
    // The 100 x 50 library picture is placed around the old middle (400, 250), which gives 350 to
    // 450 across and 225 to 275 down.
    EXPECT_EQ(picture->GetRect(), CRect(350, 225, 450, 275));

    // Alt/Title text from the menu: both texts, the tooltip follows.
    Next<CDlgAltText>([](CDlgAltText& d) {
        // "sea" is what the replacement above left, so the steps of this test build on each other.
        EXPECT_EQ(d.m_strAltText, CString(u"sea"));
        EXPECT_EQ(d.m_strTitleText, CString(u"old title"));
        d.SetDlgItemText(IDC_GRAPHIC_ALT_TEXT, u"Boats at rest");
        d.SetDlgItemText(IDC_GRAPHIC_TITLE_TEXT, u"Harbour");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    RunMenuCommand(*picture, kv::editor::kReplaceAltTitleCommand);
    EXPECT_EQ(picture->GetAltText(), CString(u"Boats at rest"));
    EXPECT_EQ(picture->GetTitleText(), CString(u"Harbour"));

    // Replace graphic from file from the menu opens the same dialog on the picture.
    bool opened = false;
    Next<CDlgInsertImage>([&opened, this](CDlgInsertImage& d) {
        // True only when the dialog ran and started on the library picture, so the one flag covers
        // both.
        opened = d.m_strPath == libraryPicture;
        d.EndDialog(IDCANCEL);
    });
    RunMenuCommand(*picture, kv::editor::kReplaceFromFileCommand);
    EXPECT_TRUE(opened);
    EXPECT_EQ(picture->GetImageFile(), libraryPicture);
}

TEST_F(GraphicDialogsTest, TheViewsTextCommandsStoreOnOkOnlyAndMarkTheThumbnail) {
    CComponentImage* picture = AddPicture(CRect(300, 200, 500, 300));
    // Set after AddPicture has cleared the thumbnail mark; the check after the two cancelled
    // dialogs therefore also needs this setter not to mark the screen.
    picture->SetKeywords(u"old words");

    Next<CDlgKeywords>([](CDlgKeywords& d) {
        EXPECT_EQ(d.m_strKeyword, CString(u"old words"));
        d.SetDlgItemText(IDC_GRAPHIC_KEYWORD, u"dropped");
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnKeywords();
    Next<CDlgAltText>([](CDlgAltText& d) {
        d.SetDlgItemText(IDC_GRAPHIC_ALT_TEXT, u"dropped");
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnReplaceAltTitleText();
    EXPECT_EQ(picture->GetKeywords(), CString(u"old words"));
    EXPECT_EQ(picture->GetAltText(), CString(u"old alt"));
    EXPECT_FALSE(screen->IsThumbDirty());

    Next<CDlgKeywords>([](CDlgKeywords& d) {
        d.SetDlgItemText(IDC_GRAPHIC_KEYWORD, u"harbour");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnKeywords();
    EXPECT_EQ(picture->GetKeywords(), CString(u"harbour"));
    EXPECT_TRUE(screen->IsThumbDirty());

    // Cleared again, or the mark left by the keywords would hide a missing one from the text
    // command.
    screen->SetThumbDirty(FALSE);
    Next<CDlgAltText>([](CDlgAltText& d) {
        // Only the title is typed. The alternative text goes back as the dialog loaded it, so it
        // has to come out unchanged.
        d.SetDlgItemText(IDC_GRAPHIC_TITLE_TEXT, u"A title");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    view->Graphics().OnReplaceAltTitleText();
    EXPECT_EQ(picture->GetTitleText(), CString(u"A title"));
    EXPECT_EQ(picture->GetAltText(), CString(u"old alt"));
    EXPECT_TRUE(screen->IsThumbDirty());
}
} // namespace
} // namespace kvtest
