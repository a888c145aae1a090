// Painting through the drawing layer: WM_PAINT with a paint device context, background erasing,
// control colours answered by the parent (WM_CTLCOLOR), owner-drawn buttons, scrolled views.
#include "platform/ui/window/Paint.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

namespace {
// Draws small windows and reads single pixels back to see whether the right handler supplied the
// colour. Handlers in the test classes fill areas with plain colours, and counters or stored
// values beside them show that they really ran. Colours come from the window itself, from its
// parent through a returned brush, or from a button's own drawing. The last test checks scroll
// positions and the origin they give the drawing. Windows hang below a top-level window, and
// destroying that one ends the test.
class Painted : public CWnd {
public:
    int paints = 0;
    COLORREF erase = RGB(0, 0, 255);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, erase);
        // TRUE reports the background as erased, so no default fill is needed over the colour just
        // drawn.
        return TRUE;
    }
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        ++paints;
        // These numbers are a position and a size, so the square covers 10 to 30; the box below is
        // given by its edges, 40 to 60. The test's points (15, 15) and (45, 15) fall inside them,
        // while (80, 50) hits only the erased background.
        dc.FillSolidRect(10, 10, 20, 20, RGB(255, 0, 0));
        CBrush green(RGB(0, 160, 0));
        CRect box(40, 10, 60, 30);
        dc.FillRect(&box, &green);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Painted, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

class ColouredParent : public CWnd {
public:
    // The brushes are members because OnCtlColor hands out their handles, which are still used
    // after it returns; a local brush would be gone by then.
    CBrush yellow{RGB(255, 255, 0)};
    CBrush red{RGB(255, 0, 0)};
    bool valid = false;
    int staticRequests = 0;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        if (pWnd && pWnd->GetDlgCtrlID() == 11 && nCtlColor == CTLCOLOR_STATIC) {
            ++staticRequests;
            pDC->SetTextColor(RGB(0, 0, 255));
            return yellow;
        }
        // The kind of control is not tested here, since a read-only edit asks for its colours as a
        // static and not as an edit.
        if (pWnd && pWnd->GetDlgCtrlID() == 12) {
            // A null brush leaves the edit its default colours. The cast gives both branches of
            // the conditional one type.
            return valid ? nullptr : static_cast<HBRUSH>(red);
        }
        return nullptr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredParent, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class SwatchButton : public CButton {
public:
    int draws = 0;
    UINT lastState = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        ++draws;
        lastState = lpDIS->itemState;
        lpDIS->pDC->FillSolidRect(&lpDIS->rcItem, RGB(128, 0, 128));
    }
};

class PaintTest : public kvtest::GuiTest {
protected:
    // Returns a result instead of asserting, so that the calling test can stop itself with
    // ASSERT_TRUE.
    static BOOL MakeTop(CWnd& w) {
        if (!w.CreateEx(0, nullptr, u"Paint", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0)) {
            return FALSE;
        }
        w.ShowWindow(SW_SHOW);
        return TRUE;
    }
};
} // namespace

TEST_F(PaintTest, PaintAndEraseDrawThroughTheDrawingLayer) {
    CWnd top;
    ASSERT_TRUE(MakeTop(top));
    Painted pane;
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 60), &top, 1));
    kvtest::Pump();
    EXPECT_EQ(kv::ui::GetWindowPixel(&pane, CPoint(15, 15)), RGB(255, 0, 0));
    EXPECT_EQ(kv::ui::GetWindowPixel(&pane, CPoint(45, 15)), RGB(0, 160, 0));
    EXPECT_EQ(kv::ui::GetWindowPixel(&pane, CPoint(80, 50)), RGB(0, 0, 255));
    EXPECT_GT(pane.paints, 0);
    top.DestroyWindow();
}

TEST_F(PaintTest, ParentColoursStaticsAndEditsThroughCtlColor) {
    ColouredParent top;
    ASSERT_TRUE(MakeTop(top));
    CStatic label;
    ASSERT_TRUE(label.Create(u"Status:", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 10, 120, 30), &top, 11));
    CEdit status;
    ASSERT_TRUE(
        status.Create(WS_CHILD | WS_VISIBLE | ES_READONLY | WS_BORDER, CRect(10, 40, 120, 64), &top, 12));
    status.SetWindowText(u"Incomplete");
    // The text is left-aligned and short, so x = 100 in a label 110 wide shows plain background.
    EXPECT_EQ(kv::ui::GetWindowPixel(&label, CPoint(100, 15)), RGB(255, 255, 0));
    EXPECT_GT(top.staticRequests, 0);
    EXPECT_FALSE(kvtest::Screenshot(&top, "ctlcolor").empty());
    // The read-only edit follows its parent's answer each time it is invalidated.
    // The toolkit shades the entry a little; the colour is red in substance.
    auto reddish = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 90 && GetBValue(c) < 90; };
    EXPECT_TRUE(reddish(kv::ui::GetWindowPixel(&status, CPoint(100, 12))));
    top.valid = true;
    // The flag alone changes nothing on screen; the invalidation makes the edit ask its parent
    // again.
    status.Invalidate();
    EXPECT_FALSE(reddish(kv::ui::GetWindowPixel(&status, CPoint(100, 12))));
    top.valid = false;
    status.Invalidate();
    EXPECT_TRUE(reddish(kv::ui::GetWindowPixel(&status, CPoint(100, 12))));
    top.DestroyWindow();
}

TEST_F(PaintTest, OwnerDrawnButtonsDrawThemselvesWhenTheParentReflectsDrawItem) {
    CWnd top;
    ASSERT_TRUE(MakeTop(top));
    SwatchButton button;
    ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &top, 21));
    // Taking the pixel draws the window.
    EXPECT_EQ(kv::ui::GetWindowPixel(&button, CPoint(25, 15)), RGB(128, 0, 128));
    EXPECT_GT(button.draws, 0);
    top.DestroyWindow();
}

namespace {
class Canvas : public CScrollView {
public:
    // Starts at a value that differs from the expected (-30, -40), so the wait below cannot
    // succeed before a drawing has taken place.
    CPoint drawnOrigin{-1, -1};
    void OnDraw(CDC* pDC) override {
        // The origin is the negated scroll position: scrolled to (30, 40), the drawing starts at
        // (-30, -40).
        drawnOrigin = pDC->GetViewportOrg();
        pDC->FillSolidRect(0, 0, 1000, 1000, RGB(0, 200, 0));
    }
};
} // namespace

TEST_F(PaintTest, ScrollViewsScrollTheirDrawing) {
    CWnd top;
    ASSERT_TRUE(MakeTop(top));
    auto* view = new Canvas; // a view deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &top,
                             AFX_IDW_PANE_FIRST));
    // The whole drawing is 1000 by 800, a page step 100 by 80 and a line step 10 by 8.
    view->SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 80), CSize(10, 8));
    view->ScrollToPosition(CPoint(120, 60));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(120, 60));
    view->ScrollToPosition(CPoint(5000, -5));
    CPoint clamped = view->GetScrollPosition();
    // The furthest x is the drawing's width less the visible width, about 1000 - 200 = 800. The
    // bound is loose because borders and scroll bars change the visible width.
    EXPECT_GT(clamped.x, 700);
    EXPECT_EQ(clamped.y, 0);
    // The low byte is the horizontal code and the high byte the vertical one; 0xFF asks for no
    // horizontal step. From y = 0, where the clamping left it, one line down gives 8.
    view->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE);
    EXPECT_EQ(view->GetScrollPosition().y, 8);
    view->ScrollToPosition(CPoint(30, 40));
    view->Invalidate();
    // Invalidate only marks the view for painting, so the test waits until OnDraw has stored the
    // origin.
    EXPECT_TRUE(kvtest::WaitFor([&] { return view->drawnOrigin == CPoint(-30, -40); }));
    top.DestroyWindow();
}
