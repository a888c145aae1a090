// The Edit view's commands on the selected picture (flip card, Ken Burns) and on tables: what
// each dialog is given, and what the picture or screen keeps after OK, Clear and Cancel.
#include "editor/windows/WindowFixture.h"

#include "dialogs/flipcard/DlgFlipcard.h"
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"
#include "dialogs/textbox/DlgInsertTableTX.h"
#include "document/MetaMPage.h"
#include "editor/view/PictureCommands.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/AppState.h"
#include "support/TempDir.h"

#include <cairo.h>

#include <filesystem>

namespace kvtest {
namespace {
// SendMessage returns only after the click has been handled, and Pump then runs whatever that
// handler posted. The control must exist in the dialog, as the result of GetDlgItem is used
// directly.
void Press(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    Pump();
}

class PictureCommandsTest : public EditWindowTest {
protected:
    // Starts as a flip card with known values, so that a change or its absence can be seen: string
    // 2 holds the alignment and string 6 the text. The picture is selected last because the
    // commands work on the view's selection.
    CComponentImage* AddPicture() {
        auto* picture = AddOnScreen<CComponentImage>(CRect(200, 150, 500, 350));
        picture->SetFlipCard(TRUE);
        picture->SetFlipcardString2(u"right");
        picture->SetFlipcardString6(u"Old text");
        screen->ShowComponents();
        view->SelectComponent(picture);
        return picture;
    }
    // Must be called before the command, which does not return until its modal dialog has closed.
    // The steps are copied into the handler because it runs after this function has ended. The
    // cast is unchecked, so Dialog has to be the class that the command really opens.
    template <class Dialog> void Next(std::function<void(Dialog&)> steps) {
        kv::ui::QueueDialogHandler([steps](CDialog& d) { steps(static_cast<Dialog&>(d)); });
    }
};

TEST_F(PictureCommandsTest, TheFlipCardIsTakenBackOnOkAndClearButNeverOnCancel) {
    CComponentImage* picture = AddPicture();

    // Cancel after changing the alignment keeps the old one.
    Next<CDlgFlipcard>([](CDlgFlipcard& d) {
        d.m_align.SetCurSel(d.m_align.FindStringExact(-1, u"center"));
        // Selecting an entry from code sends no notification, so the test sends the one a user's
        // choice would cause; the dialog's handler then updates m_strAlign.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FLIP_ALIGN, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(d.m_align.m_hWnd));
        EXPECT_EQ(d.m_strAlign, CString(u"center"));
        Press(d, IDCANCEL);
    });
    // Opens the dialog, runs the queued steps inside it and returns once it is closed, so the
    // picture can be checked right after.
    view->Graphics().OnFlipcard();
    EXPECT_EQ(picture->GetFlipcardString2(), CString(u"right"));
    EXPECT_TRUE(picture->GetFlipCard());

    // Clear answered No, then Cancel: nothing changes.
    kv::MessageBoxRecorder boxes;
    // The answer is queued ahead because the question appears while the Clear button is still
    // being handled.
    boxes.Answer(IDNO);
    Next<CDlgFlipcard>([](CDlgFlipcard& d) {
        Press(d, IDC_FLIP_CLEAR);
        // After No the dialog is still open and has to be closed by its own button.
        Press(d, IDCANCEL);
    });
    view->Graphics().OnFlipcard();
    EXPECT_TRUE(picture->GetFlipCard());
    EXPECT_EQ(picture->GetFlipcardString6(), CString(u"Old text"));

    // OK with an empty text: no longer a flip card; the choices made are kept.
    Next<CDlgFlipcard>([](CDlgFlipcard& d) {
        // Also shows that the refused Clear left the text as the dialog finds it next time.
        EXPECT_EQ(d.m_strText, CString(u"Old text"));
        d.m_valign.SetCurSel(d.m_valign.FindStringExact(-1, u"top"));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FLIP_VALIGN, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(d.m_valign.m_hWnd));
        // The empty text is what ends the flip card, although OK is pressed and the vertical
        // alignment chosen above is stored.
        d.SetDlgItemText(IDC_FLIP_TEXT, u"");
        Press(d, IDOK);
    });
    view->Graphics().OnFlipcard();
    EXPECT_FALSE(picture->GetFlipCard());
    EXPECT_EQ(picture->GetFlipcardString3(), CString(u"top"));
    EXPECT_TRUE(picture->GetFlipcardString6().IsEmpty());

    // Clear answered Yes is stored: empty text, no flip card.
    picture->SetFlipCard(TRUE);
    picture->SetFlipcardString6(u"Again");
    boxes.Answer(IDYES);
    // No OK follows: Clear and the Yes to its question must be enough for the picture to change.
    Next<CDlgFlipcard>([](CDlgFlipcard& d) { Press(d, IDC_FLIP_CLEAR); });
    view->Graphics().OnFlipcard();
    EXPECT_FALSE(picture->GetFlipCard());
    EXPECT_TRUE(picture->GetFlipcardString6().IsEmpty());
}

TEST_F(PictureCommandsTest, TheKenBurnsDialogGetsThePicturesRectangle) {
    CComponentImage* picture = AddPicture();
    picture->SetTitleText(u"Title");
    // Filled in from inside the dialog and checked after the command; the capture by reference
    // holds because the dialog runs while this test function is still active.
    CRect given;
    Next<CDlgKenBurnsEffect>([&given](CDlgKenBurnsEffect& d) {
        given = d.m_rcObject;
        d.m_strTitleText = u"New title";
        // Ends the dialog without a click on its OK button, so the title assigned to the member
        // just above is what the command reads back.
        d.EndDialog(IDOK);
    });
    view->Graphics().OnKenBurnsEffect();
    EXPECT_EQ(given, CRect(200, 150, 500, 350));
    EXPECT_EQ(picture->GetTitleText(), CString(u"New title"));
    // The picture has four Ken Burns entries to check, 0 to 3, and none may be marked random after
    // OK.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picture->GetKenBurns(i).Random, 0);
    }
    // Cancel changes nothing; without a selected picture no dialog opens.
    Next<CDlgKenBurnsEffect>([](CDlgKenBurnsEffect& d) {
        d.m_strTitleText = u"Dropped";
        d.EndDialog(IDCANCEL);
    });
    view->Graphics().OnKenBurnsEffect();
    EXPECT_EQ(picture->GetTitleText(), CString(u"New title"));
    view->SelectComponent(nullptr);
    // No steps are queued for these two calls, so a dialog that opened would raise the count. It
    // is compared with its earlier value because it need not start at zero.
    const int before = kv::ui::UnansweredDialogCount();
    view->Graphics().OnKenBurnsEffect();
    view->Graphics().OnFlipcard();
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), before);
}

// The rectangles are worked out from the old centre, the limit of 400 x 266 for size 1, and the
// page's right edge. Title and border belong to the object, not to the file, and must outlive the
// change.
TEST_F(PictureCommandsTest, AReplacedPictureFitsTheDefaultBoxAroundItsOldCentreInsideThePage) {
    TempDir files;
    auto png = [&files](const char* name, int w, int h) {
        const std::string path = files / name;
        // Nothing is painted, as only the width and height of the file matter here.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        return CString::FromUtf8(path);
    };
    auto* picture = AddOnScreen<CComponentImage>(CRect(300, 200, 700, 466));
    picture->SetImageFile(png("small.png", 400, 266));
    picture->SetTitleText(u"Kept");
    picture->SetBorder(TRUE);
    screen->ShowComponents();
    view->SelectComponent(picture);
    // Setting up the picture may already have marked the thumbnail, so the flag is cleared to make
    // the later check speak for the replacement alone.
    screen->SetThumbDirty(FALSE);
    // Twice the size, medium: at most 400 x 266 around the old centre (500, 333).
    ASSERT_TRUE(kv::editor::ReplacePictureFile(*picture, png("big.png", 800, 532), 1));
    EXPECT_EQ(picture->GetRect(), CRect(300, 200, 700, 466));
    EXPECT_TRUE(screen->IsThumbDirty());
    EXPECT_EQ(picture->GetTitleText(), CString(u"Kept"));
    EXPECT_TRUE(picture->GetBorder());
    // The picture may have no window, and then only its stored rectangle is checked.
    if (CWnd* window = picture->GetWnd()) {
        CRect placed;
        window->GetWindowRect(&placed);
        EXPECT_EQ(placed.Size(), CSize(400, 266)) << "the window follows the picture";
    }
    // Near the right edge it ends 5 pixels inside the page.
    picture->SetPosition(CRect(900, 300, 1000, 400), TRUE);
    kv::editor::ReplacePictureFile(*picture, png("wide.png", 400, 200), 1);
    // The old centre is (950, 350) and 400 x 200 fits without scaling, which would give 750 to
    // 1150 across. The picture is moved left to end at 1003, so it starts at 603; vertically it
    // stays centred, 250 to 450.
    EXPECT_EQ(picture->GetRect(), CRect(603, 250, 1003, 450));
    // An empty path keeps the picture.
    const CString file = picture->GetImageFile();
    // The file name is compared as well, so a refusal that had already changed the picture would
    // be noticed.
    EXPECT_FALSE(kv::editor::ReplacePictureFile(*picture, CString(), 1));
    EXPECT_EQ(picture->GetImageFile(), file);
}

TEST_F(PictureCommandsTest, ReplacingFromTheLibraryKeepsTitleAndBorderAndTakesTheKeywordsAsAltText) {
    TempDir library;
    const std::string stock = library / "Stock Photo - color/harbour.png";
    // The folder has to exist before the picture is written, since cairo does not create it.
    std::filesystem::create_directories(library.path() / "Stock Photo - color");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 50);
    cairo_surface_write_to_png(s, stock.c_str());
    cairo_surface_destroy(s);
    // A reference into the application's state, so the assignment below changes the root for the
    // whole process. The old value is copied first and put back at the end; the checks in between
    // are EXPECTs, which do not leave the test on failure, so that last line is reached.
    CString& root = kv::GetAppState().m_strLibraryRoot;
    const CString previousRoot = root;
    root = CString::FromUtf8(library.path().string() + "/");

    auto* picture = AddOnScreen<CComponentImage>(CRect(300, 200, 500, 300));
    picture->SetAltText(u"old alt");
    picture->SetTitleText(u"Title stays");
    picture->SetBorder(TRUE);
    picture->SetBorderStyle(1);
    screen->ShowComponents();
    // Tried first, while the old alternative text is still there to show that nothing was taken
    // over.
    EXPECT_FALSE(kv::editor::ReplacePictureFromLibrary(*picture, u"missing.png", u"sea, boats", 1));
    EXPECT_EQ(picture->GetAltText(), CString(u"old alt")) << "a name the library lacks changes nothing";
    EXPECT_TRUE(kv::editor::ReplacePictureFromLibrary(*picture, u"harbour.png", u"sea, boats", 1));
    // Only the bare file name was passed, so the lookup has to find it in the subfolder under the
    // root.
    EXPECT_EQ(picture->GetImageFile(), CString::FromUtf8(stock));
    EXPECT_EQ(picture->GetAltText(), CString(u"sea, boats"));
    EXPECT_EQ(picture->GetTitleText(), CString(u"Title stays"));
    EXPECT_TRUE(picture->GetBorder());
    EXPECT_EQ(picture->GetBorderStyle(), 1);
    // The old centre is (400, 250). The file is only 100 x 50 and is not enlarged to the box, so
    // it covers 350 to 450 and 225 to 275.
    EXPECT_EQ(picture->GetRect(), CRect(350, 225, 450, 275));
    root = previousRoot;
}

TEST_F(PictureCommandsTest, AddToScreenMakesATextBoxWithATableOrATableObject) {
    // This setting decides what the same command creates: a text box holding a table when off, a
    // table object when on.
    Course().KeepClassicTextboxes = FALSE;
    Next<CDlgInsertTableTX>([](CDlgInsertTableTX& d) {
        d.SetDlgItemInt(IDC_TABLE_TX_ROWS, 2);
        d.SetDlgItemInt(IDC_TABLE_TX_COLUMNS, 2);
        Press(d, IDOK);
    });
    const int before = static_cast<int>(screen->Components.GetCount());
    view->TablesAndLinks().OnTableAddToScreen();
    ASSERT_EQ(static_cast<int>(screen->Components.GetCount()), before + 1);
    // The new object is expected at the end of the list; the cast gives null if it is of another
    // class.
    auto* box = dynamic_cast<CComponentTextbox2*>(screen->Components.GetTail());
    ASSERT_NE(box, nullptr) << "a text box, not a table object";
    int table = 0;
    // The table's number is not known, so the first text positions are tried until one lies in a
    // table; zero or less means none there.
    for (long pos = 0; pos < 8 && table <= 0; ++pos) {
        table = box->GetControl().TableAtPosition(pos);
    }
    EXPECT_GT(table, 0);
    // Writing to a cell serves as a probe of the size. Rows and columns count from 1, so (2, 2) is
    // the last cell, and (3, 1) and (1, 3) must be refused.
    EXPECT_TRUE(box->GetControl().SetCellText(table, 2, 2, u"x")) << "two rows of two cells";
    EXPECT_FALSE(box->GetControl().SetCellText(table, 3, 1, u"x"));
    EXPECT_FALSE(box->GetControl().SetCellText(table, 1, 3, u"x"));

    Course().KeepClassicTextboxes = TRUE;
    // Nothing is typed in, so the two rows and columns expected below are those the dialog came up
    // with. The steps need only a plain CDialog, so no cast to a dialog class is made.
    kv::ui::QueueDialogHandler([](CDialog& d) { Press(d, IDOK); });
    view->TablesAndLinks().OnTableAddToScreen();
    ASSERT_EQ(static_cast<int>(screen->Components.GetCount()), before + 2);
    auto* object = dynamic_cast<CComponentTable*>(screen->Components.GetTail());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRows(), 2);
    EXPECT_EQ(object->GetColumns(), 2);
}
} // namespace
} // namespace kvtest
