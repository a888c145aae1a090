// The graphic dialogs under scripted input: the speech bubble picker's highlight and choice, a
// library search over a fixture library and its Enter key, and the file dialog's preview.
#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "dialogs/graphics/DlgSpeechBubbleShape.h"

#include "dialogs/DialogArtwork.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/AppState.h"
#include "support/TempDir.h"

#include <functional>
#include <set>

namespace {
using GraphicDialogsTest = kvtest::ArtworkGuiTest;

// Steps are queued before DoModal because DoModal does not return until the dialog closes. The
// handler ignores the CDialog it is given and uses the captured dlg, so steps get the concrete
// type with its own members. Steps must end with something that closes the dialog; the code it
// closes with is returned here.
template <class Dialog> int RunGraphicDialog(Dialog& dlg, std::function<void(Dialog&)> steps) {
    kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
    return static_cast<int>(dlg.DoModal());
}
// Goes to the dialog itself, not to a child control, so x and y are in the dialog's client area.
// wParam is 0: no button or modifier key is reported as held, even for the button-up message.
void GraphicMouse(CDialog& d, UINT message, int x, int y) {
    d.SendMessage(message, 0, MAKELPARAM(x, y));
    kvtest::Pump();
}
// The id has to exist in the dialog, since the result of GetDlgItem is used directly. BM_CLICK
// makes the button notify its parent as a real press does.
void GraphicClick(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    kvtest::Pump();
}
} // namespace

// Three runs: a pick by mouse, the "none" button, and a cancel. The first opens on shape 3 and
// ends on shape 0, so both the highlight and the result have to move away from the starting value.
TEST_F(GraphicDialogsTest, TheBubbleUnderThePointerIsHighlightedAndAClickPicksIt) {
    CDlgSpeechBubbleShape dlg;
    dlg.m_nShape = 3;
    EXPECT_EQ(RunGraphicDialog<CDlgSpeechBubbleShape>(dlg,
                                                      [](CDlgSpeechBubbleShape& d) {
                                                          CString caption;
                                                          d.GetWindowText(caption);
                                                          EXPECT_EQ(caption,
                                                                    CString(u"Select speech bubble shape"));
                                                          EXPECT_EQ(d.GetShownBitmap(), 566u); // upper left
                                                          EXPECT_NE(d.m_wndPicker.GetBitmap(), nullptr);
                                                          GraphicMouse(d, WM_MOUSEMOVE, 130, 20);
                                                          EXPECT_EQ(d.GetShownBitmap(), 563u);
                                                          // This point belongs to no bubble, and the highlight
                                                          // is expected to stay on the last one (563) instead
                                                          // of going back to the opening 566.
                                                          GraphicMouse(d, WM_MOUSEMOVE, 106, 88); // the face
                                                          EXPECT_EQ(d.GetShownBitmap(), 563u);
                                                          // Two releases one pixel apart fix the right edge of
                                                          // the bubble. At x = 151 nothing is picked and the
                                                          // dialog must still be visible; at x = 150, on the
                                                          // same row, the bubble is picked and the dialog
                                                          // closes with IDOK.
                                                          GraphicMouse(d, WM_LBUTTONUP, 151, 30);
                                                          EXPECT_TRUE(d.IsWindowVisible());
                                                          GraphicMouse(d, WM_LBUTTONUP, 150, 30);
                                                      }),
              IDOK);
    EXPECT_EQ(dlg.m_nShape, 0);

    CDlgSpeechBubbleShape none;
    none.m_nShape = 6;
    EXPECT_EQ(RunGraphicDialog<CDlgSpeechBubbleShape>(none,
                                                      [](CDlgSpeechBubbleShape& d) {
                                                          // Shape 6 opens on bitmap 568. Shapes 0 and 3 show
                                                          // 563 and 566, so adding the shape number to 563
                                                          // does not work for every shape (it would give 569
                                                          // here).
                                                          EXPECT_EQ(d.GetShownBitmap(), 568u);
                                                          GraphicClick(d, IDC_BUBBLE_NONE);
                                                      }),
              IDOK);
    // "None" is a choice of its own, not a cancel: the dialog returns IDOK and the shape becomes
    // 8.
    EXPECT_EQ(none.m_nShape, 8);

    CDlgSpeechBubbleShape cancelled;
    cancelled.m_nShape = 5;
    EXPECT_EQ(RunGraphicDialog<CDlgSpeechBubbleShape>(cancelled,
                                                      [](CDlgSpeechBubbleShape& d) {
                                                          // Moving the pointer before cancelling checks that
                                                          // hovering alone never reaches m_nShape, which has
                                                          // to keep the 5 it was opened with.
                                                          GraphicMouse(d, WM_MOUSEMOVE, 20, 110);
                                                          GraphicClick(d, IDCANCEL);
                                                      }),
              IDCANCEL);
    EXPECT_EQ(cancelled.m_nShape, 5);
}

namespace {
// Builds a small picture library on disk and points the application-wide library root at it.
// Declare it before the dialog, as the tests do: the catalogue is expected to be loaded before
// DoModal, and the dialog is then destroyed before the root is cleared.
struct FixtureLibrary {
    FixtureLibrary() {
        // One sample picture serves for all the files. The tests tell results apart by file name,
        // so the contents may be identical.
        const std::string picture =
            kvtest::ReadBytes(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
        // Each picture lies in a folder named after its catalogue type, except the "Photo Object"
        // entry, whose file is under Photo_Objects/image_JPG. Change a type in the XML and the
        // folder here has to follow, or the picture counts as missing.
        const char* files[] = {"Stock Photo - color/car.png",
                               "Stock Photo - color/rose.png",
                               "Vector/wheel.png",
                               "Photo_Objects/image_JPG/chart.png",
                               "Stock Photo - b&w/grey.png",
                               "Stock Photo - color/apple.png"};
        for (const char* f : files) {
            dir.Write(std::string("Library/") + f, picture);
        }
        // Seven entries for six files: "Red bus" names missing.png, which is not written. The
        // wheel has the keyword "colour" and the chart "color", a pair that tests spelling, and
        // ampersands are escaped because this is XML.
        dir.Write("Library/images.xml", R"(<?xml version="1.0"?><images>
  <image><name>Red car</name><keywords>[red][car]</keywords><category>Transportation</category><type>Stock Photo - color</type><file>car.png</file></image>
  <image><name>Red rose</name><keywords>[red][rose]</keywords><category>Nature</category><type>Stock Photo - color</type><file>rose.png</file></image>
  <image><name>Colour wheel</name><keywords>[colour][wheel]</keywords><category>Signs &amp; Symbols</category><type>Vector</type><file>wheel.png</file></image>
  <image><name>Color chart</name><keywords>[color][chart]</keywords><category>Education</category><type>Photo Object</type><file>chart.png</file></image>
  <image><name>Grey rose</name><keywords>[grey][rose]</keywords><category>Nature</category><type>Stock Photo - b&amp;w</type><file>grey.png</file></image>
  <image><name>Red apple</name><keywords>[red][apple]</keywords><category>Food &amp; Beverages</category><type>Stock Photo - color</type><file>apple.png</file></image>
  <image><name>Red bus</name><keywords>[red][bus]</keywords><category>Transportation</category><type>Stock Photo - color</type><file>missing.png</file></image>
</images>)");
        kv::GetAppState().m_strLibraryRoot = CString((dir / "Library/").c_str());
    }
    // The body runs before the dir member is destroyed, so the root is emptied while the folder
    // still exists and later tests do not inherit its path.
    ~FixtureLibrary() { kv::GetAppState().m_strLibraryRoot.Empty(); }
    kvtest::TempDir dir;
};

// A set makes the comparison independent of row order. It also hides duplicates, which is why the
// search test checks the count label and the image list as well.
std::set<CString> GraphicResults(CDlgGraphicFromLibrary& d) {
    std::set<CString> files;
    for (int i = 0; i < d.m_results.GetItemCount(); ++i) {
        files.insert(d.m_results.GetItemText(i, 0));
    }
    return files;
}
CString GraphicText(CDialog& d, int id) {
    CString text;
    d.GetDlgItem(id)->GetWindowText(text);
    return text;
}
// Focus and msg.hwnd are set to the same control, so the dialog sees Enter coming from there
// whichever of the two it consults. The result tells whether the dialog consumed the key.
BOOL GraphicEnter(CDlgGraphicFromLibrary& d, int focusId) {
    d.GetDlgItem(focusId)->SetFocus();
    kvtest::Pump();
    MSG msg{};
    msg.hwnd = d.GetDlgItem(focusId)->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    // Called directly, in place of a message loop. A key that is not consumed goes no further,
    // because nothing here dispatches it to the control.
    const BOOL eaten = d.PreTranslateMessage(&msg);
    kvtest::Pump();
    return eaten;
}
} // namespace

TEST_F(GraphicDialogsTest, ALibrarySearchListsTheMatchesItFindsAndEnterSearchesOrChooses) {
    FixtureLibrary library;
    CDlgInsertGraphicFromLib dlg;
    ASSERT_TRUE(dlg.IsCatalogueLoaded());
    EXPECT_EQ(
        RunGraphicDialog<CDlgInsertGraphicFromLib>(
            dlg,
            [](CDlgInsertGraphicFromLib& d) {
                EXPECT_EQ(GraphicText(d, IDC_LIBRARY_COUNT), CString(u"0"));
                EXPECT_FALSE(d.GetDlgItem(IDC_LIBRARY_INSERT)->IsWindowEnabled());
                // The spaces and the capital are deliberate: the catalogue stores [red], so the
                // search has to trim the text and ignore case to match.
                d.GetDlgItem(IDC_LIBRARY_KEYWORD1)->SetWindowText(u" Red ");
                EXPECT_TRUE(GraphicEnter(d, IDC_LIBRARY_KEYWORD1));
                // The picture whose file is missing is left out and not counted.
                EXPECT_EQ(GraphicResults(d), (std::set<CString>{u"car.png", u"rose.png", u"apple.png"}));
                EXPECT_EQ(GraphicText(d, IDC_LIBRARY_COUNT), CString(u"3"));
                // One thumbnail for each listed row; the entry without a file must not leave an
                // image behind.
                EXPECT_EQ(d.m_imageList.GetImageCount(), 3);
                // Colour photos only: the clip-art wheel needs its type ticked.
                d.GetDlgItem(IDC_LIBRARY_KEYWORD1)->SetWindowText(u"colour");
                GraphicClick(d, IDC_LIBRARY_SEARCH);
                // The chart's keyword is "color", yet a search for "colour" finds it: both
                // spellings count as the same word.
                EXPECT_EQ(GraphicResults(d), (std::set<CString>{u"chart.png"}));
                // The test searches again after ticking the type, and only then expects the wheel
                // to join the chart.
                GraphicClick(d, IDC_LIBRARY_CLIP_ART);
                GraphicClick(d, IDC_LIBRARY_SEARCH);
                EXPECT_EQ(GraphicResults(d), (std::set<CString>{u"wheel.png", u"chart.png"}));
                // Enter in the result list without a selection does nothing.
                EXPECT_TRUE(GraphicEnter(d, IDC_LIBRARY_RESULTS));
                EXPECT_TRUE(d.IsWindowVisible());
                // Row 0 is the wheel, as the m_strFile check after the run shows. With a row
                // selected, the same Enter that did nothing before now closes the dialog with
                // IDOK.
                d.m_results.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                EXPECT_TRUE(GraphicEnter(d, IDC_LIBRARY_RESULTS));
            }),
        IDOK);
    EXPECT_EQ(dlg.m_strFile, CString(u"wheel.png"));
    EXPECT_EQ(dlg.m_strKeywords, CString(u"colour"));
    // Size and border style are not touched in the steps, so these are the values a dialog starts
    // with.
    EXPECT_EQ(dlg.m_nSize, 1);
    EXPECT_EQ(dlg.m_nBorderStyle, 0);
}

TEST_F(GraphicDialogsTest, TheReplaceDialogKeepsItsKeywordsSeparatorsAndListsCategoriesInOrder) {
    FixtureLibrary library;
    CDlgUpdateGraphicFromLib dlg;
    EXPECT_EQ(RunGraphicDialog<CDlgUpdateGraphicFromLib>(
                  dlg,
                  [](CDlgUpdateGraphicFromLib& d) {
                      CString first;
                      // The fixture uses only five categories and "Abstracts & Backgrounds" is not
                      // among them, so the 21 entries cannot be collected from the catalogue.
                      d.m_category.GetLBText(0, first);
                      EXPECT_EQ(first, CString(u"Abstracts & Backgrounds"));
                      EXPECT_EQ(d.m_category.GetCount(), 21);
                      // Both keywords must match. "Rose" alone would also find rose.png, but only
                      // grey.png carries [rose] and [grey]. No type box is touched, so
                      // black-and-white photos are searched from the start.
                      d.GetDlgItem(IDC_LIBRARY_KEYWORD1)->SetWindowText(u"Rose");
                      d.GetDlgItem(IDC_LIBRARY_KEYWORD2)->SetWindowText(u"grey");
                      GraphicClick(d, IDC_LIBRARY_SEARCH);
                      EXPECT_EQ(GraphicResults(d), (std::set<CString>{u"grey.png"}));
                      d.m_results.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                      // Selecting the row from code is not a mouse click, so the NM_CLICK
                      // notification is built and sent by hand before the Update button is
                      // checked.
                      NMHDR click{d.m_results.m_hWnd, static_cast<UINT_PTR>(IDC_LIBRARY_RESULTS),
                                  static_cast<UINT>(NM_CLICK)};
                      d.SendMessage(WM_NOTIFY, IDC_LIBRARY_RESULTS, reinterpret_cast<LPARAM>(&click));
                      EXPECT_TRUE(d.GetDlgItem(IDC_LIBRARY_UPDATE)->IsWindowEnabled());
                      GraphicClick(d, IDC_LIBRARY_UPDATE);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_strFile, CString(u"grey.png"));
    // The keywords come back in lower case, joined by a comma in the order of the two boxes.
    EXPECT_EQ(dlg.m_strKeywords, CString(u"rose,grey"));
}

TEST_F(GraphicDialogsTest, TheFilePreviewIsSquareAndAPathThatDoesNotLoadIsKept) {
    kvtest::TempDir dir;
    CDlgInsertImage shown;
    shown.m_strPath = CString(KV_TEST_SOURCE_DIR "/platform/image/fixtures/sample.png");
    shown.m_bBorder = FALSE;
    // Style 1 is set while the border is off, to see whether a style that cannot be edited
    // survives OK.
    shown.m_nBorderStyle = 1;
    EXPECT_EQ(RunGraphicDialog<CDlgInsertImage>(
                  shown,
                  [](CDlgInsertImage& d) {
                      CRect r;
                      d.m_preview.GetWindowRect(&r);
                      EXPECT_EQ(r.Width(), r.Height());
                      EXPECT_GT(r.Width(), 0);
                      EXPECT_NE(d.m_preview.GetImage(), nullptr);
                      EXPECT_FALSE(d.GetDlgItem(IDC_GRAPHIC_BORDER_BLACK)->IsWindowEnabled());
                      // m_nSize was never set, so Medium is the opening choice. Picking Large
                      // below comes back as 2.
                      EXPECT_TRUE(d.IsDlgButtonChecked(IDC_GRAPHIC_SIZE_MEDIUM));
                      GraphicClick(d, IDC_GRAPHIC_SIZE_LARGE);
                      GraphicClick(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(shown.m_nSize, 2);
    // The disabled style radios still decide the style.
    EXPECT_EQ(shown.m_nBorderStyle, 1);

    CDlgInsertImage broken;
    broken.m_strCaption = u"Replace graphic from file";
    // The name promises a PNG but the content is plain text, so loading fails. The dialog must
    // still open, show the path and accept OK.
    broken.m_strPath = CString(dir.Write("not-a-picture.png", "text"));
    EXPECT_EQ(RunGraphicDialog<CDlgInsertImage>(broken,
                                                [](CDlgInsertImage& d) {
                                                    EXPECT_EQ(d.m_preview.GetImage(), nullptr);
                                                    // The name has 17 characters and both sides are cut
                                                    // to their last 16, so the temporary folder in front
                                                    // of it stays out of the comparison.
                                                    EXPECT_EQ(GraphicText(d, IDC_GRAPHIC_PATH).Right(16),
                                                              CString(u"not-a-picture.png").Right(16));
                                                    CString caption;
                                                    d.GetWindowText(caption);
                                                    EXPECT_EQ(caption, CString(u"Replace graphic from file"));
                                                    GraphicClick(d, IDOK);
                                                }),
              IDOK);
    EXPECT_NE(broken.m_strPath.Find(u"not-a-picture.png"), -1);
}
