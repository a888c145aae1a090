// The text box, shape, button and link windows on the canvas: selection and editing of a text
// box, the element-properties dialog and message 0x13AA, the shapes' painting, the button's
// preview and the link's text replacement.
#include "editor/windows/WindowFixture.h"

#include "dialogs/elements/DlgElementProperties.h"
#include "dialogs/links/DlgUpdateLinkText.h"
#include "document/MetaMPage.h"
#include "editor/windows/CaptionWindows.h"
#include "editor/windows/ShapeWindows.h"
#include "editor/windows/WndTextbox.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowPos.h"
#include "platform/ui/window/WindowStyles.h"

namespace kvtest {
namespace {
using kv::ui::SimulateChars;
using kv::ui::SimulateMouse;

// A bitmap can be read only while it is selected into a device context, and into one at a time, so
// the caller must not have it selected elsewhere. The old bitmap goes back in before dc is
// destroyed.
COLORREF PixelAt(CBitmap& bitmap, CPoint p) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF c = dc.GetPixel(p.x, p.y);
    dc.SelectObject(old);
    return c;
}

// A window's thumbnail drawing on white.
template <class Window> void DrawPreviewInto(Window& window, CBitmap& bitmap, CSize size) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CBitmap* old = dc.SelectObject(&bitmap);
    // Gives each pixel the window leaves alone a known colour, so a test can tell painted from
    // unpainted places.
    dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    window.DrawPreview(&dc, CRect(CPoint(0, 0), size));
    // The bitmap must be released here, as PixelAt selects it into a device context of its own
    // afterwards.
    dc.SelectObject(old);
}

class TextboxTest : public EditWindowTest {
protected:
    // Gives a box of 200 x 100 at (500, 100) with the text Hello and a margin of 8 on each side.
    // The drag test depends on that margin, and the position tests on the size.
    CComponentTextbox* AddTextbox() {
        auto* box = AddOnScreen<CComponentTextbox>(CRect(500, 100, 700, 200));
        for (int& m : box->Frame().margin) {
            m = 8;
        }
        // Selects the whole text, so that ReplaceSel replaces whatever is there instead of
        // inserting into it.
        box->GetEdit().SetSel(0, -1);
        box->GetEdit().ReplaceSel(u"Hello");
        box->UpdateData(FALSE);
        ShowScreen(screen);
        return box;
    }
    // SendMessage returns only after the click has been handled, so its effect can be read on the
    // next line. The id must belong to a control of the dialog, as the result of GetDlgItem is
    // used unchecked.
    static void Press(CDialog& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void Type(CDialog& d, int id, int value) { d.SetDlgItemInt(id, static_cast<UINT>(value)); }
};

// The steps build on each other: the first click selects the box and enables its text, and only
// then can the second one reach the text and give it the focus for typing.
TEST_F(TextboxTest, AClickSelectsASecondPlacesTheCaretTypingEditsAndTheMarginDragsIt) {
    CComponentTextbox* box = AddTextbox();
    auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetRichEdit(), nullptr);
    EXPECT_FALSE(window->GetRichEdit()->IsWindowEnabled()) << "the text waits for the box to be selected";

    kv::ui::SimulateClick(Canvas(), CPoint(600, 150));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    EXPECT_TRUE(window->GetRichEdit()->IsWindowEnabled());

    kv::ui::SimulateClick(Canvas(), CPoint(600, 150));
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), window->GetRichEdit()) << "the second click places the caret";
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    SimulateChars(Canvas(), "xy");
    Pump();
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Helloxy")) << "typed at the caret, after the text";

    ScriptedDrags drags;
    // The drag has to be scripted before the button goes down, since the press is what starts it;
    // Played then proves that it was really used.
    drags.Add({CPoint(534, 124), CPoint(554, 144)});
    // x 504 is 4 pixels inside the left edge and so within the margin of 8, where a press moves
    // the box instead of placing the caret. From (504, 124) to (554, 144) is 50 across and 20
    // down, which takes the corner from (500, 100) to (550, 120).
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(504, 124)); // in the left margin
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(554, 144));
    Pump();
    EXPECT_EQ(drags.Played(), 1);
    EXPECT_EQ(box->GetRect().Size(), CSize(200, 100));
    EXPECT_EQ(box->GetRect().TopLeft(), CPoint(550, 120));
}

TEST_F(TextboxTest, PreviewMovesTheBoxOkAppliesAndCancelPutsItBack) {
    CComponentTextbox* box = AddTextbox();
    auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    CRect previewed;
    // Queued before OnProperties, which returns only once the dialog has closed; the handler works
    // the dialog while it is open. It captures by reference, so previewed can be checked
    // afterwards.
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Type(d, IDC_ELEMENT_LEFT, 40);
        Type(d, IDC_ELEMENT_TOP, 30);
        Press(d, IDC_ELEMENT_PREVIEW);
        // Taken while the dialog is still open. Only left and top have been changed so far, so the
        // box keeps its 200 x 100 and ends at (240, 130).
        previewed = box->GetRect();
        // Width and height are changed after the preview and not previewed again, so OK has to
        // apply the fields itself.
        Type(d, IDC_ELEMENT_WIDTH, 1);
        Type(d, IDC_ELEMENT_HEIGHT, 1);
        Press(d, IDOK);
    });
    window->OnProperties();
    EXPECT_EQ(previewed, CRect(40, 30, 240, 130)) << "Preview sends 0x13AA, which moves the box";
    EXPECT_EQ(box->GetRect(), CRect(40, 30, 41, 31)) << "1 x 1 gives a 1 x 1 object";
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);

    kv::ui::QueueDialogHandler([&](CDialog& d) {
        // The box is now 1 wide and the page ends at 1008, so the furthest left edge that keeps it
        // inside is 1007.
        Type(d, IDC_ELEMENT_LEFT, 2000); // kept in the page: 1007, width 1
        Press(d, IDC_ELEMENT_PREVIEW);
        previewed = box->GetRect();
        Press(d, IDCANCEL);
    });
    window->OnProperties();
    EXPECT_EQ(previewed, CRect(1007, 30, 1008, 31));
    // Cancel returns to the place the box had when this dialog was opened, which is the result of
    // the earlier OK and not the place it was created at.
    EXPECT_EQ(box->GetRect(), CRect(40, 30, 41, 31)) << "Cancel puts it back";
}

TEST_F(TextboxTest, TheMoveMessageResizesAndTheTooltipNamesTheFades) {
    CComponentTextbox* box = AddTextbox();
    auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    WINDOWPOS pos;
    pos.x = 10;
    pos.y = 20;
    pos.cx = 1;
    pos.cy = 1;
    // Neither SWP_NOMOVE nor SWP_NOSIZE is set, so both the position and the size count.
    pos.flags = SWP_NOZORDER;
    // Passes the address of a local variable, which is fine with SendMessage because it returns
    // after the handling; a posted message could arrive when pos is gone.
    window->SendMessage(WM_MOVE_RESIZE_ELEMENT, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(box->GetRect(), CRect(10, 20, 11, 21));
    CRect placed;
    window->GetWindowRect(&placed);
    // The window itself has to shrink as well as the object, so no minimum size may come in
    // between.
    EXPECT_EQ(placed.Size(), CSize(1, 1));

    box->Effects().records[0].kind = 6;
    // Record 1 is left out, and the tooltip shows no gap for it: records 0, 2 and 3 give their
    // names in order, 6 as Fade in and 7 as Fade out, joined by a slash.
    box->Effects().records[2].kind = 7;
    box->Effects().records[3].kind = 6;
    box->UpdateData(FALSE);
    EXPECT_EQ(window->GetTooltipText(), CString(u"Fade in/Fade out/Fade in"));
}

TEST_F(TextboxTest, TheThumbnailSketchesTheTextAndPaintsTheBackground) {
    CComponentTextbox* box = AddTextbox();
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"abcdef");
    box->Frame().backgroundOn = TRUE;
    box->Frame().backColour = RGB(0, 120, 255);
    box->UpdateData(FALSE);
    auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    CBitmap bitmap;
    DrawPreviewInto(*window, bitmap, CSize(200, 100));
    // The point is 10 pixels from the right and bottom edges, away from the short text at the top,
    // so it shows the background and not a letter.
    EXPECT_EQ(PixelAt(bitmap, CPoint(190, 90)), RGB(0, 120, 255)) << "the background fills the box";
    Screenshot(window, "textbox-window");
}

// Shapes, the button and the link.

TEST_F(EditWindowTest, ShapesPaintTheirOutlineOrTheFillColourAndWidthZeroIsOnePixel) {
    auto* plain = AddOnScreen<CComponentRectangle>(CRect(500, 100, 600, 200));
    auto* filled = AddOnScreen<CComponentEllipse>(CRect(650, 100, 750, 200));
    filled->SetFilled(TRUE);
    filled->SetFillColour(RGB(0, 160, 0));
    // With the outline off, the border of 6 pixels is still painted, but in the fill colour.
    filled->SetOutlined(FALSE);
    filled->SetLineWidth(6);
    auto* thin = AddOnScreen<CComponentRectangle>(CRect(800, 100, 900, 200));
    thin->SetLineWidth(0);
    ShowScreen(screen);
    auto* plainWindow = dynamic_cast<CWndShape*>(plain->GetWnd());
    ASSERT_NE(plainWindow, nullptr);
    EXPECT_EQ(plainWindow->GetShapeStyle(), kv::ShapeStyle{}) << "a new shape: unfilled, black, one pixel";

    CBitmap canvas;
    RenderCanvas(canvas);
    const CPoint scroll = Canvas()->GetScrollPosition();
    // The shapes are placed in page coordinates, while the rendered bitmap starts at the scrolled
    // position, so the scroll offset has to be taken off.
    auto at = [&](int x, int y) { return PixelAt(canvas, CPoint(x - scroll.x, y - scroll.y)); };
    EXPECT_EQ(at(500, 150), RGB(0, 0, 0)) << "black outline";
    EXPECT_EQ(at(550, 150), kPageBackground) << "hollow inside";
    // The ellipse spans x 650 to 750 and touches its top edge at x 700, so (700, 101) lies just
    // inside the border there.
    EXPECT_EQ(at(700, 101), RGB(0, 160, 0)) << "outline off: the border in the fill colour";
    EXPECT_EQ(at(700, 150), RGB(0, 160, 0));
    EXPECT_EQ(at(800, 150), RGB(0, 0, 0)) << "width 0 draws one pixel";
    // The left edge is at 800, so background at 801 proves the line is no wider than one pixel.
    EXPECT_EQ(at(801, 150), kPageBackground);
    Screenshot(Canvas(), "shape-windows");
}

TEST_F(EditWindowTest, TheButtonsThumbnailShowsItsCaptionWithoutTheFrame) {
    auto* button = AddOnScreen<CComponentButton>(CRect(500, 100, 620, 140));
    button->SetFont(u"Arial", 14);
    button->SetCaption(u"Print");
    auto* window = dynamic_cast<CWndButton*>(button->GetWnd());
    ASSERT_NE(window, nullptr);
    CBitmap bitmap;
    DrawPreviewInto(*window, bitmap, CSize(120, 40));
    bool inked = false;
    // Where the letters fall depends on the font, so the middle of the thumbnail is searched for a
    // single dark pixel and the loops stop at the first one. A red value below 100 is far from the
    // white ground at 255.
    for (int x = 30; x < 90 && !inked; ++x) {
        for (int y = 8; y < 32 && !inked; ++y) {
            inked = GetRValue(PixelAt(bitmap, CPoint(x, y))) < 100;
        }
    }
    EXPECT_TRUE(inked) << "the caption";
    // A frame would run along the whole top row, so each pixel there must still be white.
    for (int x = 0; x < 120; ++x) {
        EXPECT_EQ(PixelAt(bitmap, CPoint(x, 0)), RGB(255, 255, 255)) << "no frame at " << x;
    }
}

TEST_F(EditWindowTest, ReplacingALinksTextKeepsTheScrollAndFitsTheLink) {
    // Makes the view smaller than the page, so that there is something to scroll.
    view->MoveWindow(0, 0, 700, 450, TRUE);
    Pump();
    auto* link = AddOnScreen<CComponentLink>(CRect(600, 400, 700, 420));
    link->SetFont(u"Arial", 12);
    link->SetText(u"Go");
    ShowScreen(screen);
    Canvas()->ScrollToPosition(CPoint(300, 200));
    // Read back instead of assumed, as both the click and the final check need the position
    // actually reached.
    const CPoint scroll = Canvas()->GetScrollPosition();
    // Measured with the short text already set, so that the later comparison shows the effect of
    // the longer one.
    const int widthBefore = link->GetRect().Width();
    // Must be queued before the right click below, because choosing the menu command opens the
    // dialog at once.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.SetDlgItemText(IDC_LINK_TEXT_EDIT, u"Go to the next chapter");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    {
        MenuAnswers answers(32892);
        // The click is given relative to the canvas window: at a scroll of (300, 200) the page
        // point (610, 405) is at (310, 205).
        RightClick(CPoint(610 - scroll.x, 405 - scroll.y));
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0][0], "&Replace Link Text...");
    }
    EXPECT_EQ(link->GetText(), CString(u"Go to the next chapter"));
    EXPECT_GT(link->GetRect().Width(), widthBefore);
    EXPECT_EQ(Canvas()->GetScrollPosition(), scroll);
    EXPECT_NE(Canvas()->GetSelectedComponent(), link) << "the link is not selected by the command";
    EXPECT_TRUE(screen->IsThumbDirty());
}
} // namespace
} // namespace kvtest
